#include "ui/prefs/colourpicker.h"

#include "ui/controls/qtcolour.h"
#include "ui/controls/testseams.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>

namespace vezaza {

namespace {

constexpr int ColourRole = Qt::UserRole;
constexpr int CustomEntryRole = Qt::UserRole + 1;
const QSize SwatchSize(20, 12);

// A registered test seam takes precedence over the dialog. A cancelled dialog returns an invalid
// colour, which becomes nullopt.
std::optional<TColor> RunColourDialog(TColor initial, QWidget *parent) {
  if (const TColourDialog &seam = TestSeams().ColourDialog)
    return seam(initial, parent);
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent, QStringLiteral("Colour"));
  if (!chosen.isValid())
    return std::nullopt;
  return FromQColor(chosen);
}

// The rect is shrunk by one so the outline's right and bottom edges stay inside the 20x12 pixmap.
QIcon Swatch(const QColor &colour) {
  QPixmap pixmap(SwatchSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(colour);
  painter.drawRect(QRect(QPoint(0, 0), SwatchSize).adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

// The icon of "Custom…": a small spectrum.
QIcon SpectrumSwatch() {
  QPixmap pixmap(SwatchSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QLinearGradient spectrum(0, 0, SwatchSize.width(), 0);
  // Seven stops at hues 0, 60 … 300 and back to 0, so the strip starts and ends in red.
  for (int i = 0; i <= 6; ++i)
    spectrum.setColorAt(i / 6.0, QColor::fromHsv((i * 60) % 360, 200, 255));
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(spectrum);
  painter.drawRect(QRect(QPoint(0, 0), SwatchSize).adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

// For example, red 255, green 128, blue 0 gives "Custom #FF8000".
QString CustomName(TColor colour) {
  return QStringLiteral("Custom ") + ToQColor(colour).name().toUpper();
}

} // namespace

// A function-local static, built once on the first call.
const std::vector<TNamedColour> &StandardColours() {
  static const std::vector<TNamedColour> colours = {
      {clBlack, "Black"},
      {RGBColour(128, 0, 0), "Maroon"},
      {RGBColour(0, 128, 0), "Green"},
      {RGBColour(128, 128, 0), "Olive"},
      {clNavy, "Navy"},
      {RGBColour(128, 0, 128), "Purple"},
      {RGBColour(0, 128, 128), "Teal"},
      {RGBColour(128, 128, 128), "Gray"},
      {RGBColour(192, 192, 192), "Silver"},
      {RGBColour(255, 0, 0), "Red"},
      {RGBColour(0, 255, 0), "Lime"},
      {RGBColour(255, 255, 0), "Yellow"},
      {RGBColour(0, 0, 255), "Blue"},
      {RGBColour(255, 0, 255), "Fuchsia"},
      {RGBColour(0, 255, 255), "Aqua"},
      {clWhite, "White"},
      {clMoneyGreen, "Money Green"},
      {clSkyBlue, "Sky Blue"},
      {RGBColour(255, 251, 240), "Cream"},
      {RGBColour(160, 160, 164), "Medium Gray"},
  };
  return colours;
}

// The system colour values are read on the first call and kept for later calls.
const std::vector<TNamedColour> &SystemColours() {
  static const std::vector<TNamedColour> colours = {
      {SystemColour(sciScrollBar), "Scroll Bar"},
      {SystemColour(sciBackground), "Background"},
      {SystemColour(sciActiveCaption), "Active Caption"},
      {SystemColour(sciInactiveCaption), "Inactive Caption"},
      {SystemColour(sciMenu), "Menu"},
      {SystemColour(sciWindow), "Window"},
      {SystemColour(sciWindowFrame), "Window Frame"},
      {SystemColour(sciMenuText), "Menu Text"},
      {SystemColour(sciWindowText), "Window Text"},
      {SystemColour(sciCaptionText), "Caption Text"},
      {SystemColour(sciActiveBorder), "Active Border"},
      {SystemColour(sciInactiveBorder), "Inactive Border"},
      {SystemColour(sciAppWorkSpace), "Application Workspace"},
      {SystemColour(sciHighlight), "Highlight"},
      {SystemColour(sciHighlightText), "Highlight Text"},
      {SystemColour(sciBtnFace), "Button Face"},
      {SystemColour(sciBtnShadow), "Button Shadow"},
      {SystemColour(sciGrayText), "Gray Text"},
      {SystemColour(sciBtnText), "Button Text"},
      {SystemColour(sciInactiveCaptionText), "Inactive Caption Text"},
      {SystemColour(sciBtnHighlight), "Button Highlight"},
      {SystemColour(sci3DDkShadow), "3D Dark Shadow"},
      {SystemColour(sci3DLight), "3D Light"},
      {SystemColour(sciInfoText), "Info Text"},
      {SystemColour(sciInfoBk), "Info Background"},
  };
  return colours;
}

QString TColourPicker::CustomEntryCaption() {
  return QStringLiteral("Custom\u2026");
}

// The list: the standard colours, the system colours, the custom colours added so far, and
// the entry that opens the full colour dialog, with separators between the groups.
TColourPicker::TColourPicker(QWidget *parent) : QComboBox(parent) {
  setIconSize(SwatchSize);
  setMaxVisibleItems(16);
  // Some styles show every entry of a popup at once; a scrolling list keeps it on screen.
  setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  // As wide as a custom colour's name; longer names show in full in the open list.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(14);
  for (const TNamedColour &c : StandardColours())
    AddEntry(c.Colour, QLatin1String(c.Name));
  // Separators carry no ColourRole data, so IndexOf skips them.
  insertSeparator(count());
  for (const TNamedColour &c : SystemColours())
    AddEntry(c.Colour, QLatin1String(c.Name));
  insertSeparator(count());
  addItem(SpectrumSwatch(), CustomEntryCaption());
  // The custom entry has no colour data, only this flag.
  setItemData(count() - 1, true, CustomEntryRole);
  setCurrentIndex(0);
  // Set here because the signal is connected only below, so the setCurrentIndex above does not run
  // SelectionChanged.
  lastColourEntry_ = 0;
  // Keeps the popup at least as wide as its widest item plus 24.
  view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
  connect(this, &QComboBox::currentIndexChanged, this, &TColourPicker::SelectionChanged);
}

void TColourPicker::AddEntry(TColor colour, const QString &name) {
  addItem(Swatch(ToQColor(colour)), name, QVariant::fromValue<uint>(colour));
}

// Reads lastColourEntry_ rather than the current index, so while "Custom…" is briefly current it
// still reports the last real colour.
TColor TColourPicker::SelectedColour() const {
  return static_cast<TColor>(itemData(lastColourEntry_, ColourRole).toUInt());
}

// Returns the first match, so a value in both lists resolves to its standard entry; returns -1 if
// none matches.
int TColourPicker::IndexOf(TColor colour) const {
  for (int i = 0; i < count(); ++i) {
    const QVariant data = itemData(i, ColourRole);
    if (data.isValid() && static_cast<TColor>(data.toUInt()) == colour)
      return i;
  }
  return -1;
}

// Custom colours go after the system colours, just above "Custom…".
int TColourPicker::AddCustomColour(TColor colour) {
  // at is the index of "Custom…", so the new item goes just above it. Blocking signals stops the
  // insertion from running SelectionChanged.
  const int at = count() - 1;
  const QSignalBlocker block(this);
  insertItem(at, Swatch(ToQColor(colour)), CustomName(colour), QVariant::fromValue<uint>(colour));
  // Keeps lastColourEntry_ on the same item if the insertion shifted it down.
  if (lastColourEntry_ >= at)
    ++lastColourEntry_;
  return at;
}

void TColourPicker::SetSelectedColour(TColor colour) {
  int index = IndexOf(colour);
  if (index < 0)
    index = AddCustomColour(colour);
  // currentIndexChanged fires only if the index actually changes. When it does, SelectionChanged
  // records the item and emits ColourChanged.
  setCurrentIndex(index);
}

void TColourPicker::SelectionChanged(int index) {
  // -1 arrives when the box has no current item.
  if (index < 0)
    return;
  if (itemData(index, CustomEntryRole).toBool()) {
    {
      const QSignalBlocker block(this);
      setCurrentIndex(lastColourEntry_);
    }
    ChooseAnyColour();
    return;
  }
  lastColourEntry_ = index;
  emit ColourChanged(SelectedColour());
}

void TColourPicker::ChooseAnyColour() {
  // The dialog opens at the last real colour. A cancel leaves the selection and lastColourEntry_
  // as they were.
  if (const std::optional<TColor> chosen = RunColourDialog(SelectedColour(), this))
    SetSelectedColour(*chosen);
}

// The context menu offers the same dialog as the "Custom…" entry.
void TColourPicker::contextMenuEvent(QContextMenuEvent *event) {
  QMenu menu(this);
  menu.addAction(QStringLiteral("&Advanced Colour Selection\u2026"), this,
                 &TColourPicker::ChooseAnyColour);
  menu.exec(event->globalPos());
}

} // namespace vezaza
