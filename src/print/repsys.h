// The report system: one object for the whole run that asks where a report goes, runs its
// print handler once to lay out every page into held pages, shows progress while pages are
// generated or printed, and previews or prints the held pages. The program's setup, status
// and preview windows and its error box plug in through hooks; without them a report runs
// headlessly (straight to the default destination, no status, no preview, failures logged).
#pragma once

#include "print/canvas.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QPrinter;

namespace vezaza {

enum TSystemSetup {
  ssAllowSetup,
  ssAllowCopies,
  ssAllowCollate,
  ssAllowDuplex,
  ssAllowDestPreview,
  ssAllowDestPrinter,
  ssAllowDestFile,
  ssAllowPrinterSetup,
  ssAllowPreviewSetup
};

enum TSystemOption {
  soUseFiler,
  soWaitForOK,
  soShowStatus,
  soAllowPrintFromPreview,
  soPreviewModal
};

enum TReportDest { rdPrinter, rdPreview, rdFile };

enum TRulerType { rtNone, rtInches, rtCentimetres };

// How the setup window is opened: before generation (where the report goes) or from the
// preview (which pages to print).
enum TSetupMode { smDestination, smPrintRange };

struct TFilerSettings {
  QString StatusFormat = QStringLiteral("Generating page %p");
};

struct TPrinterSettings {
  // The most copies one print asks for; print systems refuse more (or print for hours).
  static constexpr int MaxCopies = 999;

  QString StatusFormat = QStringLiteral("Printing page %p");
  QString Title = QStringLiteral("ReportPrinter Report");
  int Copies = 1;
  int FirstPage = 1;
  int LastPage = 9999;
  // A page list such as "1-3,5"; when not empty it selects the pages instead of the range.
  QString Selection;
  bool Collate = false;
  bool Duplex = false;
  double ScaleX = 100;
  double ScaleY = 100;

  // Back to every page: the range and the page list as a fresh record has them.
  void PrintAllPages() {
    const TPrinterSettings fresh;
    FirstPage = fresh.FirstPage;
    LastPage = fresh.LastPage;
    Selection = fresh.Selection;
  }
};

struct TPreviewSettings {
  bool Maximised = true;
  double ZoomFactor = 100;
  double ZoomStep = 10;
  TRulerType Rulers = rtNone;
  double MarginPercent = 0;
  bool Shadow = false;
  int PagesShown = 1;
  int FormWidth = 615;
  int FormHeight = 450;
};

// A printer as the setup window shows it: "name on port".
struct TPrinterEntry {
  QString Name;
  QString Port;
};

// Progress of one generation or printing run, shown by the status window. Update returns
// false once the user has cancelled; the window closes when the object is destroyed.
class IReportStatus {
public:
  virtual ~IReportStatus() = default;
  virtual bool Update(const QString &text) = 0;
};

class TRepSys;
using TSetupHook = std::function<bool(TRepSys &, TSetupMode mode, int pageCount, QObject *owner)>;
using TStatusHook = std::function<std::unique_ptr<IReportStatus>(TRepSys &, QObject *owner)>;
using TPreviewHook =
    std::function<void(TRepSys &, const std::vector<TReportPage> &pages, QObject *owner)>;
using TFailureHook = std::function<void(TRepSys &, const QString &text, QObject *owner)>;

class TRepSys {
public:
  TRepSys();
  ~TRepSys();

  QString TitleSetup = QStringLiteral("Report Setup");
  QString TitleStatus = QStringLiteral("Report Status");
  QString TitlePreview = QStringLiteral("Report Preview");
  std::set<TSystemSetup> SystemSetups;
  std::set<TSystemOption> SystemOptions;
  TReportDest DefaultDest = rdPreview;
  TReportDest ReportDest = rdPreview;
  TFilerSettings SystemFiler;
  TPrinterSettings SystemPrinter;
  TPreviewSettings SystemPreview;
  TPrintHandler OnPrint;
  TSetupHook OverrideSetup;
  TStatusHook OverrideStatus;
  TPreviewHook OverridePreview;
  // Tells the user that a print did not happen (the program's error box).
  TFailureHook OverrideFailure;

  bool Allows(TSystemSetup s) const { return SystemSetups.contains(s); }
  bool Has(TSystemOption o) const { return SystemOptions.contains(o); }

  // The printer reports go to; it points at the system's default printer when one exists.
  QPrinter &Printer();
  // True when the printer names an installed printer.
  bool PrinterInstalled();
  // Drops the printer object (done before the application object goes away).
  void ReleasePrinter();

  // Runs the current print handler: setup, generation, then print or preview.
  void Execute(QObject *owner = nullptr);
  // Prints held pages with the SystemPrinter settings and the status window. False when
  // there is no printer, printing failed or the user cancelled; every failure but a cancel
  // is reported through OverrideFailure.
  bool PrintPages(const std::vector<TReportPage> &pages, QObject *owner = nullptr);
  // Why the last print printed nothing ("Cannot print ..."); empty after a print that
  // succeeded and after one the user cancelled.
  const QString &PrintFailure() const { return LastFailure; }

private:
  std::unique_ptr<IReportStatus> OpenStatus(QObject *owner);
  bool PrintWithStatus(const std::vector<TReportPage> &pages, IReportStatus *status);
  bool Fail(const QString &reason);
  void ReportFailure(QObject *owner);
  std::unique_ptr<QPrinter> PrinterDevice;
  QString LastFailure;
};

// The report system of the program.
TRepSys &RepSys();

// Starts a report: the preview title becomes title, the status title "Report Status for " +
// title, the handler becomes the print handler; then the report runs. owner parents the
// report's windows. Returns when the report has been printed, previewed or cancelled.
void RunReport(const QString &title, TPrintHandler handler, QObject *owner = nullptr);

// Lays a report out on a fresh canvas for the given sheet. status (may be null) is told each
// page as it begins; when it reports a cancel the layout stops and nothing is returned.
std::optional<std::vector<TReportPage>> GenerateReport(const TPrintHandler &handler,
                                                       const TPageGeometry &geometry,
                                                       const QString &statusFormat,
                                                       IReportStatus *status);

// The pages (1-based, ascending, each once) a print run prints from pageCount pages: the
// selection when it is not empty, else first..last. A selection is a comma-separated list of
// page numbers and ranges "a-b"; "a-" runs to the last page, "-b" from the first; anything
// unreadable in an item drops that item.
std::vector<int> PagesToPrint(const TPrinterSettings &settings, int pageCount);

// The installed printers (the system's by default; tests may replace the list).
std::vector<TPrinterEntry> InstalledPrinters();
void SetPrinterLister(std::function<std::vector<TPrinterEntry>()> lister);

} // namespace vezaza
