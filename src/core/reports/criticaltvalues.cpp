/*
 * Fills the critical t rows on several threads. Helpers and the caller draw row indices from the
 * shared atomic counter next_, so each row is filled by one thread only; TakeAndFill then sets the
 * row's done_ flag under mutex_ and wakes all waiters, and Row returns a row only once its flag is
 * set.
 */
#include "core/reports/criticaltvalues.h"

#include "core/numtext/numtext.h"

#include <algorithm>
#include <system_error>

namespace vezaza {

namespace {

void FillCriticalRow(int df, const TCriticalTQuantile &upperQuantile, TCriticalTRow &row) {
  try {
    if (upperQuantile) {
      for (const long double p : CriticalTProbabilities)
        row.Cells[row.Count++] = RealToFixedText(upperQuantile(df, p), 5);
      return;
    }
    TStudentTQuantiles quantiles(df);
    // The t with P(T > t) = p is the two-tailed critical value at 2p.
    for (const long double p : CriticalTProbabilities) {
      const float t = quantiles.TwoTailed(static_cast<float>(2 * p));
      row.Cells[row.Count++] = RealToFixedText(t, 5);
    }
  } catch (...) {
    // The cells written before the failure stay, counted by Count.
    row.Error = std::current_exception();
  }
}

} // namespace

TCriticalTValues::TCriticalTValues(unsigned Threads, TCriticalTQuantile upperQuantile)
    : upperQuantile_(std::move(upperQuantile)), done_(CriticalTRows) {
  // A count of zero, as hardware_concurrency may report, still leaves the caller; with 4, three
  // helpers start.
  const unsigned threads = std::max(1u, Threads);
  try {
    while (helpers_.size() + 1 < threads)
      helpers_.emplace_back([this] {
        while (TakeAndFill()) {
        }
      });
  } catch (const std::system_error &) {
    // Fewer helpers than cores: the rows are shared among the threads that did start.
  }
}

const TCriticalTRow &TCriticalTValues::Row(int df) {
  const int r = df - 1;
  while (!done_[r]) {
    if (TakeAndFill())
      continue;
    std::unique_lock lock(mutex_);
    // Because TakeAndFill sets done_ under this mutex, the flag cannot turn true between the
    // predicate check and the wait, so no wake-up is lost.
    finished_.wait(lock, [&] { return done_[r].load(); });
  }
  return rows_[r];
}

bool TCriticalTValues::TakeAndFill() {
  const int r = next_++;
  if (r >= CriticalTRows)
    return false;
  FillCriticalRow(r + 1, upperQuantile_, rows_[r]);
  {
    std::lock_guard lock(mutex_);
    done_[r] = true;
  }
  finished_.notify_all();
  return true;
}

} // namespace vezaza
