#include "print/stattables.h"

#include "core/numtext/numtext.h"
#include "print/pageframe.h"
#include "core/stats/gammabeta.h"
#include "core/stats/normal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vezaza {

namespace {

constexpr int normalRows = 41;
constexpr int tRows = 300;
// A row needs its own line and two more left, so a page never ends with a heading row.
constexpr int linesForAnotherRow = 3;

QString Text(const std::string &s) {
  return QString::fromStdString(s);
}

// The two centred title lines under the page heading, centred on the sheet (not on the
// writing area), then a blank line.
void PrintTitleLines(TReportCanvas &report, const QString &first, const QString &second) {
  report.SetFont(QStringLiteral("Arial"), 10);
  report.SetBold(true);
  report.PrintCentred(first, report.PageWidth() / 2);
  report.NewLine();
  report.PrintCentred(second, report.PageWidth() / 2);
  report.NewLine();
  report.SetBold(false);
  report.NewLine();
}

// Eleven boxed columns across the writing area: a centred side column, then ten
// right-aligned value columns.
void SetTableColumns(TReportCanvas &report) {
  report.SetFont(QStringLiteral("Arial"), 8);
  const TReportMargins &m = ReportMargins();
  const double width = (report.PageWidth() - m.HorizontalMargins) / 11;
  report.SetTab(m.LeftMargin, pjCentre, width, 5, blAll, 0);
  for (int i = 0; i < 10; ++i)
    report.SetTab(TabAfterPrevious, pjRight, width, 5, blAll, 0);
}

// The heading row's first cell: bold italic 10 point; the rest bold 8 point, all centred.
void StartHeadingRow(TReportCanvas &report, const QString &side) {
  report.SetTabJustificationOverride(pjCentre);
  report.SetFont(QStringLiteral("Arial"), 10);
  report.SetBold(true);
  report.SetItalic(true);
  report.PrintTab(side);
  report.SetFont(QStringLiteral("Arial"), 8);
  report.SetBold(true);
}

void EndHeadingRow(TReportCanvas &report) {
  report.NewLine();
  report.SetBold(false);
  report.SetTabJustificationOverride(std::nullopt);
}

// The texts of the critical values of one row of the t table, or of as many as were found
// before the first that ended in an error, and that error.
struct TCriticalRow {
  std::array<QString, std::size(CriticalTProbabilities)> Cells;
  std::size_t Count = 0;
  std::exception_ptr Error;
};

void FillCriticalRow(int df, TCriticalRow &row) {
  try {
    TStudentTQuantiles quantiles(df);
    // The t with P(T > t) = p is the two-tailed critical value at 2p.
    for (const long double p : CriticalTProbabilities) {
      const float t = quantiles.TwoTailed(static_cast<float>(2 * p));
      row.Cells[row.Count++] = Text(RealToFixedText(t, 5));
    }
  } catch (...) {
    row.Error = std::current_exception();
  }
}

// The 3000 values of the table, computed and written out on every core of the machine. The rows are
// independent: each thread takes the next row nobody has taken, and helper threads start as
// soon as the table does. The thread laying out the pages asks for the rows in order; while
// the row it needs is still being computed by a helper it takes and computes later rows
// itself, so the layout of the early rows overlaps the computing of the late ones. The pages
// are laid out in order from the finished rows, exactly as if each value had been computed
// where it is printed.
class TCriticalValues {
public:
  TCriticalValues() : done_(tRows) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    try {
      while (helpers_.size() + 1 < cores)
        helpers_.emplace_back([this] {
          while (TakeAndFill()) {
          }
        });
    } catch (const std::system_error &) {
      // Fewer helpers than cores: the rows are shared among the threads that did start.
    }
  }

  // When the layout stops early (a cancelled report), the helpers finish the rows they hold
  // and take no more.
  ~TCriticalValues() { next_ = tRows; }

  const TCriticalRow &Row(int df) {
    const int r = df - 1;
    while (!done_[r]) {
      if (TakeAndFill())
        continue;
      std::unique_lock lock(mutex_);
      finished_.wait(lock, [&] { return done_[r].load(); });
    }
    return rows_[r];
  }

private:
  // Computes the next row nobody has taken; false when every row is taken.
  bool TakeAndFill() {
    const int r = next_++;
    if (r >= tRows)
      return false;
    FillCriticalRow(r + 1, rows_[r]);
    {
      std::lock_guard lock(mutex_);
      done_[r] = true;
    }
    finished_.notify_all();
    return true;
  }

  std::array<TCriticalRow, tRows> rows_;
  std::vector<std::atomic<bool>> done_;
  std::atomic<int> next_ = 0;
  std::mutex mutex_;
  std::condition_variable finished_;
  // Last, so that the helpers are joined before anything they use goes away.
  std::vector<std::jthread> helpers_;
};

} // namespace

void PrintNormalTableHeader(TReportCanvas &report) {
  PrintPageFrame(report, QStringLiteral("Standard Normal Distribution"));
  PrintTitleLines(report, QStringLiteral("Area Under Curve between 0 and X"),
                  QStringLiteral("Mean = 0, Standard Deviation = 1"));
  SetTableColumns(report);
  StartHeadingRow(report, QStringLiteral("x"));
  for (int j = 0; j <= 9; ++j)
    report.PrintTab(QString::number(j));
  EndHeadingRow(report);
}

void PrintNormalTable(TReportCanvas &report) {
  PrintNormalTableHeader(report);
  for (int i = 0; i < normalRows; ++i) {
    report.SetBold(true);
    report.PrintTab(Text(RealToFixedText(i / 10.0L, 1)));
    report.SetBold(false);
    for (int j = 0; j <= 9; ++j) {
      const long double x = i / 10.0L + j / 100.0L;
      report.PrintTab(Text(RealToFixedText(NormalProbability(0, 1, x) - 0.5L, 5)));
    }
    report.NewLine();
    if (i + 1 < normalRows && report.LinesLeft() < linesForAnotherRow) {
      report.NewPage();
      PrintNormalTableHeader(report);
    }
  }
}

void PrintCriticalTTableHeader(TReportCanvas &report) {
  PrintPageFrame(report, QStringLiteral("Critical t (Student t)"));
  PrintTitleLines(report,
                  QStringLiteral("Value such that Area Under Curve between value and Infinity is"),
                  QStringLiteral("the subscript of t for given Degrees of Freedom"));
  SetTableColumns(report);
  StartHeadingRow(report, QStringLiteral("D.F."));
  for (const long double p : CriticalTProbabilities) {
    report.Print(QStringLiteral("\tt"));
    report.SetSubscript(true);
    report.Print(Text(RealToFixedText(p, 3)));
    report.SetSubscript(false);
  }
  EndHeadingRow(report);
}

void PrintCriticalTTable(TReportCanvas &report) {
  TCriticalValues values;
  PrintCriticalTTableHeader(report);
  for (int df = 1; df <= tRows; ++df) {
    report.SetBold(true);
    report.PrintTab(Text(IntegerToText(df)));
    report.SetBold(false);
    const TCriticalRow &row = values.Row(df);
    for (std::size_t i = 0; i < row.Count; ++i)
      report.PrintTab(row.Cells[i]);
    if (row.Error)
      std::rethrow_exception(row.Error);
    report.NewLine();
    if (df < tRows && report.LinesLeft() < linesForAnotherRow) {
      report.NewPage();
      PrintCriticalTTableHeader(report);
    }
  }
}

} // namespace vezaza
