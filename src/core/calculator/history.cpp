#include "core/calculator/history.h"

#include <algorithm>

namespace vezaza {

void TCalcHistory::Add(const std::string &text) {
  if (text.find_first_not_of(" \t") == std::string::npos)
    return;
  items_.erase(std::remove(items_.begin(), items_.end(), text), items_.end());
  items_.insert(items_.begin(), text);
  if (items_.size() > MaxEntries)
    items_.resize(MaxEntries);
}

void TCalcHistory::Assign(const std::vector<std::string> &texts) {
  items_.clear();
  // Oldest first, so that the newest ends at the top.
  for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    Add(*it);
}

} // namespace vezaza
