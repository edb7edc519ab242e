/*
 * Runs a private CUPS scheduler through the cups-test-env script, and wraps the tools that make
 * its queue refuse or accept jobs and read back a printed PDF. The constructor points CUPS_SERVER
 * and HOME at a temporary folder, so it must run before anything asks the print system. A global
 * test environment builds the shared scheduler before the tests and stops it after them.
 */
#include "reliability/cupsscheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

namespace vezaza::test {

namespace {

QString Script() {
  // The environment variable wins over the compile-time fallback folder.
  const char *source = std::getenv("VEZAZA_SOURCE_DIR");
  return QString::fromLocal8Bit(source ? source : VEZAZA_SOURCE_DIR_FALLBACK) +
         QStringLiteral("/scripts/cups-test-env");
}

} // namespace

TCupsScheduler::TCupsScheduler() : folder_(dir_.path()) {
  qputenv("CUPS_SERVER", (folder_ + QStringLiteral("/cups.sock")).toLocal8Bit());
  // Nothing of the user's own printing setup may choose another default printer: neither
  // the environment nor the options file in the home folder.
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  qputenv("HOME", folder_.toLocal8Bit());
}

TCupsScheduler::~TCupsScheduler() {
  Stop();
}

bool TCupsScheduler::RunScript(const QStringList &arguments) {
  const QString command = arguments.front();
  QProcess script;
  script.start(Script(), arguments);
  // A script still running after 30 s is killed and waited for; failure_ then names the command
  // instead of holding the script's error output.
  if (!script.waitForFinished(30000)) {
    script.kill();
    script.waitForFinished();
    failure_ = command + QStringLiteral(": cups-test-env did not finish");
    return false;
  }
  // Overwritten on every finished run, even a successful one, so Failure() reports only the last
  // call.
  failure_ = QString::fromLocal8Bit(script.readAllStandardError());
  return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

bool TCupsScheduler::Start() {
  // The test's own process id: should the test die, the script stops the scheduler.
  return RunScript(
      {QStringLiteral("start"), folder_, QString::number(QCoreApplication::applicationPid())});
}

void TCupsScheduler::Stop() {
  RunScript({QStringLiteral("stop"), folder_});
}

namespace {

bool RunTool(const QString &tool, const QStringList &arguments) {
  QProcess process;
  process.start(tool, arguments);
  return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
}

} // namespace

bool TCupsScheduler::Reject(const QString &reason) {
  return RunTool(QStringLiteral("cupsreject"),
                 {QStringLiteral("-r"), reason, QStringLiteral("TESTPDF")});
}

bool TCupsScheduler::Accept() {
  return RunTool(QStringLiteral("cupsaccept"), {QStringLiteral("TESTPDF")});
}

QString PdfText(const QString &file) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
  // An empty result cannot tell a failed run from a PDF without text.
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
    return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TCupsScheduler &SharedScheduler() {
  // Built on first call and destroyed at exit, where the destructor runs Stop a second time.
  static TCupsScheduler scheduler;
  return scheduler;
}

namespace {

class SchedulerEnvironment : public ::testing::Environment {
public:
  void SetUp() override { SharedScheduler(); }
  void TearDown() override { SharedScheduler().Stop(); }
};
// Registered during static initialisation, so SetUp builds the scheduler before any test runs.
const auto *const environment = ::testing::AddGlobalTestEnvironment(new SchedulerEnvironment);

} // namespace

} // namespace vezaza::test
