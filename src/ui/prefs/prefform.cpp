/*
 * Builds the preferences dialog entirely in code and runs it. The constructor creates the
 * controls, shows the record in them through ShowSet, applies the record to the dialog, and only
 * then connects the signals. The heading-colour picker and the two flat switches write straight
 * into the record and re-apply it to the dialog. The list colours reach only the test box, when it
 * takes the focus. The default buttons fill the controls without touching the record, and
 * ShowPreferencesDialog either copies the controls into the record on OK or restores the three
 * previewed fields from a copy.
 */
#include "ui/prefs/prefform.h"

#include "ui/controls/kvtlabel.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/windowplace.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/pictures/glyphs.h"
#include "ui/prefs/applyprefs.h"
#include "ui/prefs/colourpicker.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace vezaza {

namespace {

constexpr int TestBoxWidth = 121;
constexpr int TestBoxItemHeight = 18;
constexpr int TestBoxListHeight = 100;

// Names the widget and sets its help context, then returns the same pointer, so a widget can be
// created, named and given help in one expression.
template <class W> W *Named(W *widget, const char *name, int helpContext) {
  widget->setObjectName(QLatin1String(name));
  SetHelpContext(widget, helpContext);
  return widget;
}

// The labels of the colour pickers: right-aligned, recessed, bold navy, never recoloured.
TKVTLabel *PickerLabel(const char *caption) {
  auto *label = new TKVTLabel(QString::fromUtf8(caption));
  label->SetLabelStyle(lsRecessed);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  label->SetFontColour(ToQColor(clNavy));
  return label;
}

} // namespace

// record_ is a reference, so the record passed in must outlive the dialog.
TPrefForm::TPrefForm(TPreferenceSet &record, QWidget *parent) : QDialog(parent), record_(record) {
  setObjectName(QStringLiteral("PrefForm"));
  setWindowTitle(QStringLiteral("Preferences"));
  SetHelpContext(this, hcPreferences);
  CreateControls();
  LoadFromRecord();
  ApplyPreferencesToChildren(this, record_);

  // The connections are made after LoadFromRecord so that filling the pickers and boxes does not
  // fire the preview handlers and write the record back into itself.
  connect(HeadingCB, &TColourPicker::ColourChanged, this, &TPrefForm::HeadingCBChange);
  connect(FlatCB, &QCheckBox::toggled, this, &TPrefForm::FlatCBClick);
  connect(FlatComboCB, &QCheckBox::toggled, this, &TPrefForm::FlatComboCBClick);
  connect(Def1Btn, &QPushButton::clicked, this, &TPrefForm::Def1BtnClick);
  connect(Def2Btn, &QPushButton::clicked, this, &TPrefForm::Def2BtnClick);
  connect(HelpBtn, &QToolButton::clicked, this, &TPrefForm::HelpBtnClick);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // F1 reaches the same handler as the help button, so help works without the mouse.
  auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
  connect(f1, &QShortcut::activated, this, &TPrefForm::HelpBtnClick);
  // The dialog watches the test box's focus-in events so that it can recolour the box (see
  // eventFilter).
  TestBox->installEventFilter(this);

  // Takes the larger of the layout's minimum size and the designed size in each direction; a hint
  // of 450×300 gives a fixed 479×300.
  setFixedSize(minimumSizeHint().expandedTo(QSize(DesignWidth, DesignHeight)));
}

void TPrefForm::CreateControls() {
  FlatCB = Named(new QCheckBox(QStringLiteral("Flat Toolbat Buttons?")), "FlatCB", hcPrefFlat);
  FlatCB->setToolTip(QStringLiteral("Do you wish Tool Buttons to be flat?"));
  FlatComboCB = Named(new QCheckBox(QStringLiteral("Flat ComboBoxes?")), "FlatComboCB", hcPrefFlat);
  FlatComboCB->setToolTip(QStringLiteral("Do you wish to use Flat comboboxes where available?"));
  HighPrecisionCB = Named(new QCheckBox(QStringLiteral("High precision answers")),
                          "HighPrecisionCB", hcPrefHighPrecision);
  HighPrecisionCB->setToolTip(
      QStringLiteral("Compute answers with high-precision algorithms (13 or more correct digits)"));
  auto *left = new QVBoxLayout;
  left->addWidget(CreateToolTipGroup());
  left->addSpacing(4);
  for (QCheckBox *box : {FlatCB, FlatComboCB, HighPrecisionCB}) {
    MarkAsHeading(box);
    left->addWidget(box);
  }
  left->addStretch();

  auto *columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addSpacing(8);
  columns->addLayout(CreateColourGrid(), 1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 8);
  layout->addLayout(columns, 1);
  layout->addLayout(CreateButtonRow());
}

QGroupBox *TPrefForm::CreateToolTipGroup() {
  ToolTipRG = Named(new QGroupBox(QStringLiteral("Tool Tips ")), "ToolTipRG", hcPrefToolTips);
  ToolTipButtons = new QButtonGroup(ToolTipRG);
  auto *layout = new QVBoxLayout(ToolTipRG);
  const char *const items[] = {"Do not show", "Use Standard", "Use Balloons"};
  // Each radio button's id is its index, 0 to 2, which is also the hint state, so ShowSet and
  // CopyToPreferences can map ids to the record directly.
  for (int i = 0; i < 3; ++i) {
    auto *item = new QRadioButton(QLatin1String(items[i]));
    item->setObjectName(QStringLiteral("ToolTipRG%1").arg(i));
    ToolTipButtons->addButton(item, i);
    layout->addWidget(item);
  }
  MarkAsHeading(ToolTipRG);
  return ToolTipRG;
}

QGridLayout *TPrefForm::CreateColourGrid() {
  auto *grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  // Each entry gives the member to fill, then the picker's object name and its label caption; the
  // table's order is the order of the grid rows.
  const std::pair<TColourPicker **, std::pair<const char *, const char *>> pickers[] = {
      {&ROCB, {"ROCB", "Read Only Colour:"}},
      {&HeadingCB, {"HeadingCB", "Heading Colour:"}},
      {&ListCB, {"ListCB", "PDF List Colour:"}},
      {&SelCB, {"SelCB", "PDF List Selected Colour:"}},
      {&SelBGCB, {"SelBGCB", "PDF List Selected BG Colour:"}},
  };
  int row = 0;
  for (const auto &[picker, names] : pickers) {
    *picker = Named(new TColourPicker, names.first, hcPrefColours);
    TKVTLabel *label = PickerLabel(names.second);
    label->setBuddy(*picker);
    grid->addWidget(label, row, 0);
    grid->addWidget(*picker, row, 1);
    ++row;
  }
  TestBox = Named(new QComboBox, "TestBox", hcPrefColours);
  SetPickList(TestBox, true);
  for (int i = 1; i <= 10; ++i) {
    TestBox->addItem(QStringLiteral("Item %1").arg(i));
    // The size hint gives every item the same 18-pixel row at the box's width.
    TestBox->setItemData(i - 1, QSize(TestBoxWidth, TestBoxItemHeight), Qt::SizeHintRole);
  }
  TestBox->setFixedWidth(TestBoxWidth);
  // Integer division: 100 / 18 shows 5 items before the list scrolls.
  TestBox->setMaxVisibleItems(TestBoxListHeight / TestBoxItemHeight);
  grid->addWidget(PickerLabel("Test Here =>"), row, 0);
  grid->addWidget(TestBox, row, 1, Qt::AlignLeft);
  ++row;
  auto *note = new QLabel(QStringLiteral("Combo Boxes will show Standard and System Colours.\n"
                                         "Right Click to get Advanced Colour Selecting Options"));
  note->setObjectName(QStringLiteral("NoteLabel"));
  note->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  note->setAlignment(Qt::AlignCenter);
  note->setMargin(3);
  grid->addWidget(note, row, 0, 1, 2);
  // A stretching empty row below the note keeps the rows packed at the top of the grid.
  grid->setRowStretch(row + 1, 1);
  return grid;
}

QLayout *TPrefForm::CreateButtonRow() {
  const TKVTDataLite lite;
  Def1Btn = Named(new QPushButton(lite.Def1Glyph(), QStringLiteral("Default &1")), "Def1Btn",
                  hcPrefDefault1);
  Def1Btn->setToolTip(
      QStringLiteral("Use the Enhanced Defaults.\nMay not appear good on some Monitors."));
  Def2Btn = Named(new QPushButton(lite.Def2Glyph(), QStringLiteral("Default &2")), "Def2Btn",
                  hcPrefDefault2);
  Def2Btn->setToolTip(QStringLiteral("Use Conservative defaults."));
  // A help context of 0 counts as none, so HelpBtnClick skips the button while it looks for a
  // context.
  HelpBtn = Named(new QToolButton, "HelpBtn", 0);
  HelpBtn->setIcon(lite.HelpGlyph());
  HelpBtn->setIconSize(QSize(20, 20));
  HelpBtn->setToolTip(QStringLiteral("Context Help (F1)"));
  // The help button never takes the focus, so it asks about the control that has it.
  HelpBtn->setFocusPolicy(Qt::NoFocus);
  OKBtn = Named(new QPushButton(QStringLiteral("&OK")), "OKBtn", hcPreferences);
  OKBtn->setDefault(true);
  CancelBtn = Named(new QPushButton(QStringLiteral("&Cancel")), "CancelBtn", hcPreferences);
  auto *row = new QHBoxLayout;
  row->addWidget(Def1Btn);
  row->addWidget(Def2Btn);
  row->addStretch();
  row->addWidget(HelpBtn);
  row->addWidget(OKBtn);
  row->addWidget(CancelBtn);
  return row;
}

void TPrefForm::ShowSet(const TPreferenceSet &set) {
  ROCB->SetSelectedColour(set.ReadOnlyColour);
  HeadingCB->SetSelectedColour(set.HeadingColour);
  ListCB->SetSelectedColour(set.PickListColour);
  SelCB->SetSelectedColour(set.PickListSelectionColour);
  SelBGCB->SetSelectedColour(set.PickListSelectionBGColour);
  // A hint state outside 0..2 checks no item.
  if (QAbstractButton *item = ToolTipButtons->button(set.HintState))
    item->setChecked(true);
  FlatCB->setChecked(set.FlatToolButtons);
  FlatComboCB->setChecked(set.FlatComboBoxes);
}

// The test box takes its list colours when the record is applied to the whole dialog.
void TPrefForm::LoadFromRecord() {
  ShowSet(record_);
  HighPrecisionCB->setChecked(record_.HighPrecision);
}

// The method is const, yet it writes through the record_ reference, which the dialog does not own.
void TPrefForm::CopyToPreferences() const {
  TPreferenceSet &p = record_;
  p.ReadOnlyColour = ROCB->SelectedColour();
  p.HeadingColour = HeadingCB->SelectedColour();
  p.PickListColour = ListCB->SelectedColour();
  p.PickListSelectionColour = SelCB->SelectedColour();
  p.PickListSelectionBGColour = SelBGCB->SelectedColour();
  // A stored hint state outside 0..2 checks no item; it is kept as it is.
  if (ToolTipButtons->checkedId() >= 0)
    p.HintState = ToolTipButtons->checkedId();
  p.FlatToolButtons = FlatCB->isChecked();
  p.FlatComboBoxes = FlatComboCB->isChecked();
  // The high-precision switch is read here but ShowSet never sets it, so the default buttons leave
  // it unchanged.
  p.HighPrecision = HighPrecisionCB->isChecked();
}

// The record is changed at once and re-applied to every child; a cancelled dialog gets this field
// back from ShowPreferencesDialog.
void TPrefForm::HeadingCBChange(TColor colour) {
  record_.HeadingColour = colour;
  ApplyPreferencesToChildren(this, record_);
}

void TPrefForm::FlatCBClick(bool checked) {
  record_.FlatToolButtons = checked;
  ApplyPreferencesToChildren(this, record_);
}

void TPrefForm::FlatComboCBClick(bool checked) {
  record_.FlatComboBoxes = checked;
  ApplyPreferencesToChildren(this, record_);
}

// The test box tries the list colours as they are chosen, before OK.
void TPrefForm::TestBoxEnter() {
  // Uses the pickers' current selections rather than the record, so unsaved choices can be tried.
  SetPickListColours(TestBox, ListCB->SelectedColour(), SelCB->SelectedColour(),
                     SelBGCB->SelectedColour());
}

void TPrefForm::ShowDefaultSet(const TPreferenceSet &set) {
  ShowSet(set);
  SetPickListColours(TestBox, set.PickListColour, set.PickListSelectionColour,
                     set.PickListSelectionBGColour);
  // Lets the repaint happen now while still ignoring clicks and keys, so the new set shows before
  // the handler returns.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TPrefForm::Def1BtnClick() {
  ShowDefaultSet(EnhancedDefaults());
}

void TPrefForm::Def2BtnClick() {
  ShowDefaultSet(ConservativeDefaults());
}

// Help on the focused control (or the group it sits in), else on the dialog itself.
void TPrefForm::HelpBtnClick() {
  // Walks up from the focused widget while it stays inside the dialog, and the first non-zero
  // context wins. For example, the focus on radio button ToolTipRG1, which has no context, finds
  // hcPrefToolTips on its group box.
  for (QWidget *w = focusWidget(); w && w != this && isAncestorOf(w); w = w->parentWidget()) {
    if (const int context = HelpContextOf(w)) {
      ShowHelpContext(context);
      return;
    }
  }
  ShowHelpContext(HelpContextOf(this));
}

bool TPrefForm::eventFilter(QObject *watched, QEvent *event) {
  // The base filter still gets the event, so the box receives its focus as usual.
  if (watched == TestBox && event->type() == QEvent::FocusIn)
    TestBoxEnter();
  return QDialog::eventFilter(watched, event);
}

void ShowPreferencesDialog(TPreferenceSet &record, QWidget *parent) {
  // A copy taken before the dialog opens, because the preview handlers write into the record while
  // it runs.
  const TPreferenceSet before = record;
  TPrefForm form(record, parent);
  CentreOnScreen(&form);
  if (form.exec() == QDialog::Accepted) {
    // The form still exists after exec returns, so its controls can be copied into the record
    // here.
    form.CopyToPreferences();
    return;
  }
  // Only the three fields the preview handlers write are put back; nothing else in the record
  // changes before OK.
  TPreferenceSet &p = record;
  p.HeadingColour = before.HeadingColour;
  p.FlatToolButtons = before.FlatToolButtons;
  p.FlatComboBoxes = before.FlatComboBoxes;
}

} // namespace vezaza
