// Shared steps of the damaged-state tests: a private settings folder per test, the program's
// own settings written first in good order (every value different from its default), then
// the files damaged as text, and every message box the program shows recorded.
#pragma once

#include "core/prefs/preferenceset.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vezaza::test {

struct TBox {
  TMessageKind Kind;
  std::string Text;
};

// A preference record in which every field differs from the Enhanced defaults the program
// starts with.
inline TPreferenceSet StoredRecord() {
  TPreferenceSet p = EnhancedDefaults();
  p.ReadOnlyColour = 0x00123456;
  p.HeadingColour = 0x00654321;
  p.PickListColour = 0x00111111;
  p.PickListSelectionColour = 0x00222222;
  p.PickListSelectionBGColour = 0x00333333;
  p.HintState = 1;
  p.FlatToolButtons = !p.FlatToolButtons;
  p.FlatComboBoxes = !p.FlatComboBoxes;
  p.HighPrecision = !p.HighPrecision;
  return p;
}

class DamagedState : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
    PreferenceSet() = EnhancedDefaults();
    TestSeams().Messages = [this](TMessageKind kind, const std::string &text) {
      boxes.push_back({kind, text});
      return true;
    };
  }
  void TearDown() override {
    TestSeams().Messages = nullptr;
    PreferenceSet() = EnhancedDefaults();
    // Back to the folder the test run's main set up.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")));
  }

  QString Folder() const { return folder_->path(); }
  // The settings file of one application name ("VOVErizu", "DOREzuv").
  QString SettingsFile(const char *application) const {
    return folder_->path() + QStringLiteral("/RIV Eravodevoza/") +
           QString::fromLatin1(application) + QStringLiteral(".conf");
  }
  static QByteArray Read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Qt's settings notice a changed file by its size and modification time; a damaged value
  // of the same length written within the same second would go unnoticed, so the file is
  // dated a few seconds back as well.
  static void Write(const QString &file, const QByteArray &bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    f.write(bytes);
    f.close();
    static int shift = 0;
    const QDateTime when = QDateTime::currentDateTime().addSecs(-10 - (++shift % 50));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(when, QFileDevice::FileModificationTime);
  }
  // Replaces the value of the line whose key ends in `key` (as the file spells it, "%20"
  // for a blank) by `value`.
  static QByteArray WithValue(const QByteArray &text, const QString &key, const QByteArray &value) {
    const QRegularExpression line(QStringLiteral("(?m)^([^=\\n]*") +
                                  QRegularExpression::escape(key) + QStringLiteral(")=.*$"));
    QString s = QString::fromUtf8(text);
    EXPECT_TRUE(s.contains(line)) << key.toStdString() << " not in\n" << s.toStdString();
    s.replace(line, QStringLiteral("\\1=") + QString::fromLatin1(value).replace("\\", "\\\\"));
    return s.toUtf8();
  }

  std::vector<TBox> boxes;

private:
  std::unique_ptr<QTemporaryDir> folder_;
};

inline std::ostream &operator<<(std::ostream &out, const TBox &box) {
  return out << static_cast<int>(box.Kind) << ": " << box.Text;
}

} // namespace vezaza::test
