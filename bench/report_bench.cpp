// The printed tables and lists from their print handlers to held pages (GenerateReport, as a
// report run lays them out), classic and high precision (the tables from the high-precision
// functions, the lists exact), and the first preview page painted at screen resolution into an
// image, on the system locale's default paper. Needs a QGuiApplication for the fonts; without
// a display it draws on the offscreen platform.
#include "benchmain.h"
#include "print/pagegeometry.h"
#include "print/render.h"
#include "print/repsys.h"
#include "print/statlist.h"
#include "print/stattables.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <string>

namespace {

using namespace vezaza;
using vezaza::bench::Add;

// The logical resolution of a desktop screen: the preview at 100 % zoom.
constexpr double ScreenDpi = 96;

std::vector<TReportPage> Pages(const TPrintHandler &handler) {
  auto pages = GenerateReport(handler, DefaultPaperGeometry(), {}, nullptr);
  return pages ? std::move(*pages) : std::vector<TReportPage>();
}

// The handler to held pages; the page count as a counter.
void ToPages(benchmark::State &state, const TPrintHandler &handler) {
  std::size_t count = 0;
  for (auto _ : state) {
    const auto pages = Pages(handler);
    count = pages.size();
    benchmark::DoNotOptimize(pages.data());
  }
  state.counters["pages"] = static_cast<double>(count);
}

// Held pages, then the first one painted as the preview shows it.
void ToFirstPreview(benchmark::State &state, const TPrintHandler &handler) {
  for (auto _ : state) {
    const auto pages = Pages(handler);
    const QImage image = RenderReportPage(pages.front(), ScreenDpi);
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Painting the first page alone.
void PaintFirst(benchmark::State &state, const TPrintHandler &handler) {
  const auto pages = Pages(handler);
  for (auto _ : state) {
    const QImage image = RenderReportPage(pages.front(), ScreenDpi);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void Table(const std::string &name, const TPrintHandler &handler) {
  Add(name + "/pages", [=](benchmark::State &s) {
    ToPages(s, handler);
  })->Unit(benchmark::kMillisecond);
  Add(name + "/first-preview", [=](benchmark::State &s) {
    ToFirstPreview(s, handler);
  })->Unit(benchmark::kMillisecond);
  Add(name + "/paint-first-page", [=](benchmark::State &s) {
    PaintFirst(s, handler);
  })->Unit(benchmark::kMillisecond);
}

// A list at N = 1547: its rows built as the list window builds them, the rows to held pages,
// and both together; exact, the names end in "-exact".
void List(const std::string &name, int kind, bool exact) {
  constexpr int n = MaxListN;
  const QString caption = QString::fromStdString(ListCaption(kind, n));
  const std::string head = name + (exact ? "-exact" : "") + "(1547)";
  Add(head + "/rows", [=](benchmark::State &s) {
    for (auto _ : s)
      benchmark::DoNotOptimize(BuildStatList(kind, n, exact).data());
  })->Unit(benchmark::kMillisecond);
  Add(head + "/pages", [=](benchmark::State &s) {
    const auto rows = BuildStatList(kind, n, exact);
    ToPages(s, [&](TReportCanvas &report) { PrintList(report, caption, kind, rows); });
  })->Unit(benchmark::kMillisecond);
  Add(head + "/rows+pages", [=](benchmark::State &s) {
    ToPages(s, [&](TReportCanvas &report) {
      PrintList(report, caption, kind, BuildStatList(kind, n, exact));
    });
  })->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool registered = [] {
  Table("CriticalTTable", PrintCriticalTTable);
  Table("CriticalTTable-hp", CriticalTTableHandler(true));
  Table("NormalTable", PrintNormalTable);
  Table("NormalTable-hp", NormalTableHandler(true));
  for (const bool exact : {false, true}) {
    List("BinomialCoefficients", lkBinomialCoefficients, exact);
    List("Factorials", lkFactorials, exact);
    List("Permutations", lkPermutations, exact);
  }
  return true;
}();

} // namespace

int main(int argc, char **argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  return vezaza::bench::RunAll(argc, argv);
}
