// The program: the application object, then the main window, then the message loop until
// the main window closes.
#include "app/application.h"
#include "core/system/sysinfo.h"

#include <QEvent>
#include <QFile>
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
//
// With VEZAZA_CHECK_DOCUMENTS=1 as well, one line follows for each of the program's documents:
// the file the Options and Help menus open, found as they find it, and its size once read
// ("Readme.Txt: /usr/share/vezaza/Readme.Txt (5120 bytes)"), or "not found"; the exit status
// is then 1 when one of them cannot be read. An installed or unpacked program is checked so
// without a display.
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
    int status = 0;
    if (std::getenv("VEZAZA_CHECK_DOCUMENTS")) {
      for (const char *document : {"Readme.Txt", "License.Txt", "PDFNew.Txt"}) {
        const std::string path = vezaza::DocumentPath(document);
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadOnly)) {
          std::printf("%s: %s (%lld bytes)\n", document, path.c_str(),
                      static_cast<long long>(file.readAll().size()));
        } else {
          std::printf("%s: not found (%s)\n", document, path.c_str());
          status = 1;
        }
      }
    }
    std::fflush(stdout);
    QCoreApplication::exit(status);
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
