#include "ui/prefs/settingsstore.h"

#include "core/system/wholefile.h"
#include "ui/controls/kvtmessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <charconv>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace vezaza {

namespace {

// Qt's settings keep what they read of a file until its size or its time of change (to the
// millisecond) differs. A file rewritten at the same size within the same millisecond as
// before would go on reading as it was, in this process: its time is moved on by a
// millisecond so that every reader sees the new text.
void MarkAsNewer(const QString &path, const QDateTime &before) {
  if (!before.isValid() || QFileInfo(path).lastModified() > before)
    return;
  const qint64 ms = before.toMSecsSinceEpoch() + 1;
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(ms / 1000);
  times[1].tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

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

// What the run knows of one key: the text it found when it last read the key (nothing when
// absent) and the value it holds for it since (the text read, or what the reader adopted).
struct TKnown {
  std::optional<std::string> Seen;
  std::optional<std::string> Held;
};

// What the run keeps per settings file: what it knows of each key, and the writes not yet in
// the file (shared by every store of the file, so that any store's Flush writes them all).
struct TFileState {
  std::map<std::string, TKnown> Known;
  // Keys (as Qt names them: "VEZAZA/Defaults/Hint State") to their new values, nothing for
  // a removal.
  std::map<std::string, std::optional<std::string>> Pending;
  // Groups erased by EraseSection, before the writes that followed.
  std::set<std::string> Erased;
};

TFileState &StateOf(const std::string &file) {
  static std::map<std::string, TFileState> states;
  return states[file];
}

bool IsUnder(const std::string &key, const std::string &group) {
  return group.empty() || (key.size() > group.size() && key.compare(0, group.size(), group) == 0 &&
                           key[group.size()] == '/');
}

bool IsNotRegularFile(const std::string &path) {
  struct stat info {};
  return ::stat(QFile::encodeName(QString::fromStdString(path)).constData(), &info) == 0 &&
         !S_ISREG(info.st_mode);
}

// ---- The file's text as Qt's settings reader takes it ----

// A key or section name as the file spells it: letters, digits, "_", "-" and "." as they
// are, "/" as "\", other characters up to U+00FF as "%XX", the rest as "%UXXXX".
std::string EscapedKey(const QString &key) {
  std::string out;
  static const char hex[] = "0123456789ABCDEF";
  for (const QChar qc : key) {
    const char16_t c = qc.unicode();
    if (c == u'/') {
      out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'_' || c == u'-' || c == u'.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(c >> shift) & 15];
    }
  }
  return out;
}

// The reverse of EscapedKey: "%XX" and "%UXXXX" decoded, "\" read as "/".
std::string UnescapedKey(const std::string &text) {
  QString out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\\') {
      out += QLatin1Char('/');
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < text.size()) {
      const std::size_t first = i + 1 + (text[i + 1] == 'U' ? 1 : 0);
      const std::size_t digits = text[i + 1] == 'U' ? 4 : 2;
      unsigned value = 0;
      if (first + digits <= text.size()) {
        const auto [end, ec] =
            std::from_chars(text.data() + first, text.data() + first + digits, value, 16);
        if (ec == std::errc() && end == text.data() + first + digits) {
          out += QChar(static_cast<char16_t>(value));
          i = first + digits;
          continue;
        }
      }
    }
    // Anything else is taken as it stands (bytes of UTF-8 included).
    std::size_t j = i + 1;
    while (j < text.size() && text[j] != '\\' && text[j] != '%')
      ++j;
    out += QString::fromUtf8(text.data() + i, static_cast<qsizetype>(j - i));
    i = j;
  }
  return out.toStdString();
}

std::string Trimmed(const std::string &text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A text value as the file holds it: a leading "@" doubled (Qt reads "@..." as a typed
// value), "\" and '"' and control characters escaped, and the whole put in quotes when it
// holds ";", "," or "=" (which would start a comment or a list) or begins or ends with a
// blank.
std::string EscapedValue(const std::string &value) {
  QString text = QString::fromStdString(value);
  if (text.startsWith(QLatin1Char('@')))
    text.prepend(QLatin1Char('@'));
  std::string out;
  bool quotes = false;
  bool escapeHexDigit = false; // after "\xNN" or "\0" a hex digit would be read as part of it
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u';' || c == u',' || c == u'=')
      quotes = true;
    const bool hexDigit =
        (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    if (escapeHexDigit && hexDigit) {
      out += "\\x" + QByteArray::number(c, 16).toStdString();
      continue;
    }
    escapeHexDigit = false;
    switch (c) {
    case u'\0':
      out += "\\0";
      escapeHexDigit = true;
      break;
    case u'\a':
      out += "\\a";
      break;
    case u'\b':
      out += "\\b";
      break;
    case u'\f':
      out += "\\f";
      break;
    case u'\n':
      out += "\\n";
      break;
    case u'\r':
      out += "\\r";
      break;
    case u'\t':
      out += "\\t";
      break;
    case u'\v':
      out += "\\v";
      break;
    case u'"':
    case u'\\':
      out += '\\';
      out += static_cast<char>(c);
      break;
    default:
      if (c <= 0x1F) {
        out += "\\x" + QByteArray::number(c, 16).toStdString();
        escapeHexDigit = true;
      } else if (text[i].isHighSurrogate() && i + 1 < text.size()) {
        out += text.mid(i, 2).toUtf8().toStdString();
        ++i;
      } else {
        out += QString(text[i]).toUtf8().toStdString();
      }
    }
  }
  if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' ')))
    out = '"' + out + '"';
  return out;
}

// A piece of the file: an entry or section header as Qt's reader reads it, or the bytes
// between them (line ends, blank lines, comments), which the reader passes over.
struct TLine {
  std::string Text;
  enum { Other, Section, Entry } Kind = Other;
  std::string Name;           // a section's key prefix ("A/"), or an entry's full key
  std::size_t ValueStart = 0; // an entry: where its value starts in Text (after the "=")
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What a section header puts before the keys of its lines: nothing for "[General]", else
// the section's name and "/" (so "[]" gives keys that start with "/", which is how Qt's
// reader takes them).
std::string SectionPrefix(const std::string &raw) {
  const QString name = QString::fromStdString(UnescapedKey(Trimmed(raw)));
  if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
    return {};
  if (name.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
    return "General/";
  return name.toStdString() + '/';
}

// Splits the text as Qt's settings reader does: a line runs to a line end or ";" that is
// neither inside quotes nor escaped by "\"; a line that starts with ";" is a comment to the
// end of its physical line; blanks before a line and blank lines are passed over. The first
// "=" outside quotes ends an entry's key.
std::vector<TLine> ParseLines(const std::string &text) {
  std::vector<TLine> pieces;
  std::string prefix;
  std::size_t pos = 0;
  const std::size_t size = text.size();
  while (pos < size) {
    std::size_t start = pos;
    while (start < size && IsBlank(text[start]))
      ++start;
    std::size_t i = start, equals = std::string::npos;
    bool quoted = false;
    while (i < size) {
      const char c = text[i++];
      if (c == '=') {
        if (!quoted && equals == std::string::npos)
          equals = i - 1;
      } else if (c == '\n' || c == '\r') {
        if (i == start + 1)
          ++start;
        else if (!quoted) {
          --i;
          break;
        }
      } else if (c == '\\') {
        if (i < size) {
          const char next = text[i++];
          if (i < size && ((next == '\n' && text[i] == '\r') || (next == '\r' && text[i] == '\n')))
            ++i;
        }
      } else if (c == '"') {
        quoted = !quoted;
      } else if (c == ';') {
        if (i == start + 1) {
          while (i < size && text[i] != '\n' && text[i] != '\r')
            ++i;
          while (i < size && IsBlank(text[i]))
            ++i;
          start = i;
        } else if (!quoted) {
          --i;
          break;
        }
      }
    }
    if (start > pos)
      pieces.push_back({text.substr(pos, start - pos), TLine::Other, {}, 0});
    pos = i;
    if (i <= start)
      continue;
    TLine line{text.substr(start, i - start), TLine::Other, {}, 0};
    if (text[start] == '[') {
      const std::size_t close = line.Text.find(']');
      line.Kind = TLine::Section;
      line.Name = prefix = SectionPrefix(
          line.Text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (equals != std::string::npos) {
      std::size_t keyEnd = equals;
      while (keyEnd > start && (text[keyEnd - 1] == ' ' || text[keyEnd - 1] == '\t'))
        --keyEnd;
      line.Kind = TLine::Entry;
      line.Name = prefix + UnescapedKey(text.substr(start, keyEnd - start));
      line.ValueStart = equals + 1 - start;
    }
    pieces.push_back(std::move(line));
  }
  return pieces;
}

// What a new line added at the end of the text needs first so that the reader takes it as a
// line of its own: a line end after a last line that has none, and before that the quote or
// the escaped character that the last line leaves open. Found by trying, with the reader's
// own splitting, which of the few possible endings lets a header after it stand alone.
std::string OpenEnd(const std::string &text) {
  if (text.empty())
    return {};
  for (const char *ending : {"", "\n", "\n\n", "\"\n", "\n\"\n"}) {
    const std::vector<TLine> pieces = ParseLines(text + ending + "[Z]\n");
    std::size_t last = pieces.size();
    while (last > 0 && pieces[last - 1].Kind == TLine::Other && pieces[last - 1].Text != "[Z]")
      --last;
    if (last > 0 && pieces[last - 1].Kind == TLine::Section && pieces[last - 1].Text == "[Z]" &&
        (std::string_view(ending).empty() ? text.back() == '\n' || text.back() == '\r' : true))
      return ending;
  }
  return "\n";
}

std::string EntryLine(const std::string &key, const std::string &value) {
  return EscapedKey(QString::fromStdString(key)) + '=' + EscapedValue(value) + '\n';
}

// The set of settings files whose failure was reported this run.
std::set<std::string> &Reported() {
  static std::set<std::string> reported;
  return reported;
}

void ReportFailure(const std::string &file, const std::string &why) {
  if (!Reported().insert(file).second)
    return;
  ErrorMessage("Cannot write the settings file " + file + ": " + why);
}

} // namespace

std::string MergeSettingsText(const std::string &text,
                              const std::map<std::string, std::optional<std::string>> &changes,
                              const std::map<std::string, bool> &erase) {
  std::vector<TLine> lines = ParseLines(text);
  // The last line of each changed key is rewritten in place; earlier lines of the same key
  // (which the reader overrides) stay as they are unless the key goes.
  std::map<std::string, std::size_t> lastLine;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].Kind == TLine::Entry)
      lastLine[lines[i].Name] = i;
  const auto erased = [&](const std::string &key) {
    for (const auto &[group, on] : erase)
      if (on && IsUnder(key, group))
        return true;
    return false;
  };
  std::vector<bool> drop(lines.size(), false);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TLine &line = lines[i];
    if (line.Kind != TLine::Entry)
      continue;
    const auto change = changes.find(line.Name);
    if (change != changes.end()) {
      if (!change->second || lastLine[line.Name] != i) {
        drop[i] = !change->second || erased(line.Name);
        continue;
      }
      line.Text = line.Text.substr(0, line.ValueStart) + EscapedValue(*change->second);
    } else if (erased(line.Name)) {
      drop[i] = true;
    }
  }
  // New keys: on a line of their own after the last entry (or the header) of the last section
  // whose prefix is the longest start of the key; a key of no such section opens one named
  // after the first part of its group ("General" for a key without a group), at the end.
  std::map<std::size_t, std::string> insertAfter; // piece index to the lines to add after it
  std::map<std::string, std::string> newSections;
  std::vector<std::string> newSectionOrder;
  for (const auto &[key, value] : changes) {
    if (!value || lastLine.count(key))
      continue;
    std::size_t best = 0, bestLength = 0;
    bool found = false;
    std::string section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].Kind == TLine::Section)
        section = lines[i].Name;
      const bool fits = section.empty() ? key.find('/') == std::string::npos
                                        : key.size() > section.size() && key.starts_with(section);
      if (!fits || drop[i] || lines[i].Kind == TLine::Other)
        continue;
      if (!found || section.size() >= bestLength) {
        best = i;
        bestLength = section.size();
        found = true;
      }
    }
    if (found) {
      insertAfter[best] += EntryLine(key.substr(bestLength), *value);
      continue;
    }
    const std::size_t slash = key.find('/');
    const std::string head = slash == std::string::npos ? std::string() : key.substr(0, slash);
    const std::string rest = slash == std::string::npos ? key : key.substr(slash + 1);
    if (!newSections.count(head))
      newSectionOrder.push_back(head);
    newSections[head] += EntryLine(rest, *value);
  }
  std::string out, waiting; // waiting: new lines to add at the next line end
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string piece = drop[i] ? std::string() : lines[i].Text;
    // A line that goes takes its line end with it.
    if (i > 0 && drop[i - 1] && lines[i].Kind == TLine::Other)
      piece.erase(
          0, piece.starts_with("\r\n") ? 2 : piece.starts_with('\n') || piece.starts_with('\r'));
    if (!waiting.empty() && lines[i].Kind == TLine::Other) {
      std::size_t end = piece.find_first_of("\r\n");
      if (end != std::string::npos) {
        end += piece.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        piece.insert(end, waiting);
        waiting.clear();
      }
    }
    out += piece;
    if (const auto added = insertAfter.find(i); added != insertAfter.end())
      waiting += added->second;
  }
  if (!waiting.empty())
    out += OpenEnd(out) + waiting;
  for (const std::string &head : newSectionOrder) {
    out += OpenEnd(out);
    if (!out.empty() && !out.ends_with("\n\n"))
      out += '\n'; // a blank line between sections, as Qt writes them
    const std::string name = head.empty()        ? std::string("General")
                             : head == "General" ? std::string("%General")
                                                 : EscapedKey(QString::fromStdString(head));
    out += '[' + name + "]\n" + newSections[head];
  }
  return out;
}

SettingsStore::SettingsStore(const std::string &keyPath) {
  QString application, group;
  SplitKeyPath(keyPath, application, group);
  group_ = group.toStdString();
  application_ = application.toStdString();
  // The file's name, from a reader of a file that does not exist (a pipe in place of the
  // real file would keep Qt's reader waiting for ever).
  const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                        QString::fromLatin1(OrganisationName), application + QStringLiteral(".~"));
  QString name = probe.fileName();
  name.chop(QStringLiteral(".~.conf").size());
  file_ = (name + QStringLiteral(".conf")).toStdString();
  OpenReader();
}

SettingsStore::~SettingsStore() {
  Flush();
}

void SettingsStore::OpenReader() {
  settings_.reset();
  if (IsNotRegularFile(file_))
    return;
  settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QString::fromLatin1(OrganisationName),
                                          QString::fromStdString(application_));
}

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
  const std::string key = Key(section, name);
  TFileState &state = StateOf(file_);
  if (const auto p = state.Pending.find(key); p != state.Pending.end())
    return p->second;
  for (const std::string &group : state.Erased)
    if (IsUnder(key, group))
      return std::nullopt;
  std::optional<std::string> found;
  if (settings_) {
    const QVariant v = settings_->value(QString::fromStdString(key));
    if (v.isValid() && v.canConvert<QString>())
      found = v.toString().toStdString();
  }
  state.Known[key] = {found, found};
  return found;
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
  StateOf(file_).Pending[Key(section, name)] = value;
}

void SettingsStore::WriteInteger(const std::string &section, const std::string &name,
                                 std::int64_t value) {
  WriteString(section, name, std::to_string(value));
}

void SettingsStore::WriteBool(const std::string &section, const std::string &name, bool value) {
  WriteString(section, name, value ? "1" : "0");
}

void SettingsStore::Adopt(const std::string &section, const std::string &name,
                          const std::string &value) {
  StateOf(file_).Known[Key(section, name)].Held = value;
}

void SettingsStore::EraseSection(const std::string &section) {
  TFileState &state = StateOf(file_);
  const std::string group = Key(section, {});
  for (auto p = state.Pending.begin(); p != state.Pending.end();)
    p = IsUnder(p->first, group) ? state.Pending.erase(p) : std::next(p);
  state.Erased.insert(group);
}

bool SettingsStore::Flush() {
  TFileState &state = StateOf(file_);
  if (state.Pending.empty() && state.Erased.empty())
    return true;
  auto &known = state.Known;
  const auto pending = std::move(state.Pending);
  const auto erased = std::move(state.Erased);
  state.Pending.clear();
  state.Erased.clear();
  std::map<std::string, std::optional<std::string>> changes;
  std::map<std::string, std::string> fills;
  std::map<std::string, bool> erase;
  std::set<std::string> settled;
  // Whether the run changed anything itself: a failure to fill in defaults or to erase what
  // the run never saw loses nothing and is not reported.
  bool own = false;
  // An erased section whose writes give back exactly what the run read there is no change;
  // any other is replaced whole.
  for (const std::string &group : erased) {
    bool same = false;
    for (const auto &[key, p] : pending)
      if (IsUnder(key, group)) {
        const auto k = known.find(key);
        same = p && k != known.end() && k->second.Seen && k->second.Held == p;
        if (!same)
          break;
      }
    if (same)
      for (const auto &[key, k] : known)
        if (IsUnder(key, group) && k.Seen && !pending.count(key))
          same = false;
    for (const auto &[key, p] : pending)
      if (IsUnder(key, group)) {
        settled.insert(key);
        if (!same)
          changes[key] = p;
      }
    if (!same) {
      erase[group] = true;
      for (const auto &[key, k] : known)
        own = own || (IsUnder(key, group) && k.Seen);
    }
  }
  for (const auto &[key, p] : pending) {
    if (settled.count(key))
      continue;
    const auto k = known.find(key);
    if (!p || k == known.end() || k->second.Held != p)
      changes[key] = p;
    else if (k->second.Seen != k->second.Held)
      fills[key] = *p;
  }
  own = own || !changes.empty();
  if (changes.empty() && erase.empty() && fills.empty())
    return true;

  const QString path = QString::fromStdString(file_);
  if (IsNotRegularFile(file_)) {
    if (own)
      ReportFailure(file_, "it is not a regular file");
    return !own;
  }
  // A value the run held without reading it (a default for an absent or unreadable text, or
  // the text in another form) is written only while the file still holds what the run saw.
  if (!fills.empty()) {
    const QSettings now(QSettings::NativeFormat, QSettings::UserScope,
                        QString::fromLatin1(OrganisationName),
                        QString::fromStdString(application_));
    for (const auto &[key, value] : fills) {
      const QVariant v = now.value(QString::fromStdString(key));
      std::optional<std::string> text;
      if (v.isValid() && v.canConvert<QString>())
        text = v.toString().toStdString();
      if (text == known[key].Seen)
        changes[key] = value;
    }
    if (changes.empty() && erase.empty())
      return true;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    // Qt's settings take the same lock while they read the file; it is let go before any
    // reader of this process opens the file again.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(2000);
    std::string text;
    if (QFile file(path); file.exists()) {
      if (!file.open(QIODevice::ReadOnly)) {
        if (own)
          ReportFailure(file_, file.errorString().toStdString());
        return false;
      }
      const QByteArray bytes = file.readAll();
      text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    const std::string merged = MergeSettingsText(text, changes, erase);
    const QDateTime before = QFileInfo(path).lastModified();
    std::string why;
    if (merged != text && !WriteWholeFile(QFile::encodeName(path).toStdString(), merged, &why)) {
      if (own)
        ReportFailure(file_, why);
      return false;
    }
    if (merged != text)
      MarkAsNewer(path, before);
  }
  for (const auto &[group, on] : erase)
    for (auto &[key, k] : known)
      if (IsUnder(key, group))
        k = {};
  for (const auto &[key, value] : changes)
    known[key] = {value, value};
  OpenReader();
  return true;
}

} // namespace vezaza
