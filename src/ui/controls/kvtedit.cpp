#include "ui/controls/kvtedit.h"

#include "ui/controls/qtcolour.h"
#include "ui/controls/testseams.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace vezaza {

TKVTEdit3::TKVTEdit3(QWidget *parent)
    : QLineEdit(parent), own_(std::make_unique<TKVTEdit3Model>()), model_(own_.get()) {
  model_->SetPlatform(this);
}

TKVTEdit3::~TKVTEdit3() {
  binding_ = true;
  if (model_ != own_.get())
    model_->SetPlatform(nullptr); // the external model keeps the text shown last
  own_->SetPlatform(nullptr);
}

void TKVTEdit3::BindModel(TKVTEdit3Model *model) {
  TKVTEdit3Model *target = model ? model : own_.get();
  if (target == model_)
    return;
  binding_ = true;
  model_->SetPlatform(nullptr);
  model_ = target;
  model_->SetPlatform(this);
  binding_ = false;
}

void TKVTEdit3::ModelDetached() {
  if (binding_)
    return;
  // The external model went away or took another control: carry on with our own model.
  binding_ = true;
  own_->Headless().Text = ControlText();
  model_ = own_.get();
  model_->SetPlatform(this);
  model_->ParseText();
  binding_ = false;
}

// A character the filter refuses is dropped whole; text of several characters (from an
// input method) is dropped when any of them is refused.
bool TKVTEdit3::AcceptTyped(const QString &text) {
  for (char32_t c : text.toUcs4())
    if (!model_->KeyPress(c))
      return false;
  return true;
}

void TKVTEdit3::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (!model_->KeyPress(U'\r')) {
      event->accept();
      return;
    }
  } else if (!event->text().isEmpty() && !AcceptTyped(event->text())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TKVTEdit3::inputMethodEvent(QInputMethodEvent *event) {
  if (!event->commitString().isEmpty() && !AcceptTyped(event->commitString())) {
    event->accept();
    return;
  }
  QLineEdit::inputMethodEvent(event);
}

// Entering and leaving count only between controls: the focus that goes away while another
// window is active or a context menu is open comes back without a new entry.
void TKVTEdit3::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  clickEntered_ = event->reason() == Qt::MouseFocusReason;
  if (entered_ || event->reason() == Qt::PopupFocusReason)
    return;
  entered_ = true;
  model_->FocusGained();
}

// The click that brought the focus in keeps the whole text selected, as entering by Tab does,
// so that typing replaces it; the next click places the caret as usual.
void TKVTEdit3::mousePressEvent(QMouseEvent *event) {
  const bool entering = clickEntered_;
  clickEntered_ = false;
  if (entering && event->button() == Qt::LeftButton) {
    selectAll();
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void TKVTEdit3::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  if (!entered_ || event->reason() == Qt::PopupFocusReason ||
      event->reason() == Qt::ActiveWindowFocusReason)
    return;
  entered_ = false;
  model_->FocusLost();
  setCursorPosition(0);
}

std::string TKVTEdit3::ControlText() const {
  return text().toStdString();
}

// A field that is not being edited shows the start of a number too long for it.
void TKVTEdit3::SetControlText(const std::string &text) {
  setText(QString::fromStdString(text));
  if (!hasFocus())
    setCursorPosition(0);
}

void TKVTEdit3::SelectAll() {
  selectAll();
}

// QLineEdit's default limit stands for "no maximum length set".
int TKVTEdit3::MaxLength() const {
  const int limit = maxLength();
  return limit >= 32767 ? 0 : std::min(limit, 255);
}

void TKVTEdit3::SetBackground(TColor colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(colour));
  setPalette(p);
}

void TKVTEdit3::SetReadOnlyState(bool readOnly) {
  setReadOnly(readOnly);
}

void TKVTEdit3::SetTextAlignment(TAlignment alignment) {
  const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
                                   : alignment == taCenter     ? Qt::AlignHCenter
                                                               : Qt::AlignLeft;
  setAlignment(horizontal | Qt::AlignVCenter);
}

void TKVTEdit3::FocusNextControl() {
  focusNextChild();
}

// The warning beep of a refused key (a test's counter when one is in TestSeams()).
void TKVTEdit3::Beep() {
  if (const std::function<void()> &seam = TestSeams().EditBeep)
    seam();
  else
    QApplication::beep();
}

} // namespace vezaza
