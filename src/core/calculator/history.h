// The calculator's list of recent results, newest first, at most ten: each the value display's
// text as it was shown and the full value behind it, so that an entry brings back the number
// that was calculated, not only the digits its text shows.
#pragma once

#include <string>
#include <vector>

namespace vezaza {

struct TCalcHistoryEntry {
  std::string Text;
  long double Value = 0;

  bool operator==(const TCalcHistoryEntry &) const = default;
};

class TCalcHistory {
public:
  static constexpr std::size_t MaxEntries = 10;

  // Puts the result at the top. A blank text is ignored; a text already in the list moves to
  // the top (with the new value) instead of being repeated; beyond ten entries the oldest is
  // dropped.
  void Add(const std::string &text, long double value);
  void Clear() { entries_.clear(); }
  // Replaces the list by stored entries (newest first), applying the same rules.
  void Assign(const std::vector<TCalcHistoryEntry> &entries);
  const std::vector<TCalcHistoryEntry> &Entries() const { return entries_; }
  // The texts, newest first.
  std::vector<std::string> Items() const;

private:
  std::vector<TCalcHistoryEntry> entries_;
};

} // namespace vezaza
