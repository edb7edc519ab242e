// The settings store: text values under a key path such as
// "\Software\RIV Eravodevoza\VOVErizu\VEZAZA", in sections such as "Defaults".
//
// On Linux the values live in an INI file under the user's configuration folder: the first
// component after "Software\RIV Eravodevoza" names the file (organisation "RIV Eravodevoza",
// application "VOVErizu" gives ~/.config/RIV Eravodevoza/VOVErizu.conf) and the remaining
// components plus the section form the group. On Windows the same paths are registry keys.
//
// Values are read through Qt's settings reader. Writes are kept until Flush (or the store's
// end) and then merged into the file as it is on disk at that moment: only the values this
// run changed are written, every other line of the file stays byte for byte, so two copies
// of the program running at once never undo each other's changes, and hand-written lines
// keep their text. The merged file is written whole through a temporary file renamed into
// place, so a failed write (a full disk, say) leaves the old file as it was; the first
// failure for a file is reported in the error box ("Cannot write the settings file <path>:
// <reason>"). A settings path that is not a regular file (a pipe, say) is neither read nor
// written.
//
// What "changed" means: the store remembers, for the run, the value it holds for each key it
// read (the stored text, or what the reader took instead through Adopt). Writing that same
// value back is no change. When the value held is not the text the run found (a default
// taken for an absent or unreadable value, or the same value in another form), writing it
// back fills in or mends the file only while the file still holds what the run found there,
// so a value another copy stored meanwhile wins over this run's default.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace vezaza {

inline constexpr const char *OrganisationName = "RIV Eravodevoza";

class SettingsStore {
public:
  explicit SettingsStore(const std::string &keyPath);
  // Flushes what is still pending.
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

  // Tells the store the value this run took for a key it has read, in the form the matching
  // Write call would store it: a later write of the same value is then no change. Readers
  // call it when the stored text was absent or unreadable (and so the default was taken),
  // or differs in form from what they would write back.
  void Adopt(const std::string &section, const std::string &name, const std::string &value);

  // Removes the section with every value in it. Writes that follow put values back into it;
  // when they give back exactly what the run read there, the section is left as it is.
  void EraseSection(const std::string &section);
  // Merges pending changes into the file now (those of every store of the same file, as Qt's
  // settings share them); false when the file cannot be written.
  bool Flush();

  // The settings file behind this store.
  const std::string &FileName() const { return file_; }

private:
  std::string Key(const std::string &section, const std::string &name) const;
  void OpenReader();

  std::unique_ptr<QSettings> settings_;
  std::string group_;
  std::string application_;
  std::string file_;
};

// Merges changes into the text of a settings file in the format Qt's settings reader reads.
// `changes` maps full keys ("VEZAZA/Defaults/Hint State") to their new texts, or to nothing
// for keys to remove; `erase` lists groups whose keys all go. The text is split into lines
// as Qt's reader splits it (quotes, "\" escapes and ";" comments can carry a line over
// several physical lines). Every line that holds no changed key is kept byte for byte; a
// changed key keeps its place in the file; new keys go after the last line of the section
// that holds their group, or to a new section at the end.
std::string MergeSettingsText(const std::string &text,
                              const std::map<std::string, std::optional<std::string>> &changes,
                              const std::map<std::string, bool> &erase = {});

} // namespace vezaza
