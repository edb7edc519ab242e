// The numeric edit field's model on its headless platform: keyboard sets and filter, the
// value kept beside the text, kind changes, options, colours, focus and platform switching.
#include "core/edit/editmodel.h"
#include "core/numtext/numtext.h"
#include "core/prefs/preferenceset.h"
#include "harness/separators.h"

#include <gtest/gtest.h>

#include <string>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// A field of the given kind and decimals whose text reads `text`, as when the user typed it.
struct TField {
  explicit TField(TEditType kind, int decimals = 4) {
    m.SetEditType(kind);
    m.SetDecimals(decimals);
  }
  // Writes the headless control's text directly, as a keystroke would, without going through
  // SetText, so the value store keeps its old contents until FocusLost parses the text.
  void Type(const std::string &text) { m.Headless().Text = text; }
  std::string Shown() const { return m.Headless().Text; }
  TKVTEdit3Model m;
};

} // namespace

// A fresh model is a left-aligned string field with four decimals and value tracking on. Every
// formatting option is off, and both the off and saved background colours start at clWindow.
TEST(EditModel, Defaults) {
  TKVTEdit3Model m;
  EXPECT_EQ(m.EditType(), etString);
  EXPECT_EQ(m.AllowedChars(), AllowedCharsFor(etString));
  EXPECT_EQ(m.Alignment(), taLeftJustify);
  EXPECT_TRUE(m.UseReadOnlyColours());
  // The read-only colour the preference record holds at program start.
  EXPECT_EQ(m.ReadOnlyOnColour(), EnhancedDefaults().ReadOnlyColour);
  EXPECT_TRUE(m.ReturnMovesFocus());
  EXPECT_EQ(m.ReadOnlyOffColour(), clWindow);
  EXPECT_EQ(m.SavedColour(), clWindow);
  EXPECT_EQ(m.Decimals(), 4);
  EXPECT_TRUE(m.UseValues());
  EXPECT_FALSE(m.Commas() || m.ZeroPad() || m.BlankIfZero() || m.Monetary() || m.ReadOnly());
  EXPECT_EQ(m.Text(), "");
}

// Each row runs under its own separator set. The comma-point rows show that reals and dates take
// their decimal key from the separators, while currency accepts both marks either way.
TEST(EditModel, KeyboardSets) {
  struct Row {
    TSeparatorSet set;
    TEditType kind;
    const char *accepted;
    const char *refused;
  };
  const Row rows[] = {
      {PointComma, etPositive, "0123456789", "-+.,aE"},
      {PointComma, etInteger, "+-0123456789", ".,e$"},
      {PointComma, etPosReal, "0123456789.", "+-,eE"},
      {PointComma, etReal, "+-0123456789.", ",eE"},
      {PointComma, etDate, " -/0123456789@", ".:a"},
      {PointComma, etTime, " .0123456789:@", "-/a"},
      {PointComma, etCurrency, " $()+-0123456789,.", "e#"},
      {PointComma, etHex, "0123456789ABCDEFabcdef", "gG-x"},
      {PointComma, etAVETMISS, "0123456789@", "-a ."},
      {PointComma, etString, " az~\xff", "\x1f"},
      {PointComma, etDashedInt, "-0123456789", "+. "},
      {CommaPoint, etPosReal, "0123456789,", "."},
      {CommaPoint, etReal, "+-0123456789,", "."},
      {CommaPoint, etDate, " -/.0123456789@", ","},
      {CommaPoint, etCurrency, " $()+-0123456789,.", "e"},
  };
  for (const Row &r : rows) {
    // Built inside the loop, so each row is checked under that row's separators.
    TScopedSeparators sep(r.set);
    const TCharSet set = AllowedCharsFor(r.kind);
    for (const char *c = r.accepted; *c; ++c)
      EXPECT_TRUE(set.test(static_cast<unsigned char>(*c))) << r.kind << " '" << *c << "'";
    for (const char *c = r.refused; *c; ++c)
      EXPECT_FALSE(set.test(static_cast<unsigned char>(*c))) << r.kind << " '" << *c << "'";
  }
  // 224 is 256 minus 32, the number of codes from space up to 0xFF; the string row accepts space
  // and '\xff' and refuses '\x1f'.
  EXPECT_EQ(AllowedCharsFor(etString).count(), 224u);
}

// The action depends on the text already in the field as well as the key. A second decimal mark in
// a real or currency field is refused, while backspace, control codes and, in positive and hex
// fields, space pass through. A string field passes é (U+00E9) but refuses μ (U+03BC), a key
// beyond one byte.
TEST(EditModel, KeyFilter) {
  struct Row {
    TSeparatorSet set;
    TEditType kind;
    const char *text;
    char32_t key;
    TKeyAction action;
  };
  using A = TKeyAction;
  const Row rows[] = {
      {PointComma, etPosReal, "", U'-', A::SwallowBeep},
      {PointComma, etPosReal, "", U'+', A::SwallowBeep},
      {PointComma, etPosReal, "1", U'.', A::Pass},
      {PointComma, etPosReal, "1.5", U'.', A::SwallowBeep},
      {PointComma, etReal, "-.", U'.', A::SwallowBeep},
      {PointComma, etCurrency, "$1.2", U'.', A::SwallowBeep},
      {PointComma, etCurrency, "$1,2", U',', A::Pass},
      {PointComma, etInteger, "1", U'.', A::SwallowBeep},
      {PointComma, etInteger, "1", U'\b', A::Pass},
      {PointComma, etPositive, "", U' ', A::Pass},
      {PointComma, etHex, "", U' ', A::Pass},
      {PointComma, etPositive, "", U'\x01', A::Pass},
      {PointComma, etPositive, "", U'\r', A::MoveFocus},
      {PointComma, etString, "", U'\r', A::MoveFocus},
      {PointComma, etString, "", U'\u00e9', A::Pass},
      {PointComma, etString, "", U'\u03bc', A::SwallowBeep},
      {PointComma, etString, "1.5", U'.', A::Pass},
      {CommaPoint, etReal, "1,5", U',', A::SwallowBeep},
      {CommaPoint, etReal, "1", U'.', A::SwallowBeep},
      {CommaPoint, etReal, "1", U',', A::Pass},
  };
  for (const Row &r : rows) {
    TScopedSeparators sep(r.set);
    TField f(r.kind);
    f.Type(r.text);
    // The key is printed as a number, since a char32_t does not stream as a character.
    EXPECT_EQ(f.m.FilterKey(r.key), r.action)
        << r.kind << " '" << r.text << "' key " << static_cast<unsigned>(r.key);
  }
  // Switched off, Return reaches the field; the switch belongs to that field alone.
  TField f(etPositive), other(etPositive);
  // Only f is changed; other keeps the default, so Return still moves focus there.
  f.m.SetReturnMovesFocus(false);
  EXPECT_EQ(f.m.FilterKey(U'\r'), A::Pass);
  EXPECT_EQ(other.m.FilterKey(U'\r'), A::MoveFocus);
}

TEST(EditModel, KeyPressBeepsAndMovesFocus) {
  TScopedSeparators sep(PointComma);
  TField f(etPosReal);
  // KeyPress returns true when the key is kept. A refused key beeps once and returns false.
  EXPECT_TRUE(f.m.KeyPress(U'5'));
  EXPECT_FALSE(f.m.KeyPress(U'-'));
  EXPECT_EQ(f.m.Headless().BeepCount, 1);
  // Return is also swallowed, but it moves focus instead of beeping, so BeepCount stays at 1.
  EXPECT_FALSE(f.m.KeyPress(U'\r'));
  EXPECT_EQ(f.m.Headless().FocusNextCount, 1);
  EXPECT_EQ(f.m.Headless().BeepCount, 1);
}

// etChoice has no keyboard set of its own. The field keeps the hex set it had, so 'g' is still
// refused.
TEST(EditModel, ChoiceKeepsThePreviousKeyboardSet) {
  TField f(etHex);
  f.m.SetEditType(etChoice);
  EXPECT_EQ(f.m.AllowedChars(), AllowedCharsFor(etHex));
  EXPECT_EQ(f.m.FilterKey(U'g'), TKeyAction::SwallowBeep);
}

// Each row types text in one kind, leaves the field so the text is parsed, and then changes kind.
// Integer conversion rounds halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. An integer
// read as currency counts cents, so 5 shows as 0.05, and 12.34 becomes 1234 going the other way.
TEST(EditModel, CarryOverBetweenKinds) {
  struct Row {
    TEditType from;
    const char *typed;
    TEditType to;
    const char *shown;
    std::int64_t intValue;
    long double realValue;
    double dateTime;
  };
  const Row rows[] = {
      {etReal, "2.5", etInteger, "2", 2, 0, 0},
      {etReal, "3.5", etInteger, "4", 4, 0, 0},
      {etReal, "-2.5", etPositive, "-2", -2, 0, 0},
      {etReal, "0.125", etCurrency, "0.12", 12, 0, 0}, // 12.5 cents, halves to even
      {etReal, "1.25", etPosReal, "1.2500", 0, 1.25L, 0},
      {etReal, "45000.5", etDate, "15/03/2023", 0, 0, 45000}, // the date reads back whole
      {etReal, "7", etString, "7.0000", 0, 0, 0},
      {etInteger, "5", etCurrency, "0.05", 5, 0, 0},
      {etInteger, "-12", etReal, "-12.0000", 0, -12, 0},
      {etInteger, "12345678", etDashedInt, "1234-5678", 12345678, 0, 0},
      {etInteger, "5", etDate, "", 0, 0, 0},
      {etDashedInt, "1234-5678", etPositive, "12345678", 12345678, 0, 0},
      {etCurrency, "12.34", etReal, "12.3400", 0, 12.34L, 0},
      {etCurrency, "12.34", etInteger, "1234", 1234, 0, 0},
      {etCurrency, "12.34", etHex, "12.34", 0, 0, 0},
      {etDate, "15/03/2023", etReal, "45000.0000", 0, 45000, 0},
      {etDate, "15/03/2023", etTime, "0:00", 0, 0, 0},
      {etTime, "18:00", etDate, "", 0, 0, 0}, // 0.75 days is before day 1
      {etString, "abc", etHex, "abc", 0, 0, 0},
  };
  TScopedSeparators sep(PointComma);
  for (const Row &r : rows) {
    TField f(r.from);
    f.Type(r.typed);
    // Needed because Type does not parse; without it the value would still be empty when the kind
    // changes.
    f.m.FocusLost();
    f.m.SetEditType(r.to);
    // Placed before the expectations, so every failure in the row names the typed text and the
    // target kind.
    SCOPED_TRACE(std::string(r.typed) + " to kind " + std::to_string(r.to));
    EXPECT_EQ(f.Shown(), r.shown);
    EXPECT_EQ(f.m.IntValue(), r.intValue);
    EXPECT_EQ(f.m.RealValue(), r.realValue);
    EXPECT_EQ(f.m.AsDateTime(), r.dateTime);
  }
}

// A kind change whose formatted text equals the text already shown keeps the carried value.
TEST(EditModel, CarryOverWithUnchangedTextKeepsTheCarriedValue) {
  TField f(etInteger);
  // The value and the typed text agree here, so the later kind change finds nothing new to parse.
  f.m.SetAsInteger(0); // shows "0"
  f.Type("0");
  f.m.FocusLost();
  f.m.SetEditType(etPositive);
  EXPECT_EQ(f.Shown(), "0");
  EXPECT_EQ(f.m.IntValue(), 0);
}

// FocusLost parses the text into the value and rewrites it with the field's decimals. Text that
// cannot be parsed becomes zero, and reals come back ungrouped.
TEST(EditModel, LeavingParsesAndReformats) {
  TScopedSeparators sep(PointComma);
  TField real(etReal, 7);
  real.Type("-12.5");
  real.m.FocusLost();
  EXPECT_EQ(real.Shown(), "-12.5000000");
  EXPECT_EQ(real.m.AsFloat(), -12.5L);
  real.Type("abc");
  real.m.FocusLost();
  EXPECT_EQ(real.Shown(), "0.0000000");
  real.Type("1234.5");
  real.m.FocusLost();
  EXPECT_EQ(real.Shown(), "1234.5000000");

  TField money(etCurrency);
  FormatSettings().CurrencyString = "$";
  money.m.SetMonetary(true);
  money.m.SetCommas(true);
  // The currency value is in cents: 123450 shows as $1,234.50, grouped because Commas is on.
  money.m.SetAsCurrency(123450);
  EXPECT_EQ(money.Shown(), "$1,234.50");
  // Parentheses mark a negative amount, so "(5)" is read as -500 cents and redisplayed with the
  // minus sign before the symbol.
  money.Type("(5)");
  money.m.FocusLost();
  EXPECT_EQ(money.m.AsCurrency(), -500);
  EXPECT_EQ(money.Shown(), "-$5.00");
}

TEST(EditModel, WritingValues) {
  TScopedSeparators sep(PointComma);
  TField f(etReal, 4);
  // The value is formatted to four decimals and then read back from that text, so the stored value
  // is the parse of "0.3333" rather than 1/3.
  f.m.SetAsFloat(1.0L / 3);
  EXPECT_EQ(f.Shown(), "0.3333");
  EXPECT_EQ(f.m.AsFloat(), TextToReal("0.3333")); // the value as shown

  // A value whose text does not change is kept as given.
  f.m.SetAsFloat(0.33331L);
  EXPECT_EQ(f.Shown(), "0.3333");
  EXPECT_EQ(f.m.AsFloat(), 0.33331L);

  // Writing a value of the wrong kind clears that value store only.
  f.m.SetAsInteger(5);
  EXPECT_EQ(f.Shown(), "0.3333");
  EXPECT_EQ(f.m.AsFloat(), 0.33331L);
  EXPECT_EQ(f.m.AsInteger(), 0);

  TField i(etInteger);
  i.m.SetAsInteger(-7);
  EXPECT_EQ(i.Shown(), "-7");
  // AsFloat on an integer field returns the integer value as a float.
  EXPECT_EQ(i.m.AsFloat(), -7);
  i.m.SetAsFloat(2.5L);
  EXPECT_EQ(i.Shown(), "-7");
  EXPECT_EQ(i.m.RealValue(), 0);

  TField d(etDate);
  d.m.SetAsDateTime(45000);
  EXPECT_EQ(d.Shown(), "15/03/2023");
  // A date field drops the currency write and keeps its date value.
  d.m.SetAsCurrency(99);
  EXPECT_EQ(d.m.AsCurrency(), 0);
  EXPECT_EQ(d.m.AsDateTime(), 45000);

  // AsInteger and AsCurrency read the low 32 bits of the 64-bit value.
  TField big(etPositive);
  big.Type("4294967301"); // 2^32 + 5
  big.m.FocusLost();
  EXPECT_EQ(big.m.IntValue(), 4294967301LL);
  // 4294967301 is 2^32 + 5, so its low 32 bits give 5.
  EXPECT_EQ(big.m.AsInteger(), 5);
}

// SetText parses only when the new text differs from the current text.
TEST(EditModel, WritingTextParsesOnlyWhenItChanges) {
  TScopedSeparators sep(PointComma);
  TField f(etReal, 1);
  f.m.SetText("1.5");
  EXPECT_EQ(f.m.AsFloat(), 1.5L);
  f.m.SetAsFloat(1.54L); // formats as "1.5" again: no re-read
  EXPECT_EQ(f.m.AsFloat(), 1.54L);
  // Same text as already shown, so there is no parse and 1.54 survives.
  f.m.SetText("1.5");
  EXPECT_EQ(f.m.AsFloat(), 1.54L);
  f.Type("9"); // typing does not touch the value until the field is left
  EXPECT_EQ(f.m.AsFloat(), 1.54L);
  EXPECT_EQ(f.m.Text(), "9");
  EXPECT_EQ(f.m.StoredText(), "9");
  f.Type("  8 ");
  // TrimmedText strips spaces at both ends of the typed text.
  EXPECT_EQ(f.m.TrimmedText(), "8");
}

// A string field has no value store of its own, so AsFloat parses the current text on each call,
// with no FocusLost needed. A dashed field gets its integer value from FocusLost, but its text
// does not parse as a real.
TEST(EditModel, KindsWithoutValueReadTheCurrentText) {
  TScopedSeparators sep(PointComma);
  TField s(etString);
  s.Type("2.75");
  EXPECT_EQ(s.m.AsFloat(), 2.75L);
  TField dashed(etDashedInt);
  dashed.Type("1234-5678");
  dashed.m.FocusLost();
  EXPECT_EQ(dashed.m.IntValue(), 12345678);
  EXPECT_EQ(dashed.m.AsFloat(), 0); // its text is no real number
}

TEST(EditModel, Options) {
  TScopedSeparators sep(PointComma);
  TField r(etReal, 7);
  // 1e-11 shows as 0.0000000 at seven decimals, and BlankIfZero then blanks it just as it would a
  // true zero.
  r.m.SetAsFloat(0.00000000001L);
  EXPECT_EQ(r.Shown(), "0.0000000");
  r.m.SetBlankIfZero(true);
  EXPECT_EQ(r.Shown(), "");
  r.m.SetBlankIfZero(false);
  r.m.SetAsFloat(2.5L);
  // Changing decimals redisplays the value at once: 2.5 becomes "2.50".
  r.m.SetDecimals(2);
  EXPECT_EQ(r.Shown(), "2.50");
  r.m.SetCommas(true); // reals are never grouped, and Commas does not redisplay them
  r.m.SetAsFloat(1234.5L);
  EXPECT_EQ(r.Shown(), "1234.50");

  TField i(etInteger);
  i.m.SetAsInteger(1234567);
  i.m.SetCommas(true);
  EXPECT_EQ(i.Shown(), "1,234,567");
  // ZeroPad fills to MaxTextLength: 1234567 has seven digits, so two leading zeros bring it to
  // nine.
  i.m.Headless().MaxTextLength = 9;
  i.m.SetZeroPad(true); // zero padding wins over grouping
  EXPECT_EQ(i.Shown(), "001234567");
  // With a maximum length of 0, padding produces the empty text.
  i.m.Headless().MaxTextLength = 0;
  i.m.Redisplay();
  EXPECT_EQ(i.Shown(), "");
  i.m.SetZeroPad(false);
  EXPECT_EQ(i.Shown(), "0"); // the empty text was read back as 0

  // Redisplaying writes Text, which changes nothing while the formatted value equals the
  // stored text: typing that was not yet parsed stays.
  i.m.SetAsInteger(42);
  i.Type("typed");
  i.m.SetBlankIfZero(false);
  EXPECT_EQ(i.Shown(), "typed");
}

TEST(EditModel, PlainTextWhenValuesAreOff) {
  TScopedSeparators sep(PointComma);
  TField f(etReal, 2);
  f.m.SetAsFloat(3.25L);
  f.m.SetUseValues(false);
  f.Type("hello");
  EXPECT_EQ(f.m.FormatText(), "hello");
  EXPECT_EQ(f.m.AsFloat(), 0); // cleared by the last ParseText
  f.m.FocusLost();
  EXPECT_EQ(f.Shown(), "hello");
  // With values off, writing a value leaves the shown text alone.
  f.m.SetAsFloat(1.5L);
  EXPECT_EQ(f.Shown(), "hello");
  f.Type("4.5");
  // Turning values back on parses the current text, so "4.5" becomes the value.
  f.m.SetUseValues(true);
  EXPECT_EQ(f.m.AsFloat(), 4.5L);
}

TEST(EditModel, ReadOnlyColoursAndAlignment) {
  TKVTEdit3Model m;
  const THeadlessEdit &h = m.Headless();
  m.SetReadOnlyOnColour(clYellow);
  // Read-only paints the on colour. Clearing it paints the off colour, which is clWindow until it
  // is changed.
  m.SetReadOnly(true);
  EXPECT_TRUE(h.ReadOnly);
  EXPECT_EQ(h.Background, clYellow);
  m.SetReadOnly(false);
  EXPECT_EQ(h.Background, clWindow);
  // Setting the off colour while the field is editable repaints the field immediately.
  m.SetReadOnlyOffColour(clWhite);
  EXPECT_EQ(h.Background, clWhite);

  // Turning colour use off restores the colour saved when the model was created.
  m.SetUseReadOnlyColours(false);
  EXPECT_EQ(h.Background, clWindow); // the saved colour from creation
  m.SetColour(clMaroon);
  m.SetUseReadOnlyColours(true); // saves the current background first
  EXPECT_EQ(m.SavedColour(), clMaroon);
  EXPECT_EQ(h.Background, clWhite);
  m.SetUseReadOnlyColours(false);
  EXPECT_EQ(h.Background, clMaroon);

  m.SetAlignment(taRightJustify);
  EXPECT_EQ(h.Alignment, taRightJustify);
}

// OnEnter runs after select-all, as its inner check shows. OnExit runs after the text has been
// reformatted, so it sees "7.00" rather than "7".
TEST(EditModel, FocusSelectsAllThenNotifies) {
  TScopedSeparators sep(PointComma);
  TField f(etReal, 2);
  std::string seenOnExit;
  int entered = 0;
  f.m.OnEnter = [&] {
    ++entered;
    EXPECT_EQ(f.m.Headless().SelectAllCount, 1);
  };
  f.m.OnExit = [&] { seenOnExit = f.Shown(); };
  f.m.FocusGained();
  EXPECT_EQ(entered, 1);
  f.Type("7");
  f.m.FocusLost();
  EXPECT_EQ(seenOnExit, "7.00");
}

namespace {

// Counts the detach calls the model makes to its control.
class TCountingEdit : public THeadlessEdit {
public:
  void ModelDetached() override { ++Detached; }
  int Detached = 0;
};

} // namespace

TEST(EditModel, SwitchingPlatforms) {
  TScopedSeparators sep(PointComma);
  TCountingEdit window;
  {
    TField f(etReal, 2);
    f.m.SetAsFloat(1.5L);
    f.m.SetAlignment(taRightJustify);
    f.m.SetReadOnly(true);
    // Attaching pushes the model's text, alignment, read-only flag and colour onto the new
    // control.
    f.m.SetPlatform(&window);
    EXPECT_EQ(window.Text, "1.50");
    EXPECT_EQ(window.Alignment, taRightJustify);
    EXPECT_TRUE(window.ReadOnly);
    EXPECT_EQ(window.Background, f.m.ReadOnlyOnColour());

    window.Text = "2.5"; // typed into the attached control
    f.m.FocusLost();
    EXPECT_EQ(window.Text, "2.50");
    EXPECT_EQ(f.m.AsFloat(), 2.5L);

    // Detaching calls ModelDetached on the window and copies its text back. Later writes then go
    // to the model's own holder and leave the window unchanged.
    f.m.SetPlatform(nullptr); // back to its own text holder, which takes the text
    EXPECT_EQ(window.Detached, 1);
    EXPECT_EQ(f.Shown(), "2.50");
    f.m.SetAsFloat(3);
    EXPECT_EQ(window.Text, "2.50");
    // Reattached within the scope, so the model's destruction gives the second detach.
    f.m.SetPlatform(&window);
  }
  EXPECT_EQ(window.Detached, 2); // the model's end releases the control
}
