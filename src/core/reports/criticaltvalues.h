// The values of the printed critical t table: for each degrees-of-freedom count from 1 to
// CriticalTRows, the t exceeded with each of CriticalTProbabilities, as the text printed in
// its cell: by default the classic two-tailed t quantile at twice the probability, or the
// value of a quantile function the caller gives (the high-precision one, say). The rows are
// computed on several threads at once; the layout asks for them one at a time, in order. Pure C++:
// the table's print handler lays out its pages from these rows, and the threads can be checked on
// their own.
#pragma once

#include "core/stats/gammabeta.h" // CriticalTProbabilities

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vezaza {

// Degrees of freedom 1 to 300 down the side of the table.
inline constexpr int CriticalTRows = 300;

// The t with P(T > t) = p for Student's t with df degrees of freedom. Called on several
// threads at once.
using TCriticalTQuantile = std::function<long double(int df, long double p)>;

// The texts of the critical values of one row of the t table, or of as many as were found
// before the first that ended in an error, and that error.
struct TCriticalTRow {
  std::array<std::string, std::size(CriticalTProbabilities)> Cells;
  std::size_t Count = 0;
  std::exception_ptr Error;
};

// The 3000 values of the table, computed and written out on every core of the machine. The rows
// are independent: each thread takes the next row nobody has taken, and helper threads start as
// soon as the table does. The thread laying out the pages asks for the rows in order; while the
// row it needs is still being computed by a helper it takes and computes later rows itself, so
// the layout of the early rows overlaps the computing of the late ones. The pages are laid out
// in order from the finished rows, exactly as if each value had been computed where it is
// printed.
class TCriticalTValues {
public:
  // One thread for each core of the machine, the caller's included. The cells come from
  // upperQuantile, rounded to 5 decimals, or from the classic search when it is empty.
  explicit TCriticalTValues(TCriticalTQuantile upperQuantile = {})
      : TCriticalTValues(std::thread::hardware_concurrency(), std::move(upperQuantile)) {}
  // Threads threads in all, the caller's included (at least the caller's).
  explicit TCriticalTValues(unsigned Threads, TCriticalTQuantile upperQuantile = {});

  // When the layout stops early (a cancelled report), the helpers finish the rows they hold
  // and take no more.
  ~TCriticalTValues() { next_ = CriticalTRows; }

  // The row of df degrees of freedom (1 to CriticalTRows), once it is complete.
  const TCriticalTRow &Row(int df);

private:
  // Computes the next row nobody has taken; false when every row is taken.
  bool TakeAndFill();

  const TCriticalTQuantile upperQuantile_;
  std::array<TCriticalTRow, CriticalTRows> rows_;
  std::vector<std::atomic<bool>> done_;
  std::atomic<int> next_ = 0;
  std::mutex mutex_;
  std::condition_variable finished_;
  // Last, so that the helpers are joined before anything they use goes away.
  std::vector<std::jthread> helpers_;
};

} // namespace vezaza
