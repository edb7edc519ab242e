// vezaza-calc report: runs a report's print handler on the system locale's default paper
// (A4 or Letter, no unprintable border) and writes the pages to a PDF file. It needs no
// display: without one it draws on Qt's offscreen platform.
#include "cli/command.h"
#include "reports/render.h"
#include "reports/repsys.h"
#include "reports/stattables.h"
#include "support/sysinfo.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sys/stat.h>

namespace vezaza::cli {

namespace {

constexpr const char *ReportUsage =
    "vezaza-calc report normal|t --pdf FILE\n"
    "  normal: the standard normal table; t: the critical values of Student's t";

// The options of one run: "--name value" pairs.
using TReportOptions = std::map<std::string, std::string>;

// A report the tool can write: the name on the command line, the report's title, the options
// it takes besides --pdf, and its print handler made from those options.
struct TReportKind {
  std::string Name;
  QString Title;
  std::vector<std::string> Options;
  std::function<TPrintHandler(const TReportOptions &)> MakeHandler;
};

const std::vector<TReportKind> &ReportKinds() {
  static const std::vector<TReportKind> kinds = {
      {"normal", QStringLiteral("Normal Table"), {}, [](auto &) { return PrintNormalTable; }},
      {"t", QStringLiteral("Critical t Table"), {}, [](auto &) { return PrintCriticalTTable; }},
  };
  return kinds;
}

const TReportKind &FindKind(const std::string &name) {
  for (const TReportKind &kind : ReportKinds())
    if (kind.Name == name)
      return kind;
  throw UsageError{"unknown report '" + name + "'"};
}

TReportOptions ParseOptions(const TReportKind &kind, const std::vector<std::string> &args) {
  TReportOptions options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string &a = args[i];
    const std::string name = a.rfind("--", 0) == 0 ? a.substr(2) : std::string();
    const bool known = name == "pdf" || std::find(kind.Options.begin(), kind.Options.end(), name) !=
                                            kind.Options.end();
    if (!known)
      throw UsageError{"unexpected argument '" + a + "'"};
    if (i + 1 >= args.size())
      throw UsageError{a + " needs a value"};
    options[name] = args[++i];
  }
  if (!options.contains("pdf") || options["pdf"].empty())
    throw UsageError{"--pdf FILE is required"};
  return options;
}

// Without a display Qt would abort; draw offscreen instead, with a private runtime folder.
void PrepareHeadlessPlatform(QTemporaryDir &runtime) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR") && runtime.isValid()) {
    chmod(runtime.path().toLocal8Bit().constData(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
  }
}

int RunReportCommand(const std::vector<std::string> &args) {
  if (args.empty())
    throw UsageError{"no report given"};
  const TReportKind &kind = FindKind(args[0]);
  const TReportOptions options = ParseOptions(kind, args);
  const TPrintHandler handler = kind.MakeHandler(options);

  QTemporaryDir runtime;
  PrepareHeadlessPlatform(runtime);
  int argc = 1;
  char name[] = "vezaza-calc";
  char *argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  SetOwnerName(ReadOwnerName());

  const auto pages = GenerateReport(handler, DefaultPaperGeometry(), {}, nullptr);
  const QString file = QString::fromLocal8Bit(options.at("pdf"));
  if (!pages || !WriteReportPdf(*pages, file, kind.Title)) {
    std::cerr << "Cannot write the PDF file " << options.at("pdf") << "\n";
    return exitError;
  }
  return exitOk;
}

const CliCommand reportCommand("report", ReportUsage, RunReportCommand);

} // namespace

} // namespace vezaza::cli
