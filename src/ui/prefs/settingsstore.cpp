#include "ui/prefs/settingsstore.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <charconv>

namespace vezaza {

namespace {

// Splits "\Software\RIV Eravodevoza\VOVErizu\VEZAZA" into the application "VOVErizu" and the
// group "VEZAZA". Paths outside the organisation's key use the whole path as the group of a
// file named after the organisation.
void SplitKeyPath(const std::string &keyPath, QString &application, QString &group) {
  QStringList parts = QString::fromStdString(keyPath).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (parts.size() >= 2 && parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0 &&
      parts[1] == QLatin1String(OrganisationName)) {
    parts = parts.mid(2);
    application = parts.isEmpty() ? QString::fromLatin1(OrganisationName) : parts.takeFirst();
  } else {
    application = QString::fromLatin1(OrganisationName);
  }
  group = parts.join(QLatin1Char('/'));
}

} // namespace

SettingsStore::SettingsStore(const std::string &keyPath) {
  QString application, group;
  SplitKeyPath(keyPath, application, group);
  settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QString::fromLatin1(OrganisationName), application);
  group_ = group.toStdString();
}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::Key(const std::string &section, const std::string &name) const {
  std::string key = group_;
  for (const std::string &part : {section, name}) {
    if (part.empty())
      continue;
    if (!key.empty())
      key += '/';
    key += part;
  }
  return key;
}

std::optional<std::string> SettingsStore::ReadString(const std::string &section,
                                                     const std::string &name) const {
  const QVariant v = settings_->value(QString::fromStdString(Key(section, name)));
  if (!v.isValid() || !v.canConvert<QString>())
    return std::nullopt;
  return v.toString().toStdString();
}

std::optional<std::int64_t> SettingsStore::ReadInteger(const std::string &section,
                                                       const std::string &name) const {
  const auto text = ReadString(section, name);
  if (!text)
    return std::nullopt;
  std::string t = *text;
  const auto first = t.find_first_not_of(" \t");
  const auto last = t.find_last_not_of(" \t");
  if (first == std::string::npos)
    return std::nullopt;
  t = t.substr(first, last - first + 1);
  std::int64_t value = 0;
  const char *begin = t.data() + (t[0] == '+' ? 1 : 0);
  const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size())
    return std::nullopt;
  return value;
}

std::optional<bool> SettingsStore::ReadBool(const std::string &section,
                                            const std::string &name) const {
  if (const auto v = ReadInteger(section, name))
    return *v != 0;
  return std::nullopt;
}

void SettingsStore::WriteString(const std::string &section, const std::string &name,
                                const std::string &value) {
  settings_->setValue(QString::fromStdString(Key(section, name)), QString::fromStdString(value));
}

void SettingsStore::WriteInteger(const std::string &section, const std::string &name,
                                 std::int64_t value) {
  WriteString(section, name, std::to_string(value));
}

void SettingsStore::WriteBool(const std::string &section, const std::string &name, bool value) {
  WriteString(section, name, value ? "1" : "0");
}

void SettingsStore::EraseSection(const std::string &section) {
  settings_->remove(QString::fromStdString(Key(section, {})));
}

bool SettingsStore::Flush() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

} // namespace vezaza
