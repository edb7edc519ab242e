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

// A stored whole number read as a signed 32-bit value (larger texts wrap as the store's
// integer reader would keep only the low 32 bits).
std::optional<std::int32_t> ReadInt32(const SettingsStore &store, const char *name) {
  const auto v = store.ReadInteger(Section, name);
  if (!v)
    return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
}

} // namespace

void LoadPreferences(TPreferenceSet &record, const std::string &keyPath) {
  const SettingsStore store(keyPath);
  for (const auto &c : ColourFields)
    if (const auto v = ReadInt32(store, c.name))
      record.*c.field = static_cast<TColor>(*v);
  if (const auto v = ReadInt32(store, HintStateName))
    record.HintState = *v;
  for (const auto &f : FlagFields)
    if (const auto v = store.ReadBool(Section, f.name))
      record.*f.field = *v;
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
