#include "ui/main/distributionbox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace vezaza {

TDistributionBox::TDistributionBox(QWidget *parent) : QComboBox(parent) {
  setEditable(false);
}

void TDistributionBox::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QString text = option.currentText;
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  painter.drawText(field, Qt::AlignCenter, text);
}

} // namespace vezaza
