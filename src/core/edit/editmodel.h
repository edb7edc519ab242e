// The numeric edit field without its window: the kinds of value a field holds, the keyboard
// filter, the value kept beside the text, parsing on leaving and formatting on writing, the
// carry-over of the value when the kind changes, and the read-only colours. A platform edit
// control (the Qt widget TKVTEdit3, or the headless text holder below) is driven through the
// small IEditPlatform interface.
#pragma once

#include "core/numtext/colour.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <string>

namespace vezaza {

// The kind of value a field holds.
enum TEditType {
  etPositive,
  etInteger,
  etPosReal,
  etReal,
  etDate,
  etTime,
  etCurrency,
  etHex,
  etAVETMISS,
  etString,
  etChoice,
  etDashedInt
};

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Characters 0..255 the keyboard filter lets through.
using TCharSet = std::bitset<256>;

// The keyboard set of a kind with the separators in force now (etChoice has none of its own:
// an empty set is returned, and the field keeps the set it had).
TCharSet AllowedCharsFor(TEditType kind);

// What the keyboard filter does with a typed character.
enum class TKeyAction { Pass, SwallowBeep, MoveFocus };

// What the model needs of a platform edit control.
class IEditPlatform {
public:
  virtual ~IEditPlatform() = default;
  virtual std::string ControlText() const = 0;
  virtual void SetControlText(const std::string &text) = 0;
  virtual void SelectAll() = 0;
  // The maximum text length set on the control; 0 when none is set.
  virtual int MaxLength() const = 0;
  virtual void SetBackground(TColor colour) = 0;
  virtual void SetReadOnlyState(bool readOnly) = 0;
  virtual void SetTextAlignment(TAlignment alignment) = 0;
  virtual void FocusNextControl() = 0;
  virtual void Beep() = 0;
  // Told when the model stops driving this platform (switched away or destroyed).
  virtual void ModelDetached() {}
};

// A plain text holder standing in for a control when no window is attached. It records what
// the model asked of it, so tests can look.
class THeadlessEdit : public IEditPlatform {
public:
  std::string ControlText() const override { return Text; }
  void SetControlText(const std::string &text) override { Text = text; }
  void SelectAll() override { ++SelectAllCount; }
  int MaxLength() const override { return MaxTextLength; }
  void SetBackground(TColor colour) override { Background = colour; }
  void SetReadOnlyState(bool readOnly) override { ReadOnly = readOnly; }
  void SetTextAlignment(TAlignment alignment) override { Alignment = alignment; }
  void FocusNextControl() override { ++FocusNextCount; }
  void Beep() override { ++BeepCount; }

  std::string Text;
  int MaxTextLength = 0;
  TColor Background = clWindow;
  bool ReadOnly = false;
  TAlignment Alignment = taLeftJustify;
  int SelectAllCount = 0;
  int FocusNextCount = 0;
  int BeepCount = 0;
};

class TKVTEdit3Model {
public:
  TKVTEdit3Model();
  ~TKVTEdit3Model();
  TKVTEdit3Model(const TKVTEdit3Model &) = delete;
  TKVTEdit3Model &operator=(const TKVTEdit3Model &) = delete;

  // Drive another control (nullptr: the model's own headless one). The control takes over
  // the current text, alignment, read-only state and background.
  void SetPlatform(IEditPlatform *platform);
  IEditPlatform &Platform() const { return *platform_; }
  const THeadlessEdit &Headless() const { return headless_; }
  THeadlessEdit &Headless() { return headless_; }

  // ---- Field state and colours ----
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool UseReadOnlyColours() const { return useReadOnlyColours_; }
  void SetUseReadOnlyColours(bool use);
  // The background while read-only: the preference record's read-only colour, which the
  // window applying the preferences hands to its fields. Until then it is the colour the
  // record holds at program start (the Enhanced set's).
  TColor ReadOnlyOnColour() const { return readOnlyOnColour_; }
  void SetReadOnlyOnColour(TColor colour);
  TColor ReadOnlyOffColour() const { return readOnlyOffColour_; }
  void SetReadOnlyOffColour(TColor colour);
  TColor SavedColour() const { return savedColour_; }
  void SetSavedColour(TColor colour) { savedColour_ = colour; }
  // The control's own background colour, as last set.
  TColor Colour() const { return colour_; }
  void SetColour(TColor colour);
  // Background from ReadOnly when UseReadOnlyColours is on, else SavedColour.
  void UpdateColour();

  // ---- Kind and keyboard ----
  TEditType EditType() const { return editType_; }
  void SetEditType(TEditType kind);
  const TCharSet &AllowedChars() const { return allowedChars_; }
  // Return moves the focus to the next control instead of reaching the field (on by
  // default; the program never switches it off).
  bool ReturnMovesFocus() const { return returnMovesFocus_; }
  void SetReturnMovesFocus(bool on) { returnMovesFocus_ = on; }
  // The filter's decision for a typed character (its Unicode code), before insertion.
  TKeyAction FilterKey(char32_t ch) const;
  // Applies the decision (beep, focus move); true when the control may insert the character.
  bool KeyPress(char32_t ch);

  // ---- Text and values ----
  // The control's text, also copied into StoredText.
  std::string Text();
  void SetText(const std::string &text);
  const std::string &StoredText() const { return storedText_; }
  std::string TrimmedText();
  void ParseText();
  std::string FormatText() const;
  void Redisplay();

  long double AsFloat() const;
  void SetAsFloat(long double value);
  std::int32_t AsInteger() const { return static_cast<std::int32_t>(intValue_); }
  void SetAsInteger(std::int32_t value);
  std::int32_t AsCurrency() const { return static_cast<std::int32_t>(intValue_); }
  void SetAsCurrency(std::int32_t cents);
  double AsDateTime() const { return dateTime_; }
  void SetAsDateTime(double value);
  std::int64_t IntValue() const { return intValue_; }
  long double RealValue() const { return realValue_; }

  // ---- Options ----
  bool BlankIfZero() const { return blankIfZero_; }
  void SetBlankIfZero(bool on);
  bool Commas() const { return commas_; }
  void SetCommas(bool on);
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);
  bool Monetary() const { return monetary_; }
  void SetMonetary(bool on);
  bool UseValues() const { return useValues_; }
  void SetUseValues(bool on);
  bool ZeroPad() const { return zeroPad_; }
  void SetZeroPad(bool on);

  // ---- Focus ----
  void FocusGained();
  void FocusLost();
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

private:
  std::string FormatValue() const;
  void CarryValue(TEditType from, TEditType to);

  THeadlessEdit headless_;
  IEditPlatform *platform_ = &headless_;

  TAlignment alignment_ = taLeftJustify;
  bool readOnly_ = false;
  bool useReadOnlyColours_ = true;
  TColor readOnlyOnColour_ = clReadOnlyBlue;
  TColor readOnlyOffColour_ = clWindow;
  TColor savedColour_ = clWindow;
  TColor colour_ = clWindow;
  TEditType editType_ = etString;
  TCharSet allowedChars_;
  bool returnMovesFocus_ = true;

  bool blankIfZero_ = false;
  bool commas_ = false;
  std::uint8_t decimals_ = 4;
  bool monetary_ = false;
  std::int64_t intValue_ = 0;
  long double realValue_ = 0;
  double dateTime_ = 0;
  std::string storedText_;
  bool useValues_ = true;
  bool zeroPad_ = false;
};

} // namespace vezaza
