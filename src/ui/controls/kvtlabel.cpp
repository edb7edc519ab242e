/*
 * Draws captions with an optional 3-D look, draws captions with math symbols, and marks widgets as
 * headings through a dynamic property. TKVTLabel paints itself: an optional background, then
 * DrawPasses, which draws the text up to three times, offset copies first and the main text last.
 * TKVTMathLabel has MathCaptionWalk place each shown character and draws them one by one through
 * the same passes. TKVTLabel2 presets bold text, the heading colour, the recessed style and the
 * heading mark.
 */
#include "ui/controls/kvtlabel.h"

#include "core/edit/mathwalk.h"
#include "core/prefs/preferenceset.h"
#include "ui/controls/qtcolour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QVariant>

namespace vezaza {

namespace {

// An unset dynamic property reads as an invalid QVariant whose toBool() is false, so an unmarked
// widget is not a heading.
constexpr const char *HeadingProperty = "vezazaHeading";

} // namespace

void SetDrawnAsHeading(QWidget *widget, bool heading) {
  widget->setProperty(HeadingProperty, heading);
}

bool IsDrawnAsHeading(const QWidget *widget) {
  return widget->property(HeadingProperty).toBool();
}

void MarkAsHeading(QWidget *caption) {
  SetDrawnAsHeading(caption, true);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  // Only the caption is bold: the controls inside keep the ordinary weight.
  for (QWidget *child : caption->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    QFont plain = child->font();
    plain.setBold(false);
    child->setFont(plain);
  }
}

// ---- TKVTLabel ----

TKVTLabel::TKVTLabel(QWidget *parent) : QLabel(parent) {}

TKVTLabel::TKVTLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent) {}

void TKVTLabel::SetLabelStyle(TLabelStyle style) {
  // Setting the same style again does not repaint.
  if (style == style_)
    return;
  style_ = style;
  update();
}

void TKVTLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void TKVTLabel::SetShowAccelChar(bool show) {
  showAccelChar_ = show;
  // The size hint depends on this flag for a lone "&", so the layout has to ask again.
  updateGeometry();
  update();
}

QColor TKVTLabel::FontColour() const {
  return palette().color(QPalette::Active, foregroundRole());
}

void TKVTLabel::SetFontColour(const QColor &colour) {
  QPalette p = palette();
  // Both Active and Inactive are set so the colour holds when the window loses focus; disabled
  // text is painted grey elsewhere.
  p.setColor(QPalette::Active, foregroundRole(), colour);
  p.setColor(QPalette::Inactive, foregroundRole(), colour);
  setPalette(p);
}

// An empty caption, or a lone "&" while accelerators are shown, is measured as one space.
QSize TKVTLabel::sizeHint() const {
  const QString caption = text();
  // A lone "&" drawn as an accelerator shows nothing, so it is measured like an empty caption and
  // the label does not shrink to zero width.
  if (caption.isEmpty() || (caption == "&" && showAccelChar_)) {
    const QFontMetrics fm(font());
    const QMargins m = contentsMargins();
    return QSize(fm.horizontalAdvance(' ') + m.left() + m.right(),
                 fm.height() + m.top() + m.bottom());
  }
  return QLabel::sizeHint();
}

QSize TKVTLabel::minimumSizeHint() const {
  return text().isEmpty() ? sizeHint() : QLabel::minimumSizeHint();
}

int TKVTLabel::TextFlags() const {
  // Without TextShowMnemonic, '&' is drawn as itself.
  const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap | Qt::TextExpandTabs;
  return showAccelChar_ ? flags | Qt::TextShowMnemonic : flags;
}

void TKVTLabel::FillBackground(QPainter &painter) const {
  if (!transparent_)
    painter.fillRect(rect(), palette().color(backgroundRole()));
}

void TKVTLabel::DrawPasses(QPainter &painter, const QRect &rect, int flags,
                           const QString &text) const {
  if (style_ != lsNormal) {
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor highlight = ToQColor(clBtnHighlight);
    // Raised draws the shadow down-right and the highlight up-left; recessed does the reverse. The
    // main text drawn last covers the middle.
    painter.setPen(style_ == lsRaised ? shadow : highlight);
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(style_ == lsRaised ? highlight : shadow);
    painter.drawText(rect.translated(-1, -1), flags, text);
  }
  // A disabled label uses the system grey-text colour, not the palette's disabled colour.
  painter.setPen(isEnabled() ? FontColour() : ToQColor(clGrayText));
  painter.drawText(rect, flags, text);
}

void TKVTLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  FillBackground(painter);
  painter.setFont(font());
  DrawPasses(painter, contentsRect(), TextFlags(), text());
}

// ---- TKVTMathLabel ----

QString TKVTMathLabel::ShownText() const {
  // The caption as MathCaptionText turns it into the characters that are shown.
  return QString::fromStdString(MathCaptionText(text().toStdString()));
}

void TKVTMathLabel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  FillBackground(painter);
  painter.setFont(font());
  const Qt::Alignment visual = QStyle::visualAlignment(layoutDirection(), alignment());
  // visualAlignment resolves leading and trailing against the layout direction; "left-aligned"
  // means neither right nor centred.
  const bool leftAligned = !(visual & (Qt::AlignRight | Qt::AlignHCenter));
  const QRect area = contentsRect();
  const QFontMetrics fm(font());
  // Symbols are Unicode characters drawn in the label's own font, so one measure serves both.
  const auto width = [&fm](TMathFont, char32_t c) {
    return fm.horizontalAdvance(QString::fromUcs4(&c, 1));
  };
  const std::vector<TDrawnChar> drawn =
      MathCaptionWalk(text().toStdString(), area.width(), leftAligned, width);
  // Each character is drawn left-aligned in its own cell, keeping the label's vertical alignment,
  // so MathCaptionWalk alone decides its horizontal place.
  const int flags = static_cast<int>(Qt::AlignLeft | (alignment() & Qt::AlignVertical_Mask));
  for (const TDrawnChar &d : drawn) {
    // The cell runs from d.X past the right edge by the widest character width, so the cell is
    // never narrower than the character.
    const QRect cell(area.left() + d.X, area.top(), area.width() - d.X + fm.maxWidth(),
                     area.height());
    DrawPasses(painter, cell, flags, QString::fromUcs4(&d.Shown, 1));
  }
}

// ---- TKVTLabel2 ----

TKVTLabel2::TKVTLabel2(QWidget *parent) : TKVTLabel(parent) {
  Preset();
}

TKVTLabel2::TKVTLabel2(const QString &caption, QWidget *parent) : TKVTLabel(caption, parent) {
  Preset();
}

// Bold, in the heading colour of the moment, with the sunken 3-D look of a heading.
void TKVTLabel2::Preset() {
  QFont f = font();
  f.setBold(true);
  setFont(f);
  // The heading colour is read once, at construction.
  SetFontColour(ToQColor(PreferenceSet().HeadingColour));
  SetLabelStyle(lsRecessed);
  // Lets IsDrawnAsHeading report this label as a heading.
  SetDrawnAsHeading(this, true);
}

} // namespace vezaza
