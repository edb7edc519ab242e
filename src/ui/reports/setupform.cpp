/*
 * Builds the setup dialog, shows one of its two modes, and writes the user's choices back into the
 * report system. The constructor creates every control, hides both mode groups and the range
 * fields, then reveals only the group its mode needs. ShowDestinationMode and ShowPrintRangeMode
 * fill the controls from the report system's printer settings and enable them by its
 * allowed-feature flags. RangeChange swaps the From/to fields and the selection field as the range
 * buttons toggle. accept stores the destination or range and then the allowed options, and closes
 * only when that input is usable.
 */
#include "ui/reports/setupform.h"

#include "core/prefs/preferenceset.h"
#include "ui/controls/kvtlabel.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/prefs/applyprefs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace vezaza {

namespace {

// A strictly whole number, or nothing.
std::optional<int> WholeNumber(const QLineEdit *edit) {
  // toInt reports failure through ok for empty or non-numeric text, so " 3 " gives 3 while "" or
  // "3a" gives nothing.
  bool ok = false;
  const int value = edit->text().trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

// Returning the widget lets it be named in the same expression that creates it.
template <class W> W *Named(W *widget, const char *name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

} // namespace

TKVTRPSetupForm::TKVTRPSetupForm(TRepSys &repSys, TSetupMode mode, int pageCount, QWidget *parent)
    : QDialog(parent), RepSys(repSys), Mode(mode), PageCount(pageCount) {
  setObjectName(QStringLiteral("KVTRPSetupForm"));
  setWindowTitle(repSys.TitleSetup);
  // Drops the title-bar help button, because help comes from the Help button and the help key
  // instead.
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  CreateControls();
  // On creation the two mode groups and the range fields are hidden, the selection field
  // disabled; showing the window in its mode reveals what that mode needs.
  DestinationGroup->hide();
  RangeGroup->hide();
  for (QWidget *w : {static_cast<QWidget *>(FromLabel), static_cast<QWidget *>(FromEdit),
                     static_cast<QWidget *>(ToLabel), static_cast<QWidget *>(ToEdit),
                     static_cast<QWidget *>(SelectionEdit)})
    w->hide();
  SelectionEdit->setEnabled(false);
  if (Mode == smDestination)
    ShowDestinationMode();
  else
    ShowPrintRangeMode();
  // The standard help-contents key opens the same topic as the Help button.
  auto *help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &TKVTRPSetupForm::HelpBtnClick);
  // Runs last, so that every child exists and the mode has already set its visibility and enabled
  // states.
  ApplyPreferencesToChildren(this, PreferenceSet());
}

void TKVTRPSetupForm::CreateControls() {
  auto *buttons = new QHBoxLayout;
  SetupBtn = Named(new QPushButton(QStringLiteral("&Setup")), "SetupBtn");
  auto *helpBtn = Named(new QPushButton(QStringLiteral("&Help")), "HelpBtn");
  auto *okBtn = Named(new QPushButton(QStringLiteral("   OK   ")), "OKBtn");
  auto *cancelBtn = Named(new QPushButton(QStringLiteral("Cancel")), "CancelBtn");
  // Being the default button, OK also runs on Enter from a field, which passes through accept and
  // its checks.
  okBtn->setDefault(true);
  buttons->addWidget(SetupBtn);
  buttons->addWidget(helpBtn);
  buttons->addStretch();
  buttons->addWidget(okBtn);
  buttons->addWidget(cancelBtn);
  connect(SetupBtn, &QPushButton::clicked, this, &TKVTRPSetupForm::SetupBtnClick);
  connect(helpBtn, &QPushButton::clicked, this, &TKVTRPSetupForm::HelpBtnClick);
  connect(okBtn, &QPushButton::clicked, this, &TKVTRPSetupForm::accept);
  connect(cancelBtn, &QPushButton::clicked, this, &TKVTRPSetupForm::reject);

  auto *middle = new QHBoxLayout;
  middle->addWidget(CreateDestinationGroup());
  middle->addWidget(CreateRangeGroup());
  middle->addWidget(CreateOptionsGroup());
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(CreatePrinterGroup());
  layout->addLayout(middle);
  layout->addLayout(buttons);
  // A fixed dialog: its size follows its contents in the system's font.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Runs after the layouts have placed the groups in this window; findChildren only finds children
  // that are already parented.
  for (QGroupBox *group : findChildren<QGroupBox *>())
    MarkAsHeading(group);
}

QGroupBox *TKVTRPSetupForm::CreatePrinterGroup() {
  auto *group = Named(new QGroupBox(QStringLiteral("Selected Printer")), "PrinterGroup");
  PrinterLabel = Named(new QLabel, "PrinterLabel");
  PrinterLabel->setMinimumWidth(260);
  (new QVBoxLayout(group))->addWidget(PrinterLabel);
  // Fills the label from the report system's printer as soon as the label exists.
  RefreshPrinterLabel();
  return group;
}

QGroupBox *TKVTRPSetupForm::CreateDestinationGroup() {
  DestinationGroup = Named(new QGroupBox(QStringLiteral("Report Destination")), "DestinationGroup");
  PrinterRB = Named(new QRadioButton(QStringLiteral("&Printer")), "PrinterRB");
  PreviewRB = Named(new QRadioButton(QStringLiteral("Pre&view")), "PreviewRB");
  auto *layout = new QVBoxLayout(DestinationGroup);
  layout->addWidget(PrinterRB);
  layout->addWidget(PreviewRB);
  layout->addStretch();
  return DestinationGroup;
}

QGroupBox *TKVTRPSetupForm::CreateRangeGroup() {
  RangeGroup = Named(new QGroupBox(QStringLiteral("Print Range")), "RangeGroup");
  AllRB = Named(new QRadioButton(QStringLiteral("All")), "AllRB");
  SelectionRB = Named(new QRadioButton(QStringLiteral("Selection")), "SelectionRB");
  PagesRB = Named(new QRadioButton(QStringLiteral("Pages")), "PagesRB");
  SelectionEdit = Named(new QLineEdit, "SelectionEdit");
  FromLabel = new QLabel(QStringLiteral("From"));
  FromEdit = Named(new QLineEdit, "FromEdit");
  ToLabel = new QLabel(QStringLiteral("to"));
  ToEdit = Named(new QLineEdit, "ToEdit");
  for (QLineEdit *e : {FromEdit, ToEdit})
    e->setMaximumWidth(48);
  auto *grid = new QGridLayout(RangeGroup);
  grid->addWidget(AllRB, 0, 0);
  grid->addWidget(SelectionRB, 1, 0);
  grid->addWidget(SelectionEdit, 1, 1, 1, 4);
  grid->addWidget(PagesRB, 2, 0);
  grid->addWidget(FromLabel, 2, 1);
  grid->addWidget(FromEdit, 2, 2);
  grid->addWidget(ToLabel, 2, 3);
  grid->addWidget(ToEdit, 2, 4);
  for (QRadioButton *rb : {AllRB, SelectionRB, PagesRB})
    connect(rb, &QRadioButton::toggled, this, &TKVTRPSetupForm::RangeChange);
  return RangeGroup;
}

QGroupBox *TKVTRPSetupForm::CreateOptionsGroup() {
  auto *group = Named(new QGroupBox(QStringLiteral("Options")), "OptionsGroup");
  CopiesLabel = new QLabel(QStringLiteral("&Copies"));
  CopiesEdit = Named(new QLineEdit, "CopiesEdit");
  CopiesEdit->setMaximumWidth(48);
  // No more copies than one print may ask for: the field takes no further digit.
  CopiesEdit->setMaxLength(QString::number(TPrinterSettings::MaxCopies).size());
  CopiesLabel->setBuddy(CopiesEdit);
  CollateCB = Named(new QCheckBox(QStringLiteral("C&ollate")), "CollateCB");
  DuplexCB = Named(new QCheckBox(QStringLiteral("&Duplex")), "DuplexCB");
  auto *grid = new QGridLayout(group);
  grid->addWidget(CopiesLabel, 0, 0);
  grid->addWidget(CopiesEdit, 0, 1);
  grid->addWidget(CollateCB, 1, 0, 1, 2);
  grid->addWidget(DuplexCB, 2, 0, 1, 2);
  return group;
}

void TKVTRPSetupForm::RefreshPrinterLabel() {
  const std::vector<TPrinterEntry> printers = InstalledPrinters();
  // With no printers installed, the label says so and the report system's printer name is never
  // read.
  if (printers.empty()) {
    PrinterLabel->setText(QStringLiteral("No printers installed!"));
    return;
  }
  const QString current = RepSys.Printer().printerName();
  const auto it = std::find_if(printers.begin(), printers.end(),
                               [&](const TPrinterEntry &p) { return p.Name == current; });
  // If the current printer name is not among the installed ones, the first installed printer is
  // shown, as "name on port".
  const TPrinterEntry &shown = it != printers.end() ? *it : printers.front();
  PrinterLabel->setText(QStringLiteral("%1 on %2").arg(shown.Name, shown.Port));
}

void TKVTRPSetupForm::ShowDestinationMode() {
  DestinationGroup->show();
  const bool printers = !InstalledPrinters().empty();
  PrinterRB->setEnabled(printers && RepSys.Allows(ssAllowDestPrinter));
  PreviewRB->setEnabled(RepSys.Allows(ssAllowDestPreview));
  // Printer is pre-checked only when printers exist, the default destination is the printer, and
  // the button is enabled. Otherwise Preview is checked if it is allowed. If neither is enabled,
  // nothing is checked, and accept keeps the window open.
  if (printers && RepSys.DefaultDest == rdPrinter && PrinterRB->isEnabled())
    PrinterRB->setChecked(true);
  else if (PreviewRB->isEnabled())
    PreviewRB->setChecked(true);
  // Without printers, every option and the Setup button stay disabled, though they still show the
  // saved values.
  EnableOptions(printers);
}

void TKVTRPSetupForm::ShowPrintRangeMode() {
  RangeGroup->show();
  // The defaults cover every held page. With 12 pages, From is 1, to is 12 and the selection reads
  // "1-12".
  FromEdit->setText(QStringLiteral("1"));
  ToEdit->setText(QString::number(PageCount));
  SelectionEdit->setText(QStringLiteral("1-%1").arg(PageCount));
  AllRB->setChecked(true);
  RangeChange();
  EnableOptions(!InstalledPrinters().empty());
}

void TKVTRPSetupForm::EnableOptions(bool printers) {
  // Each control shows the saved setting even when disabled. It is enabled only if printers exist
  // and the report system allows that feature.
  CopiesEdit->setText(QString::number(RepSys.SystemPrinter.Copies));
  CopiesEdit->setEnabled(printers && RepSys.Allows(ssAllowCopies));
  CopiesLabel->setEnabled(CopiesEdit->isEnabled());
  CollateCB->setChecked(RepSys.SystemPrinter.Collate);
  CollateCB->setEnabled(printers && RepSys.Allows(ssAllowCollate));
  DuplexCB->setChecked(RepSys.SystemPrinter.Duplex);
  DuplexCB->setEnabled(printers && RepSys.Allows(ssAllowDuplex));
  SetupBtn->setEnabled(printers && RepSys.Allows(ssAllowPrinterSetup));
}

// Runs on every toggle, so it runs for the button turning off as well as for the one turning on.
// With All checked, neither branch runs: the fields stay visible as before and are only disabled.
void TKVTRPSetupForm::RangeChange() {
  const bool pages = PagesRB->isChecked(), selection = SelectionRB->isChecked();
  if (pages) {
    for (QWidget *w : {static_cast<QWidget *>(FromLabel), static_cast<QWidget *>(FromEdit),
                       static_cast<QWidget *>(ToLabel), static_cast<QWidget *>(ToEdit)})
      w->show();
    SelectionEdit->hide();
  } else if (selection) {
    SelectionEdit->show();
    for (QWidget *w : {static_cast<QWidget *>(FromLabel), static_cast<QWidget *>(FromEdit),
                       static_cast<QWidget *>(ToLabel), static_cast<QWidget *>(ToEdit)})
      w->hide();
  }
  FromEdit->setEnabled(pages);
  ToEdit->setEnabled(pages);
  SelectionEdit->setEnabled(selection);
}

void TKVTRPSetupForm::SetupBtnClick() {
  // The dialog edits the report system's printer object directly. The label is refreshed
  // afterwards, whether the dialog was accepted or cancelled.
  QPrintDialog dialog(&RepSys.Printer(), this);
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  dialog.setWindowTitle(QStringLiteral("Printer Setup"));
  dialog.exec();
  RefreshPrinterLabel();
}

void TKVTRPSetupForm::HelpBtnClick() {
  ShowHelpContext(hcReportSetup);
}

// Pages to print: All clears the range to every page; Selection takes the page list; Pages
// takes From and to, which must both be whole numbers (otherwise the window stays open on
// the field so that nothing wrong is printed).
bool TKVTRPSetupForm::ApplyRange() {
  // Both fields are read in every range mode, but only the Pages choice depends on them.
  const std::optional<int> from = WholeNumber(FromEdit), to = WholeNumber(ToEdit);
  if (PagesRB->isChecked() && (!from || !to)) {
    (from ? ToEdit : FromEdit)->setFocus();
    (from ? ToEdit : FromEdit)->selectAll();
    return false;
  }
  TPrinterSettings &p = RepSys.SystemPrinter;
  // Resetting first means an earlier selection or page range cannot carry over into the new
  // choice.
  p.PrintAllPages();
  if (SelectionRB->isChecked())
    p.Selection = SelectionEdit->text();
  if (PagesRB->isChecked()) {
    p.FirstPage = *from;
    p.LastPage = *to;
  }
  return true;
}

void TKVTRPSetupForm::ApplyOptions() {
  TPrinterSettings &p = RepSys.SystemPrinter;
  // A copies entry that is not a positive whole number, such as "0" or "x", leaves the saved count
  // unchanged. Larger entries are cut to MaxCopies.
  if (RepSys.Allows(ssAllowCopies)) {
    if (const std::optional<int> copies = WholeNumber(CopiesEdit); copies && *copies > 0)
      p.Copies = std::min(*copies, TPrinterSettings::MaxCopies);
  }
  // Only features the report system allows are written back; the others keep their saved settings.
  if (RepSys.Allows(ssAllowCollate))
    p.Collate = CollateCB->isChecked();
  if (RepSys.Allows(ssAllowDuplex))
    p.Duplex = DuplexCB->isChecked();
}

void TKVTRPSetupForm::accept() {
  // In destination mode, the checked button becomes the report destination.
  if (Mode == smDestination) {
    if (PrinterRB->isChecked())
      RepSys.ReportDest = rdPrinter;
    else if (PreviewRB->isChecked())
      RepSys.ReportDest = rdPreview;
    else
      return; // no destination can be chosen
  } else if (!ApplyRange()) {
    return;
  }
  // Options are stored only after the destination or range has been accepted, so an OK that is
  // refused changes no setting.
  ApplyOptions();
  QDialog::accept();
}

} // namespace vezaza
