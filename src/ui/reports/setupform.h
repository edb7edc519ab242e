// The report setup window. In destination mode (before a report is generated) it asks
// whether the report goes to the printer or to the preview; in print-range mode (from the
// preview) it asks which pages to print. Both modes offer copies, collation and duplex and
// the system's printer dialog.
#pragma once

#include "print/repsys.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vezaza {

class TKVTRPSetupForm : public QDialog {
  Q_OBJECT

public:
  // pageCount is the number of held pages (print-range mode only).
  TKVTRPSetupForm(TRepSys &repSys, TSetupMode mode, int pageCount, QWidget *parent = nullptr);

public slots:
  void accept() override;

private slots:
  void SetupBtnClick();
  void HelpBtnClick();
  void RangeChange();

private:
  void CreateControls();
  QGroupBox *CreatePrinterGroup();
  QGroupBox *CreateDestinationGroup();
  QGroupBox *CreateRangeGroup();
  QGroupBox *CreateOptionsGroup();
  void ShowDestinationMode();
  void ShowPrintRangeMode();
  void EnableOptions(bool printers);
  void RefreshPrinterLabel();
  bool ApplyRange();
  void ApplyOptions();

  TRepSys &RepSys;
  TSetupMode Mode;
  int PageCount;
  QLabel *PrinterLabel = nullptr;
  QGroupBox *DestinationGroup = nullptr;
  QRadioButton *PrinterRB = nullptr;
  QRadioButton *PreviewRB = nullptr;
  QGroupBox *RangeGroup = nullptr;
  QRadioButton *AllRB = nullptr;
  QRadioButton *SelectionRB = nullptr;
  QRadioButton *PagesRB = nullptr;
  QLabel *FromLabel = nullptr;
  QLineEdit *FromEdit = nullptr;
  QLabel *ToLabel = nullptr;
  QLineEdit *ToEdit = nullptr;
  QLineEdit *SelectionEdit = nullptr;
  QLineEdit *CopiesEdit = nullptr;
  QLabel *CopiesLabel = nullptr;
  QCheckBox *CollateCB = nullptr;
  QCheckBox *DuplexCB = nullptr;
  QPushButton *SetupBtn = nullptr;
};

} // namespace vezaza
