// The report preview window: the held pages one at a time in a scrolling page view, with
// zoom and page commands, rulers, the zoom and page fields, the keyboard table for scrolling,
// printing (at once or after the print-range setup) and saving the pages as a PDF file.
#pragma once

#include "print/repsys.h"

#include <QDialog>

class QLabel;
class QScrollArea;
class QToolBar;
class QToolButton;
class QWheelEvent;

namespace vezaza {

class TKVTEdit3;
class TPageView;
class TPreviewRuler;

class TKVTRPPreviewForm : public QDialog {
  Q_OBJECT

public:
  TKVTRPPreviewForm(TRepSys &repSys, const std::vector<TReportPage> &pages,
                    QWidget *parent = nullptr);

  int CurrentPage() const { return Current; }
  int PageCount() const { return static_cast<int>(Pages.size()); }
  double Zoom() const { return ZoomPercent; }
  TRulerType Rulers() const { return RulerUnits; }
  TPageView *PageView() const { return View; }

  // Page numbers outside 1..PageCount() are brought inside; the same page is not redrawn.
  void ShowPage(int page);
  // Zoom in percent, kept within 5..1000; the same zoom is not redrawn.
  void SetZoom(double percent);
  void SetRulers(TRulerType units);

public slots:
  void SBZoomInClick();
  void SBZoomOutClick();
  void SBZoomPageWidthClick();
  void SBZoomPageClick();
  void SBPrevPageClick();
  void SBNextPageClick();
  void SBPrintClick();
  void SBOptClick();
  void SBSavePdfClick();
  void HelpBtnClick();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QToolBar *CreateToolBar1();
  QToolBar *CreateToolBar2();
  QToolButton *AddButton(QToolBar *bar, const char *name, const QString &text,
                         void (TKVTRPPreviewForm::*slot)());
  void CreateFields(QToolBar *bar);
  bool HandleScrollKey(const QKeyEvent *event);
  bool HandleWheel(const QWheelEvent *event);
  void TurnTo(int page, bool atBottom);
  void ZoomFieldExit();
  void PageFieldExit();
  void UpdatePageDisplay();
  void UpdateRulers();
  QSize PagePixelsAt100() const;

  TRepSys &RepSys;
  const std::vector<TReportPage> &Pages;
  int Current = 0;
  double ZoomPercent = 0;
  TRulerType RulerUnits = rtNone;
  TPageView *View = nullptr;
  QScrollArea *Scroll = nullptr;
  TPreviewRuler *HorizontalRuler = nullptr;
  TPreviewRuler *VerticalRuler = nullptr;
  TKVTEdit3 *ZoomEdit = nullptr;
  TKVTEdit3 *PageEdit = nullptr;
  QLabel *PageLabel = nullptr;
  // The field texts as typed, read before the fields reformat them on leaving.
  QString ZoomTyped, PageTyped;
};

} // namespace vezaza
