// The main window's commands: Exit, Calculate, the default sets, help, and the commands that
// open the program's other windows (lists, reports, preferences, text files, about box, the
// calculator beside each field).
#include "core/analysis/answersummary.h"
#include "core/analysis/highprecision.h"
#include "core/prefs/preferenceset.h"
#include "core/reports/statlistrows.h"
#include "core/system/sysinfo.h"
#include "ui/controls/accessnames.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/kvtmessages.h"
#include "ui/graph/graphwindow.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/main/commandguard.h"
#include "ui/main/pdfmainform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vezaza {

void TPDFMainForm::ExitBtnClick() {
  close();
}

void TPDFMainForm::CalcBtnClick() {
  CommitActiveField();
  GuardedCommand([this] { state_.Calculate(); });
  AnswerChanged();
}

void TPDFMainForm::GraphBtnClick() {
  ShowGraph(this, state_);
}

void TPDFMainForm::CopyAnswerClick() {
  const std::string line = AnswerSummary(state_);
  if (!line.empty())
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
}

void TPDFMainForm::AnswerChanged() {
  FollowGraph(state_);
  const bool shown = !state_.Answer.Text().empty();
  copyAnswerAct_->setEnabled(shown);
  // A screen reader hears every new answer, also one that reads as the last did.
  if (shown)
    Announce(answer_, answer_->text());
  answerNote_->setText(shown ? QString::fromStdString(FalseZeroNote(state_)) : QString());
}

void TPDFMainForm::Def1BtnClick() {
  if (ConfirmMessage("Set Preferences to Enhanced Defaults?")) {
    UseEnhancedDefaults(preferences_);
    ApplyPreferences();
  }
}

void TPDFMainForm::Def2BtnClick() {
  if (ConfirmMessage("Set Preferences to Conservative Defaults?")) {
    UseConservativeDefaults(preferences_);
    ApplyPreferences();
  }
}

// Context help: the focused control's help context, or the contents topic when no control
// of this window has the focus. The help button never takes the focus itself.
void TPDFMainForm::HelpBtnClick() {
  QWidget *active = focusWidget();
  if (active && isAncestorOf(active))
    ShowHelpContext(HelpContextOf(active));
  else
    ShowHelpContents();
}

void TPDFMainForm::Help1ItemClick() {
  ShowHelpTopicsTab(htContents);
}

void TPDFMainForm::Help2ItemClick() {
  ShowHelpTopicsTab(htIndex);
}

void TPDFMainForm::TutItemClick() {
  ShowHelpContext(hcTutorial);
}

void TPDFMainForm::ResourcesItemClick() {
  ShowHelpContext(hcResourcesUsed);
}

void TPDFMainForm::ContactItemClick() {
  ShowHelpContext(hcContact);
}

// The answer report always recalculates first, so it prints the current inputs; when the
// calculation fails the error is shown and no report runs.
void TPDFMainForm::PrintBtnClick() {
  CommitActiveField();
  bool answered = false;
  const bool calculated = GuardedCommand([&] { answered = state_.Calculate(); });
  AnswerChanged();
  if (!calculated || !answered)
    return;
  GuardedCommand([this] { commands_.PrintAnswer(state_, this); });
}

void TPDFMainForm::PrintNormalItemClick() {
  GuardedCommand([this] { commands_.PrintNormalTable(this); });
}

void TPDFMainForm::PrintCriticalTItemClick() {
  GuardedCommand([this] { commands_.PrintCriticalTTable(this); });
}

void TPDFMainForm::OptBtnClick() {
  GuardedCommand(commands_.ShowPreferences);
  ApplyPreferences();
}

void TPDFMainForm::AboutBtnClick() {
  GuardedCommand(commands_.ShowAbout);
}

namespace {

void ShowDocument(const TMainWindowCommands &commands, const char *file, const char *caption) {
  GuardedCommand([&] { commands.ShowTextFile(DocumentPath(file), caption); });
}

} // namespace

void TPDFMainForm::ViewLicItemClick() {
  ShowDocument(commands_, "License.Txt", "License Agreement");
}

void TPDFMainForm::ViewReadmeItemClick() {
  ShowDocument(commands_, "Readme.Txt", "README File");
}

void TPDFMainForm::WhatsNewItemClick() {
  ShowDocument(commands_, "PDFNew.Txt", "What's New File");
}

// The list commands ask for N and refuse values outside 0..1547; cancel or an empty answer
// does nothing.
void TPDFMainForm::ListItemClick(int listKind) {
  static const char *const captions[] = {"Binomial Coefficients", "Factorials", "Permuations"};
  if (listKind < lkBinomialCoefficients || listKind > lkPermutations)
    return;
  std::int32_t value = 0;
  if (!InputInteger(captions[listKind], "Up to N = ", value))
    return;
  if (value < 0 || value > MaxListN) {
    WarningMessage(ListLimitWarning);
    return;
  }
  GuardedCommand([&] { commands_.ShowList(listKind, value); });
}

// Pressing a calculator button first moves the focus to the Calculate button and back, so a
// field being edited commits its text before the click reads it.
void TPDFMainForm::CalcButtonMouseDown() {
  CommitActiveField();
}

// Calculate and Print Answer do the same when they are reached from the keyboard (Alt+C, the
// menu) and the button never took the focus: the value typed is the value calculated.
void TPDFMainForm::CommitActiveField() {
  QWidget *active = focusWidget();
  if (!active || !isAncestorOf(active))
    return;
  calcBtn_->setFocus(Qt::OtherFocusReason);
  active->setFocus(Qt::OtherFocusReason);
}

// Opens the calculator with the field's value and stores the accepted result. A field of a
// whole-number kind (trials, degrees of freedom) takes the result rounded to the nearest
// whole number.
void TPDFMainForm::CalcButtonClick(int tag) {
  TKVTEdit3 *field = FieldOfTag(tag);
  if (!field)
    return;
  GuardedCommand([&] {
    long double value = field->AsFloat();
    if (!commands_.ShowCalculator("", value))
      return;
    const TEditType kind = field->EditType();
    if (kind == etPositive || kind == etInteger) {
      const long double lo = kind == etPositive ? 0 : std::numeric_limits<std::int32_t>::min();
      const long double hi = std::numeric_limits<std::int32_t>::max();
      const long double whole = std::isfinite(value) ? std::round(value) : 0;
      field->SetAsInteger(static_cast<std::int32_t>(std::clamp(whole, lo, hi)));
    } else {
      field->SetAsFloat(value);
    }
  });
}

} // namespace vezaza
