// The main window: the analysis panel over AnalysisState, the menu bar inside the "Main Menu"
// toolbar, the "KVT PDF Toolbar", an empty bottom dock and the status bar. The window only
// maps the model onto controls and runs commands; the model decides every layout. The
// program's entry (app/application.cpp) builds it with the commands that open the other
// windows and the preference record it works on.
#pragma once

#include "core/analysis/analysisstate.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace vezaza {

class TKVTEdit3;
class TKVTLabel2;
class TKVTMathLabel;
class TDistributionBox;
struct TPreferenceSet;

// Commands that open the program's other windows, which the main window cannot reach itself
// (they sit beside it or above it). The program's entry sets every one; the window runs each
// through GuardedCommand.
struct TMainWindowCommands {
  std::function<void(int listKind, int n)> ShowList;                      // a TListKind
  std::function<void(const AnalysisState &, QWidget *owner)> PrintAnswer; // the answer report
  std::function<void(QWidget *owner)> PrintNormalTable;
  std::function<void(QWidget *owner)> PrintCriticalTTable;
  std::function<void()> ShowPreferences;
  std::function<void()> ShowAbout;
  std::function<void(const std::string &file, const std::string &caption)> ShowTextFile;
  std::function<bool(const std::string &caption, long double &value)> ShowCalculator;
};

class TPDFMainForm : public QMainWindow {
  Q_OBJECT
public:
  // commands: what the menus and buttons that open other windows run. preferences: the
  // record the window loads from the settings as it starts, applies to its controls, resets
  // to a default set and saves as it ends; it must outlive the window.
  TPDFMainForm(TMainWindowCommands commands, TPreferenceSet &preferences,
               QWidget *parent = nullptr);
  ~TPDFMainForm() override;

  AnalysisState &State() { return state_; }
  void ApplyPreferences();

  // Command handlers (menu items and toolbar buttons with the same handler do the same).
  void ExitBtnClick();
  void CalcBtnClick();
  void Def1BtnClick();
  void Def2BtnClick();
  void HelpBtnClick();
  void Help1ItemClick();
  void Help2ItemClick();
  void TutItemClick();
  void ResourcesItemClick();
  void ContactItemClick();
  void PrintBtnClick();
  void GraphBtnClick();
  // Puts the answer in one line on the clipboard (AnswerSummary).
  void CopyAnswerClick();
  void PrintNormalItemClick();
  void PrintCriticalTItemClick();
  void OptBtnClick();
  void AboutBtnClick();
  void ViewLicItemClick();
  void ViewReadmeItemClick();
  void WhatsNewItemClick();
  void ListItemClick(int listKind);
  // The calculator button beside field tag 1..5 (Mean, SDev, A, B, Third).
  void CalcButtonMouseDown();
  // Makes the field being edited parse its text, by moving the focus away and back.
  void CommitActiveField();
  void CalcButtonClick(int tag);

  // The picture index on display in Image.
  int ShownPicture() const { return shownPicture_; }

  // The window's size as designed, and its least: it may be enlarged, never made smaller.
  static constexpr QSize DesignedSize{571, 409};

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  // How a panel control follows an enlarged window: moved right or down by the extra width
  // or height, or made that much wider or taller; KeepX leaves its left and width alone
  // (the math captions place themselves against their fields). BelowThird moves a control
  // down by one row while the third parameter's row shows above it.
  enum TFollow { MoveX = 1, MoveY = 2, GrowX = 4, GrowY = 8, KeepX = 16, BelowThird = 32 };
  struct TPlacement {
    QWidget *Control;
    QRect Designed;
    int Follow;
  };
  // Records the controls' designed places once they are all made.
  void RecordPlacements();
  // Places every control for the window's size: exactly as designed at the designed size.
  void LayOutPanel();
  // The height the third parameter's row adds to the window: one row while it shows.
  int ThirdRowHeight() const;
  // Makes room for the third parameter's row when it comes, taller by one row the window
  // that is too short for it, and gives the room back when the row goes.
  void FitThirdRow();
  // The picture's size: the largest of its shape that fits the picture box.
  QSize PictureSize() const;
  void ShowPicture();
  void ReadWindowSize();
  void WriteWindowSize();
  // The hint of the Calculate button and menu item, with the keys that calculate.
  static QString CalculateHint();

  void FormCreate();
  void FormDestroy();
  void createActions();
  void createMenus();
  void createToolBars();
  void createStatusBar();
  void createPanel();
  void createParameterRows(QWidget *panel);
  void createRangeGroup(QWidget *panel);
  void setTabOrder();
  void RefreshFromModel();
  // After the answer changed: the graph follows, and an answer that shows as zero but is not
  // is written out in the status bar.
  void AnswerChanged();
  TKVTEdit3 *FieldOfTag(int tag) const;

  const TMainWindowCommands commands_;
  TPreferenceSet &preferences_;
  AnalysisState state_;
  int shownPicture_ = -1;
  QSize shownPictureSize_;
  std::vector<TPlacement> placements_;
  bool refreshing_ = false;
  // Whether the third parameter's row is laid out, and how much taller the window was made
  // for it (0 when it had room), to the height it was made.
  bool thirdRowShown_ = false;
  int thirdRowGrowth_ = 0;
  int thirdRowGrownHeight_ = 0;

  // Panel
  QWidget *panel_ = nullptr;
  TDistributionBox *pdfType_ = nullptr;
  QGroupBox *pdfRange_ = nullptr;
  QButtonGroup *rangeButtons_ = nullptr;
  QGroupBox *fixType_ = nullptr;
  QRadioButton *fixA_ = nullptr;
  QRadioButton *fixB_ = nullptr;
  TKVTMathLabel *meanLabel_ = nullptr;
  TKVTMathLabel *sigmaLabel_ = nullptr;
  TKVTLabel2 *pLabel_ = nullptr;
  TKVTLabel2 *nLabel_ = nullptr;
  TKVTLabel2 *labelA_ = nullptr;
  TKVTLabel2 *labelB_ = nullptr;
  TKVTLabel2 *resultLabel_ = nullptr;
  TKVTLabel2 *thirdLabel_ = nullptr;
  TKVTEdit3 *mean_ = nullptr;
  TKVTEdit3 *sdev_ = nullptr;
  TKVTEdit3 *a_ = nullptr;
  TKVTEdit3 *b_ = nullptr;
  TKVTEdit3 *answer_ = nullptr;
  TKVTEdit3 *third_ = nullptr;
  // Beside Mean, SDev, A, B and Third (tags 1..5).
  std::array<QToolButton *, 5> calcButtons_{};
  QLabel *image_ = nullptr;
  QSpinBox *accuracy_ = nullptr;
  QPushButton *calcBtn_ = nullptr;

  // Frame
  QToolBar *menuToolBar_ = nullptr;
  QToolBar *mainToolBar_ = nullptr;
  QMenuBar *menuBar_ = nullptr;
  QAction *exitAct_ = nullptr, *calcAct_ = nullptr, *binomAct_ = nullptr, *factAct_ = nullptr,
          *permAct_ = nullptr, *printAct_ = nullptr, *printNormalAct_ = nullptr,
          *printTAct_ = nullptr, *prefsAct_ = nullptr, *def1Act_ = nullptr, *def2Act_ = nullptr,
          *licAct_ = nullptr, *contentsAct_ = nullptr, *indexAct_ = nullptr, *tutAct_ = nullptr,
          *readmeAct_ = nullptr, *whatsNewAct_ = nullptr, *aboutAct_ = nullptr,
          *resourcesAct_ = nullptr, *contactAct_ = nullptr, *helpAct_ = nullptr,
          *graphAct_ = nullptr, *copyAnswerAct_ = nullptr;
  // The toolbar buttons the Help and Exit keys click.
  QToolButton *helpBtn_ = nullptr, *exitBtn_ = nullptr;
  QLabel *answerNote_ = nullptr;
};

// The keys of the settings the main window keeps.
inline constexpr const char *ToolBarsKey =
    "\\Software\\RIV Eravodevoza\\VOVErizu\\VEZAZA\\ToolBars\\Main";
// The section of the application key with the main window's "Width" and "Height".
inline constexpr const char *MainWindowSection = "Main Window";

} // namespace vezaza
