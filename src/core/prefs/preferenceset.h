// The process-wide look-and-feel record and its two fixed default sets. Loading, saving and
// applying the record to controls live in the Qt layer (prefs/preferences.h).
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

// The record itself; holds the Enhanced set at program start.
TPreferenceSet &PreferenceSet();

// Overwrite the eight look-and-feel fields with one default set (the caller confirms first
// and re-applies afterwards). HighPrecision is left as it is.
void UseEnhancedDefaults();
void UseConservativeDefaults();

} // namespace vezaza
