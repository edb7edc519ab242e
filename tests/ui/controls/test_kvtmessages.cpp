// Message boxes and the integer prompt (through the test hooks and once through the real
// dialogs), the address prefixes with the opener injected, and the locale separators.
#include "core/numtext/numtext.h"
#include "harness/modaldriver.h"
#include "harness/separators.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/kvturl.h"
#include "ui/controls/localeinit.h"
#include "ui/controls/testseams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// Scope guard: its destructor assigns a default value to TestSeams(), clearing every hook the test
// installed, also when an ASSERT leaves the test early.
struct THooks {
  THooks() = default;
  ~THooks() { TestSeams() = {}; }
};

// Gives the shape of the top override cursor, or Qt::BitmapCursor when none is set; the tests use
// that shape to mean no cursor was seen.
Qt::CursorShape CurrentCursor() {
  const QCursor *c = QGuiApplication::overrideCursor();
  return c ? c->shape() : Qt::BitmapCursor;
}

} // namespace

TEST(Messages, KindsAndAnswersThroughTheHook) {
  THooks hooks;
  std::vector<TMessageKind> kinds;
  // The hook stands in for the box: it records each kind and answers true only for the text "yes",
  // so every result below follows the text and not the kind.
  TestSeams().Messages = [&](TMessageKind kind, const std::string &text) {
    kinds.push_back(kind);
    return text == "yes";
  };
  EXPECT_TRUE(ConfirmMessage("yes"));
  EXPECT_FALSE(ConfirmMessage("no"));
  EXPECT_TRUE(InfoMessage("yes"));
  EXPECT_FALSE(WarningMessage("no"));
  EXPECT_TRUE(ErrorMessage("yes"));
  EXPECT_FALSE(ErrorMessage("Floating point overflow."));
  const std::vector<TMessageKind> expected = {
      TMessageKind::Confirmation, TMessageKind::Confirmation, TMessageKind::Information,
      TMessageKind::Warning,      TMessageKind::Error,        TMessageKind::Error};
  EXPECT_EQ(kinds, expected);
}

TEST(Messages, ArrowCursorWhileOpenThenThePreviousOne) {
  THooks hooks;
  Qt::CursorShape during = Qt::BitmapCursor;
  // Both hooks note the cursor while the box or prompt is open: the calls must show an arrow over
  // the wait cursor and give the wait cursor back afterwards.
  TestSeams().Messages = [&](TMessageKind, const std::string &) {
    during = CurrentCursor();
    return true;
  };
  TestSeams().IntegerPrompt = [&](const std::string &, const std::string &, const std::string &) {
    during = CurrentCursor();
    return std::optional<std::string>("5");
  };
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  WarningMessage("busy");
  EXPECT_EQ(during, Qt::ArrowCursor);
  EXPECT_EQ(CurrentCursor(), Qt::WaitCursor);
  during = Qt::BitmapCursor;
  std::int32_t n = 0;
  InputInteger("List", "N:", n);
  EXPECT_EQ(during, Qt::ArrowCursor);
  EXPECT_EQ(CurrentCursor(), Qt::WaitCursor);
  QGuiApplication::restoreOverrideCursor();
}

TEST(Messages, InputIntegerTextRules) {
  struct Row {
    std::int32_t value;
    const char *initialShown;
    std::optional<std::string> answer;
    bool result;
    std::int32_t after;
  };
  // A value of 0 is offered as an empty text, others as their digits. Cancel or OK on an empty
  // text returns false and leaves the value; a text with no number reads as 0 with true; a number
  // beyond the int32 range gives 2147483647.
  const Row rows[] = {
      {0, "", std::string("12"), true, 12},
      {25, "25", std::string("25"), true, 25},
      {25, "25", std::nullopt, false, 25},        // Cancel
      {25, "25", std::string(""), false, 25},     // OK on an empty text
      {7, "7", std::string("1,234"), true, 1234}, // thousands separators
      {7, "7", std::string("abc"), true, 0},      // no number reads as 0
      {-3, "-3", std::string("99999999999"), true, 2147483647},
  };
  THooks hooks;
  // PointComma sets the separators under which "1,234" reads as 1234; the scope puts the previous
  // ones back when the test ends.
  TScopedSeparators sep(PointComma);
  for (const Row &r : rows) {
    std::string shown, caption, prompt;
    // The hook captures r by reference, so on each pass it answers with that row's answer and
    // records what that call passed in.
    TestSeams().IntegerPrompt = [&](const std::string &c, const std::string &p,
                                    const std::string &initial) {
      caption = c;
      prompt = p;
      shown = initial;
      return r.answer;
    };
    std::int32_t value = r.value;
    EXPECT_EQ(InputInteger("Factorials", "Enter N:", value), r.result) << r.value;
    EXPECT_EQ(shown, r.initialShown);
    EXPECT_EQ(value, r.after);
    EXPECT_EQ(caption, "Factorials");
    EXPECT_EQ(prompt, "Enter N:");
  }
}

TEST(Messages, RealBoxesTitlesAndButtons) {
  THooks hooks;
  // Warnings and errors take this display name as their title, while confirmations are titled
  // "Confirm", as checked below.
  QApplication::setApplicationDisplayName("DIV OZU Rerozeva");
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Shows a box and answers it with a key, noting its title and icon.
  const auto answer = [&](int key, const std::function<bool()> &show) {
    // The driver acts on the box once it is open, while show() waits in its modal loop; Finish
    // returning an empty text is the sign the box was handled.
    TModalDriver driver;
    driver.Then<QMessageBox>("message box", [&, key](QMessageBox &box) {
      title = box.windowTitle();
      icon = box.icon();
      QTest::keyClick(&box, static_cast<Qt::Key>(key));
    });
    const bool result = show();
    EXPECT_EQ(driver.Finish(), "");
    return result;
  };
  // Escape on a confirmation answers no and Y answers yes; Return accepts a warning or an error,
  // each of which then returns true.
  EXPECT_FALSE(answer(Qt::Key_Escape, [] { return ConfirmMessage("Restore the defaults?"); }));
  EXPECT_EQ(title, "Confirm");
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_TRUE(answer(Qt::Key_Y, [] { return ConfirmMessage("Restore the defaults?"); }));
  EXPECT_TRUE(answer(Qt::Key_Return, [] { return WarningMessage("Default Browser not found"); }));
  EXPECT_EQ(title, "DIV OZU Rerozeva");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_TRUE(
      answer(Qt::Key_Return, [] { return ErrorMessage("Invalid floating point operation."); }));
  EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(Messages, RealIntegerPrompt) {
  THooks hooks;
  QString label, initial;
  TModalDriver driver;
  // Reads the label and the starting text of the real dialog, then replaces that text with one
  // holding a thousands separator and accepts, so the real reading path gives 1547.
  driver.Then<QInputDialog>("prompt", [&](QInputDialog &dialog) {
    label = dialog.labelText();
    initial = dialog.textValue();
    dialog.setTextValue("1,547");
    dialog.accept();
  });
  std::int32_t n = 25;
  TScopedSeparators sep(PointComma);
  EXPECT_TRUE(InputInteger("Factorials", "Enter N:", n));
  EXPECT_EQ(driver.Finish(), "");
  EXPECT_EQ(label, "Enter N:");
  EXPECT_EQ(initial, "25");
  EXPECT_EQ(n, 1547);
}

TEST(Url, PrefixesAndResults) {
  struct Row {
    TUrlScheme scheme;
    const char *address;
    const char *opened;
  };
  const Row rows[] = {
      {usHttp, "www.example.org", "http://www.example.org"},
      {usHttp, "HtTp://www.example.org", "HtTp://www.example.org"},
      {usHttp, "https://www.example.org", "http://https://www.example.org"},
      {usHttps, "HTTPS://a.b", "HTTPS://a.b"},
      {usHttps, "a.b", "https://a.b"},
      {usMailto, "mailto:x@y.z", "mailto:mailto:x@y.z"},
      {usFile, "/tmp/a.txt", "file:///tmp/a.txt"},
      {usFtp, "ftp.a.b", "ftp://ftp.a.b"},
      {usGopher, "g", "gopher://g"},
      {usNews, "n", "news:n"},
      {usTelnet, "t", "telnet:t"},
      {usWais, "w", "wais:w"},
  };
  THooks hooks;
  std::vector<std::string> opened;
  int result = 42;
  // The opener hook stands in for the desktop: it records the file and checks that OpenUrl passes
  // no parameters, no folder and swShowNormal; what it returns is the opener result.
  TestSeams().DesktopOpener = [&](const std::string &file, const std::string &params,
                                  const std::string &folder, int show) {
    opened.push_back(file);
    EXPECT_EQ(params, "");
    EXPECT_EQ(folder, "");
    EXPECT_EQ(show, swShowNormal);
    return result;
  };
  for (const Row &r : rows) {
    opened.clear();
    EXPECT_TRUE(OpenUrl(r.scheme, r.address));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], r.opened);
  }
  opened.clear();
  // An empty address returns false without calling the opener at all.
  EXPECT_FALSE(OpenUrl(usHttp, ""));
  EXPECT_FALSE(OpenUrl(usMailto, ""));
  EXPECT_TRUE(opened.empty());
  // Opener results count as success only above 32: 32 gives false, 33 gives true.
  result = 32;
  EXPECT_FALSE(OpenUrl(usHttp, "a.b"));
  result = 33;
  EXPECT_TRUE(OpenUrl(usHttp, "a.b"));
  // An address of 216 characters reaches the opener whole, not cut.
  const std::string longAddress = "www.example.org/" + std::string(200, 'x');
  opened.clear();
  EXPECT_TRUE(OpenUrl(usHttp, longAddress));
  EXPECT_EQ(opened.at(0), "http://" + longAddress); // passed on whole
  // RunProgram passes its four arguments through unchanged and returns the opener's result as it
  // is, here 40, not a bool.
  TestSeams().DesktopOpener = [](const std::string &file, const std::string &params,
                                 const std::string &folder, int show) {
    return file == "viewer" && params == "a.txt" && folder == "/tmp" && show == swShowNormal ? 40
                                                                                             : 0;
  };
  EXPECT_EQ(RunProgram("viewer", "a.txt", "/tmp", swShowNormal), 40);
}

TEST(Url, DesktopOpenerReportsAMissingFile) {
  THooks hooks;
  // No opener hook is installed here, so the real opener runs and reports the missing file as 2.
  EXPECT_EQ(RunProgram("no-such-file-here.txt", "", "/nonexistent-folder", swShowNormal), 2);
}

TEST(LocaleSeparators, TakenFromTheLocale) {
  struct Row {
    QLocale locale;
    char decimal, thousands, date, time;
    const char *format;
  };
  // Each row gives the separators and short date format expected from its locale; the time
  // separator is ":" in all four.
  const Row rows[] = {
      {QLocale::c(), '.', ',', ' ', ':', "d/MMM/yyyy"}, // Qt's "d MMM yyyy"
      {QLocale(QLocale::German, QLocale::Germany), ',', '.', '.', ':', "dd/MM/yy"},
      {QLocale(QLocale::French, QLocale::France), ',', ' ', '/', ':', "dd/MM/yyyy"},
      {QLocale(QLocale::English, QLocale::UnitedStates), '.', ',', '/', ':', "M/d/yy"},
  };
  for (const Row &r : rows) {
    // Restoring PointComma at the end of each pass keeps one locale's separators from reaching the
    // next row or later tests.
    TScopedSeparators restore(PointComma);
    InitLocaleSeparators(r.locale);
    const TFormatSettings &fs = FormatSettings();
    SCOPED_TRACE(r.locale.name().toStdString());
    EXPECT_EQ(fs.DecimalSeparator, r.decimal);
    EXPECT_EQ(fs.ThousandSeparator, r.thousands);
    EXPECT_EQ(fs.DateSeparator, r.date);
    EXPECT_EQ(fs.TimeSeparator, r.time);
    if (r.format) {
      EXPECT_EQ(fs.ShortDateFormat, r.format);
    }
    // The format written back gives a date that reads again.
    EXPECT_EQ(TextToDate(DateToText(45000)), 45000) << DateToText(45000);
  }
}
