/*
 * Keeps recent results newest first: Add drops any entry with the same text, inserts at the front
 * and trims the tail to MaxEntries. Assign rebuilds through Add, and Items copies out the texts.
 */
#include "core/calculator/history.h"

#include <algorithm>

namespace vezaza {

void TCalcHistory::Add(const std::string &text, long double value) {
  if (text.find_first_not_of(" \t") == std::string::npos)
    return;
  std::erase_if(entries_, [&text](const TCalcHistoryEntry &e) { return e.Text == text; });
  entries_.insert(entries_.begin(), {text, value});
  if (entries_.size() > MaxEntries)
    entries_.resize(MaxEntries);
}

void TCalcHistory::Assign(const std::vector<TCalcHistoryEntry> &entries) {
  // Because Add trims as it goes, only the ten newest of a longer stored list survive, and a
  // repeated text keeps its newest value.
  entries_.clear();
  // Oldest first, so that the newest ends at the top.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    Add(it->Text, it->Value);
}

std::vector<std::string> TCalcHistory::Items() const {
  std::vector<std::string> texts;
  texts.reserve(entries_.size());
  for (const TCalcHistoryEntry &e : entries_)
    texts.push_back(e.Text);
  return texts;
}

} // namespace vezaza
