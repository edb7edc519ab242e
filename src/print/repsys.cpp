#include "print/repsys.h"

#include "print/pagegeometry.h"
#include "print/printqueue.h"
#include "print/render.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace vezaza {

namespace {

std::function<std::vector<TPrinterEntry>()> &PrinterLister() {
  static std::function<std::vector<TPrinterEntry>()> lister;
  return lister;
}

std::vector<TPrinterEntry> SystemPrinters() {
  std::vector<TPrinterEntry> printers;
  for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
    // The print system names no port; the location, else the model, says where it prints.
    QString port = info.location();
    if (port.isEmpty())
      port = info.makeAndModel();
    if (port.isEmpty())
      port = QStringLiteral("local");
    printers.push_back({info.printerName(), port});
  }
  return printers;
}

QString StatusText(const QString &format, int page) {
  return QString(format).replace(QStringLiteral("%p"), QString::number(page));
}

// Reads "n" as a page number; 0 when it is not a positive whole number.
int PageNumber(const QString &text, bool &ok) {
  const int n = text.trimmed().toInt(&ok);
  ok = ok && n > 0;
  return ok ? n : 0;
}

void AddSelectionItem(const QString &item, int pageCount, std::vector<int> &pages) {
  const qsizetype dash = item.indexOf(QLatin1Char('-'));
  bool ok1 = true, ok2 = true;
  int first, last;
  if (dash < 0) {
    first = last = PageNumber(item, ok1);
  } else {
    const QString a = item.left(dash).trimmed(), b = item.mid(dash + 1).trimmed();
    first = a.isEmpty() ? 1 : PageNumber(a, ok1);
    last = b.isEmpty() ? pageCount : PageNumber(b, ok2);
  }
  if (!ok1 || !ok2)
    return;
  for (int p = std::max(first, 1); p <= std::min(last, pageCount); ++p)
    pages.push_back(p);
}

} // namespace

std::vector<TPrinterEntry> InstalledPrinters() {
  return PrinterLister() ? PrinterLister()() : SystemPrinters();
}

void SetPrinterLister(std::function<std::vector<TPrinterEntry>()> lister) {
  PrinterLister() = std::move(lister);
}

std::vector<int> PagesToPrint(const TPrinterSettings &settings, int pageCount) {
  std::vector<int> pages;
  if (settings.Selection.trimmed().isEmpty()) {
    for (int p = std::max(settings.FirstPage, 1); p <= std::min(settings.LastPage, pageCount); ++p)
      pages.push_back(p);
    return pages;
  }
  for (const QString &item : settings.Selection.split(QLatin1Char(',')))
    AddSelectionItem(item, pageCount, pages);
  std::sort(pages.begin(), pages.end());
  pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
  return pages;
}

std::optional<std::vector<TReportPage>> GenerateReport(const TPrintHandler &handler,
                                                       const TPageGeometry &geometry,
                                                       const QString &statusFormat,
                                                       IReportStatus *status) {
  const auto announce = [&](int page) {
    return !status || status->Update(StatusText(statusFormat, page));
  };
  if (!announce(1))
    return std::nullopt;
  TReportCanvas canvas(geometry);
  canvas.SetPageHook(announce);
  try {
    handler(canvas);
  } catch (const EReportAborted &) {
    return std::nullopt;
  }
  return canvas.TakePages();
}

TRepSys::TRepSys()
    : SystemSetups{ssAllowSetup,        ssAllowCopies,      ssAllowCollate,
                   ssAllowDuplex,       ssAllowDestPreview, ssAllowDestPrinter,
                   ssAllowPrinterSetup, ssAllowPreviewSetup},
      SystemOptions{soUseFiler, soShowStatus, soAllowPrintFromPreview, soPreviewModal} {}

TRepSys::~TRepSys() = default;

QPrinter &TRepSys::Printer() {
  if (!PrinterDevice) {
    PrinterDevice = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
      PrinterDevice->setPrinterName(name);
  }
  return *PrinterDevice;
}

void TRepSys::ReleasePrinter() {
  PrinterDevice.reset();
}

bool TRepSys::PrinterInstalled() {
  QPrinter &printer = Printer();
  // The print system may have come up, or lost the printer named, since the printer object
  // was made: one that names no installed printer (and writes no file) takes the system's
  // default printer of now.
  if (QPrinterInfo::printerInfo(printer.printerName()).isNull() &&
      printer.outputFileName().isEmpty()) {
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty())
      printer.setPrinterName(name);
  }
  // A printer object for a missing printer still says it is valid; ask the print system.
  return printer.outputFormat() == QPrinter::NativeFormat &&
         !QPrinterInfo::printerInfo(printer.printerName()).isNull();
}

std::unique_ptr<IReportStatus> TRepSys::OpenStatus(QObject *owner) {
  if (!Has(soShowStatus) || !OverrideStatus)
    return nullptr;
  return OverrideStatus(*this, owner);
}

void TRepSys::Execute(QObject *owner) {
  if (!OnPrint)
    return;
  ReportDest = DefaultDest;
  if (ReportDest == rdPrinter && !PrinterInstalled())
    ReportDest = rdPreview;
  if (Allows(ssAllowSetup) && OverrideSetup && !OverrideSetup(*this, smDestination, 0, owner))
    return;
  const TPageGeometry geometry =
      PrinterInstalled() ? PrinterGeometry(Printer()) : DefaultPaperGeometry();
  std::optional<std::vector<TReportPage>> pages;
  {
    auto status = OpenStatus(owner);
    pages = GenerateReport(OnPrint, geometry, SystemFiler.StatusFormat, status.get());
    if (!pages)
      return;
    if (ReportDest == rdPrinter &&
        (PrintWithStatus(*pages, status.get()) || PrintFailure().isEmpty()))
      return;
  }
  // A print that did not happen (the printer went away after it was chosen, the queue
  // refused the job) is reported, and the preview keeps the pages.
  if (ReportDest == rdPrinter)
    ReportFailure(owner);
  if (ReportDest != rdFile && OverridePreview)
    OverridePreview(*this, *pages, owner);
}

bool TRepSys::PrintPages(const std::vector<TReportPage> &pages, QObject *owner) {
  bool printed;
  {
    auto status = OpenStatus(owner);
    printed = PrintWithStatus(pages, status.get());
  }
  if (!printed && !PrintFailure().isEmpty())
    ReportFailure(owner);
  return printed;
}

bool TRepSys::Fail(const QString &reason) {
  const QString printer = PrinterDevice ? PrinterDevice->printerName() : QString();
  LastFailure = printer.isEmpty() ? QStringLiteral("Cannot print: %1.").arg(reason)
                                  : QStringLiteral("Cannot print on %1: %2.").arg(printer, reason);
  return false;
}

void TRepSys::ReportFailure(QObject *owner) {
  if (OverrideFailure)
    OverrideFailure(*this, LastFailure, owner);
  else
    qWarning().noquote() << LastFailure;
}

namespace {

// The pages a print run was asked for, in the user's words.
QString ChosenPagesText(const TPrinterSettings &settings) {
  if (!settings.Selection.trimmed().isEmpty())
    return QStringLiteral("the pages chosen (\"%1\")").arg(settings.Selection.trimmed());
  return QStringLiteral("pages %1 to %2").arg(settings.FirstPage).arg(settings.LastPage);
}

} // namespace

// Every step that can fail is checked, the print system's own answer included: a print that
// did not happen always leaves its reason in LastFailure. A cancel is no failure.
bool TRepSys::PrintWithStatus(const std::vector<TReportPage> &pages, IReportStatus *status) {
  LastFailure.clear();
  const int pageCount = static_cast<int>(pages.size());
  if (!PrinterInstalled()) {
    const QString refusal = QueueRefusal(Printer().printerName());
    return Fail(refusal.isEmpty() ? QStringLiteral("the printer is not available") : refusal);
  }
  const std::vector<int> chosen = PagesToPrint(SystemPrinter, pageCount);
  if (chosen.empty())
    return Fail(QStringLiteral("%1 name no page of this report, which has %2 page%3")
                    .arg(ChosenPagesText(SystemPrinter))
                    .arg(pageCount)
                    .arg(pageCount == 1 ? QString() : QStringLiteral("s")));
  QPrinter &printer = Printer();
  printer.setDocName(SystemPrinter.Title);
  printer.setFullPage(true);
  printer.setCopyCount(std::clamp(SystemPrinter.Copies, 1, TPrinterSettings::MaxCopies));
  printer.setCollateCopies(SystemPrinter.Collate);
  printer.setDuplex(SystemPrinter.Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  // Asked last before the job starts: this also clears the print system's earlier answers,
  // so the one read after the job is the job's own.
  if (const QString refusal = QueueRefusal(printer.printerName()); !refusal.isEmpty())
    return Fail(refusal);
  QPainter painter;
  if (!painter.begin(&printer))
    return Fail(QStringLiteral("the print job could not be started"));
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (status && !status->Update(StatusText(SystemPrinter.StatusFormat, chosen[i]))) {
      printer.abort();
      return false;
    }
    if (i > 0)
      printer.newPage();
    PaintReportPage(painter, pages[chosen[i] - 1], printer.resolution());
  }
  if (!painter.end())
    return Fail(QStringLiteral("the print job could not be finished"));
  if (const QString refusal = LastJobRefusal(); !refusal.isEmpty())
    return Fail(QStringLiteral("the print system refused the job (%1)").arg(refusal));
  return true;
}

TRepSys &RepSys() {
  // The printer object must go before the application object does.
  static TRepSys *repSys = [] {
    auto *r = new TRepSys;
    qAddPostRoutine([] { RepSys().ReleasePrinter(); });
    return r;
  }();
  return *repSys;
}

void RunReport(const QString &title, TPrintHandler handler, QObject *owner) {
  TRepSys &r = RepSys();
  r.TitlePreview = title;
  r.TitleStatus = QStringLiteral("Report Status for ") + title;
  r.OnPrint = std::move(handler);
  r.Execute(owner);
}

} // namespace vezaza
