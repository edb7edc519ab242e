// The settings store's writing: what it writes reads back through Qt's settings reader as it
// was written, every line it does not change stays byte for byte, a run writes only what it
// changed (so a second copy of the program never undoes the first's changes), a failed
// write keeps the old file and is reported once, and a pipe in place of the file is let be.
#include "core/prefs/preferenceset.h"
#include "harness/filesizelimit.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace vezaza;

namespace {

const std::string TestKey = "\\Software\\RIV Eravodevoza\\StoreTest\\Group";

class SettingsFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/RIV Eravodevoza")));
    TestSeams().Messages = [this](TMessageKind kind, const std::string &text) {
      boxes.push_back(text);
      EXPECT_EQ(kind, TMessageKind::Error);
      return true;
    };
    PreferenceSet() = EnhancedDefaults();
  }
  void TearDown() override {
    TestSeams().Messages = nullptr;
    PreferenceSet() = EnhancedDefaults();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
  }
  QString File(const char *application) const {
    return dir.path() + QStringLiteral("/RIV Eravodevoza/") + QLatin1String(application) +
           QStringLiteral(".conf");
  }
  static QByteArray Read(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
  }
  static void Write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // A value as Qt's settings reader of a fresh run takes it.
  static QVariant RawValue(const char *application, const QString &key) {
    const QSettings raw(QSettings::NativeFormat, QSettings::UserScope,
                        QStringLiteral("RIV Eravodevoza"), QLatin1String(application));
    return raw.value(key);
  }

  QTemporaryDir dir;
  std::vector<std::string> boxes;
};

// ---- What is written reads back as it was ----

struct TTextCase {
  const char *Name;
  std::string Key;
  std::string Value;
};

class StoredText : public SettingsFileTest, public ::testing::WithParamInterface<TTextCase> {};

// Written once as a new key and once over an old value, into a file holding other lines.
TEST_P(StoredText, ReadsBackAsWritten) {
  const TTextCase &c = GetParam();
  Write(File("StoreTest"), "[Group]\nSection\\Before=1\n");
  for (const std::string &value : {std::string("old value"), c.Value}) {
    SettingsStore store(TestKey);
    store.WriteString("Section", c.Key, value);
    ASSERT_TRUE(store.Flush());
    const QVariant raw =
        RawValue("StoreTest", QStringLiteral("Group/Section/") + QString::fromStdString(c.Key));
    EXPECT_EQ(raw.typeId(), QMetaType::QString) << Read(File("StoreTest")).toStdString();
    EXPECT_EQ(raw.toString().toStdString(), value) << Read(File("StoreTest")).toStdString();
    EXPECT_EQ(SettingsStore(TestKey).ReadString("Section", c.Key), value);
  }
  EXPECT_EQ(RawValue("StoreTest", QStringLiteral("Group/Section/Before")), QVariant("1"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StoredText,
    ::testing::Values(TTextCase{"Plain", "Hint State", "2"}, TTextCase{"Empty", "Name", ""},
                      TTextCase{"Backslashes", "Path", "C:\\dir\\file\\"},
                      TTextCase{"Semicolon", "Note", "before;after"},
                      TTextCase{"Commas", "List", "1, 2, 3"},
                      TTextCase{"EqualsSign", "Formula", "a=b"},
                      TTextCase{"LeadingAndTrailingBlanks", "Padded", "  x  "},
                      TTextCase{"Quotes", "Quoted", "\"q\" and \"r"},
                      TTextCase{"AtSign", "Typed", "@Rect(1 2 3 4)"},
                      TTextCase{"AtSignAlone", "At", "@"},
                      TTextCase{"ControlCharacters", "Controls",
                                "tab\there\nline\x01"
                                "af\x7f"},
                      TTextCase{"Unicode", "Unicode", "\xc3\xbc \xe2\x82\xac \xf0\x9f\x98\x80"},
                      TTextCase{"BracketsAndHash", "Brackets", "[Section] #1"},
                      TTextCase{"PercentInValue", "Percent", "%20%U0041"},
                      TTextCase{"KeyWithPunctuation", "a%b=c;d,e [f] #g", "v"},
                      TTextCase{"KeyWithUnicode",
                                "Gr\xc3\xb6\xc3\x9f"
                                "e \xe2\x82\xac",
                                "v"}),
    [](const ::testing::TestParamInfo<TTextCase> &info) { return info.param.Name; });

// ---- Lines the run did not change ----

TEST(MergeSettingsText, KeepsEveryOtherLineByteForByte) {
  const std::string original = "; written by hand\r\n"
                               "[General]\r\n"
                               "Top=1\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "Path=C:\\\\dir\\\\file ; the folder\r\n"
                               "List=a, b;c\r\n"
                               "  Spaced  =  value  \r\n"
                               "\r\n"
                               "[VEZAZA]\r\n"
                               "Defaults\\Hint%20State=2\r\n"
                               "Defaults\\Heading%20Colour=5\r\n"
                               "Junk line without a sign\r\n";
  const std::string merged = MergeSettingsText(original, {{"VEZAZA/Defaults/Hint State", "1"},
                                                          {"VEZAZA/Defaults/Heading Colour", {}},
                                                          {"VEZAZA/Defaults/Flat ComboBoxes", "0"},
                                                          {"Other/Spaced", "new"},
                                                          {"Added/Key", "x;y"}});
  EXPECT_EQ(merged, "; written by hand\r\n"
                    "[General]\r\n"
                    "Top=1\r\n"
                    "\r\n"
                    "[Other]\r\n"
                    "Path=C:\\\\dir\\\\file ; the folder\r\n"
                    "List=a, b;c\r\n"
                    "  Spaced  =new\r\n"
                    "\r\n"
                    "[VEZAZA]\r\n"
                    "Defaults\\Hint%20State=1\r\n"
                    "Defaults\\Flat%20ComboBoxes=0\n"
                    "Junk line without a sign\r\n"
                    "\n"
                    "[Added]\n"
                    "Key=\"x;y\"\n");
}

// Erasing a group takes its keys from every section that holds them, and nothing else.
TEST(MergeSettingsText, ErasedGroupGoesFromEverySection) {
  const std::string original = "[Calc]\nMRU\\Item1=1\nProps\\Decimals=4\n"
                               "[Calc%2FMRU]\nItem2=2\n"
                               "[Other]\nMRU\\Item1=kept\n";
  EXPECT_EQ(MergeSettingsText(original, {{"Calc/MRU/Item1", "7"}}, {{"Calc/MRU", true}}),
            "[Calc]\nMRU\\Item1=7\nProps\\Decimals=4\n[Calc%2FMRU]\n[Other]\nMRU\\Item1=kept\n");
}

// A last line that goes on with a backslash, or lacks its line end, does not swallow a new
// section.
TEST(MergeSettingsText, NewSectionStartsOnALineOfItsOwn) {
  for (const std::string original : {"[A]\nx=1\\", "[A]\nx=1", "[A]\nx=1\\\n"}) {
    const std::string merged = MergeSettingsText(original, {{"B/y", "2"}});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t.conf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(merged.data(), static_cast<qint64>(merged.size()));
    f.close();
    const QSettings raw(path, QSettings::IniFormat);
    EXPECT_EQ(raw.value("B/y"), QVariant("2")) << merged;
    EXPECT_TRUE(raw.value("A/x").toString().startsWith(QLatin1Char('1'))) << merged;
  }
}

// Damaged and hand-written files built from pieces Qt's reader treats specially (sections,
// escapes, quotes, comments, continued lines, all three line ends, junk bytes; not a header
// with an empty name or without its "]"): after a merge,
// Qt's reader finds each changed key with its new value, no removed key, and every other key
// it found before with the value it had.
TEST(MergeSettingsText, QtReadsEveryOtherKeyAsBefore) {
  const char *const pieces[] = {
      "[A]",        "[B]",   "[General]", "[A%2FB]",    "[a]",        "[C]",       "]",
      "[A\\B]",     "x=1",   "y=2",       "B\\z=3",     "x = 4 ",     "k=\"q;r\"", "k=a, b",
      "k=v;c",      "k=v\\", "; x=5",     "# y=6",      "=7",         "z",         "k=\"open",
      "k=@Rect(1)", "%41=8", "%U0042=9",  "k=\\x41\\0", "\xff\xfe=1", " ",         ""};
  const char *const keys[] = {"A/x", "A/y", "A/B/z", "B/x", "x",   "y",
                              "k",   "A/k", "B/k",   "C/n", "a/x", "A/new key"};
  const char *const lineEnds[] = {"\n", "\r\n", "\r"};
  const char *const values[] = {"1", "", "a;b", "\\", " s ", "@x", "n\nl", "%20"};
  std::mt19937 random(20261213);
  const auto pick = [&](const auto &list) {
    return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
  };
  QTemporaryDir folder;
  const auto readAll = [&](const std::string &text) {
    const QString path = folder.filePath(QStringLiteral("t%1.conf").arg(random()));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), static_cast<qint64>(text.size()));
    f.close();
    // Each key with its value as text and, for a list, its items.
    std::map<std::string, std::string> all;
    const QSettings raw(path, QSettings::IniFormat);
    for (const QString &key : raw.allKeys()) {
      const QVariant v = raw.value(key);
      all[key.toStdString()] = v.typeId() == QMetaType::QStringList
                                   ? "list:" + v.toStringList().join(QLatin1Char('|')).toStdString()
                                   : v.toString().toStdString();
    }
    QFile::remove(path);
    return all;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = std::uniform_int_distribution<int>(0, 12)(random); n > 0; --n)
      text += std::string(pick(pieces)) + pick(lineEnds);
    if (random() % 4 == 0)
      text += pick(pieces); // no line end at the end
    std::map<std::string, std::optional<std::string>> changes;
    for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n)
      changes[pick(keys)] = random() % 5 ? std::optional<std::string>(pick(values)) : std::nullopt;
    const std::string merged = MergeSettingsText(text, changes);
    auto before = readAll(text);
    const auto after = readAll(merged);
    for (const auto &[key, value] : changes) {
      if (value)
        before[key] = *value;
      else
        before.erase(key);
    }
    EXPECT_EQ(after, before) << "file:\n" << text << "\nmerged:\n" << merged;
    if (HasFailure())
      break;
  }
}

// ---- Two copies of the program ----

// Copy B loads the preferences; meanwhile another copy stores a new default set; B then saves
// with one change of its own. The other copy's values stay and B's change is added, whether
// or not the file held the preferences when B started.
TEST_F(SettingsFileTest, SecondCopyKeepsWhatTheFirstSavedMeanwhile) {
  for (const bool storedBefore : {true, false}) {
    SCOPED_TRACE(storedBefore ? "file held the preferences" : "first run");
    SettingsStore(ApplicationKey).EraseSection("");
    if (storedBefore)
      SavePreferences(EnhancedDefaults(), ApplicationKey);
    TPreferenceSet b = EnhancedDefaults();
    LoadPreferences(b, ApplicationKey);
    ASSERT_EQ(b, EnhancedDefaults());
    {
      // The other copy: Qt's own settings writer, as a program of any version stores.
      QSettings other(QSettings::NativeFormat, QSettings::UserScope,
                      QStringLiteral("RIV Eravodevoza"), QStringLiteral("VOVErizu"));
      other.setValue("VEZAZA/Defaults/Heading Colour", "-2147483635");
      other.setValue("VEZAZA/Defaults/Hint State", "1");
    }
    SavePreferences(b, ApplicationKey); // unchanged: writes nothing over the other copy's set
    b.PickListColour = 0x00ABCDEF;
    SavePreferences(b, ApplicationKey);
    TPreferenceSet back = ConservativeDefaults();
    LoadPreferences(back, ApplicationKey);
    TPreferenceSet expected = EnhancedDefaults();
    expected.HeadingColour = static_cast<TColor>(-2147483635);
    expected.HintState = 1;
    expected.PickListColour = 0x00ABCDEF;
    EXPECT_EQ(back, expected) << Read(File("VOVErizu")).toStdString();
  }
  EXPECT_TRUE(boxes.empty());
}

// Values rewritten one after another at the same length, faster than the file system's clock
// moves on: every read in this process sees the value just written, never the one before.
TEST_F(SettingsFileTest, QuickRewritesReadBackAtOnce) {
  for (int i = 0; i < 40; ++i) {
    const std::string value = std::to_string(10000000 + i);
    {
      SettingsStore store(TestKey);
      store.WriteString("Section", "Quick", value);
      ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(SettingsStore(TestKey).ReadString("Section", "Quick"), value) << i;
  }
  EXPECT_TRUE(boxes.empty());
}

// ---- A write that fails ----

// The disk fills up (a file size limit, with the signal it raises ignored) while the merged
// file is written: the old file stays whole, the failure is reported once, and no temporary
// file is left behind.
TEST_F(SettingsFileTest, FullDiskKeepsTheOldFileAndSaysSoOnce) {
  const QByteArray old = "[Group]\nSection\\Keep=" + QByteArray(6000, 'k') + "\n";
  Write(File("StoreTest"), old);
  bool flushed[2];
  {
    vezaza::test::TFileSizeLimit full(4096);
    for (bool &f : flushed) {
      SettingsStore store(TestKey);
      store.WriteString("Section", "New", std::string(100, 'n') + std::to_string(&f - flushed));
      f = store.Flush();
    }
  }
  EXPECT_FALSE(flushed[0]);
  EXPECT_FALSE(flushed[1]);
  EXPECT_EQ(Read(File("StoreTest")), old);
  EXPECT_EQ(boxes, std::vector<std::string>{"Cannot write the settings file " +
                                            File("StoreTest").toStdString() + ": File too large"});
  EXPECT_EQ(
      QDir(dir.path() + QStringLiteral("/RIV Eravodevoza")).entryList(QDir::Files | QDir::Hidden),
      QStringList{QStringLiteral("StoreTest.conf")});
}

// ---- A pipe in place of the file ----

// Start-up reads nothing from the pipe (no writer would ever come), a change that cannot be
// saved is reported, and the pipe stays a pipe.
TEST_F(SettingsFileTest, PipeInPlaceOfTheFileIsLetBe) {
  const QByteArray path = QFile::encodeName(File("VOVErizu"));
  ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
  auto load = std::async(std::launch::async, [] {
    TPreferenceSet record = EnhancedDefaults();
    LoadPreferences(record, ApplicationKey);
    return record;
  });
  if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "reading the settings waits on the pipe";
    const int fd = ::open(path.constData(), O_WRONLY); // lets the reader go
    ::close(fd);
  }
  EXPECT_EQ(load.get(), EnhancedDefaults());
  TPreferenceSet changed = EnhancedDefaults();
  changed.HintState = 0;
  SavePreferences(changed, ApplicationKey);
  EXPECT_EQ(boxes, std::vector<std::string>{"Cannot write the settings file " +
                                            File("VOVErizu").toStdString() +
                                            ": it is not a regular file"});
  struct stat info {};
  ASSERT_EQ(::stat(path.constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

} // namespace
