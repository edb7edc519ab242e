/*
 * Keeps the window's analysis state in step with its selections. Each Select method stores the
 * choice, clears the answer, rewrites captions, hints and visibilities from the catalogue's
 * tables, and then calls Changed so that a view registered in OnLayoutChanged can refresh.
 * SelectDistribution takes its row from ParameterLayout and resets the fields' edit kinds. Every
 * selection ends in ApplyRangeLayout, which derives B's visibility, the Fix End group and the
 * bound labels from the distribution, range type and fixed end together. Fields keep their values
 * across these changes; only the answer is emptied.
 */
#include "core/analysis/analysisstate.h"

namespace vezaza {

namespace {

// Real, and any kind not listed in the switch, falls through to etReal.
TEditType EditTypeOf(TFieldKind kind) {
  switch (kind) {
  case TFieldKind::Positive:
    return etPositive;
  case TFieldKind::Integer:
    return etInteger;
  case TFieldKind::PosReal:
    return etPosReal;
  case TFieldKind::Real:
    break;
  }
  return etReal;
}

// The design values of a field: right-aligned, seven decimals, the given kind.
void InitField(TKVTEdit3Model &field, TEditType kind) {
  field.SetAlignment(taRightJustify);
  field.SetDecimals(7);
  field.SetEditType(kind);
}

} // namespace

// Answer is read-only and drawn in the read-only colour; the P, N and third labels and the Fix End
// group stay hidden until a layout shows them.
AnalysisState::AnalysisState() {
  InitField(Mean, etReal);
  InitField(SDev, etPosReal);
  InitField(A, etReal);
  InitField(B, etReal);
  InitField(Answer, etReal);
  InitField(Third, etPositive);
  Answer.SetReadOnly(true);
  Answer.SetReadOnlyOnColour(clReadOnlyBlue);
  Answer.UpdateColour();
  MeanLabel.Caption = captions::MeanLabel;
  SigmaLabel.Caption = captions::SigmaLabel;
  FixType.Caption = captions::FixEndCaption;
  FixType.Hint = captions::FixTypeHint;
  FixType.Visible = false;
  PLabel.Visible = false;
  NLabel.Visible = false;
  ThirdLabel.Visible = false;
}

// ApplyRangeLayout and Changed each run twice here, once inside SelectDistribution and again
// afterwards.
void AnalysisState::Start() {
  SelectDistribution(dkNormal);
  ApplyRangeLayout();
  Changed();
}

void AnalysisState::SelectDistribution(int d) {
  Distribution = static_cast<TDistributionKind>(d);
  ClearAnswer();
  const TParameterLayout &row = ParameterLayout(d);
  MeanLabel.Visible = row.MeanLabelVisible;
  SigmaLabel.Visible = row.SigmaLabelVisible;
  PLabel.Visible = row.PLabelVisible;
  NLabel.Visible = row.NLabelVisible;
  if (row.PLabelCaption)
    PLabel.Caption = *row.PLabelCaption;
  if (row.NLabelCaption)
    NLabel.Caption = *row.NLabelCaption;
  SDevField.Visible = row.SDevVisible;
  MeanHint = row.MeanHint;
  if (row.SDevHint)
    SDevHint = *row.SDevHint;
  ThirdLabel.Visible = row.ThirdCaption.has_value();
  if (row.ThirdCaption)
    ThirdLabel.Caption = *row.ThirdCaption;
  if (row.ThirdHint)
    ThirdLabel.Hint = *row.ThirdHint;
  // A change of kind converts and redisplays the field's value; values are not reset.
  Mean.SetEditType(EditTypeOf(row.MeanKind));
  if (row.SDevKind)
    SDev.SetEditType(EditTypeOf(*row.SDevKind));
  A.SetEditType(EditTypeOf(row.BoundKind));
  B.SetEditType(EditTypeOf(row.BoundKind));
  ApplyRangeLayout();
  Changed();
}

void AnalysisState::SelectRangeType(int r) {
  RangeType = static_cast<TRangeType>(r);
  ApplyRangeLayout();
  Changed();
}

// An equal tag returns false without raising Changed.
bool AnalysisState::CaptionClick(int tag) {
  if (tag == RangeType)
    return false;
  SelectRangeType(tag);
  return true;
}

void AnalysisState::SelectFixEnd(int f) {
  FixEnd = static_cast<TFixEnd>(f);
  ApplyRangeLayout();
  Changed();
}

void AnalysisState::ApplyRangeLayout() {
  BField.Visible = HasTwoBounds(RangeType); // B keeps its value while hidden
  // Fix End matters only for inverse rows with two bounds, where A holds the probability and B the
  // fixed end.
  FixType.Visible = IsInverse(Distribution) && HasTwoBounds(RangeType);
  const TBoundLabels labels = BoundLabels(Distribution, RangeType, FixEnd);
  LabelA.Caption = labels.LabelA.Caption;
  LabelA.Hint = labels.LabelA.Hint;
  LabelB.Caption = labels.LabelB.Caption;
  LabelB.Hint = labels.LabelB.Hint;
  ResultLabel.Caption = labels.ResultLabel.Caption;
  ResultLabel.Hint = labels.ResultLabel.Hint;
  ClearAnswer();
}

void AnalysisState::SetDecimals(int n) {
  // An answer that was cleared (or never calculated) stays empty: redisplaying it would show
  // its held 0 as if it had been calculated.
  const bool noAnswer = Answer.Text().empty();
  Decimals = n;
  for (TKVTEdit3Model *field : {&Mean, &SDev, &A, &B, &Answer, &Third})
    field->SetDecimals(n);
  // Setting the decimals redisplays the answer from its held value, so the empty text has to be
  // put back afterwards.
  if (noAnswer)
    Answer.SetText(std::string());
  Changed();
}

void AnalysisState::ClearAnswer() {
  Answer.SetText(std::string());
  // The value and the high-precision recalculation are reset along with the text, so no note reads
  // a stale answer.
  AnswerValue = 0;
  SeriesTooLong = false;
  PreciseAnswer = nullptr;
}

int AnalysisState::PictureIndex() const {
  return PictureIndexFor(Distribution, RangeType);
}

// With no handler registered, changes raise nothing.
void AnalysisState::Changed() {
  if (OnLayoutChanged)
    OnLayoutChanged();
}

} // namespace vezaza
