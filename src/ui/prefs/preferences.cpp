#include "ui/prefs/preferences.h"

#include "core/prefs/preferenceset.h"
#include "ui/prefs/settingsstore.h"

#include <cstdint>

namespace vezaza {

namespace {

constexpr const char *Section = "Defaults";

// The record's fields in their stored order, with their value names.
struct ColourField {
  const char *name;
  TColor TPreferenceSet::*field;
};
constexpr ColourField ColourFields[] = {
    {"Read Only Colour", &TPreferenceSet::ReadOnlyColour},
    {"Heading Colour", &TPreferenceSet::HeadingColour},
    {"Pick List Colour", &TPreferenceSet::PickListColour},
    {"Pick List Selection Colour", &TPreferenceSet::PickListSelectionColour},
    {"Pick List Selection BG Colour", &TPreferenceSet::PickListSelectionBGColour},
};
struct FlagField {
  const char *name;
  bool TPreferenceSet::*field;
};
constexpr FlagField FlagFields[] = {
    {"Flat Tool Buttons", &TPreferenceSet::FlatToolButtons},
    {"Flat ComboBoxes", &TPreferenceSet::FlatComboBoxes},
    {"High Precision", &TPreferenceSet::HighPrecision},
};
constexpr const char *HintStateName = "Hint State";

// A stored whole number read as a signed 32-bit value; one beyond that range is as unreadable
// as a text that is no number.
std::optional<std::int32_t> ReadInt32(const SettingsStore &store, const char *name) {
  const auto v = store.ReadInteger(Section, name);
  if (!v || *v < INT32_MIN || *v > INT32_MAX)
    return std::nullopt;
  return static_cast<std::int32_t>(*v);
}

} // namespace

void LoadPreferences(TPreferenceSet &record, const std::string &keyPath) {
  SettingsStore store(keyPath);
  // Each value the record now holds is adopted as the one this run read, so that saving an
  // unchanged record writes nothing over what another copy of the program stored meanwhile.
  for (const auto &c : ColourFields) {
    if (const auto v = ReadInt32(store, c.name))
      record.*c.field = static_cast<TColor>(*v);
    store.Adopt(Section, c.name, std::to_string(static_cast<std::int32_t>(record.*c.field)));
  }
  if (const auto v = ReadInt32(store, HintStateName))
    record.HintState = *v;
  store.Adopt(Section, HintStateName, std::to_string(record.HintState));
  for (const auto &f : FlagFields) {
    if (const auto v = store.ReadBool(Section, f.name))
      record.*f.field = *v;
    store.Adopt(Section, f.name, record.*f.field ? "1" : "0");
  }
}

void SavePreferences(const TPreferenceSet &record, const std::string &keyPath) {
  SettingsStore store(keyPath);
  for (const auto &c : ColourFields)
    store.WriteInteger(Section, c.name, static_cast<std::int32_t>(record.*c.field));
  store.WriteInteger(Section, HintStateName, record.HintState);
  for (const auto &f : FlagFields)
    store.WriteBool(Section, f.name, record.*f.field);
  store.Flush();
}

} // namespace vezaza
