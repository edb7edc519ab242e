// vezaza-calc report: runs a report's print handler on the system locale's default paper
// (A4 or Letter, no unprintable border) and writes the pages to a PDF file. It needs no
// display: without one it draws on Qt's offscreen platform.
#include "cli/calcoptions.h"
#include "cli/command.h"
#include "core/system/sysinfo.h"
#include "print/answerreport.h"
#include "print/render.h"
#include "print/repsys.h"
#include "print/statlist.h"
#include "print/stattables.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace vezaza::cli {

namespace {

const std::string ReportUsage =
    std::string("vezaza-calc report normal|t [--high-precision] --pdf FILE\n"
                "vezaza-calc report answer --pdf FILE ") +
    CalcOptionsUsage +
    "\n"
    "vezaza-calc report binomial|factorials|permutations --n N [--high-precision] --pdf FILE\n"
    "  normal: the standard normal table; t: the critical values of Student's t;\n"
    "  answer: the answer report of the analysis the options describe (as calc takes them);\n"
    "  binomial, factorials, permutations: the list for 0..N (N from 0 to 1547);\n"
    "  --high-precision: the tables from the high-precision functions, the lists exact;\n"
    "  --pdf - writes the PDF to standard output";

// A report the tool can write: the name on the command line, the report's title, and its
// print handler made from the options besides --pdf. MakeHandler gives nothing when the
// report cannot be made; the reason is then on standard error.
struct TReportKind {
  std::string Name;
  QString Title;
  std::function<std::optional<TPrintHandler>(const std::vector<std::string> &options)> MakeHandler;
};

// Takes every "--high-precision" out of the options; true when there was one.
bool TakeHighPrecision(std::vector<std::string> &options) {
  const auto kept = std::remove(options.begin(), options.end(), std::string("--high-precision"));
  const bool taken = kept != options.end();
  options.erase(kept, options.end());
  return taken;
}

// A table: it takes no options but --high-precision.
std::optional<TPrintHandler> Table(std::vector<std::string> options,
                                   TPrintHandler (*makeHandler)(bool highPrecision)) {
  const bool highPrecision = TakeHighPrecision(options);
  if (!options.empty())
    throw UsageError{"unexpected argument '" + options.front() + "'"};
  return makeHandler(highPrecision);
}

// Calculates first, as the main window's Print Answer does; no report when it fails.
std::optional<TPrintHandler> AnswerHandler(const std::vector<std::string> &options) {
  const TCalcOptions calc = ParseCalcOptions(options);
  auto state = std::make_shared<AnalysisState>();
  LayOutAnalysis(*state, calc);
  if (!CalculateOrReport(*state))
    return std::nullopt;
  return [state](TReportCanvas &report) { PrintAnswerReport(report, *state); };
}

// With --high-precision the list holds the exact values.
std::optional<TPrintHandler> ListHandler(TListKind kind, std::vector<std::string> options) {
  const bool exact = TakeHighPrecision(options);
  if (options.size() != 2 || options[0] != "--n")
    throw UsageError{"the list reports take --n N"};
  const std::optional<int> n = ReadListN(options[1]);
  if (!n)
    return std::nullopt;
  auto rows = std::make_shared<std::vector<std::string>>(BuildStatList(kind, *n, exact));
  const QString heading = QString::fromStdString(ListCaption(kind, *n));
  return [=](TReportCanvas &report) { PrintList(report, heading, kind, *rows); };
}

const std::vector<TReportKind> &ReportKinds() {
  static const std::vector<TReportKind> kinds = {
      {"normal", QString::fromLatin1(NormalTableTitle),
       [](auto &options) { return Table(options, NormalTableHandler); }},
      {"t", QString::fromLatin1(CriticalTTableTitle),
       [](auto &options) { return Table(options, CriticalTTableHandler); }},
      {"answer", QString::fromLatin1(AnswerReportTitle), AnswerHandler},
      {"binomial", QString::fromStdString(ListReportTitle(lkBinomialCoefficients)),
       [](auto &options) { return ListHandler(lkBinomialCoefficients, options); }},
      {"factorials", QString::fromStdString(ListReportTitle(lkFactorials)),
       [](auto &options) { return ListHandler(lkFactorials, options); }},
      {"permutations", QString::fromStdString(ListReportTitle(lkPermutations)),
       [](auto &options) { return ListHandler(lkPermutations, options); }},
  };
  return kinds;
}

const TReportKind &FindKind(const std::string &name) {
  for (const TReportKind &kind : ReportKinds())
    if (kind.Name == name)
      return kind;
  throw UsageError{"unknown report '" + name + "'"};
}

// Takes "--pdf FILE" out of the arguments after the report's name; the rest are the
// report's own options.
std::string TakePdfFile(const std::vector<std::string> &args, std::vector<std::string> &rest) {
  std::optional<std::string> pdf;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] != "--pdf") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size())
      throw UsageError{"--pdf needs a value"};
    pdf = args[++i];
  }
  if (!pdf || pdf->empty())
    throw UsageError{"--pdf FILE is required"};
  return *pdf;
}

// A report needs no screen: it is always drawn on Qt's offscreen platform, so that neither a
// missing or unreachable display nor a platform named in the environment can stop it. The
// runtime folder is a private one when none is set.
void PrepareHeadlessPlatform(QTemporaryDir &runtime) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR") && runtime.isValid()) {
    chmod(runtime.path().toLocal8Bit().constData(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
  }
}

bool WriteToStandardOutput(const std::vector<TReportPage> &pages, const QString &title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!WriteReportPdf(pages, buffer, title))
    return false;
  const QByteArray &bytes = buffer.data();
  std::cout.write(bytes.constData(), bytes.size());
  std::cout.flush();
  return static_cast<bool>(std::cout);
}

int RunReportCommand(const std::vector<std::string> &args) {
  if (args.empty())
    throw UsageError{"no report given"};
  const TReportKind &kind = FindKind(args[0]);
  std::vector<std::string> options;
  const std::string pdf = TakePdfFile(args, options);
  const std::optional<TPrintHandler> handler = kind.MakeHandler(options);
  if (!handler)
    return exitError;

  QTemporaryDir runtime;
  PrepareHeadlessPlatform(runtime);
  int argc = 1;
  char name[] = "vezaza-calc";
  char *argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  SetOwnerName(ReadOwnerName());

  const auto pages = GenerateReport(*handler, DefaultPaperGeometry(), {}, nullptr);
  // "-" writes the PDF to standard output; any other name is used byte for byte as given.
  std::string why;
  const bool written = pages && (pdf == "-" ? WriteToStandardOutput(*pages, kind.Title)
                                            : WriteReportPdf(*pages, pdf, kind.Title, &why));
  if (!written) {
    std::cerr << "Cannot write the PDF file " << pdf << (why.empty() ? "" : ": " + why) << "\n";
    return exitError;
  }
  return exitOk;
}

const CliCommand reportCommand("report", ReportUsage, RunReportCommand);

} // namespace

} // namespace vezaza::cli
