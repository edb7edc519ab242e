// Loading and saving the preference record through the settings store. Every value is text:
// colours and the hint state as the decimal text of the signed 32-bit value (system colours
// therefore read back negative), booleans as "1"/"0".
#pragma once

#include <string>

namespace vezaza {

struct TPreferenceSet;

// The application's root key.
inline constexpr const char *ApplicationKey = "\\Software\\RIV Eravodevoza\\VOVErizu\\VEZAZA";

// Reads the record from section "Defaults" of keyPath. Each value's default is the field's
// current value: an absent value, or one whose text is not a whole number, keeps the field;
// a boolean is true exactly when its text reads as a non-zero whole number. A colour or hint
// state beyond the signed 32-bit range is unreadable too. Saving writes only the values that
// differ from those loaded (see SettingsStore).
void LoadPreferences(TPreferenceSet &record, const std::string &keyPath);

// Writes the record to section "Defaults" of keyPath in the record's order.
void SavePreferences(const TPreferenceSet &record, const std::string &keyPath);

} // namespace vezaza
