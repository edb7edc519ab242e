// A private CUPS scheduler for the printing tests, run by scripts/cups-test-env: its own
// folder, its own socket, one PDF queue "TESTPDF" that is its default and writes every job to
// Folder()/out/job.pdf, a temporary folder; it takes at most 50 copies of a job. CUPS_SERVER
// must name the socket before the program first asks the print system anything, so the tests
// make the scheduler object at the start of the run; it also points HOME at its folder, so
// the user's own printer options play no part.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vezaza::test {

class TCupsScheduler {
public:
  TCupsScheduler();
  ~TCupsScheduler();

  // Starts the scheduler (and its queue) and waits until it runs; true on success.
  bool Start();
  // Stops it by its process id and waits until it has gone.
  void Stop();
  // The queue refuses every job from now on, giving `reason` (cupsreject); Accept undoes it.
  bool Reject(const QString &reason);
  bool Accept();

  const QString &Folder() const { return folder_; }
  QString JobFile() const { return folder_ + QStringLiteral("/out/job.pdf"); }
  // What went wrong in the last Start or Stop.
  const QString &Failure() const { return failure_; }

private:
  bool RunScript(const QStringList &arguments);

  QTemporaryDir dir_;
  QString folder_;
  QString failure_;
};

// The text of a PDF file as pdftotext -layout reads it; empty when it cannot be read.
QString PdfText(const QString &file);

// The one scheduler of a test program, stopped when its tests end. A test program that links
// this file gets it: CUPS_SERVER names the private socket before any test asks the print
// system.
TCupsScheduler &SharedScheduler();

} // namespace vezaza::test
