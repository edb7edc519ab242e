// The program: the application object, then the main window, then the message loop until
// the main window closes.
#include "app/application.h"

#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// Start-up timing (VEZAZA_QUIT_AFTER_PAINT=1 in the environment): once the main window has
// been painted for the first time the program prints the time since main began, the wall
// clock of that moment (so that the whole process can be timed from outside) and its peak
// memory so far, and quits.
class TQuitAfterFirstPaint : public QObject {
public:
  explicit TQuitAfterFirstPaint(std::chrono::steady_clock::time_point start) : start_(start) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // Runs once the paint in progress, and the rest of the window's, is done.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return QObject::eventFilter(watched, event);
  }

private:
  void Report() {
    using namespace std::chrono;
    const duration<double, std::milli> sinceMain = steady_clock::now() - start_;
    const auto clock = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first paint %.2f ms after main; clock %lld.%09lld; peak %ld kB\n",
                sinceMain.count(), static_cast<long long>(clock.count() / 1000000000),
                static_cast<long long>(clock.count() % 1000000000), usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
  }

  std::chrono::steady_clock::time_point start_;
  bool painted_ = false;
};

} // namespace

int main(int argc, char **argv) {
  const auto start = std::chrono::steady_clock::now();
  vezaza::TVezazaApplication app(argc, argv);
  vezaza::PrepareProgram();
  const std::unique_ptr<vezaza::TPDFMainForm> window = vezaza::CreateMainWindow();
  TQuitAfterFirstPaint probe(start);
  if (std::getenv("VEZAZA_QUIT_AFTER_PAINT"))
    window->installEventFilter(&probe);
  window->show();
  return app.exec();
}
