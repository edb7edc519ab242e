/*
 * Implements the edit-field model, which keeps a value beside the text of whichever IEditPlatform
 * it drives (its own THeadlessEdit until SetPlatform names another). ParseText reads the control's
 * text into the one value field matching the kind and zeroes the others; FormatText turns that
 * value back into text, and SetText writes it and, with UseValues on, parses it again. Option
 * setters store the option and then redisplay; losing focus parses and reformats; changing the
 * kind carries the value across before reformatting. FilterKey judges each typed character against
 * a per-kind set built from the current separators.
 */
#include "core/edit/editmodel.h"

#include "core/numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vezaza {

namespace {

void AddChars(TCharSet &set, const char *chars) {
  for (; *chars; ++chars)
    set.set(static_cast<unsigned char>(*chars));
}

void AddRange(TCharSet &set, unsigned first, unsigned last) {
  for (unsigned c = first; c <= last; ++c)
    set.set(c);
}

bool IsIntegerKind(TEditType k) {
  return k == etPositive || k == etInteger || k == etDashedInt;
}
bool IsRealKind(TEditType k) {
  return k == etPosReal || k == etReal;
}
bool IsDateKind(TEditType k) {
  return k == etDate || k == etTime;
}

// Rounds to the nearest integer, halves to even, saturating at the 64-bit range.
std::int64_t RoundToInt64(long double x) {
  // NaN has no integer to round to, so it maps to 0.
  if (std::isnan(x))
    return 0;
  // nearbyint uses the current rounding mode, which by default sends halves to even: 2.5 gives 2,
  // and 3.5 gives 4.
  const long double r = std::nearbyint(x);
  // Both limits are exact in the 64-bit long double mantissa; comparing before the cast keeps
  // out-of-range values from being converted, so 1e19 gives the int64 maximum.
  if (r >= 9223372036854775807.0L)
    return std::numeric_limits<std::int64_t>::max();
  if (r <= -9223372036854775808.0L)
    return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

} // namespace

// The separators are read at each call, so a set built earlier keeps the separators in force then.
// The currency set also takes the thousands separator.
TCharSet AllowedCharsFor(TEditType kind) {
  const TFormatSettings &fs = FormatSettings();
  const auto decimal = static_cast<unsigned char>(fs.DecimalSeparator);
  TCharSet set;
  switch (kind) {
  case etPositive:
    AddChars(set, "0123456789");
    break;
  case etInteger:
    AddChars(set, "+-0123456789");
    break;
  case etPosReal:
    AddChars(set, "0123456789");
    set.set(decimal);
    break;
  case etReal:
    AddChars(set, "+-0123456789");
    set.set(decimal);
    break;
  case etDate:
    AddChars(set, " -/0123456789@");
    set.set(static_cast<unsigned char>(fs.DateSeparator));
    break;
  case etTime:
    AddChars(set, " .0123456789:@");
    set.set(static_cast<unsigned char>(fs.TimeSeparator));
    break;
  case etCurrency:
    AddChars(set, " $()+-0123456789");
    set.set(static_cast<unsigned char>(fs.ThousandSeparator));
    set.set(decimal);
    break;
  case etHex:
    AddChars(set, "0123456789ABCDEFabcdef");
    break;
  case etAVETMISS:
    AddChars(set, "0123456789@");
    break;
  case etString:
    AddRange(set, 32, 255);
    break;
  // The set is left empty: FilterKey passes every key when the set is empty, and SetEditType does
  // not install this set for etChoice.
  case etChoice:
    break;
  case etDashedInt:
    AddChars(set, "-0123456789");
    break;
  }
  return set;
}

// The field starts as etString and parses the headless control's empty text, so every value begins
// at 0.
TKVTEdit3Model::TKVTEdit3Model() : allowedChars_(AllowedCharsFor(etString)) {
  ParseText();
}

TKVTEdit3Model::~TKVTEdit3Model() {
  // The headless control is a member and needs no notice; an outside control is told it is no
  // longer driven.
  if (platform_ != &headless_)
    platform_->ModelDetached();
}

void TKVTEdit3Model::SetPlatform(IEditPlatform *platform) {
  // nullptr falls back to the member control, so platform_ is never null.
  IEditPlatform *next = platform ? platform : &headless_;
  if (next == platform_)
    return;
  // The text is read before the switch, because afterwards ControlText would ask the new control.
  // The new control then receives the alignment, read-only state and background as well.
  const std::string text = platform_->ControlText();
  IEditPlatform *previous = platform_;
  platform_ = next;
  if (previous != &headless_)
    previous->ModelDetached();
  platform_->SetControlText(text);
  platform_->SetTextAlignment(alignment_);
  platform_->SetReadOnlyState(readOnly_);
  platform_->SetBackground(colour_);
}

// ---- Field state and colours ----

void TKVTEdit3Model::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  platform_->SetTextAlignment(alignment);
}

void TKVTEdit3Model::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  UpdateColour();
  platform_->SetReadOnlyState(readOnly);
}

void TKVTEdit3Model::SetUseReadOnlyColours(bool use) {
  // Turning the option on remembers the current background so that UpdateColour can restore it
  // when the option goes off; turning it on again does not overwrite the saved colour.
  if (use && !useReadOnlyColours_)
    savedColour_ = colour_;
  useReadOnlyColours_ = use;
  UpdateColour();
}

void TKVTEdit3Model::SetReadOnlyOnColour(TColor colour) {
  readOnlyOnColour_ = colour;
  UpdateColour();
}

void TKVTEdit3Model::SetReadOnlyOffColour(TColor colour) {
  readOnlyOffColour_ = colour;
  UpdateColour();
}

void TKVTEdit3Model::SetColour(TColor colour) {
  colour_ = colour;
  platform_->SetBackground(colour);
}

void TKVTEdit3Model::UpdateColour() {
  // SetColour leaves savedColour_ alone, so the saved colour survives any number of switches
  // between read-only and editable.
  if (useReadOnlyColours_)
    SetColour(readOnly_ ? readOnlyOnColour_ : readOnlyOffColour_);
  else
    SetColour(savedColour_);
}

// ---- Kind and keyboard ----

void TKVTEdit3Model::SetEditType(TEditType kind) {
  const TEditType old = editType_;
  if (kind == old)
    return;
  editType_ = kind;
  // etChoice keeps the previous kind's character set.
  if (kind != etChoice)
    allowedChars_ = AllowedCharsFor(kind);
  // The value is carried across first and then formatted and written. When that text differs from
  // the stored text, SetText parses it back, so the field ends up holding what the new text shows.
  CarryValue(old, kind);
  SetText(FormatText());
}

// The value kept when a field changes its kind: integers, cents, reals and day counts pass
// into each other where the new kind keeps a comparable value; everything else starts at 0.
void TKVTEdit3Model::CarryValue(TEditType from, TEditType to) {
  // Cents are divided by 100 on the way to a real: 1250 cents become 12.5.
  if (IsIntegerKind(from) || from == etCurrency) {
    const long double scale = from == etCurrency ? 100.0L : 1.0L;
    if (IsIntegerKind(to) || to == etCurrency) {
      // Between integer kinds and currency the number stays as it is: integer 12 becomes 12 cents,
      // and 1250 cents become the integer 1250. Every other target clears intValue_.
      if (IsIntegerKind(from) || to != etCurrency)
        return; // the number itself is kept (an integer becomes as many cents)
    } else if (IsRealKind(to)) {
      realValue_ = static_cast<long double>(intValue_) / scale;
    }
    intValue_ = 0;
  } else if (IsRealKind(from)) {
    if (IsRealKind(to))
      return;
    if (IsIntegerKind(to))
      intValue_ = RoundToInt64(realValue_);
    else if (to == etCurrency)
      intValue_ = RoundToInt64(realValue_ * 100);
    else if (IsDateKind(to))
      dateTime_ = static_cast<double>(realValue_);
    realValue_ = 0;
  } else if (IsDateKind(from)) {
    if (IsDateKind(to))
      return;
    if (IsRealKind(to))
      realValue_ = dateTime_;
    dateTime_ = 0;
  }
}

TKeyAction TKVTEdit3Model::FilterKey(char32_t ch) const {
  // Return is tested first, so with the option on it never reaches the control, whatever the set
  // holds.
  if (ch == U'\r' && returnMovesFocus_)
    return TKeyAction::MoveFocus;
  // An empty set lets every key through; codes up to 32 (control keys and space) always pass.
  if (allowedChars_.none() || ch <= 32)
    return TKeyAction::Pass;
  // Codes above 255 lie outside the 256-bit set, so they are refused before test, which would
  // throw for them.
  if (ch > 255 || !allowedChars_.test(ch))
    return TKeyAction::SwallowBeep;
  const char decimal = FormatSettings().DecimalSeparator;
  const bool decimalKind = editType_ == etPosReal || editType_ == etReal || editType_ == etCurrency;
  // A second decimal separator in a real or currency field is refused if one is already anywhere
  // in the control's text.
  if (decimalKind && ch == static_cast<unsigned char>(decimal) &&
      platform_->ControlText().find(decimal) != std::string::npos)
    return TKeyAction::SwallowBeep;
  return TKeyAction::Pass;
}

bool TKVTEdit3Model::KeyPress(char32_t ch) {
  switch (FilterKey(ch)) {
  case TKeyAction::MoveFocus:
    platform_->FocusNextControl();
    return false;
  case TKeyAction::SwallowBeep:
    platform_->Beep();
    return false;
  case TKeyAction::Pass:
    break;
  }
  return true;
}

// ---- Text and values ----

std::string TKVTEdit3Model::Text() {
  // Text refreshes storedText_ from the control, which is why it is not const.
  storedText_ = platform_->ControlText();
  return storedText_;
}

void TKVTEdit3Model::SetText(const std::string &text) {
  // Writing the text already stored does nothing, not even a parse.
  if (text == storedText_)
    return;
  storedText_ = text;
  platform_->SetControlText(text);
  if (useValues_)
    ParseText();
}

std::string TKVTEdit3Model::TrimmedText() {
  const std::string text = Text();
  const std::size_t first = text.find_first_not_of(' ');
  // Only spaces are trimmed; a text made of spaces alone gives an empty string.
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void TKVTEdit3Model::ParseText() {
  // All three values are cleared first, so after a parse only the field matching the kind can be
  // non-zero; with UseValues off, all of them stay 0.
  intValue_ = 0;
  realValue_ = 0;
  dateTime_ = 0;
  storedText_ = platform_->ControlText();
  if (!useValues_)
    return;
  switch (editType_) {
  case etPositive:
  case etInteger:
    intValue_ = TextToInt64(storedText_);
    break;
  case etDashedInt:
    // Dashes are removed before conversion, so "12-345" is read as 12345.
    intValue_ = TextToInt64(StripChar(storedText_, '-'));
    break;
  case etPosReal:
  case etReal:
    realValue_ = TextToReal(storedText_);
    break;
  case etDate:
    dateTime_ = TextToDate(storedText_);
    break;
  case etTime:
    dateTime_ = TextToTime(storedText_);
    break;
  case etCurrency:
    intValue_ = TextToCents(storedText_);
    break;
  default:
    break;
  }
}

std::string TKVTEdit3Model::FormatText() const {
  if (!useValues_)
    return platform_->ControlText();
  return FormatValue();
}

std::string TKVTEdit3Model::FormatValue() const {
  switch (editType_) {
  case etPositive:
  case etInteger: {
    if (blankIfZero_ && intValue_ == 0)
      return {};
    if (zeroPad_) {
      // The pad width is MaxLength clamped to 0..255; a control with no maximum reports 0.
      const int width = std::min(std::max(platform_->MaxLength(), 0), 255);
      return Int64ToZeroText(intValue_, width);
    }
    return commas_ ? Int64ToGroupedText(intValue_) : Int64ToText(intValue_);
  }
  case etPosReal:
  case etReal:
    if (blankIfZero_ && RealIsZero(realValue_))
      return {};
    return RealToFixedText(realValue_, decimals_);
  case etDate:
  case etTime:
    if (blankIfZero_ && RealIsZero(dateTime_))
      return {};
    return editType_ == etDate ? DateToText(dateTime_) : TimeToText(dateTime_);
  case etCurrency: {
    if (blankIfZero_ && intValue_ == 0)
      return {};
    const auto cents = static_cast<std::int32_t>(intValue_);
    if (monetary_)
      return commas_ ? CentsToGroupedMoneyText(cents) : CentsToMoneyText(cents);
    return commas_ ? CentsToGroupedText(cents) : CentsToText(cents);
  }
  case etDashedInt:
    if (blankIfZero_ && intValue_ == 0)
      return {};
    return Int64ToDashedText(intValue_);
  default:
    // etHex, etAVETMISS, etString and etChoice show their stored text unchanged.
    return storedText_;
  }
}

void TKVTEdit3Model::Redisplay() {
  SetText(FormatText());
}

long double TKVTEdit3Model::AsFloat() const {
  if (editType_ == etPositive || editType_ == etInteger)
    return static_cast<long double>(intValue_);
  if (IsRealKind(editType_))
    return realValue_;
  if (IsDateKind(editType_))
    return dateTime_;
  if (editType_ == etCurrency)
    return static_cast<long double>(intValue_) / 100;
  // The value kinds answer from their stored value, currency in whole units; any other kind,
  // etDashedInt included, is parsed from the control's text.
  return TextToReal(platform_->ControlText());
}

void TKVTEdit3Model::SetAsFloat(long double value) {
  // As in the other SetAs methods, a call for another kind, or with UseValues off, zeroes the
  // value and leaves the text alone; an unchanged value skips the redisplay.
  if (!IsRealKind(editType_) || !useValues_) {
    realValue_ = 0;
    return;
  }
  if (value != realValue_) {
    realValue_ = value;
    SetText(FormatText());
  }
}

void TKVTEdit3Model::SetAsInteger(std::int32_t value) {
  if (!IsIntegerKind(editType_) || !useValues_) {
    intValue_ = 0;
    return;
  }
  if (value != intValue_) {
    intValue_ = value;
    SetText(FormatText());
  }
}

void TKVTEdit3Model::SetAsCurrency(std::int32_t cents) {
  if (editType_ != etCurrency || !useValues_) {
    intValue_ = 0;
    return;
  }
  if (cents != intValue_) {
    intValue_ = cents;
    SetText(FormatText());
  }
}

void TKVTEdit3Model::SetAsDateTime(double value) {
  if (!IsDateKind(editType_) || !useValues_) {
    dateTime_ = 0;
    return;
  }
  if (value != dateTime_) {
    dateTime_ = value;
    SetText(FormatText());
  }
}

// ---- Options: each is stored, then the text redisplayed where the option matters ----

void TKVTEdit3Model::SetBlankIfZero(bool on) {
  blankIfZero_ = on;
  Redisplay();
}

void TKVTEdit3Model::SetCommas(bool on) {
  commas_ = on;
  if (editType_ == etPositive || editType_ == etInteger || editType_ == etCurrency)
    Redisplay();
}

void TKVTEdit3Model::SetDecimals(int decimals) {
  decimals_ = static_cast<std::uint8_t>(decimals);
  if (IsRealKind(editType_))
    Redisplay();
}

void TKVTEdit3Model::SetMonetary(bool on) {
  monetary_ = on;
  if (editType_ == etCurrency)
    Redisplay();
}

void TKVTEdit3Model::SetUseValues(bool on) {
  useValues_ = on;
  // The text is reparsed at once, so turning values on reads what the control already shows, and
  // turning them off clears the values.
  ParseText();
}

void TKVTEdit3Model::SetZeroPad(bool on) {
  zeroPad_ = on;
  if (editType_ == etPositive || editType_ == etInteger)
    Redisplay();
}

// ---- Focus ----

void TKVTEdit3Model::FocusGained() {
  // The whole text is selected before OnEnter runs.
  platform_->SelectAll();
  if (OnEnter)
    OnEnter();
}

void TKVTEdit3Model::FocusLost() {
  // Parsing and then formatting puts the typed text into the kind's display form before OnExit
  // runs; with UseValues off, FormatText returns the control's own text, so nothing changes.
  ParseText();
  SetText(FormatText());
  if (OnExit)
    OnExit();
}

} // namespace vezaza
