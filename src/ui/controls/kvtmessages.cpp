/*
 * Every box and the integer prompt take one path: the arrow cursor is pushed first, then the
 * TestSeams() hook answers if one is set, else a real Qt dialog does. Dialogs sit over the active
 * modal dialog or, failing that, the active window. The title lives in one function-local string.
 */
#include "ui/controls/kvtmessages.h"

#include "core/numtext/numtext.h"
#include "ui/controls/testseams.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace vezaza {

namespace {

// The arrow cursor for as long as a box is open; the cursor before it comes back after.
class TArrowCursor {
public:
  // Qt stacks override cursors, so nested boxes each push one and pop only their own.
  TArrowCursor() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~TArrowCursor() { QGuiApplication::restoreOverrideCursor(); }
  TArrowCursor(const TArrowCursor &) = delete;
  TArrowCursor &operator=(const TArrowCursor &) = delete;
};

// Empty until SetApplicationTitle or the first ApplicationTitle call fills it.
std::string &TitleText() {
  static std::string title;
  return title;
}

// Preferring the modal widget puts a box over an open dialog rather than behind it; with neither,
// the parent is null and the box stands alone.
QWidget *DialogParent() {
  if (QWidget *modal = QApplication::activeModalWidget())
    return modal;
  return QApplication::activeWindow();
}

// Error is the fallback icon; only the confirmation box has two buttons, and Escape maps to No.
bool ShowRealBox(TMessageKind kind, const std::string &text) {
  const QString title = kind == TMessageKind::Confirmation
                            ? QStringLiteral("Confirm")
                            : QString::fromStdString(ApplicationTitle());
  QMessageBox::Icon icon = QMessageBox::Critical;
  if (kind == TMessageKind::Confirmation)
    icon = QMessageBox::Question;
  else if (kind == TMessageKind::Information)
    icon = QMessageBox::Information;
  else if (kind == TMessageKind::Warning)
    icon = QMessageBox::Warning;
  const QMessageBox::StandardButtons buttons = kind == TMessageKind::Confirmation
                                                   ? QMessageBox::Yes | QMessageBox::No
                                                   : QMessageBox::StandardButtons(QMessageBox::Ok);
  QMessageBox box(icon, title, QString::fromStdString(text), buttons, DialogParent());
  if (kind == TMessageKind::Confirmation)
    box.setEscapeButton(QMessageBox::No);
  const int result = box.exec();
  // The box counts as accepted only for Yes on a confirmation and OK on the others.
  return result == (kind == TMessageKind::Confirmation ? QMessageBox::Yes : QMessageBox::Ok);
}

bool ShowBox(TMessageKind kind, const std::string &text) {
  // Made before the hook check, so tests get the same cursor rule.
  TArrowCursor arrow;
  if (const TMessageHandler &seam = TestSeams().Messages)
    return seam(kind, text);
  return ShowRealBox(kind, text);
}

std::optional<std::string> AskText(const std::string &caption, const std::string &prompt,
                                   const std::string &initial) {
  TArrowCursor arrow;
  if (const TInputHandler &seam = TestSeams().IntegerPrompt)
    return seam(caption, prompt, initial);
  bool ok = false;
  const QString text = QInputDialog::getText(DialogParent(), QString::fromStdString(caption),
                                             QString::fromStdString(prompt), QLineEdit::Normal,
                                             QString::fromStdString(initial), &ok);
  if (!ok)
    return std::nullopt;
  return text.toStdString();
}

} // namespace

bool ConfirmMessage(const std::string &text) {
  return ShowBox(TMessageKind::Confirmation, text);
}
bool InfoMessage(const std::string &text) {
  return ShowBox(TMessageKind::Information, text);
}
bool WarningMessage(const std::string &text) {
  return ShowBox(TMessageKind::Warning, text);
}
bool ErrorMessage(const std::string &text) {
  return ShowBox(TMessageKind::Error, text);
}

bool InputInteger(const std::string &caption, const std::string &prompt, std::int32_t &value) {
  // A value of 0 starts the prompt empty; any other value starts as IntegerToText's text for it.
  const std::optional<std::string> answer =
      AskText(caption, prompt, value == 0 ? std::string() : IntegerToText(value));
  // Cancel and an empty answer both leave value untouched.
  if (!answer || answer->empty())
    return false;
  value = TextToInteger(*answer);
  return true;
}

void SetApplicationTitle(const std::string &title) {
  TitleText() = title;
}

const std::string &ApplicationTitle() {
  // The display name is read once and cached; SetApplicationTitle with an empty title makes the
  // next call read it again.
  if (TitleText().empty())
    TitleText() = QGuiApplication::applicationDisplayName().toStdString();
  return TitleText();
}

} // namespace vezaza
