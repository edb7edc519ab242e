/*
 * Builds the two fixed default records, keeps the program's single live record and resets a record
 * to either set. PreferenceSet's record is a function-local static, made from the Enhanced set on
 * its first call; UseDefaults copies a whole set over a record but puts back the record's own
 * HighPrecision.
 */
#include "core/prefs/preferenceset.h"

namespace vezaza {

TPreferenceSet EnhancedDefaults() {
  return {.ReadOnlyColour = clReadOnlyBlue,
          .HeadingColour = clNavy,
          .PickListColour = clMoneyGreen,
          .PickListSelectionColour = clNavy,
          .PickListSelectionBGColour = clSkyBlue,
          .HintState = 2,
          .FlatToolButtons = true,
          .FlatComboBoxes = true,
          .HighPrecision = false};
}

TPreferenceSet ConservativeDefaults() {
  return {.ReadOnlyColour = clBtnFace,
          .HeadingColour = clHighlight,
          .PickListColour = clWindow,
          .PickListSelectionColour = clHighlightText,
          .PickListSelectionBGColour = clHighlight,
          .HintState = 1,
          .FlatToolButtons = false,
          .FlatComboBoxes = false,
          .HighPrecision = false};
}

TPreferenceSet &PreferenceSet() {
  static TPreferenceSet record = EnhancedDefaults();
  return record;
}

static void UseDefaults(TPreferenceSet &record, const TPreferenceSet &set) {
  // Saved first because both default sets carry HighPrecision false, and the whole-record
  // assignment would otherwise clear it.
  const bool highPrecision = record.HighPrecision;
  record = set;
  record.HighPrecision = highPrecision;
}

void UseEnhancedDefaults(TPreferenceSet &record) {
  UseDefaults(record, EnhancedDefaults());
}

void UseConservativeDefaults(TPreferenceSet &record) {
  UseDefaults(record, ConservativeDefaults());
}

} // namespace vezaza
