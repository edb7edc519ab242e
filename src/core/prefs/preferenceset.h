// The look-and-feel record and its two fixed default sets. Loading, saving and applying a
// record to controls live in the Qt layer (ui/prefs/preferences.h, ui/prefs/applyprefs.h).
#pragma once

#include "core/numtext/colour.h"

#include <cstdint>

namespace vezaza {

struct TPreferenceSet {
  TColor ReadOnlyColour;
  TColor HeadingColour;
  TColor PickListColour;
  TColor PickListSelectionColour;
  TColor PickListSelectionBGColour;
  std::int32_t HintState; // 0 "Do not show", 1 "Use Standard", 2 "Use Balloons"
  bool FlatToolButtons;
  bool FlatComboBoxes;
  bool HighPrecision; // "High Precision": not part of either default set

  bool operator==(const TPreferenceSet &) const = default;
};

TPreferenceSet EnhancedDefaults();
TPreferenceSet ConservativeDefaults();

// The program's one live record; holds the Enhanced set at program start. The program's
// entry hands it to the main window, which loads, applies, resets and saves it; the other
// windows read it as they open.
TPreferenceSet &PreferenceSet();

// Overwrite the record's eight look-and-feel fields with one default set (the caller
// confirms first and re-applies afterwards). HighPrecision is left as it is.
void UseEnhancedDefaults(TPreferenceSet &record);
void UseConservativeDefaults(TPreferenceSet &record);

} // namespace vezaza
