/*
 * Steps through the modal windows a command opens: a 15 ms timer polls the active modal widget.
 * When an exposed, new window of the next step's class appears, it consumes that step and queues
 * the step's action on a zero-delay single shot, so polling goes on inside any nested event loop
 * the action starts. The first failure is kept and closes every modal window, and Finish waits for
 * all of it to end.
 */
#include "e2e/modalscript.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace vezaza::e2e {

namespace {

bool OnScreen(QWidget *w) {
  return w->windowHandle() && w->windowHandle()->isExposed();
}

QString Describe(QWidget *w) {
  if (!w)
    return QStringLiteral("none");
  QString text = QString::fromLatin1(w->metaObject()->className());
  if (!w->windowTitle().isEmpty())
    text += QStringLiteral(" \"%1\"").arg(w->windowTitle());
  if (auto *box = qobject_cast<QMessageBox *>(w))
    text += QStringLiteral(": %1").arg(box->text());
  return text;
}

} // namespace

// Polling and the step clock start here, so the first step's limit counts from construction, not
// from the command that opens the window.
TModalScript::TModalScript(int stepLimitMs) : stepLimitMs_(stepLimitMs) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(15);
  sinceStep_.start();
}

TModalScript::~TModalScript() {
  timer_.stop();
}

void TModalScript::Poll() {
  if (!failure_.isEmpty() || next_ >= steps_.size())
    return;
  const TStep &step = steps_[next_];
  QWidget *w = QApplication::activeModalWidget();
  // This is checked before the window, so a step whose window never matches fails too: with the
  // default limit, the first poll after 10 s aborts.
  if (sinceStep_.elapsed() > stepLimitMs_) {
    Abort(QStringLiteral("step %1 (%2): its window did not open within %3 ms; open: %4")
              .arg(next_ + 1)
              .arg(QLatin1String(step.What))
              .arg(stepLimitMs_)
              .arg(Describe(w)));
    return;
  }
  // Skipping last_ keeps a step meant for a second window of the same class from acting on the
  // window the previous step just handled.
  if (!w || w == last_ || !OnScreen(w))
    return;
  if (!step.Matches(w)) {
    // A message box nobody asked for (an error report, say) ends the script at once.
    if (qobject_cast<QMessageBox *>(w))
      Abort(QStringLiteral("step %1 (%2): unexpected %3")
                .arg(next_ + 1)
                .arg(QLatin1String(step.What))
                .arg(Describe(w)));
    return;
  }
  // The step is consumed at once, and running_ keeps Finish waiting until the queued action has
  // returned.
  last_ = w;
  ++next_;
  ++running_;
  sinceStep_.restart();
  Acted << QString::fromLatin1(w->metaObject()->className());
  const std::size_t index = next_ - 1;
  QTimer::singleShot(0, &timer_, [this, index, window = QPointer<QWidget>(w)] {
    if (window) {
      window->activateWindow();
      // Waiting for activation spins the event loop, and the window may close meanwhile, so it is
      // checked again before acting.
      if (!QTest::qWaitForWindowActive(window, 3000))
        failure_ = QStringLiteral("step %1 (%2): the window could not be activated")
                       .arg(index + 1)
                       .arg(QLatin1String(steps_[index].What));
      else if (window)
        steps_[index].Act(window);
    }
    --running_;
  });
}

void TModalScript::Abort(const QString &why) {
  if (failure_.isEmpty())
    failure_ = why;
  CloseAllModalWindows();
}

QString TModalScript::Finish() {
  const bool ended = QTest::qWaitFor(
      [this] {
        return !failure_.isEmpty() ||
               (next_ >= steps_.size() && running_ == 0 && !QApplication::activeModalWidget());
      },
      stepLimitMs_ + 1000);
  if (!ended)
    Abort(QStringLiteral("after step %1 of %2 a window stayed open: %3")
              .arg(next_)
              .arg(steps_.size())
              .arg(Describe(QApplication::activeModalWidget())));
  timer_.stop();
  // Actions blocked in the nested loops of the now closed windows get up to 3 s to return, since
  // they still use this.
  if (!failure_.isEmpty())
    (void)QTest::qWaitFor([this] { return running_ == 0; }, 3000);
  return failure_;
}

void CloseAllModalWindows() {
  // Each round closes pop-ups first and then the top modal window; the 20 rounds bound windows
  // that keep reopening.
  for (int i = 0; i < 20; ++i) {
    for (int k = 0; k < 10 && QApplication::activePopupWidget(); ++k)
      QApplication::activePopupWidget()->close();
    QWidget *w = QApplication::activeModalWidget();
    if (!w)
      return;
    if (auto *dialog = qobject_cast<QDialog *>(w))
      dialog->reject();
    else
      w->close();
    QCoreApplication::processEvents();
    if (QApplication::activeModalWidget() == w)
      w->hide(); // a window that refuses to close (the wait window) still leaves the screen
  }
}

void InstallModalWatchdog(int limitMs) {
  struct TSeen {
    QPointer<QWidget> Window;
    QElapsedTimer Since;
  };
  auto *timer = new QTimer(qApp);
  // A change of modal window, also to none, restarts the clock; a window kept past limitMs is
  // reported at the next 200 ms tick.
  QObject::connect(timer, &QTimer::timeout, [limitMs, seen = std::make_shared<TSeen>()] {
    QWidget *w = QApplication::activeModalWidget();
    if (w != seen->Window) {
      seen->Window = w;
      seen->Since.start();
      return;
    }
    if (w && seen->Since.elapsed() > limitMs) {
      ADD_FAILURE() << "a modal window nobody expected stayed open: " << Describe(w).toStdString();
      CloseAllModalWindows();
    }
  });
  timer->start(200);
}

} // namespace vezaza::e2e
