// The state behind the main window: the chosen distribution, range type, fixed end and
// decimal places, the six numeric fields, and for every control the window shows its
// visibility, caption and hint. The window is one view of it; the command-line tool another.
#pragma once

#include "core/analysis/catalogue.h"
#include "core/edit/editmodel.h"

#include <functional>
#include <string>

namespace vezaza {

// What a view shows of one control.
struct TControlView {
  bool Visible = true;
  std::string Caption;
  std::string Hint;
};

class AnalysisState {
public:
  AnalysisState();
  AnalysisState(const AnalysisState &) = delete;
  AnalysisState &operator=(const AnalysisState &) = delete;

  // The window's start-up: select distribution 0, then apply the range layout once more.
  void Start();

  // The selections take the item's index in the window's list or group (a command-line
  // number in vezaza-calc).
  void SelectDistribution(int d);
  void SelectRangeType(int r);
  // A click on the caption label tagged `tag`: selects that range type when it is not the
  // selected one already (the radio group raises its click only on a change). True when the
  // selection changed.
  bool CaptionClick(int tag);
  void SelectFixEnd(int f);
  void SetDecimals(int n);
  void ClearAnswer();
  int PictureIndex() const;

  // The Calculate command: reads the fields, stores the answer and redisplays it; true when
  // an answer was stored. Errors of the statistics library and the command's own checks are
  // thrown (EGeneralError and subclasses); the answer then keeps its previous value and text.
  // The binomial "p must be in [0, 1]" goes to OnErrorMessage, empties the answer and gives
  // false.
  bool Calculate();

  TDistributionKind Distribution = dkNormal;
  TRangeType RangeType = rtEqual;
  TFixEnd FixEnd = feFixA;
  int Decimals = 7;

  TKVTEdit3Model Mean;
  TKVTEdit3Model SDev;
  TKVTEdit3Model A;
  TKVTEdit3Model B;
  TKVTEdit3Model Answer;
  // The third parameter (the hypergeometric draws n): a count.
  TKVTEdit3Model Third;

  // Views of the labels and of the controls whose visibility the layout decides.
  TControlView MeanLabel;  // "Mean (^m):"
  TControlView SigmaLabel; // "Standard Dev (^s):"
  TControlView PLabel;     // alternative caption of Mean
  TControlView NLabel;     // alternative caption of SDev
  TControlView SDevField;  // SDev and StdDevCalcBtn
  TControlView BField;     // B, LabelB and BCalcBtn
  TControlView FixType;    // the " Fix End " group
  TControlView LabelA;
  TControlView LabelB;
  TControlView ResultLabel;
  // The third parameter's label, field and calculator button: visibility, caption and the
  // field's hint.
  TControlView ThirdLabel;
  std::string MeanHint;
  std::string SDevHint;

  // Answers computed with the high-precision library instead of the classic algorithms.
  bool HighPrecision = false;
  // The selected row is calculated in high precision: HighPrecision is on, or the row has no
  // classic tier (the added families).
  bool InHighPrecision() const { return HighPrecision || AlwaysHighPrecision(Distribution); }
  // The last answer Calculate stored, as calculated: the field Answer keeps only the value its
  // text shows at the current decimals. The false-zero note (FalseZeroNote) reads it.
  long double AnswerValue = 0;
  // The last answer Calculate stored came from the high-precision tier although HighPrecision
  // is off: a classic series would have needed more terms than the classic library adds
  // (ESeriesTooLong).
  bool SeriesTooLong = false;
  // For an answer of the classic tier: the same answer calculated in high precision from the
  // inputs it was calculated from (the far-tail note reads it); empty otherwise.
  std::function<long double()> PreciseAnswer;

  // Called after every change of selection or layout, so a view can refresh.
  std::function<void()> OnLayoutChanged;
  // Shows a message box of kind error; Calculate uses it for "p must be in [0, 1]", the one
  // input it rejects with a box of its own.
  std::function<void(const std::string &)> OnErrorMessage;

private:
  void ApplyRangeLayout();
  void Changed();
};

} // namespace vezaza
