// The about box as a window: its fields from the version strings and the preference record,
// the system-information lines, the e-mail and web buttons with their refusals, and Alt+X.
#include "core/prefs/preferenceset.h"
#include "core/system/version.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/kvturl.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/testseams.h"
#include "ui/support/aboutbox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vezaza;

namespace {

// Tests the about box (TAboutBox2) as a real window: its labels and text fields against the
// version strings and the heading colour, the six system-information lines, the tab width that
// lines their values up, the e-mail and web buttons, and the Alt+X shortcut. The fixture swaps the
// message and desktop-opener seams for lambdas that record into messages and opened, and the
// opener returns openerResult. TearDown clears both seams and restores the enhanced preference
// defaults, so a colour one test sets does not reach the next. Each test builds its own box after
// setting the state it needs.
class AboutBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    TestSeams().Messages = [this](TMessageKind kind, const std::string &text) {
      messages.push_back({kind, text});
      return true;
    };
    // Only the file argument is kept; openerResult is set before a box is built so each button's
    // handling of the result can be checked.
    TestSeams().DesktopOpener = [this](const std::string &file, const std::string &,
                                       const std::string &, int) {
      opened.push_back(file);
      return openerResult;
    };
  }
  void TearDown() override {
    TestSeams().Messages = nullptr;
    TestSeams().DesktopOpener = nullptr;
    // FieldsComeFromTheVersionStringsAndTheHeadingColour changes HeadingColour, so the whole
    // record goes back to the defaults here.
    PreferenceSet() = EnhancedDefaults();
  }
  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros need a void function. A missing
  // child is reported by name and null is returned.
  template <class W> static W *Child(QWidget &box, const char *name) {
    auto *w = box.findChild<W *>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::vector<std::pair<TMessageKind, std::string>> messages;
  std::vector<std::string> opened;
  // 42 is above the 32 threshold that ButtonsOpenMailAndWebOrWarnWhenRefused treats as success, so
  // by default no refusal message is expected.
  int openerResult = 42;
};

TEST_F(AboutBoxTest, FieldsComeFromTheVersionStringsAndTheHeadingColour) {
  // Set before the box is built so the heading's colour can be compared with clMaroon.
  PreferenceSet().HeadingColour = clMaroon;
  TAboutBox2 box;
  EXPECT_EQ(box.windowTitle(), "KVT About Box");
  auto *heading = Child<TKVTLabel>(box, "ProductName");
  EXPECT_EQ(heading->text().toStdString(), ProductName());
  EXPECT_EQ(heading->FontColour(), ToQColor(clMaroon));
  EXPECT_EQ(heading->LabelStyle(), lsRecessed);
  EXPECT_TRUE(heading->font().bold());
  EXPECT_EQ(Child<QLabel>(box, "Version")->text().toStdString(), "Version: " + GetProgramVersion());
  EXPECT_EQ(Child<QLabel>(box, "Copyright")->text().toStdString(), LegalCopyright());
  auto *comments = Child<QPlainTextEdit>(box, "Comments");
  EXPECT_EQ(comments->toPlainText().toStdString(), ProgramComments());
  EXPECT_TRUE(comments->isReadOnly());
  EXPECT_EQ(comments->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(Child<QLabel>(box, "ProgramIcon")->size(), QSize(55, 55));
  EXPECT_FALSE(Child<QLabel>(box, "Image1")->pixmap().isNull());
  EXPECT_TRUE(Child<QPushButton>(box, "OKButton")->isDefault());
  // A fixed box at least as large as designed.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_GE(box.width(), TAboutBox2::DesignWidth);
  EXPECT_GE(box.height(), TAboutBox2::DesignHeight);
}

TEST_F(AboutBoxTest, StatsHoldsTheSixSystemLinesInOrder) {
  TAboutBox2 box;
  // The split is on '\n', so a trailing newline would add a seventh, empty entry and fail the
  // count of six.
  const QStringList lines = Child<QPlainTextEdit>(box, "Stats")->toPlainText().split('\n');
  const char *const labels[] = {"Physical Memory Total: \t", "Physical Memory Free: \t",
                                "Processor Type: \t\t",      "Windows Version: \t\t",
                                "Registered Company: \t",    "Registered Owner: \t\t"};
  ASSERT_EQ(lines.size(), 6);
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(lines[i].startsWith(QLatin1String(labels[i]))) << lines[i].toStdString();
  EXPECT_TRUE(lines[0].endsWith(" KB"));
  EXPECT_EQ(lines[4], "Registered Company: \t(Unknown)");
}

// With the width found, every line's tabs end in one column; one pixel less would not do.
TEST_F(AboutBoxTest, TabWidthLinesTheValuesUp) {
  const QStringList lines = {"Physical Memory Total: \t1 KB", "Processor Type: \t\tx",
                             "Registered Company: \ty", "Registered Owner: \t\tz"};
  // Seven pixels per character makes widths predictable: "Physical Memory Total: " is 23
  // characters, or 161 pixels.
  const auto measure = [](const QString &s) { return static_cast<int>(s.size()) * 7; };
  // Starts at the width of the text before the first tab. Each following tab jumps to the next
  // multiple of width, so 161 with width 20 goes to 180. A position already on a multiple, such as
  // 160, still jumps to 180.
  const auto column = [&](const QString &line, int width) {
    int x = measure(line.left(line.indexOf('\t')));
    for (qsizetype i = line.indexOf('\t'); i < line.size() && line[i] == '\t'; ++i)
      x = (x / width + 1) * width;
    return x;
  };
  const int width = AligningTabWidth(lines, measure, 20, 300);
  for (const QString &line : lines)
    EXPECT_EQ(column(line, width), column(lines[0], width)) << line.toStdString();
  // The width must be the smallest that works: at width - 1, at least one line has to land in a
  // different column from the first line.
  bool smallerAligns = true;
  for (const QString &line : lines)
    smallerAligns = smallerAligns && column(line, width - 1) == column(lines[0], width - 1);
  EXPECT_FALSE(smallerAligns);
}

TEST_F(AboutBoxTest, ButtonsOpenMailAndWebOrWarnWhenRefused) {
  struct TCase {
    const char *button;
    const char *address;
    const char *refusal;
  };
  const TCase cases[] = {{"EmailBtn", "mailto:support@vezaza.example", "Default Mailer not found"},
                         {"WebBtn", "http://www.vezaza.example", "Default Browser not found"}};
  for (const TCase &c : cases) {
    // 42 and 2 lie on either side of 32, so each button is tried once succeeding and once refused.
    for (const int result : {42, 2}) {
      opened.clear();
      messages.clear();
      openerResult = result;
      TAboutBox2 box;
      auto *button = Child<QPushButton>(box, c.button);
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
      button->click();
      ASSERT_EQ(opened.size(), 1u) << c.button;
      EXPECT_EQ(opened[0], c.address);
      // A result above 32 gives no message. Anything else gives exactly one warning with that
      // button's refusal text.
      if (result > 32) {
        EXPECT_TRUE(messages.empty()) << c.button;
      } else {
        ASSERT_EQ(messages.size(), 1u) << c.button;
        EXPECT_EQ(messages[0].first, TMessageKind::Warning);
        EXPECT_EQ(messages[0].second, c.refusal);
      }
    }
  }
}

TEST_F(AboutBoxTest, AltXClosesWithOkAndPlainXDoesNothing) {
  TAboutBox2 box;
  box.show();
  box.activateWindow();
  // The box must be the active window for the key clicks to reach it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::keyClick(&box, Qt::Key_X);
  EXPECT_TRUE(box.isVisible());
  // Alt+X hides the box and leaves it Accepted, as OK does; plain X above left it open.
  QTest::keyClick(&box, Qt::Key_X, Qt::AltModifier);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
