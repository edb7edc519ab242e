// The calculator window through real key and mouse events: the keyboard map, the result
// rules of ShowCalculator, clipboard, history and the stored settings.
#include "core/prefs/preferenceset.h"
#include "harness/modaldriver.h"
#include "harness/separators.h"
#include "ui/calculator/calcform.h"
#include "ui/calculator/calcsettings.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"
#include "ui/prefs/settingsstore.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>

#include <functional>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// Each test starts with no stored calculator settings, so a form reads its defaults. Error boxes
// are recorded in `messages` instead of shown, so nothing blocks.
class CalcFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    SettingsStore(CalcKeyPath).EraseSection("");
    TestSeams().Messages = [this](TMessageKind kind, const std::string &text) {
      messages.push_back({kind, text});
      return true;
    };
  }
  void TearDown() override {
    TestSeams().Messages = nullptr;
    // HintsFollowThePreference changes the shared preferences, so they are reset here for the
    // tests that follow.
    PreferenceSet() = EnhancedDefaults();
  }

  // A form that has not been shown may have no focus widget; keys then go to the form itself.
  static QWidget *Target(QWidget &form) { return form.focusWidget() ? form.focusWidget() : &form; }
  // Types the characters one key at a time to the control with the focus.
  static void Type(QWidget &form, const char *keys) {
    for (const char *c = keys; *c; ++c)
      QTest::keyClick(Target(form), *c);
  }
  static void Key(QWidget &form, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Target(form), key, mods);
  }
  static QString Text(QWidget &form, const char *name) {
    return form.findChild<QLabel *>(name)->text();
  }
  static QAbstractButton *Button(QWidget &form, const char *name) {
    auto *b = form.findChild<QAbstractButton *>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
  }
  // A missing key reads as "<absent>", so a failed comparison says the key was never written.
  static std::string Stored(const char *name) {
    return SettingsStore(CalcKeyPath).ReadString(CalcPropertiesSection, name).value_or("<absent>");
  }
  // Flushed at once, so the next form reads the value when it is built.
  static void Store(const char *name, const std::string &text) {
    SettingsStore s(CalcKeyPath);
    s.WriteString(CalcPropertiesSection, name, text);
    s.Flush();
  }
  // Runs ShowCalculator with `act` working on the modal window once it is open.
  static bool Show(long double &value, std::function<void(TDOREzuvForm &)> act,
                   const std::string &caption = "") {
    TModalDriver driver;
    // The driver acts once the modal calculator window is open, while ShowCalculator is still
    // inside its own event loop.
    driver.Then<TDOREzuvForm>("calculator", [act](TDOREzuvForm &form) {
      act(form);
      if (form.isVisible()) // a check failed before the window was closed
        form.reject();
    });
    // The return value tells whether the result was transferred; `value` is written through the
    // reference even when it is false, as the Cancel test shows.
    const bool transferred = ShowCalculator(caption, value);
    EXPECT_EQ(driver.Finish(), "");
    return transferred;
  }

  struct TMessage {
    TMessageKind kind;
    std::string text;
  };
  std::vector<TMessage> messages;
  // Point decimals and comma grouping for every test, so a display reads "2.5000"; single rows or
  // tests nest another TScopedSeparators to switch.
  TScopedSeparators separators{PointComma};
};

// The opening 2.5 shows with four decimals, the default setting, and an empty caption leaves the
// window's own title.
TEST_F(CalcFormTest, EscapeTransfersTheOpeningValue) {
  long double value = 2.5L;
  QString shown;
  EXPECT_TRUE(Show(value, [&](TDOREzuvForm &form) {
    shown = Text(form, "ValueDisplay");
    EXPECT_EQ(form.windowTitle(), "DOREzuv v1.3");
    Key(form, Qt::Key_Escape);
  }));
  EXPECT_EQ(shown, "2.5000");
  EXPECT_EQ(value, 2.5L);
}

// Cancel makes ShowCalculator return false, yet the typed 7 still reaches `value`.
TEST_F(CalcFormTest, CancelReturnsFalseButWritesTheValue) {
  long double value = 2.5L;
  EXPECT_FALSE(Show(
      value,
      [&](TDOREzuvForm &form) {
        EXPECT_EQ(form.windowTitle(), "Mean");
        Type(form, "7");
        QTest::mouseClick(Button(form, "CancelBtn"), Qt::LeftButton);
      },
      "Mean"));
  EXPECT_EQ(value, 7.0L);
}

// Each way out follows 3*4 and Return, so every one of them must leave 12 in `value` and return
// true.
TEST_F(CalcFormTest, EveryOtherWayOutTransfers) {
  const std::function<void(TDOREzuvForm &)> exits[] = {
      [](TDOREzuvForm &f) { QTest::mouseClick(Button(f, "ExitBtn"), Qt::LeftButton); },
      [](TDOREzuvForm &f) { Key(f, Qt::Key_X, Qt::ControlModifier); },
      [](TDOREzuvForm &f) { f.findChild<QAction *>("CloseItem")->trigger(); },
      [](TDOREzuvForm &f) { f.close(); }, // the title bar's close box
  };
  for (const auto &exit : exits) {
    long double value = 2.5L;
    EXPECT_TRUE(Show(value, [&](TDOREzuvForm &form) {
      Type(form, "3*4");
      Key(form, Qt::Key_Return);
      exit(form);
    }));
    EXPECT_EQ(value, 12.0L);
  }
}

// After 9 and A the display is 0, yet closing leaves 2.5: an all clear with nothing entered since
// does not overwrite the caller's value.
TEST_F(CalcFormTest, AllClearThenCloseKeepsTheCallersValue) {
  long double value = 2.5L;
  EXPECT_TRUE(Show(value, [](TDOREzuvForm &form) {
    Type(form, "9A");
    EXPECT_EQ(Text(form, "ValueDisplay"), "0");
    form.findChild<QAction *>("CloseItem")->trigger();
  }));
  EXPECT_EQ(value, 2.5L);
}

// Each row builds a fresh form, so no entry carries over. 1+2*3 giving 7 shows that * binds before
// +, and 123 with Backspace leaves 12. Under CommaPoint the "." is ignored, so 1.5 reads as 15. C
// clears the entry and A clears everything, so both rows end at 0.
TEST_F(CalcFormTest, KeyboardMap) {
  struct Row {
    const char *typed;
    Qt::Key key; // pressed after the typed characters, unless Qt::Key_unknown
    const char *value;
    TSeparatorSet separators = PointComma;
  } rows[] = {
      {"1+2*3", Qt::Key_Return, "7.0000"},
      {"(1+2)*3", Qt::Key_Enter, "9.0000"},
      {"8/2-1", Qt::Key_Return, "3.0000"},
      {"123", Qt::Key_Backspace, "12.0000"},
      {"1.5", Qt::Key_unknown, "1.5000"},
      {"1,5", Qt::Key_unknown, "1,5000", CommaPoint},
      {"1.5", Qt::Key_unknown, "15,0000", CommaPoint}, // "." is not the separator here
      {"45C", Qt::Key_unknown, "0"},
      {"4+5A=", Qt::Key_unknown, "0"},
      // Not bound: "=", "%", "^", lower-case a and c, letters.
      {"2=", Qt::Key_unknown, "2.0000"},
      {"2%3", Qt::Key_unknown, "23.0000"},
      {"2^3", Qt::Key_unknown, "23.0000"},
      {"2ac3x", Qt::Key_unknown, "23.0000"},
  };
  for (const Row &r : rows) {
    TScopedSeparators set(r.separators);
    TDOREzuvForm form;
    form.show();
    Type(form, r.typed);
    if (r.key != Qt::Key_unknown)
      Key(form, r.key);
    EXPECT_EQ(Text(form, "ValueDisplay"), r.value) << r.typed;
    // No key in the table closes the window.
    EXPECT_TRUE(form.isVisible());
  }
}

TEST_F(CalcFormTest, KeysReachTheFocusedControlAfterwards) {
  TDOREzuvForm form;
  form.show();
  // Typed into the spin box, the 2 changes Decimals and also reaches the calculator's entry; with
  // two decimals the display then reads "2.00".
  auto *decimals = form.findChild<QSpinBox *>("Decimals");
  decimals->setFocus();
  decimals->selectAll();
  QTest::keyClick(decimals, '2');
  EXPECT_EQ(decimals->value(), 2);
  EXPECT_EQ(form.Engine().Entry(), "2");
  EXPECT_EQ(Text(form, "ValueDisplay"), "2.00");
  // A button that took the focus by a click ignores keys itself: no double press.
  QTest::mouseClick(Button(form, "OneBtn"), Qt::LeftButton);
  form.findChild<QAbstractButton *>("OneBtn")->setFocus();
  Type(form, "3");
  Key(form, Qt::Key_Space);
  // The entry builds as 2, then 1 from the click, then the typed 3. A Space pressed on the focused
  // OneBtn would have added another 1, making "2131".
  EXPECT_EQ(form.Engine().Entry(), "213");
}

// Copy takes the text as shown: 14 digits do not fit, so they go out in scientific form. Pasting
// reads grouping commas ("1,234.5"), turns text that is not a number into 0, and leaves the
// display unchanged when the clipboard is empty.
TEST_F(CalcFormTest, ClipboardKeys) {
  TDOREzuvForm form;
  form.show();
  Type(form, "12345678901234");
  Key(form, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "1.23456789012E13");
  Type(form, "C5");
  Key(form, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "5.0000");
  QApplication::clipboard()->setText("1,234.5");
  Key(form, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Text(form, "ValueDisplay"), "1,234.5000");
  QApplication::clipboard()->setText("abc");
  Key(form, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(Text(form, "ValueDisplay"), "0.0000");
  QApplication::clipboard()->clear();
  Type(form, "7");
  QTest::mouseClick(Button(form, "PasteBtn"), Qt::LeftButton);
  EXPECT_EQ(Text(form, "ValueDisplay"), "7.0000"); // no text: nothing happens
}

// The clipboard keys work on the calculator's display whichever control has the focus: after
// a click on the Decimals arrows (the spin box holds the focus with its text selected) Ctrl+C
// copies the display, not the spin box's number, and Ctrl+V pastes into the display.
TEST_F(CalcFormTest, ClipboardKeysServeTheDisplayWhateverHasTheFocus) {
  TDOREzuvForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Start(2.5L);
  auto *decimals = form.findChild<QSpinBox *>("Decimals");
  QStyleOptionSpinBox option;
  option.initFrom(decimals);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  // The up arrow's position comes from the style, so the click lands on it whichever style draws
  // the spin box; it raises Decimals from the default 4 to 5.
  const QRect up = decimals->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                     QStyle::SC_SpinBoxUp, decimals);
  QTest::mouseClick(decimals, Qt::LeftButton, {}, up.center());
  ASSERT_EQ(decimals->value(), 5);
  decimals->selectAll();
  EXPECT_EQ(Text(form, "ValueDisplay"), "2.50000");
  QWidget *inv = Button(form, "InvBtn");
  QTest::mouseClick(inv, Qt::LeftButton); // a button takes the focus by a click
  QTest::mouseClick(inv, Qt::LeftButton);
  const std::pair<Qt::Key, Qt::KeyboardModifiers> copyKeys[] = {
      {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier}};
  const std::pair<Qt::Key, Qt::KeyboardModifiers> pasteKeys[] = {
      {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
  QWidget *panel = form.findChild<QWidget *>("Panel");
  // The focus sits in turn on the spin box, a button and the bare panel. Each key is checked with
  // the spin box's text selected, which is where a copy would otherwise take the spin box's
  // number.
  for (QWidget *focus : {static_cast<QWidget *>(decimals), inv, panel}) {
    SCOPED_TRACE(focus->objectName().toStdString());
    for (const auto &[key, mods] : copyKeys) {
      focus->setFocus();
      decimals->selectAll();
      QApplication::clipboard()->setText("before");
      QTest::keyClick(focus, key, mods);
      EXPECT_EQ(QApplication::clipboard()->text(), "2.50000") << key;
    }
    for (const auto &[key, mods] : pasteKeys) {
      focus->setFocus();
      decimals->selectAll();
      QApplication::clipboard()->setText("7");
      QTest::keyClick(focus, key, mods);
      EXPECT_EQ(Text(form, "ValueDisplay"), "7.00000") << key;
      // The paste must not reach the spin box: Decimals stays 5.
      EXPECT_EQ(decimals->value(), 5) << key;
      // Resets the display to 2.5 so each paste key starts from the same state.
      form.Start(2.5L);
    }
  }
}

// A result too long for the display shows in scientific notation, never cut; Copy copies what
// is shown and pasting it back gives the same display and the value it reads.
TEST_F(CalcFormTest, LongResultsShowInScientificAndPasteBack) {
  // The pasted value is what the shown text reads, not the full result. 12345678901234 shows 12
  // significant digits, so pasting gives 12345678901200. 99999999 cubed, about
  // 9.99999970000000299e23, shows and pastes as 9.9999997E23.
  const struct {
    const char *keys;
    const char *shown;
    long double pasted;
  } rows[] = {
      {"123456789*1000000", "1.23456789E14", 123456789000000.0L},
      {"12345678901234", "1.23456789012E13", 12345678901200.0L},
      {"99999999*99999999*99999999", "9.9999997E23", 9.9999997e23L},
  };
  TDOREzuvForm form;
  form.show();
  for (const auto &r : rows) {
    // All clear before each row, so the results do not chain.
    Type(form, "A");
    Type(form, r.keys);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(Text(form, "ValueDisplay"), r.shown) << r.keys;
    Key(form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), r.shown);
    Type(form, "A");
    Key(form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(form, "ValueDisplay"), r.shown) << r.keys;
    EXPECT_EQ(form.Engine().CurrentValue(), r.pasted) << r.keys;
  }
}

// The history keeps each result's full value: picking an entry gives back the number that
// was calculated, not the digits its text shows, also after the window was closed and opened
// again. A failed calculation adds nothing.
TEST_F(CalcFormTest, HistoryKeepsFullValuesAndNoErrors) {
  // The value picked from the history is the full result, not its text: 1/7 shown as "0.14" with
  // two decimals comes back as 1/7, and 123456789012.5 shown as "123,456,789,013" comes back with
  // its .5.
  const struct {
    const char *keys;
    int decimals;
    const char *shown;
    long double value;
  } rows[] = {
      {"A12345678901234", 4, "1.23456789012E13", 12345678901234.0L},
      {"A123456789012.5", 4, "123,456,789,013", 123456789012.5L},
      {"A2/3", 4, "0.6667", 2.0L / 3},
      {"A1/7", 2, "0.14", 1.0L / 7},
  };
  const auto pick = [](TDOREzuvForm &form, char position) {
    QTest::mouseClick(Button(form, "HistoryBtn"), Qt::LeftButton);
    auto *menu = form.findChild<QMenu *>("HistoryPM");
    QTest::keyClick(menu, position);
  };
  for (const auto &r : rows) {
    SCOPED_TRACE(r.keys);
    {
      TDOREzuvForm form;
      form.show();
      form.findChild<QSpinBox *>("Decimals")->setValue(r.decimals);
      Type(form, r.keys);
      Key(form, Qt::Key_Return);
      EXPECT_EQ(Text(form, "ValueDisplay"), r.shown);
      // 5/0 shows Error!, yet the front entry must still be this row's result.
      Type(form, "A5/0");
      Key(form, Qt::Key_Return);
      EXPECT_EQ(Text(form, "ValueDisplay"), "Error!");
      EXPECT_EQ(form.History().Items().front(), r.shown);
      // '1' is the accelerator of the first menu entry, the newest result.
      pick(form, '1');
      EXPECT_EQ(form.Engine().CurrentValue(), r.value);
      EXPECT_EQ(Text(form, "ValueDisplay"), r.shown);
    }
    // Built after the first form is gone, so it reads the stored history, full values included.
    TDOREzuvForm again;
    again.show();
    pick(again, '1');
    EXPECT_EQ(again.Engine().CurrentValue(), r.value);
    for (const std::string &item : again.History().Items())
      EXPECT_NE(item, "Error!");
  }
}

// The stored history reads both ways. A history written by an earlier version holds only the
// texts: they read as before, each entry giving the number its text shows. A history written
// now keeps the texts where the earlier version reads them; a full value whose text no longer
// matches its entry (an entry edited or rewritten elsewhere) is not used.
TEST_F(CalcFormTest, StoredHistoryReadsBothWays) {
  {
    // Only texts, in the layout the test's own comment gives for an earlier version; no full
    // values are stored.
    SettingsStore store(CalcKeyPath);
    store.WriteString(CalcHistorySection, "Item1", "3.0000");
    store.WriteString(CalcHistorySection, "Item2", "12,345,678,901,2");
    store.Flush();
  }
  {
    TDOREzuvForm form;
    form.show();
    EXPECT_EQ(form.History().Items(), (std::vector<std::string>{"3.0000", "12,345,678,901,2"}));
    QTest::mouseClick(Button(form, "HistoryBtn"), Qt::LeftButton);
    QTest::keyClick(form.findChild<QMenu *>("HistoryPM"), '2');
    EXPECT_EQ(form.Engine().CurrentValue(), 123456789012.0L); // what its text reads
    // Closing this form stores the new result in front of the two old entries.
    Type(form, "A12345678901234");
    Key(form, Qt::Key_Return);
  }
  {
    const SettingsStore store(CalcKeyPath);
    // The new result takes Item1 and the old texts shift to Item2 and Item3, where a text-only
    // reader still finds them; a fourth key would mean a duplicate or a stray entry.
    EXPECT_EQ(store.ReadString(CalcHistorySection, "Item1"), "1.23456789012E13");
    EXPECT_EQ(store.ReadString(CalcHistorySection, "Item2"), "3.0000");
    EXPECT_EQ(store.ReadString(CalcHistorySection, "Item3"), "12,345,678,901,2");
    EXPECT_EQ(store.ReadString(CalcHistorySection, "Item4"), std::nullopt);
  }
  {
    // The first entry's text is replaced; its stored full value no longer belongs to it.
    SettingsStore store(CalcKeyPath);
    // Only the text under Item1 changes; its full value, stored elsewhere, is left as it was.
    store.WriteString(CalcHistorySection, "Item1", "42.0000");
    store.Flush();
  }
  TDOREzuvForm form;
  form.show();
  QTest::mouseClick(Button(form, "HistoryBtn"), Qt::LeftButton);
  QTest::keyClick(form.findChild<QMenu *>("HistoryPM"), '1');
  // 42 is what the new text reads; the stale full value of 12345678901234 is not used.
  EXPECT_EQ(form.Engine().CurrentValue(), 42.0L);
}

// The closing bracket evaluates 5/0 at once and reports the error in a box; the same division
// finished by Return only shows "Error!".
TEST_F(CalcFormTest, BracketFailureGoesToTheErrorBox) {
  TDOREzuvForm form;
  form.show();
  Type(form, "(5/0)");
  EXPECT_EQ(Text(form, "ValueDisplay"), "Error!");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, "Division by Zero");
  Type(form, "5/0");
  Key(form, Qt::Key_Return);
  EXPECT_EQ(Text(form, "ValueDisplay"), "Error!");
  EXPECT_EQ(messages.size(), 1u); // only a bracket reports
}

// A second Return with no new entry adds nothing. The history keeps 10 entries, newest first:
// adding 19 drops the first 3, and the final 3 drops 10.
TEST_F(CalcFormTest, ReturnAddsToHistoryOnce) {
  {
    TDOREzuvForm form;
    form.show();
    Type(form, "1+2");
    Key(form, Qt::Key_Return);
    Key(form, Qt::Key_Return);
    EXPECT_EQ(form.History().Items(), std::vector<std::string>{"3.0000"});
    for (const char *n : {"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "3"}) {
      Type(form, n);
      Key(form, Qt::Key_Return);
    }
  }
  // Never shown; building the form reads the stored history.
  TDOREzuvForm again; // the history was stored and read back
  const std::vector<std::string> expected = {"3.0000",  "19.0000", "18.0000", "17.0000", "16.0000",
                                             "15.0000", "14.0000", "13.0000", "12.0000", "11.0000"};
  EXPECT_EQ(again.History().Items(), expected);
}

// The pending "+" makes the picked 5 the second operand, so Return gives 7 + 5 = 12. The menu
// lists the newest entry first, numbered from &1, then a separator and the clear item.
TEST_F(CalcFormTest, HistoryMenuPicksAndClears) {
  TDOREzuvForm form;
  form.show();
  for (const char *n : {"5", "7"}) {
    Type(form, n);
    Key(form, Qt::Key_Return);
  }
  Type(form, "+");
  QTest::mouseClick(Button(form, "HistoryBtn"), Qt::LeftButton);
  auto *menu = form.findChild<QMenu *>("HistoryPM");
  ASSERT_TRUE(menu->isVisible());
  QStringList captions;
  for (QAction *a : menu->actions())
    captions << a->text();
  EXPECT_EQ(captions, QStringList({"&1 7.0000", "&2 5.0000", "", "C&lear History"}));
  QTest::keyClick(menu, '2'); // the position number is the accelerator
  EXPECT_EQ(Text(form, "ValueDisplay"), "5.0000");
  Key(form, Qt::Key_Return);
  EXPECT_EQ(Text(form, "ValueDisplay"), "12.0000");
  QTest::mouseClick(Button(form, "HistoryBtn"), Qt::LeftButton);
  form.findChild<QAction *>("ClearHistoryItem")->trigger();
  // Triggering the action does not close the open menu, so the test closes it.
  menu->close();
  EXPECT_TRUE(form.History().Items().empty());
}

// The new Decimals value redisplays the current result at once, and a later form reads it back and
// uses it when starting.
TEST_F(CalcFormTest, DecimalsChangeRedisplaysAndIsStored) {
  {
    TDOREzuvForm form;
    form.show();
    Type(form, "1+2");
    Key(form, Qt::Key_Return);
    form.findChild<QSpinBox *>("Decimals")->setValue(2);
    EXPECT_EQ(Text(form, "ValueDisplay"), "3.00");
  }
  EXPECT_EQ(Stored("Decimals"), "2");
  TDOREzuvForm again;
  EXPECT_EQ(again.findChild<QSpinBox *>("Decimals")->value(), 2);
  again.Start(1);
  EXPECT_EQ(Text(again, "ValueDisplay"), "1.00");
}

// The mode button's caption flips from "rad" to "deg" on a click, and sin 30 = 0.5 confirms that
// degrees were read back. Memory add on an empty memory stores 1234.5 in general format, and
// turning the thousands item off stores "0".
TEST_F(CalcFormTest, SettingsRoundTrip) {
  {
    TDOREzuvForm form;
    form.show();
    EXPECT_EQ(Button(form, "RadBtn")->text(), "rad");
    QTest::mouseClick(Button(form, "RadBtn"), Qt::LeftButton);
    EXPECT_EQ(Button(form, "RadBtn")->text(), "deg");
    form.findChild<QAction *>("ThousandsItem")->trigger();
    form.Start(1234.5L);
    QTest::mouseClick(Button(form, "MemoryAddBtn"), Qt::LeftButton);
  }
  EXPECT_EQ(Stored("Radians"), "0");
  EXPECT_EQ(Stored("Decimals"), "4");
  EXPECT_EQ(Stored("Memory"), "1234.5");
  EXPECT_EQ(Stored("UseThousandsSep"), "0");
  TDOREzuvForm again;
  again.show();
  EXPECT_EQ(Button(again, "RadBtn")->text(), "deg");
  EXPECT_FALSE(again.findChild<QAction *>("ThousandsItem")->isChecked());
  EXPECT_EQ(Text(again, "MemoryDisplay"), "1234.5000");
  again.Start(30);
  QTest::mouseClick(Button(again, "SinBtn"), Qt::LeftButton);
  EXPECT_EQ(Text(again, "ValueDisplay"), "0.5000"); // degrees
}

// Each unreadable value keeps its default: rad, four decimals, memory 0. "40" decimals gives 18,
// "-3" gives 0, and "1,5" reads as 1.5. At zero decimals -2.5E-7 displays as "0", and 1.5E17 stays
// in scientific form.
TEST_F(CalcFormTest, UnreadableSettingsKeepTheirDefaults) {
  struct Row {
    const char *radians, *decimals, *memory, *thousands;
    const char *radCaption;
    int decimalsValue;
    const char *memoryDisplay;
  } rows[] = {
      {"yes", "abc", "abc", "", "rad", 4, "0.0000"},
      {"2", "40", "1,5", "0", "rad", 18, "1.50000000000000"},
      {"0", "-3", "-2.5E-7", "7", "deg", 0, "0"},
      {"0", "1", "1.5E17", "1", "deg", 1, "1.5E17"},
  };
  for (const Row &r : rows) {
    Store("Radians", r.radians);
    Store("Decimals", r.decimals);
    Store("Memory", r.memory);
    Store("UseThousandsSep", r.thousands);
    TDOREzuvForm form;
    EXPECT_EQ(Button(form, "RadBtn")->text(), r.radCaption) << r.radians;
    EXPECT_EQ(form.findChild<QSpinBox *>("Decimals")->value(), r.decimalsValue) << r.decimals;
    EXPECT_EQ(Text(form, "MemoryDisplay"), r.memoryDisplay) << r.memory;
  }
}

// The engine's regrouping is tested with the engine; here the menu item's check mark and the
// memory display shown at once.
TEST_F(CalcFormTest, ThousandsOptionChecksAndRefreshesTheMemoryDisplay) {
  // With grouping on by default, the stored 1234567 first shows as 1,234,567.0000.
  Store("Memory", "1234567");
  TDOREzuvForm form;
  QAction *item = form.findChild<QAction *>("ThousandsItem");
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(Text(form, "MemoryDisplay"), "1234567.0000");
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(Text(form, "MemoryDisplay"), "1,234,567.0000");
}

TEST_F(CalcFormTest, ControlsSitInsideThePanelWithoutOverlap) {
  TDOREzuvForm form;
  // A fixed window size. Every direct child of the panel must lie inside the 2-pixel inner margin,
  // and each pair is checked for overlap.
  EXPECT_EQ(form.size(), QSize(155, 242));
  QList<QWidget *> controls;
  for (QWidget *w : form.findChild<QWidget *>("Panel")->findChildren<QWidget *>(
           QString(), Qt::FindDirectChildrenOnly))
    controls << w;
  EXPECT_EQ(controls.size(), 49); // 46 buttons, two displays, the decimals box
  for (int i = 0; i < controls.size(); ++i) {
    EXPECT_TRUE(QRect(2, 2, 151, 238).contains(controls[i]->geometry()))
        << controls[i]->objectName().toStdString();
    for (int j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
          << controls[i]->objectName().toStdString() << " / "
          << controls[j]->objectName().toStdString();
  }
  EXPECT_EQ(Button(form, "PointBtn")->text(), ".");
  EXPECT_EQ(Button(form, "EqualsBtn")->geometry(), QRect(80, 193, 69, 22));
  EXPECT_EQ(Button(form, "ExitBtn")->toolTip(), "Exit and Transfer Result");
}

// Up to 15 significant digits. Magnitudes from 1E15 up, and below 0.00001, switch to E notation:
// 999999999999999 stays plain while 1e15 becomes "1E15". Reading each text back must land within a
// relative 1e-14.
TEST(CalcSettings, MemoryTextInGeneralFormat) {
  TScopedSeparators separators(PointComma);
  const std::pair<long double, const char *> rows[] = {
      {0, "0"},
      {1234.5L, "1234.5"},
      {-7, "-7"},
      {1.0L / 3, "0.333333333333333"},
      {2.0L / 3, "0.666666666666667"},
      {123456789.123456789L, "123456789.123457"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {1.5e20L, "1.5E20"},
      {0.00001L, "0.00001"},
      {1.5e-6L, "1.5E-6"},
      {-2.5e-300L, "-2.5E-300"},
  };
  for (const auto &[value, text] : rows) {
    EXPECT_EQ(MemoryToText(value), text);
    const auto back = MemoryFromText(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_NEAR(static_cast<double>((*back - value) / (value == 0 ? 1 : value)), 0, 1e-14);
  }
  TScopedSeparators comma(CommaPoint);
  EXPECT_EQ(MemoryToText(1234.5L), "1234,5");
  EXPECT_EQ(MemoryFromText("1234,5"), 1234.5L);
  EXPECT_EQ(MemoryFromText("1234.5"), 1234.5L); // written under the other separator
  // Refused: empty text, letters, grouped thousands, an exponent beyond range, and trailing
  // characters.
  for (const char *bad : {"", "abc", "1,234.5", "1e99999", "12a"})
    EXPECT_FALSE(MemoryFromText(bad).has_value()) << bad;
}

TEST_F(CalcFormTest, HintsFollowThePreference) {
  for (int state : {1, 0}) {
    PreferenceSet().HintState = state;
    TDOREzuvForm form;
    form.show();
    QToolTip::hideText();
    QAbstractButton *button = Button(form, "AllClearBtn");
    // The tooltip request goes straight to the button, so the result depends only on HintState and
    // not on a real mouse hover.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::isVisible(), state != 0) << state;
    if (state != 0) {
      EXPECT_EQ(QToolTip::text(), "All Clear");
    }
    QToolTip::hideText();
  }
}

} // namespace
