#include "print/repsys.h"

#include "print/pagegeometry.h"
#include "print/render.h"

#include <QCoreApplication>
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
    if (ReportDest == rdPrinter && PrinterInstalled()) {
      PrintWithStatus(*pages, status.get());
      return;
    }
  }
  // A printer that went away after it was chosen (its print system stopped) leaves the
  // preview, so the pages are not lost without a word.
  if (ReportDest != rdFile && OverridePreview)
    OverridePreview(*this, *pages, owner);
}

bool TRepSys::PrintPages(const std::vector<TReportPage> &pages, QObject *owner) {
  auto status = OpenStatus(owner);
  return PrintWithStatus(pages, status.get());
}

bool TRepSys::PrintWithStatus(const std::vector<TReportPage> &pages, IReportStatus *status) {
  if (!PrinterInstalled())
    return false;
  QPrinter &printer = Printer();
  printer.setDocName(SystemPrinter.Title);
  printer.setFullPage(true);
  printer.setCopyCount(std::max(SystemPrinter.Copies, 1));
  printer.setCollateCopies(SystemPrinter.Collate);
  printer.setDuplex(SystemPrinter.Duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  const std::vector<int> chosen = PagesToPrint(SystemPrinter, static_cast<int>(pages.size()));
  if (chosen.empty())
    return false;
  QPainter painter;
  if (!painter.begin(&printer))
    return false;
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    if (status && !status->Update(StatusText(SystemPrinter.StatusFormat, chosen[i]))) {
      printer.abort();
      return false;
    }
    if (i > 0)
      printer.newPage();
    PaintReportPage(painter, pages[chosen[i] - 1], printer.resolution());
  }
  return painter.end();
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
