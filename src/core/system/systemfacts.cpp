/*
 * Gathers this machine's facts through the sysinfo readers and turns any TSystemFacts into the
 * about box's labelled lines. The text depends only on the struct passed in.
 */
#include "core/system/systemfacts.h"

#include "core/numtext/numtext.h"

#include <algorithm>
#include <limits>

namespace vezaza {

namespace {

constexpr const char *Unknown = "(Unknown)";

std::string OrUnknown(const std::string &text) {
  return text.empty() ? Unknown : text;
}

} // namespace

TSystemFacts ReadSystemFacts() {
  TSystemFacts facts;
  facts.Memory = ReadMemoryStatus();
  facts.Processor = ReadProcessorName();
  facts.SystemVersion = ReadSystemVersion();
  facts.Organisation = ReadOrganisationName();
  // FreeResources is never set here, so facts read on this machine never print that line.
  facts.Owner = ReadOwnerName();
  return facts;
}

std::string KilobytesText(std::uint64_t bytes) {
  const std::uint64_t kilobytes = bytes / 1024;
  // Counts above the int64 maximum are clamped before the signed formatter; 5000000000 bytes give
  // 4882812 before grouping.
  constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return Int64ToGroupedText(static_cast<std::int64_t>(std::min(kilobytes, largest))) + " KB";
}

std::string SystemInformationText(const TSystemFacts &facts) {
  std::string text;
  // A newline goes before every line but the first, so the text neither starts nor ends with one.
  const auto line = [&text](const char *label, const std::string &value) {
    if (!text.empty())
      text += '\n';
    text += label;
    text += value;
  };
  line("Physical Memory Total: \t",
       facts.Memory ? KilobytesText(facts.Memory->TotalBytes) : Unknown);
  line("Physical Memory Free: \t",
       facts.Memory ? KilobytesText(facts.Memory->AvailableBytes) : Unknown);
  if (facts.FreeResources)
    line("Free Resources: \t\t", IntegerToText(*facts.FreeResources));
  line("Processor Type: \t\t", OrUnknown(facts.Processor));
  // (6, 1) prints as "6.1".
  line("Windows Version: \t\t", facts.SystemVersion
                                    ? std::to_string(facts.SystemVersion->first) + "." +
                                          std::to_string(facts.SystemVersion->second)
                                    : Unknown);
  line("Registered Company: \t", OrUnknown(facts.Organisation));
  line("Registered Owner: \t\t", OrUnknown(facts.Owner));
  return text;
}

} // namespace vezaza
