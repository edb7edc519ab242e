/*
 * Measures how much width a QLineEdit or QComboBox gives its text, using the same style options
 * and style geometry those widgets use. CutText reads the visible text and compares its font
 * advance with TextRoom. It returns the text only when the text overflows, and otherwise returns
 * empty.
 */
#include "ui/controls/fittext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

namespace vezaza {

namespace {

// A line edit keeps this margin between its contents rectangle and its text on each side.
constexpr int LineEditMargin = 2;

} // namespace

int TextRoom(const QWidget *control) {
  if (const auto *edit = qobject_cast<const QLineEdit *>(control)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    // Without a frame, the style is given a line width of 0, so the contents rectangle is not
    // inset by a frame.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins text = edit->textMargins();
    // For a contents width of 100 with no text margins, the room is 100 - 0 - 0 - 4 = 96.
    return contents.width() - text.left() - text.right() - 2 * LineEditMargin;
  }
  if (const auto *box = qobject_cast<const QComboBox *>(control)) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    // Editable and frame are set so the style measures the edit field as it does for this box.
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
  }
  return 0;
}

QString CutText(const QWidget *control) {
  QString text;
  if (const auto *edit = qobject_cast<const QLineEdit *>(control))
    text = edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
  else if (const auto *box = qobject_cast<const QComboBox *>(control))
    text = box->currentText();
  // Other controls have empty text here, so their room of 0 is never compared.
  if (text.isEmpty() || control->fontMetrics().horizontalAdvance(text) <= TextRoom(control))
    return QString();
  return text;
}

} // namespace vezaza
