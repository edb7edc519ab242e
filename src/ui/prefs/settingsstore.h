// The settings store: text values under a key path such as
// "\Software\RIV Eravodevoza\VOVErizu\VEZAZA", in sections such as "Defaults".
//
// On Linux the values live in an INI file under the user's configuration folder: the first
// component after "Software\RIV Eravodevoza" names the file (organisation "RIV Eravodevoza",
// application "VOVErizu" gives ~/.config/RIV Eravodevoza/VOVErizu.conf) and the remaining
// components plus the section form the group. On Windows the same paths are registry keys.
// Qt writes the file atomically, so a crash never leaves a half-written file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace vezaza {

inline constexpr const char *OrganisationName = "RIV Eravodevoza";

class SettingsStore {
public:
  explicit SettingsStore(const std::string &keyPath);
  ~SettingsStore();
  SettingsStore(const SettingsStore &) = delete;
  SettingsStore &operator=(const SettingsStore &) = delete;

  // The value as stored, or nothing when it is absent (or not a text).
  std::optional<std::string> ReadString(const std::string &section, const std::string &name) const;
  // The value read as a whole number; nothing when absent or not a whole number.
  std::optional<std::int64_t> ReadInteger(const std::string &section,
                                          const std::string &name) const;
  // A switch stored as a whole number: any value but 0 is on; nothing when absent or not a
  // whole number.
  std::optional<bool> ReadBool(const std::string &section, const std::string &name) const;
  void WriteString(const std::string &section, const std::string &name, const std::string &value);
  void WriteInteger(const std::string &section, const std::string &name, std::int64_t value);
  // Writes "1" for on and "0" for off.
  void WriteBool(const std::string &section, const std::string &name, bool value);

  void EraseSection(const std::string &section);
  // Writes pending changes now; false when the store cannot be written.
  bool Flush();

private:
  std::string Key(const std::string &section, const std::string &name) const;
  std::unique_ptr<QSettings> settings_;
  std::string group_;
};

} // namespace vezaza
