// The about box's system-information text built from injected facts: the labels with their
// tabs, kilobytes with the locale's thousands separator, the optional free-resources line, and
// "(Unknown)" for facts the system would not give.
#include "core/system/systemfacts.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// Every line's fact is filled except FreeResources, which stays empty. The total of 268435456
// bytes divides to exactly 262,144 KB.
TSystemFacts SampleFacts() {
  TSystemFacts facts;
  facts.Memory = TMemoryStatus{268435456, 134218751}; // 256 MB; 131,072 KB and 1023 bytes
  facts.Processor = "Example CPU @ 2.00GHz";
  facts.SystemVersion = std::make_pair(6, 1);
  facts.Organisation = "(Unknown)";
  facts.Owner = "Ada Lovelace";
  return facts;
}

// PointComma groups thousands with ",". Each label is followed by one or two tabs. The last line
// has no closing newline.
TEST(SystemInformationText, SixLabelledLinesOnASystemWithoutFreeResources) {
  TScopedSeparators separators(PointComma);
  EXPECT_EQ(SystemInformationText(SampleFacts()), "Physical Memory Total: \t262,144 KB\n"
                                                  "Physical Memory Free: \t131,072 KB\n"
                                                  "Processor Type: \t\tExample CPU @ 2.00GHz\n"
                                                  "Windows Version: \t\t6.1\n"
                                                  "Registered Company: \t(Unknown)\n"
                                                  "Registered Owner: \t\tAda Lovelace");
}

// When present, the resources count is printed as a plain number between the free-memory line and
// the processor line.
TEST(SystemInformationText, FreeResourcesLineComesThirdWhenTheSystemHasIt) {
  TSystemFacts facts = SampleFacts();
  facts.FreeResources = 87;
  const std::string text = SystemInformationText(facts);
  EXPECT_NE(text.find("Physical Memory Free: \t131,072 KB\nFree Resources: \t\t87\n"
                      "Processor Type: \t\t"),
            std::string::npos)
      << text;
}

// CommaPoint groups with ".", so 262,144 becomes 262.144. The rfind at position 0 checks that the
// text starts with that line.
TEST(SystemInformationText, KilobytesFollowTheLocaleThousandsSeparator) {
  TScopedSeparators separators(CommaPoint);
  const std::string text = SystemInformationText(SampleFacts());
  EXPECT_EQ(text.rfind("Physical Memory Total: \t262.144 KB\n", 0), 0u) << text;
}

// A default-constructed TSystemFacts has no memory or version and empty text, and each of the six
// lines shows "(Unknown)".
TEST(SystemInformationText, FactsTheSystemWouldNotGiveShowUnknown) {
  const std::string text = SystemInformationText(TSystemFacts{});
  EXPECT_EQ(text, "Physical Memory Total: \t(Unknown)\n"
                  "Physical Memory Free: \t(Unknown)\n"
                  "Processor Type: \t\t(Unknown)\n"
                  "Windows Version: \t\t(Unknown)\n"
                  "Registered Company: \t(Unknown)\n"
                  "Registered Owner: \t\t(Unknown)");
}

// The byte count is divided by 1024 and rounded down, so 1023 gives 0 and 1024 * 999 + 1023 gives
// 999. 2^45 bytes is 2^35 KB, which needs more than 32 bits.
TEST(KilobytesText, WholeDivisionBy1024WithGrouping) {
  TScopedSeparators separators(PointComma);
  const std::pair<std::uint64_t, const char *> cases[] = {
      {0, "0 KB"},
      {1023, "0 KB"},
      {1024 * 999 + 1023, "999 KB"},
      {1024ull * 1000, "1,000 KB"},
      {1ull << 45, "34,359,738,368 KB"}, // 32 TB: beyond 32 bits of kilobytes
  };
  for (const auto &[bytes, text] : cases)
    EXPECT_EQ(KilobytesText(bytes), text) << bytes;
}

// The real machine's values are unknown in advance, so only their presence and order are checked.
// FreeResources must be absent, so this system never shows the resources line.
TEST(ReadSystemFacts, ThisMachineReportsMemoryProcessorAndOwner) {
  const TSystemFacts facts = ReadSystemFacts();
  ASSERT_TRUE(facts.Memory.has_value());
  EXPECT_GT(facts.Memory->TotalBytes, 0u);
  EXPECT_LE(facts.Memory->AvailableBytes, facts.Memory->TotalBytes);
  EXPECT_FALSE(facts.Processor.empty());
  EXPECT_TRUE(facts.SystemVersion.has_value());
  EXPECT_FALSE(facts.Owner.empty());
  EXPECT_FALSE(facts.FreeResources.has_value());
}

} // namespace
