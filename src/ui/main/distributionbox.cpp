/*
 * A combo box that paints itself. The style draws the box with its text removed, then the current
 * text, cut with a trailing ellipsis to TextRoom's width, is drawn centred in the field.
 */
#include "ui/main/distributionbox.h"

#include "ui/controls/fittext.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace vezaza {

TDistributionBox::TDistributionBox(QWidget *parent) : QComboBox(parent) {
  setEditable(false);
}

QString TDistributionBox::ShownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideRight, TextRoom(this));
}

void TDistributionBox::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Cleared so the style does not draw the text a second time, left-aligned.
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.drawText(field, Qt::AlignCenter, ShownText());
}

} // namespace vezaza
