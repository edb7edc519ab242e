// The preferences dialog: edits a preference record's five colours, its tool-tip mode, the
// two flat-style switches and the high-precision switch. The heading colour and the two flat
// switches preview on the dialog itself while it is open (they are written to the record at
// once); everything is committed only by OK, and Cancel puts the previewed values back.
#pragma once

#include "core/numtext/colour.h"
#include "core/prefs/preferenceset.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace vezaza {

class TColourPicker;

class TPrefForm : public QDialog {
  Q_OBJECT

public:
  // The client size as designed; a larger system font makes the dialog as large as needed.
  static constexpr int DesignWidth = 479;
  static constexpr int DesignHeight = 278;

  // Loads the controls from the preference record and applies the record to the dialog.
  explicit TPrefForm(TPreferenceSet &record, QWidget *parent = nullptr);

  // Copies every control into the record, in the record's order (what OK does).
  void CopyToPreferences() const;

  // Live preview and buttons.
  void HeadingCBChange(TColor colour);
  void FlatCBClick(bool checked);
  void FlatComboCBClick(bool checked);
  void TestBoxEnter();
  void Def1BtnClick();
  void Def2BtnClick();
  void HelpBtnClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void CreateControls();
  QGroupBox *CreateToolTipGroup();
  QGridLayout *CreateColourGrid();
  QLayout *CreateButtonRow();
  // Shows a set's colours, tool-tip mode and flat switches in the controls.
  void ShowSet(const TPreferenceSet &set);
  // Shows the record in the controls, the high-precision switch included.
  void LoadFromRecord();
  // Shows a default set in the controls and the test box; the record is left to OK.
  void ShowDefaultSet(const TPreferenceSet &set);

  TColourPicker *ROCB = nullptr;
  TColourPicker *HeadingCB = nullptr;
  TColourPicker *ListCB = nullptr;
  TColourPicker *SelCB = nullptr;
  TColourPicker *SelBGCB = nullptr;
  QComboBox *TestBox = nullptr;
  QGroupBox *ToolTipRG = nullptr;
  QButtonGroup *ToolTipButtons = nullptr;
  QCheckBox *FlatCB = nullptr;
  QCheckBox *FlatComboCB = nullptr;
  QCheckBox *HighPrecisionCB = nullptr;
  QPushButton *Def1Btn = nullptr;
  QPushButton *Def2Btn = nullptr;
  QToolButton *HelpBtn = nullptr;
  QPushButton *OKBtn = nullptr;
  QPushButton *CancelBtn = nullptr;
  // The record the dialog edits.
  TPreferenceSet &record_;
};

// Opens the dialog modally, centred on the screen. OK stores its values in the preference
// record; Cancel (or any other close) puts back the heading colour and the two flat switches
// as they were before it opened. The caller re-applies the record to its windows either way.
void ShowPreferencesDialog(TPreferenceSet &record, QWidget *parent = nullptr);

} // namespace vezaza
