// Acts on the modal windows a command opens, as a user would: while the command runs its own
// event loops, a timer looks for the active modal window every 20 ms and hands each new one to
// the action registered for its class (once per window, when it is on the screen). Windows without
// an action are only recorded. A window still up after the time limit is rejected, so that a test
// fails instead of hanging.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

namespace vezaza::test {

class TModalDriver {
public:
  explicit TModalDriver(int limitMs = 30000) : limitMs_(limitMs) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(20);
    since_.start();
  }

  template <class W> void Handle(std::function<void(W &)> action) {
    handlers_.push_back([action](QWidget *w) {
      auto *window = qobject_cast<W *>(w);
      if (window)
        action(*window);
      return window != nullptr;
    });
  }

  // Class names of the modal windows seen, in the order they opened.
  QStringList Opened;
  bool TimedOut = false;

private:
  void Poll() {
    QWidget *w = QApplication::activeModalWidget();
    if (w && since_.elapsed() > limitMs_) {
      TimedOut = true;
      if (auto *dialog = qobject_cast<QDialog *>(w))
        dialog->reject();
      return;
    }
    // A window is handed on once it is on the screen: before that its children have no
    // place a click could reach.
    if (!w || w == current_ || !w->windowHandle() || !w->windowHandle()->isExposed())
      return;
    current_ = w;
    Opened << QString::fromLatin1(w->metaObject()->className());
    for (const auto &handler : handlers_)
      if (handler(w))
        break;
  }

  int limitMs_;
  QTimer timer_;
  QElapsedTimer since_;
  QPointer<QWidget> current_;
  std::vector<std::function<bool(QWidget *)>> handlers_;
};

} // namespace vezaza::test
