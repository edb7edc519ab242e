// The system-information text of the about box: memory, processor, system version,
// registered company and owner, one labelled line each. The text is built from facts passed
// in, so it can be checked with any machine's figures; ReadSystemFacts gathers this
// machine's. Pure C++.
#pragma once

#include "core/system/sysinfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace vezaza {

struct TSystemFacts {
  // Total and available physical memory in bytes; nothing when the system would not say.
  std::optional<TMemoryStatus> Memory;
  // Free system resources in percent. Only the older, non-NT family of systems has them;
  // elsewhere the line is left out.
  std::optional<int> FreeResources;
  // The processor as the system names it (on Linux the model name).
  std::string Processor;
  // Operating system major and minor version (on Linux the kernel's).
  std::optional<std::pair<int, int>> SystemVersion;
  std::string Organisation;
  std::string Owner;
};

// The facts of this machine, read afresh.
TSystemFacts ReadSystemFacts();

// A byte count as kilobytes (whole division by 1024) with thousands separators and " KB".
std::string KilobytesText(std::uint64_t bytes);

// The lines in order, separated by "\n"; each label ends in the tabs that line the values up:
//   "Physical Memory Total: \t"   "Physical Memory Free: \t"   "Free Resources: \t\t"
//   "Processor Type: \t\t"        "Windows Version: \t\t"      "Registered Company: \t"
//   "Registered Owner: \t\t"
// A fact the system would not give shows as "(Unknown)".
std::string SystemInformationText(const TSystemFacts &facts);

} // namespace vezaza
