// Acts on the modal windows a command opens, as a user would. While the command runs its own
// event loops, a timer looks for the active modal window every 15 ms. A window is handed on
// once it is on the screen (before that its children have no place a click could reach): the
// driver makes it the active window (there is no window manager to do that) and then runs the
// action registered for its class from a one-shot timer, so the poll keeps running while the
// action's own clicks open further modal windows with their nested event loops.
//
// Two kinds of action: a step (Then) is a window that must open, in the order the steps were
// given; a standing action (Whenever) takes every window of its class that opens, if any does.
// Windows without an action are only recorded. A message box nobody asked for while a step is
// waiting ends the run at once. When a step's window does not open, or a modal window stays on
// the screen, for the time limit with nothing happening, the run fails and every modal window
// still open is closed, so that a test fails instead of hanging.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace vezaza::test {

class TModalDriver {
public:
  explicit TModalDriver(int limitMs = 10000);
  ~TModalDriver();
  TModalDriver(const TModalDriver &) = delete;
  TModalDriver &operator=(const TModalDriver &) = delete;

  // Adds a step for the next modal window of class W (what: the step's name in failures).
  template <class W> TModalDriver &Then(const char *what, std::function<void(W &)> act) {
    steps_.push_back(Action<W>(what, std::move(act)));
    return *this;
  }

  // Acts on every modal window of class W that opens; none need open.
  template <class W> TModalDriver &Whenever(std::function<void(W &)> act) {
    standing_.push_back(Action<W>(W::staticMetaObject.className(), std::move(act)));
    return *this;
  }

  // Waits until every step has acted and no modal window is left (or the limit passed); the
  // empty text when all went well, else what went wrong.
  std::string Finish();

  // What went wrong so far; empty while all goes well.
  std::string Failure() const { return failure_.toStdString(); }

  // Class names of the modal windows seen on the screen, in the order they opened.
  QStringList Opened;

private:
  struct TAction {
    const char *What;
    const char *Class;
    std::function<void(QWidget *)> Act;
  };
  template <class W> static TAction Action(const char *what, std::function<void(W &)> act) {
    return {what, W::staticMetaObject.className(), [act = std::move(act)](QWidget *w) {
              if (auto *window = qobject_cast<W *>(w))
                act(*window);
            }};
  }

  void Poll();
  void Hand(QWidget *w, const TAction &action, const QString &name);
  void Abort(const QString &why);

  int limitMs_;
  std::vector<TAction> steps_, standing_;
  std::size_t next_ = 0; // the step waiting for its window
  int running_ = 0;      // actions started and not yet returned
  QTimer timer_;
  QElapsedTimer quiet_; // since the last window change or action
  QPointer<QWidget> active_;
  std::vector<QPointer<QWidget>> seen_; // windows handed on or recorded, while they show
  QString failure_;
};

// Rejects every modal dialog and closes every pop-up still open.
void CloseAllModalWindows();

// A last guard for windows no driver expected: a modal window that stays on the screen for
// limitMs fails the running test and is closed.
void InstallModalWatchdog(int limitMs);

} // namespace vezaza::test
