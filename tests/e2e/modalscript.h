// A user's steps in the modal windows that one command opens. Each step waits for the active
// modal window of its class to be on the screen, makes it the active window (there is no
// window manager to do that) and then acts on it with real key and mouse events. The action
// runs from a one-shot timer, so the poll keeps running while the action's own clicks open
// further modal windows with their nested event loops. A step that does not see its window
// within the step limit fails the script, and every modal window still open is rejected, so
// that a test fails instead of hanging.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace vezaza::e2e {

class TModalScript {
public:
  explicit TModalScript(int stepLimitMs = 10000);
  ~TModalScript();
  TModalScript(const TModalScript &) = delete;
  TModalScript &operator=(const TModalScript &) = delete;

  // Adds a step for the next modal window of class W (what: the step's name in failures).
  template <class W> TModalScript &Then(const char *what, std::function<void(W &)> act) {
    steps_.push_back({what,
                      [act](QWidget *w) {
                        auto *window = qobject_cast<W *>(w);
                        if (window)
                          act(*window);
                        return window != nullptr;
                      },
                      [](QWidget *w) { return qobject_cast<W *>(w) != nullptr; }});
    return *this;
  }

  // Waits until every step has acted and no modal window is left (or the limit passed);
  // the empty text when all went well, else what went wrong.
  QString Finish();

  // Class names of the modal windows the steps acted on, in order.
  QStringList Acted;

private:
  struct TStep {
    const char *What;
    std::function<bool(QWidget *)> Act;
    std::function<bool(QWidget *)> Matches;
  };
  void Poll();
  void Abort(const QString &why);

  int stepLimitMs_;
  std::vector<TStep> steps_;
  std::size_t next_ = 0;
  int running_ = 0; // actions started and not yet returned
  QTimer timer_;
  QElapsedTimer sinceStep_;
  QPointer<QWidget> last_;
  QString failure_;
};

// Rejects every modal dialog and closes every pop-up still open.
void CloseAllModalWindows();

// A last guard for windows no script expected: a modal window that stays on the screen for
// limitMs fails the running test and is closed.
void InstallModalWatchdog(int limitMs);

} // namespace vezaza::e2e
