// Caption labels with the program's engraved look. TKVTLabel draws its caption flat, raised
// or recessed; TKVTMathLabel also turns "^" escapes into symbols (see controls/mathwalk.h);
// TKVTLabel2 is the preset bold heading caption in the heading colour.
#pragma once

#include <QLabel>

namespace vezaza {

enum TLabelStyle { lsNormal, lsRaised, lsRecessed };

// A caption drawn with the sunken-with-shadow 3-D style counts as a heading and takes the
// preference heading colour. Any widget can carry the mark; TKVTLabel2 always does.
void SetDrawnAsHeading(QWidget *widget, bool heading);
bool IsDrawnAsHeading(const QWidget *widget);
// Marks a caption-bearing control (group box, check box, radio button) as a heading and makes
// its caption bold; the controls inside a group keep the ordinary weight.
void MarkAsHeading(QWidget *caption);

class TKVTLabel : public QLabel {
  Q_OBJECT

public:
  explicit TKVTLabel(QWidget *parent = nullptr);
  explicit TKVTLabel(const QString &caption, QWidget *parent = nullptr);

  TLabelStyle LabelStyle() const { return style_; }
  // A different style is stored and the label repainted; the same style does nothing.
  void SetLabelStyle(TLabelStyle style);
  // A transparent label leaves its background unpainted.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  // "&" underlines the next character while this is on (the default).
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);
  QColor FontColour() const;
  void SetFontColour(const QColor &colour);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void FillBackground(QPainter &painter) const;
  int TextFlags() const;
  // Draws text in the style's two shifted 3-D passes, then unshifted in the font colour (or
  // the gray-text colour when the label is disabled).
  void DrawPasses(QPainter &painter, const QRect &rect, int flags, const QString &text) const;

private:
  TLabelStyle style_ = lsNormal;
  bool transparent_ = false;
  bool showAccelChar_ = true;
};

class TKVTMathLabel : public TKVTLabel {
  Q_OBJECT

public:
  using TKVTLabel::TKVTLabel;
  // The caption as it reads on screen, escapes resolved.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent *event) override;
};

class TKVTLabel2 : public TKVTLabel {
  Q_OBJECT

public:
  explicit TKVTLabel2(QWidget *parent = nullptr);
  explicit TKVTLabel2(const QString &caption, QWidget *parent = nullptr);

private:
  void Preset();
};

} // namespace vezaza
