// The calculator window's controls: every button, both displays and the decimals box at
// its place and size, with caption, hint and colour, made from one table.
#include "core/numtext/colour.h"
#include "core/numtext/numtext.h"
#include "ui/calculator/calcform.h"
#include "ui/calculator/calcwidgets.h"
#include "ui/controls/qtcolour.h"

#include <QLabel>
#include <QSpinBox>

namespace vezaza {

namespace {

using TEngineKey = void (TCalcEngine::*)();

// One button per row. x, y, w and h are pixels within the 155 by 242 panel. A row with a key calls
// that engine operation on click; otherwise a digit of 0 or more calls Digit. Rows with neither
// are connected by name in ConnectWindowButtons.
struct TButtonRow {
  const char *name;
  int x, y, w, h;
  const char *caption; // UTF-8; empty for picture buttons
  const char *hint;
  TCalcFace face;
  TCalcGlyph glyph;
  TEngineKey key; // the engine operation, or null when the window handles the button
  int digit = -1; // the digit of a digit button
};

// clang-format off
const TButtonRow ButtonTable[] = {
  {"HistoryBtn", 133, 7, 16, 22, "", "Last 10 Results", cf3DLight, cgDropDown, nullptr},
  {"CopyBtn", 7, 31, 23, 22, "", "Copy Value to ClipBoard", cfButtonFace, cgCopy, nullptr},
  {"PasteBtn", 30, 31, 23, 22, "", "Paste Value from Clipboard", cfButtonFace, cgPaste, nullptr},
  {"CancelBtn", 102, 30, 23, 22, "", "Exit and Do Not Transfer Result", cfButtonFace, cgCancel, nullptr},
  {"ExitBtn", 126, 30, 23, 22, "", "Exit and Transfer Result", cfButtonFace, cgExit, nullptr},
  {"SinBtn", 8, 57, 23, 22, "sin", "Sine of Value", cfButtonFace, cgNone, &TCalcEngine::Sin},
  {"CosBtn", 32, 57, 23, 22, "cos", "Cosine of Value", cfButtonFace, cgNone, &TCalcEngine::Cos},
  {"TanBtn", 55, 57, 23, 22, "tan", "Tangent of Value", cfButtonFace, cgNone, &TCalcEngine::Tan},
  {"PercentBtn", 78, 57, 23, 22, "%", "x Percent of y", cfButtonFace, cgNone, &TCalcEngine::Percent},
  {"RadBtn", 103, 52, 23, 22, "rad", "Radians or Degrees", cf3DLight, cgNone, &TCalcEngine::Rad},
  {"InvBtn", 126, 52, 23, 22, "inv", "Inverse Operation", cf3DLight, cgNone, &TCalcEngine::Inv},
  {"PowerBtn", 8, 79, 23, 22, "", "Raised to the Power of", cfButtonFace, cgPower, &TCalcEngine::Power},
  {"SquareBtn", 32, 79, 23, 22, "", "Squares the Value", cfButtonFace, cgSquare, &TCalcEngine::Square},
  {"SqRootBtn", 55, 79, 23, 22, "", "Square Roots the Value", cfButtonFace, cgRoot, &TCalcEngine::SqRoot},
  {"InverseBtn", 78, 79, 23, 22, "", "Inverses the Value", cfButtonFace, cgInverse, &TCalcEngine::Inverse},
  {"LogBtn", 101, 79, 23, 22, "log", "Logarithm to Base 10", cfButtonFace, cgNone, &TCalcEngine::Log},
  {"LNBtn", 124, 79, 23, 22, "ln", "Natural Logarithm", cfButtonFace, cgNone, &TCalcEngine::LN},
  {"SevenBtn", 6, 104, 23, 22, "7", "", cfButtonFace, cgNone, nullptr, 7},
  {"EightBtn", 30, 104, 23, 22, "8", "", cfButtonFace, cgNone, nullptr, 8},
  {"NineBtn", 54, 104, 23, 22, "9", "", cfButtonFace, cgNone, nullptr, 9},
  {"FourBtn", 6, 126, 23, 22, "4", "", cfButtonFace, cgNone, nullptr, 4},
  {"FiveBtn", 30, 126, 23, 22, "5", "", cfButtonFace, cgNone, nullptr, 5},
  {"SixBtn", 54, 126, 23, 22, "6", "", cfButtonFace, cgNone, nullptr, 6},
  {"OneBtn", 6, 148, 23, 22, "1", "", cfButtonFace, cgNone, nullptr, 1},
  {"TwoBtn", 30, 148, 23, 22, "2", "", cfButtonFace, cgNone, nullptr, 2},
  {"ThreeBtn", 54, 148, 23, 22, "3", "", cfButtonFace, cgNone, nullptr, 3},
  {"ZeroBtn", 6, 170, 23, 22, "0", "", cfButtonFace, cgNone, nullptr, 0},
  {"PointBtn", 30, 170, 23, 22, ".", "", cfButtonFace, cgNone, &TCalcEngine::Point},
  {"ChangeSignBtn", 54, 170, 23, 22, "\u00B1", "Change Sign", cfButtonFace, cgNone, &TCalcEngine::ChangeSign},
  {"LeftBracketBtn", 6, 193, 23, 22, "(", "", cfButtonFace, cgNone, &TCalcEngine::LeftBracket},
  {"RightBracketBtn", 30, 193, 23, 22, ")", "", cfButtonFace, cgNone, nullptr},
  {"BackSpaceBtn", 54, 193, 23, 22, "\u2190", "BackSpace", cfInfo, cgNone, &TCalcEngine::BackSpace},
  {"MultiplyBtn", 80, 104, 23, 22, "\u00D7", "Multiply", cfButtonFace, cgNone, &TCalcEngine::Multiply},
  {"DivideBtn", 80, 126, 23, 22, "\u00F7", "Divide", cfButtonFace, cgNone, &TCalcEngine::Divide},
  {"AddBtn", 80, 148, 23, 22, "+", "Add", cfButtonFace, cgNone, &TCalcEngine::Add},
  {"SubtractBtn", 80, 170, 23, 22, "-", "Subtract", cfButtonFace, cgNone, &TCalcEngine::Subtract},
  {"EqualsBtn", 80, 193, 69, 22, "=", "", cfInfo, cgNone, nullptr},
  {"AllClearBtn", 103, 104, 23, 22, "AC", "All Clear", cfInfo, cgNone, &TCalcEngine::AllClear},
  {"ClearBtn", 103, 126, 23, 22, "C", "Clear", cfInfo, cgNone, &TCalcEngine::Clear},
  {"PiButton", 103, 148, 23, 22, "\u03C0", "Pi (Constant)", cfButtonFace, cgNone, &TCalcEngine::Pi},
  {"EBtn", 103, 170, 23, 22, "e", "Natural Constant", cfButtonFace, cgNone, &TCalcEngine::E},
  {"MemoryClearBtn", 126, 104, 23, 22, "MC", "Clear Memory", cf3DLight, cgNone, &TCalcEngine::MemoryClear},
  {"MemoryAddBtn", 126, 126, 23, 22, "M+", "Add To Memory", cf3DLight, cgNone, &TCalcEngine::MemoryAdd},
  {"MemorySubtractBtn", 126, 148, 23, 22, "M-", "Subtract From Memory", cf3DLight, cgNone, &TCalcEngine::MemorySubtract},
  {"MemoryRecall", 126, 170, 23, 22, "MR", "Memory Recall", cf3DLight, cgNone, &TCalcEngine::MemoryRecall},
  {"OptionsBtn", 128, 217, 21, 20, "", "Options", cf3DLight, cgOptions, nullptr},
};
// clang-format on

// 8-point type at the screen resolution the window was laid out for (96 pixels per inch);
// operator signs a size larger so that they read as well as the digits.
QFont CalcFont(bool bold, int pixelSize = 11) {
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  // A pixel size is used, not a point size, so the layout does not depend on the screen's
  // resolution. 8 points at 96 pixels per inch is 8 × 96/72 = 10.67, rounded to 11.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont CaptionFont(const QString &caption) {
  if (caption.size() != 1)
    return CalcFont(false); // names such as "sin" and "MR" fill the key in plain type
  // A single letter or digit such as "7" or "e" gets bold 11; a single sign such as "×", "+" or
  // "(" gets bold 14. Picture buttons have empty text, so they take the plain branch above.
  return CalcFont(true, caption[0].isLetterOrNumber() ? 11 : 14);
}

QLabel *MakeDisplay(QWidget *parent, const char *name, const QRect &geometry, const char *hint,
                    const QColor &textColour) {
  auto *label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setToolTip(QString::fromLatin1(hint));
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setIndent(3);
  label->setFont(CalcFont(true));
  // Auto-fill is needed so that the palette's Window colour is actually painted behind the text.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, CalcFaceColour(cf3DLight));
  palette.setColor(QPalette::WindowText, textColour);
  label->setPalette(palette);
  return label;
}

} // namespace

void TDOREzuvForm::CreateControls() {
  // The panel covers the whole fixed-size window, so every control's geometry is in window pixels.
  auto *panel = new TCalcPanel(this);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setAccessibleName(QStringLiteral("Calculator keys"));
  panel->setGeometry(0, 0, 155, 242);
  valueDisplay_ =
      MakeDisplay(panel, "ValueDisplay", {6, 5, 126, 24}, "Value", ToQColor(clWindowText));
  memoryDisplay_ = MakeDisplay(panel, "MemoryDisplay", {5, 216, 121, 19}, "Contents of Memory",
                               ToQColor(clHighlight));
  decimals_ = new QSpinBox(panel);
  decimals_->setObjectName(QStringLiteral("Decimals"));
  decimals_->setGeometry(60, 30, 40, 21);
  decimals_->setRange(0, 18);
  // This value is set before ConnectWindowButtons hooks valueChanged, so it does not reach the
  // engine. ReadSettings later sets the stored value, and that change does reach it.
  decimals_->setValue(4);
  decimals_->setFont(CalcFont(false));
  decimals_->setToolTip(QStringLiteral("Decimal Places"));
  for (const TButtonRow &row : ButtonTable) {
    auto *button = new TCalcButton(row.face, row.glyph, panel);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(row.x, row.y, row.w, row.h);
    button->setText(QString::fromUtf8(row.caption));
    button->setToolTip(QString::fromLatin1(row.hint));
    // The font is picked from the text just set; picture buttons have empty text and so get plain
    // type.
    button->setFont(CaptionFont(button->text()));
    // Every later lookup goes through this map, so names must be unique. A repeated name would
    // replace the earlier button in the map, and Button's at() throws for a name that is absent.
    buttons_[row.name] = button;
    if (row.key) {
      // The member pointer is captured by value. Every engine key refreshes both displays, the
      // rad/deg caption and the thousands item afterwards.
      connect(button, &QAbstractButton::clicked, this, [this, key = row.key] {
        (engine_.*key)();
        Refresh();
      });
    } else if (row.digit >= 0) {
      connect(button, &QAbstractButton::clicked, this, [this, d = row.digit] {
        engine_.Digit(d);
        Refresh();
      });
    }
  }
  // The table's "." is replaced by the current decimal separator, the same character
  // KeyboardButton maps to PointBtn.
  Button("PointBtn")->setText(QString(QChar::fromLatin1(FormatSettings().DecimalSeparator)));
  // Keys are then delivered first to the panel, which the event filter treats as the focused
  // control when deciding where to act.
  panel->setFocus();
}

} // namespace vezaza
