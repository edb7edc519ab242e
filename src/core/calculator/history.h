// The calculator's list of recent results: value display texts, newest first, at most ten.
#pragma once

#include <string>
#include <vector>

namespace vezaza {

class TCalcHistory {
public:
  static constexpr std::size_t MaxEntries = 10;

  // Puts text at the top. A blank text is ignored; a text already in the list moves to the
  // top instead of being repeated; beyond ten entries the oldest is dropped.
  void Add(const std::string &text);
  void Clear() { items_.clear(); }
  // Replaces the list by stored texts (newest first), applying the same rules.
  void Assign(const std::vector<std::string> &texts);
  const std::vector<std::string> &Items() const { return items_; }

private:
  std::vector<std::string> items_;
};

} // namespace vezaza
