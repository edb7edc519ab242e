// The preview's page view (one held page drawn at a zoom, inside a scroll area) and its
// rulers in inches or centimetres.
#pragma once

#include "print/repsys.h"

#include <QWidget>

namespace vezaza {

class TPageView : public QWidget {
  Q_OBJECT

public:
  explicit TPageView(QWidget *parent = nullptr);

  void SetPage(const TReportPage *page);
  // Zoom in percent: 100 shows the page at its real size on the screen.
  void SetZoom(double percent);
  double PixelsPerInch() const;
  // How often the page was redrawn on request (a new page or zoom).
  int RedrawCount() const { return Redraws; }

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void Redraw();

  const TReportPage *Page = nullptr;
  double Zoom = 100;
  int Redraws = 0;
};

// A ruler along one edge of the page view, its zero at the page's edge.
class TPreviewRuler : public QWidget {
  Q_OBJECT

public:
  TPreviewRuler(Qt::Orientation orientation, const TPageView *view, QWidget *parent = nullptr);
  void SetUnits(TRulerType units);
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Qt::Orientation Orientation;
  const TPageView *View;
  TRulerType Units = rtInches;
};

} // namespace vezaza
