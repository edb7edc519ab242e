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

static void UseDefaults(const TPreferenceSet &set) {
  const bool highPrecision = PreferenceSet().HighPrecision;
  PreferenceSet() = set;
  PreferenceSet().HighPrecision = highPrecision;
}

void UseEnhancedDefaults() { UseDefaults(EnhancedDefaults()); }

void UseConservativeDefaults() { UseDefaults(ConservativeDefaults()); }

} // namespace vezaza
