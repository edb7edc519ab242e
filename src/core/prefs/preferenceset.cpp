#include "core/prefs/preferenceset.h"

namespace vezaza {

TPreferenceSet EnhancedDefaults() {
  return {clReadOnlyBlue, clNavy, clMoneyGreen, clNavy, clSkyBlue, 2, true, true, false};
}

TPreferenceSet ConservativeDefaults() {
  return {clBtnFace, clHighlight, clWindow, clHighlightText, clHighlight, 1, false, false, false};
}

TPreferenceSet &PreferenceSet() {
  static TPreferenceSet record = EnhancedDefaults();
  return record;
}

static void UseDefaults(TPreferenceSet &record, const TPreferenceSet &set) {
  const bool highPrecision = record.HighPrecision;
  record = set;
  record.HighPrecision = highPrecision;
}

void UseEnhancedDefaults(TPreferenceSet &record) { UseDefaults(record, EnhancedDefaults()); }

void UseConservativeDefaults(TPreferenceSet &record) {
  UseDefaults(record, ConservativeDefaults());
}

} // namespace vezaza
