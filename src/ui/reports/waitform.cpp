/*
 * At most one wait window exists at a time. It is held by a guarded pointer that ShowWaitWindow
 * replaces and HideWaitWindow clears, and an optional observer is told when the window appears and
 * just before it goes. The window ignores Escape and close requests until Dismiss sets MayClose,
 * so only HideWaitWindow closes it. Minimising it minimises every visible top-level window.
 */
#include "ui/reports/waitform.h"

#include "core/prefs/preferenceset.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/windowplace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace vezaza {

namespace {

constexpr int formWidth = 211;
constexpr int formHeight = 142;

// A QPointer becomes null if the form is destroyed elsewhere, so WaitWindow does not hand out a
// pointer to a destroyed form.
QPointer<TKVTWaitForm> &Current() {
  static QPointer<TKVTWaitForm> form;
  return form;
}

std::function<void(TKVTWaitForm *, bool)> &Observer() {
  static std::function<void(TKVTWaitForm *, bool)> observer;
  return observer;
}

// An empty observer is skipped; that is the starting state, and also the state after
// SetWaitWindowObserver is given an empty function.
void Tell(TKVTWaitForm *form, bool shown) {
  if (Observer())
    Observer()(form, shown);
}

TKVTLabel *PleaseWaitLabel() {
  auto *label = new TKVTLabel(QStringLiteral(" Please Wait! "));
  label->setObjectName(QStringLiteral("PleaseWaitLabel"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(16);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->SetLabelStyle(lsRecessed);
  SetDrawnAsHeading(label, true);
  label->SetFontColour(ToQColor(PreferenceSet().HeadingColour));
  return label;
}

QLabel *DetailsLabel() {
  auto *label = new QLabel(QStringLiteral("Details"));
  label->setObjectName(QStringLiteral("DetailsLabel"));
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

} // namespace

TKVTWaitForm::TKVTWaitForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint) {
  setObjectName(QStringLiteral("KVTWaitForm"));
  setWindowTitle(QStringLiteral("Working...."));
  setFixedSize(formWidth, formHeight);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 12, 8, 12);
  layout->addWidget(PleaseWaitLabel());
  layout->addWidget(DetailsLabel(), 1);
}

// MayClose must be set before close, or closeEvent would ignore the request.
void TKVTWaitForm::Dismiss() {
  MayClose = true;
  close();
}

void TKVTWaitForm::reject() {}

void TKVTWaitForm::closeEvent(QCloseEvent *event) {
  if (MayClose)
    event->accept();
  else
    event->ignore();
}

void TKVTWaitForm::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
    MinimiseApplication();
}

void ShowWaitWindow() {
  // Any earlier wait window is closed and destroyed first, so only one exists at a time.
  HideWaitWindow();
  auto *form = new TKVTWaitForm(QApplication::activeWindow());
  Current() = form;
  CentreOnScreen(form);
  form->show();
  // The list is built on this thread right after: paint the window now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Tell(form, true);
}

void HideWaitWindow() {
  TKVTWaitForm *form = Current();
  if (!form)
    return;
  // The observer is told while the form still exists and is still open.
  Tell(form, false);
  form->Dismiss();
  Current() = nullptr;
  delete form;
}

TKVTWaitForm *WaitWindow() {
  return Current();
}

void SetWaitWindowObserver(std::function<void(TKVTWaitForm *, bool)> observer) {
  Observer() = std::move(observer);
}

void MinimiseApplication() {
  // Windows already minimised are skipped, so a window whose changeEvent calls this again on being
  // minimised is not minimised twice.
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->isVisible() && !window->isMinimized())
      window->showMinimized();
}

} // namespace vezaza
