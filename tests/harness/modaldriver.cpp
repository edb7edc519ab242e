/*
 * Implements the driver: a 15 ms timer polls the active modal widget, matches it against the next
 * step or else a standing action, and hands it on through a zero-delay timer so polling goes on
 * inside the action's nested event loops. Quiet time since the last window change or action
 * decides the timeouts. Abort keeps the first failure and closes every modal window, and Finish
 * waits for the steps to finish and returns that failure text. CloseAllModalWindows and the
 * watchdog, polling every 200 ms on an application-owned timer, catch windows no driver expects.
 */
#include "harness/modaldriver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vezaza::test {

namespace {

// Exposed, not merely visible: until the platform exposes the window, clicks on its children land
// nowhere.
bool OnScreen(QWidget *w) {
  return w->windowHandle() && w->windowHandle()->isExposed();
}

// Builds the failure text: the class name, then the title in quotes when set, then a message box's
// text after a colon.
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

TModalDriver::TModalDriver(int limitMs) : limitMs_(limitMs) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(15);
  quiet_.start();
}

TModalDriver::~TModalDriver() {
  timer_.stop();
}

void TModalDriver::Poll() {
  // After a failure nothing more is handed on; Abort has already closed the windows.
  if (!failure_.isEmpty())
    return;
  // A window that left the screen is handed on again when it opens again.
  std::erase_if(seen_, [](const QPointer<QWidget> &w) { return !w || !w->isVisible(); });
  QWidget *w = QApplication::activeModalWidget();
  // A change of active modal window counts as activity and restarts the quiet clock.
  if (w != active_) {
    active_ = w;
    quiet_.restart();
  }
  const bool waiting = next_ < steps_.size();
  // Times out only while something is pending, a step still waiting or a modal window open; with
  // neither, quiet time may grow freely.
  if (quiet_.elapsed() > limitMs_ && (waiting || w)) {
    if (waiting)
      Abort(QStringLiteral("step %1 (%2): its window did not open within %3 ms; open: %4")
                .arg(next_ + 1)
                .arg(QLatin1String(steps_[next_].What))
                .arg(limitMs_)
                .arg(Describe(w)));
    else
      Abort(QStringLiteral("a modal window stayed open for %1 ms: %2")
                .arg(limitMs_)
                .arg(Describe(w)));
    return;
  }
  // seen_ keeps a window from being handed on again on later polls while it stays visible.
  if (!w || !OnScreen(w) || std::find(seen_.begin(), seen_.end(), w) != seen_.end())
    return;
  seen_.emplace_back(w);
  quiet_.restart();
  Opened << QString::fromLatin1(w->metaObject()->className());
  // Only the next step in order can match, and it wins over any standing action for the same
  // class.
  if (waiting && w->inherits(steps_[next_].Class)) {
    Hand(w, steps_[next_],
         QStringLiteral("step %1 (%2)").arg(next_ + 1).arg(QLatin1String(steps_[next_].What)));
    ++next_;
    return;
  }
  for (const TAction &action : standing_)
    if (w->inherits(action.Class)) {
      Hand(w, action, QLatin1String(action.What));
      return;
    }
  // A message box nobody asked for (an error report, say) ends the run at once.
  if (waiting && qobject_cast<QMessageBox *>(w))
    Abort(QStringLiteral("step %1 (%2): unexpected %3")
              .arg(next_ + 1)
              .arg(QLatin1String(steps_[next_].What))
              .arg(Describe(w)));
}

void TModalDriver::Hand(QWidget *w, const TAction &action, const QString &name) {
  ++running_;
  // Deferred so Poll returns before the action, whose clicks may block in a nested loop; the
  // QPointer drops a window deleted meanwhile.
  QTimer::singleShot(0, &timer_, [this, name, act = action.Act, window = QPointer<QWidget>(w)] {
    if (window) {
      window->activateWindow();
      if (!QTest::qWaitForWindowActive(window, 3000))
        Abort(QStringLiteral("%1: the window could not be activated").arg(name));
      else if (window)
        act(window);
    }
    quiet_.restart();
    --running_;
  });
}

void TModalDriver::Abort(const QString &why) {
  // Only the first failure is kept; later ones usually follow from it.
  if (failure_.isEmpty())
    failure_ = why;
  CloseAllModalWindows();
}

std::string TModalDriver::Finish() {
  const bool ended = QTest::qWaitFor(
      [this] {
        return !failure_.isEmpty() ||
               (next_ >= steps_.size() && running_ == 0 && !QApplication::activeModalWidget());
      },
      limitMs_ + 1000);
  if (!ended)
    Abort(QStringLiteral("after step %1 of %2 a window stayed open: %3")
              .arg(next_)
              .arg(steps_.size())
              .arg(Describe(QApplication::activeModalWidget())));
  timer_.stop();
  if (!failure_.isEmpty())
    (void)QTest::qWaitFor([this] { return running_ == 0; }, 3000);
  return failure_.toStdString();
}

void CloseAllModalWindows() {
  // Twenty rounds at most, so a window that keeps reopening cannot loop forever.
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
  // The state sits in a shared_ptr because the lambda is const and must update it between ticks.
  QObject::connect(timer, &QTimer::timeout, [limitMs, seen = std::make_shared<TSeen>()] {
    QWidget *w = QApplication::activeModalWidget();
    // A newly seen window starts its clock and is not judged on this tick.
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

} // namespace vezaza::test
