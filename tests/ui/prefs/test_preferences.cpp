// The preference record's storage: default sets, the stored texts, and the lenient reading.
#include "core/prefs/preferenceset.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QStandardPaths>

using namespace vezaza;

namespace {

// Every test in this file stores under this key, and SetUp erases it first, so nothing a test
// stored earlier reaches the next one.
const std::string Key = "\\Software\\RIV Eravodevoza\\VOVErizu\\TestPrefs";

class PreferencesTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Erasing with an empty section name clears everything under the key, which the first test
    // relies on when it expects nothing to be stored.
    SettingsStore(Key).EraseSection("");
    PreferenceSet() = EnhancedDefaults();
  }
  // PreferenceSet() is the shared record other tests read, so it goes back to the Enhanced set
  // whatever this test left in it.
  void TearDown() override { PreferenceSet() = EnhancedDefaults(); }
  static std::string Stored(const char *name) {
    // A missing key reads as <absent>, so a failure shows it apart from a value stored as an empty
    // text.
    return SettingsStore(Key).ReadString("Defaults", name).value_or("<absent>");
  }
  static void Store(const char *name, const std::string &text) {
    SettingsStore s(Key);
    s.WriteString("Defaults", name, text);
    // Flush puts the value in the file before the next LoadPreferences, which reads through a
    // store of its own.
    s.Flush();
  }
};

TEST_F(PreferencesTest, FirstSaveWritesTheEnhancedSetAsDecimalTexts) {
  LoadPreferences(PreferenceSet(), Key); // nothing stored: the record keeps the Enhanced set
  EXPECT_EQ(PreferenceSet(), EnhancedDefaults());
  SavePreferences(PreferenceSet(), Key);
  const std::pair<const char *, const char *> expected[] = {
      {"Read Only Colour", "13417909"},
      {"Heading Colour", "8388608"},
      {"Pick List Colour", "12639424"},
      {"Pick List Selection Colour", "8388608"},
      {"Pick List Selection BG Colour", "15780518"},
      {"Hint State", "2"},
      {"Flat Tool Buttons", "1"},
      {"Flat ComboBoxes", "1"}};
  for (const auto &[name, text] : expected)
    EXPECT_EQ(Stored(name), text) << name;
}

TEST_F(PreferencesTest, SystemColoursAreStoredAsNegativeNumbersAndReadBack) {
  UseConservativeDefaults(PreferenceSet());
  SavePreferences(PreferenceSet(), Key);
  // A system colour has its top bit set, so as a signed 32-bit number it is negative: 0x8000000F -
  // 2^32 = -2147483633.
  EXPECT_EQ(Stored("Read Only Colour"), "-2147483633");
  EXPECT_EQ(Stored("Heading Colour"), "-2147483635");
  EXPECT_EQ(Stored("Pick List Colour"), "-2147483643");
  EXPECT_EQ(Stored("Pick List Selection Colour"), "-2147483634");
  EXPECT_EQ(Stored("Flat Tool Buttons"), "0");
  PreferenceSet() = EnhancedDefaults();
  LoadPreferences(PreferenceSet(), Key);
  EXPECT_EQ(PreferenceSet(), ConservativeDefaults());
}

TEST_F(PreferencesTest, DamagedValuesKeepTheCurrentFieldAndOthersStillLoad) {
  Store("Hint State", "abc");
  Store("Heading Colour", "12.5");
  Store("Flat ComboBoxes", "2");
  Store("Flat Tool Buttons", "0");
  Store("Pick List Colour", "255");
  LoadPreferences(PreferenceSet(), Key);
  // "abc" and "12.5" are not whole numbers, so Hint State keeps 2 and the heading keeps clNavy;
  // "2" leaves Flat ComboBoxes true, the value it already had.
  EXPECT_EQ(PreferenceSet().HintState, 2);
  EXPECT_EQ(PreferenceSet().HeadingColour, clNavy);
  EXPECT_TRUE(PreferenceSet().FlatComboBoxes);
  EXPECT_FALSE(PreferenceSet().FlatToolButtons);
  EXPECT_EQ(PreferenceSet().PickListColour, 255u);
  Store("Hint State", "7"); // no range check
  LoadPreferences(PreferenceSet(), Key);
  EXPECT_EQ(PreferenceSet().HintState, 7);
}

TEST_F(PreferencesTest, DefaultSetsLeaveHighPrecisionAlone) {
  PreferenceSet().HighPrecision = true;
  UseConservativeDefaults(PreferenceSet());
  EXPECT_TRUE(PreferenceSet().HighPrecision);
  UseEnhancedDefaults(PreferenceSet());
  EXPECT_TRUE(PreferenceSet().HighPrecision);
  EXPECT_EQ(PreferenceSet().HintState, 2);
}

TEST(SettingsStoreTest, KeyPathMapsToApplicationFileAndGroups) {
  SettingsStore s("Software\\RIV Eravodevoza\\DOREzuv");
  s.WriteString("Properties", "Decimals", "2");
  ASSERT_TRUE(s.Flush());
  // The second and third parts of the key path become the organisation and application of the
  // native settings, and the section becomes a group.
  QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "RIV Eravodevoza", "DOREzuv");
  EXPECT_EQ(raw.value("Properties/Decimals").toString(), "2");
  // Only whole decimal text reads as an integer: "2" gives 2, while a missing key and "1e3" give
  // no value.
  EXPECT_EQ(s.ReadInteger("Properties", "Decimals"), 2);
  EXPECT_FALSE(s.ReadInteger("Properties", "Missing").has_value());
  s.WriteString("Properties", "Text", "1e3");
  EXPECT_FALSE(s.ReadInteger("Properties", "Text").has_value());
}

} // namespace
