// The main window's frame: start-up and shut-down, the menus inside the "Main Menu" toolbar,
// the "KVT PDF Toolbar", the status bar, the preferences and the keys the window handles.
#include "ui/main/pdfmainform.h"

#include "core/prefs/preferenceset.h"
#include "core/reports/statlistrows.h"
#include "core/system/sysinfo.h"
#include "core/system/version.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/windowplace.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/main/distributionbox.h"
#include "ui/main/statusfields.h"
#include "ui/main/toolbarstore.h"
#include "ui/pictures/glyphs.h"
#include "ui/pictures/pictures.h"
#include "ui/prefs/applyprefs.h"
#include "ui/prefs/hints.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace vezaza {

// Actions come first because the menus and toolbars use them, and the menu bar must exist before
// createToolBars puts it into the Main Menu toolbar. The state callbacks are set before
// FormCreate, whose state_.Start() lays out the range again.
TPDFMainForm::TPDFMainForm(TMainWindowCommands commands, TPreferenceSet &preferences,
                           QWidget *parent)
    : QMainWindow(parent), commands_(std::move(commands)), preferences_(preferences) {
  setObjectName(QStringLiteral("PDFMainForm"));
  createActions();
  createMenus();
  createToolBars();
  createStatusBar();
  createPanel();
  state_.OnLayoutChanged = [this] { RefreshFromModel(); };
  state_.OnErrorMessage = [](const std::string &text) { ErrorMessage(text); };
  FormCreate();
}

// FormDestroy saves while the widgets still exist. The layout callback is then cleared, so state_
// no longer calls RefreshFromModel on this window.
TPDFMainForm::~TPDFMainForm() {
  FormDestroy();
  state_.OnLayoutChanged = nullptr;
}

// Preferences are loaded and applied before the toolbar positions are restored. The window takes
// the designed size, then any stored size, and is then centred. The owner name is read only when
// none is set yet, and the focus ends in pdfType_.
void TPDFMainForm::FormCreate() {
  LoadPreferences(preferences_, ApplicationKey);
  ApplyPreferences();
  LoadToolbarPositions(this, {menuToolBar_, mainToolBar_}, ToolBarsKey);
  mainToolBar_->show();
  state_.Start(); // selects distribution 0 and lays out the range once more
  setTabOrder();
  if (OwnerName().empty())
    SetOwnerName(ReadOwnerName());
  setWindowTitle(
      QStringLiteral("VEZAZA Ridazira (%1)").arg(QString::fromStdString(GetProgramVersion())));
  setWindowIcon(TKVTDataLite().AppIcon());
  setMinimumSize(DesignedSize);
  resize(DesignedSize);
  ReadWindowSize();
  CentreOnScreen(this);
  pdfType_->setFocus();
}

// Saves the toolbar positions, window size and preferences under the same keys FormCreate reads
// them from.
void TPDFMainForm::FormDestroy() {
  SaveToolbarPositions(this, {menuToolBar_, mainToolBar_}, ToolBarsKey);
  WriteWindowSize();
  SavePreferences(preferences_, ApplicationKey);
}

// QMainWindow resizes first, so LayOutPanel works with the new geometry.
void TPDFMainForm::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  LayOutPanel();
}

// A stored size below the designed one, or beyond the screen, gives way to what fits.
void TPDFMainForm::ReadWindowSize() {
  SettingsStore store(ApplicationKey);
  const auto width = store.ReadInteger(MainWindowSection, "Width");
  const auto height = store.ReadInteger(MainWindowSection, "Height");
  // Used only when both values are stored. Example: a stored 2000x900 on an available screen of
  // 1600x860 becomes 1600x860, and expandedTo then raises any side that is below DesignedSize.
  if (width && height) {
    QSize size(static_cast<int>(*width), static_cast<int>(*height));
    if (const QScreen *shown = screen())
      size = size.boundedTo(shown->availableGeometry().size());
    resize(size.expandedTo(DesignedSize));
  }
  // The size taken is this run's own: closing at that size writes nothing over a size
  // another copy of the program stored meanwhile.
  store.Adopt(MainWindowSection, "Width", std::to_string(this->width()));
  store.Adopt(MainWindowSection, "Height", std::to_string(this->height()));
}

// The height stored is the user's: without the row the window was made taller by for the
// third parameter, while it is still that tall.
void TPDFMainForm::WriteWindowSize() {
  SettingsStore store(ApplicationKey);
  int shownHeight = height();
  // Example: a window grown by 30 to 530 for the third row and closed at 530 stores 500. A window
  // the user resized to 560 stores 560.
  if (thirdRowGrowth_ > 0 && shownHeight == thirdRowGrownHeight_)
    shownHeight -= thirdRowGrowth_;
  store.WriteInteger(MainWindowSection, "Width", width());
  store.WriteInteger(MainWindowSection, "Height", shownHeight);
}

void TPDFMainForm::ApplyPreferences() {
  // The state takes HighPrecision, so the next Calculate uses it.
  state_.HighPrecision = preferences_.HighPrecision;
  // The hint style is an application style sheet, and a new style sheet gives every widget
  // back the palette it had before: it goes first, so the colours below stay.
  ApplyHintState(preferences_.HintState);
  // The toolbar, the panel and the range group each receive the preferences. The Fix End radio
  // buttons then take the heading colour directly.
  ApplyPreferencesToChildren(mainToolBar_, preferences_);
  ApplyPreferencesToChildren(panel_, preferences_);
  // The range captions sit in their group; the group's caption takes the colour with the
  // panel, the Fix End items take it here.
  ApplyPreferencesToChildren(pdfRange_, preferences_);
  for (QRadioButton *item : {fixA_, fixB_})
    SetCaptionColour(item, ToQColor(preferences_.HeadingColour));
}

namespace {

// Menu entries show the icon even where the platform hides menu icons by default. The action is
// owned by owner.
QAction *MakeAction(QObject *owner, const char *caption, const QIcon &icon = QIcon()) {
  auto *action = new QAction(icon, QString::fromLatin1(caption), owner);
  action->setIconVisibleInMenu(true);
  return action;
}

} // namespace

// The tooltip of Calculate: the shared caption text followed by its keys.
QString TPDFMainForm::CalculateHint() {
  return QString::fromLatin1(captions::CalcHint) + QStringLiteral(" (F9 or Ctrl+Return)");
}

void TPDFMainForm::createActions() {
  const TKVTDataLite lite;
  // One page icon is shared by the menu items that open documents or help pages.
  const QIcon page = BitmapsIcon(19);
  exitAct_ = MakeAction(this, "e&Xit   (Alt-F4)", lite.ExitGlyph());
  calcAct_ = MakeAction(this, "&Calculate Answer");
  binomAct_ = MakeAction(this, "&Binomial Coefficients");
  factAct_ = MakeAction(this, "&Factorials");
  permAct_ = MakeAction(this, "&Permutations");
  printAct_ = MakeAction(this, "P&rint Answer", lite.PrintGlyph());
  printNormalAct_ = MakeAction(this, "Standard &Normal");
  printTAct_ = MakeAction(this, "Critical values of &t");
  prefsAct_ = MakeAction(this, "&Preferences", lite.OptGlyph());
  def1Act_ = MakeAction(this, "Use &Enhanced Defaults", lite.Def1Glyph());
  def2Act_ = MakeAction(this, "Use &Conservative Defaults", lite.Def2Glyph());
  licAct_ = MakeAction(this, "View &License Agreement", page);
  contentsAct_ = MakeAction(this, "&Contents", BitmapsIcon(20));
  indexAct_ = MakeAction(this, "&Index", BitmapsIcon(21));
  tutAct_ = MakeAction(this, "&Tutorial", page);
  readmeAct_ = MakeAction(this, "&View Readme File", page);
  whatsNewAct_ = MakeAction(this, "View &What's New File", page);
  aboutAct_ = MakeAction(this, "&About VEZAZA", lite.AboutGlyph());
  resourcesAct_ = MakeAction(this, "&Resources Used", page);
  contactAct_ = MakeAction(this, "Contact &KVT", page);
  helpAct_ = MakeAction(this, "Context Help (F1)", lite.HelpGlyph());
  graphAct_ = MakeAction(this, "Show &Graph", BitmapsIcon(3));
  copyAnswerAct_ = MakeAction(this, "C&opy Answer");
  // Calculate from anywhere in the window; Return keeps moving to the next field.
  calcAct_->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                          QKeySequence(Qt::CTRL | Qt::Key_Enter)});
  calcAct_->setToolTip(CalculateHint());
  copyAnswerAct_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyAnswerAct_->setToolTip(QStringLiteral("Copy the answer in one line, with the distribution, "
                                            "its parameters and the range"));
  copyAnswerAct_->setEnabled(false);
  // The window holds the keyed commands itself, so their keys work wherever its focus is.
  addActions({calcAct_, copyAnswerAct_});

  // Action-to-slot pairs, connected in the loop below. The three list actions need an argument, so
  // they are connected separately.
  const std::pair<QAction *, void (TPDFMainForm::*)()> handlers[] = {
      {exitAct_, &TPDFMainForm::ExitBtnClick},
      {calcAct_, &TPDFMainForm::CalcBtnClick},
      {printAct_, &TPDFMainForm::PrintBtnClick},
      {printNormalAct_, &TPDFMainForm::PrintNormalItemClick},
      {printTAct_, &TPDFMainForm::PrintCriticalTItemClick},
      {prefsAct_, &TPDFMainForm::OptBtnClick},
      {def1Act_, &TPDFMainForm::Def1BtnClick},
      {def2Act_, &TPDFMainForm::Def2BtnClick},
      {licAct_, &TPDFMainForm::ViewLicItemClick},
      {contentsAct_, &TPDFMainForm::Help1ItemClick},
      {indexAct_, &TPDFMainForm::Help2ItemClick},
      {tutAct_, &TPDFMainForm::TutItemClick},
      {readmeAct_, &TPDFMainForm::ViewReadmeItemClick},
      {whatsNewAct_, &TPDFMainForm::WhatsNewItemClick},
      {aboutAct_, &TPDFMainForm::AboutBtnClick},
      {resourcesAct_, &TPDFMainForm::ResourcesItemClick},
      {contactAct_, &TPDFMainForm::ContactItemClick},
      {helpAct_, &TPDFMainForm::HelpBtnClick},
      {graphAct_, &TPDFMainForm::GraphBtnClick},
      {copyAnswerAct_, &TPDFMainForm::CopyAnswerClick}};
  for (const auto &[action, handler] : handlers)
    connect(action, &QAction::triggered, this, handler);
  // Alt+F4 presses the exit button and F1 the help button, whichever control has the focus
  // (a drop-down list would otherwise keep F4 for itself).
  auto *exitKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
  // click() on the toolbar button triggers its default action, so the key acts exactly as a press
  // of that button.
  connect(exitKey, &QShortcut::activated, this, [this] { exitBtn_->click(); });
  auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpKey, &QShortcut::activated, this, [this] { helpBtn_->click(); });
  connect(binomAct_, &QAction::triggered, this, [this] { ListItemClick(lkBinomialCoefficients); });
  connect(factAct_, &QAction::triggered, this, [this] { ListItemClick(lkFactorials); });
  connect(permAct_, &QAction::triggered, this, [this] { ListItemClick(lkPermutations); });
}

// The menu bar is not handed to a global system menu, so it stays inside the window and can sit in
// a toolbar.
void TPDFMainForm::createMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("MainMenu"));
  menuBar_->setNativeMenuBar(false);
  QMenu *file = menuBar_->addMenu(QStringLiteral("&File"));
  file->addAction(exitAct_);
  QMenu *calculate = menuBar_->addMenu(QStringLiteral("C&alculate"));
  calculate->addActions({calcAct_, graphAct_, copyAnswerAct_});
  calculate->setToolTipsVisible(true);
  QMenu *lists = menuBar_->addMenu(QStringLiteral("&Lists"));
  lists->addActions({binomAct_, factAct_, permAct_});
  QMenu *print = menuBar_->addMenu(QStringLiteral("&Print"));
  print->addAction(printAct_);
  print->addSeparator();
  QMenu *tables = print->addMenu(QStringLiteral("Print &Tables"));
  tables->addActions({printNormalAct_, printTAct_});
  QMenu *options = menuBar_->addMenu(QStringLiteral("&Options"));
  options->addActions({prefsAct_, def1Act_, def2Act_});
  options->addSeparator();
  options->addAction(licAct_);
  QMenu *help = menuBar_->addMenu(QStringLiteral("&Help"));
  help->addActions({contentsAct_, indexAct_, tutAct_});
  help->addSeparator();
  help->addActions({readmeAct_, whatsNewAct_});
  help->addSeparator();
  help->addActions({aboutAct_, resourcesAct_, contactAct_});
}

namespace {

// Each button takes no focus, so a press leaves the keyboard focus, and the control that F1
// reports, where it was. Each button also carries the toolbar's help context.
QToolButton *ToolButton(QToolBar *bar, const char *name, QAction *action, const char *hint) {
  auto *button = new QToolButton(bar);
  button->setObjectName(QLatin1String(name));
  button->setDefaultAction(action);
  button->setToolTip(QString::fromLatin1(hint));
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(24, 24));
  SetHelpContext(button, hcMainToolbar);
  bar->addWidget(button);
  return button;
}

} // namespace

// The menu bar goes into its own toolbar, and the break puts the main toolbar on a new row beneath
// it. Both bars dock at the top or bottom only and cannot float.
void TPDFMainForm::createToolBars() {
  menuToolBar_ = new QToolBar(QStringLiteral("Main Menu"), this);
  menuToolBar_->setObjectName(QStringLiteral("MenuToolBar"));
  menuToolBar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  menuToolBar_->setFloatable(false);
  menuToolBar_->addWidget(menuBar_);
  addToolBar(Qt::TopToolBarArea, menuToolBar_);
  addToolBarBreak(Qt::TopToolBarArea);

  mainToolBar_ = new QToolBar(QStringLiteral("KVT PDF Toolbar"), this);
  mainToolBar_->setObjectName(QStringLiteral("PDFToolBar"));
  mainToolBar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
  mainToolBar_->setFloatable(false);
  mainToolBar_->toggleViewAction()->setEnabled(false); // no close button
  SetHelpContext(mainToolBar_, hcMainToolbar);
  ToolButton(mainToolBar_, "PrintBtn", printAct_, "Print");
  ToolButton(mainToolBar_, "GraphBtn", graphAct_, "Show Graph");
  mainToolBar_->addSeparator();
  ToolButton(mainToolBar_, "OptBtn", prefsAct_, "Preferences");
  ToolButton(mainToolBar_, "Def1Btn", def1Act_, "Use Enhanced Defaults");
  ToolButton(mainToolBar_, "Def2Btn", def2Act_, "Use Conservative Defaults");
  mainToolBar_->addSeparator();
  ToolButton(mainToolBar_, "AboutBtn", aboutAct_, "About");
  helpBtn_ = ToolButton(mainToolBar_, "HelpBtn", helpAct_, "Context Help (F1)");
  mainToolBar_->addSeparator();
  exitBtn_ = ToolButton(mainToolBar_, "ExitBtn", exitAct_, "Exit (Alt-F4)");
  addToolBar(Qt::TopToolBarArea, mainToolBar_);
  OfferToolbarMenu(this, {menuToolBar_, mainToolBar_});
}

// The answer note gets stretch factor 1, so it takes the width the status fields leave.
void TPDFMainForm::createStatusBar() {
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->setSizeGripEnabled(true);
  SetHelpContext(statusBar(), hcStatusBar);
  new TStatusFields(statusBar());
  answerNote_ = new QLabel(statusBar());
  answerNote_->setObjectName(QStringLiteral("AnswerNote"));
  statusBar()->addWidget(answerNote_, 1);
}

} // namespace vezaza
