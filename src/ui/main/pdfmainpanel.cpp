// The analysis panel of the main window: the distribution list, the range types with their
// math captions, the picture, the parameter and bound fields with their calculator buttons,
// the decimal places, the Calculate button and the fixed-end group. Fixed places at the
// designed size; an enlarged window widens the fields and the picture and moves the controls
// right of and below them. The hypergeometric row's third parameter takes a row of its own
// below the second, and the window one row more while it shows.
#include "ui/controls/accessnames.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/kvtlabel.h"
#include "ui/help/helpsystem.h"
#include "ui/help/helptopics.h"
#include "ui/main/distributionbox.h"
#include "ui/main/pdfmainform.h"
#include "ui/pictures/glyphs.h"
#include "ui/pictures/pictures.h"
#include "ui/prefs/applyprefs.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace vezaza {

namespace {

// Column and row places of the panel (pixels).
constexpr int LeftX = 6, LeftW = 198;
// The right column starts here, 8 pixels past the end of the left column (LeftX + LeftW = 204),
// and holds the picture, the captions and the fields.
constexpr int RightX = 212;
// The captions run from RightX to here, 160 pixels wide, and leave a 4-pixel gap before the fields
// at FieldX.
constexpr int CaptionRight = 372; // right edge of the field captions
constexpr int FieldX = 376, FieldW = 156, FieldH = 22;
// The calculator buttons sit 4 pixels right of the fields (376 + 156 + 4 = 536) and end at 560,
// the right edge the side column and the answer rule also use.
constexpr int CalcBtnX = 536, CalcBtnW = 24;
// Row r is placed at y = 160 + 27r. For example, row 3 (B) is at 241 and row 4 (the answer) is at
// 268, before its extra 8-pixel drop.
constexpr int FirstRowY = 160, RowStep = 27;
constexpr int RangeRowH = 19;

// Starts from the widget's own font so the family stays the same, and only sets the size and the
// weight.
QFont CaptionFont(const QWidget *w) {
  QFont f = w->font();
  f.setPointSize(8);
  f.setBold(true);
  return f;
}

// A click on a range caption selects its range type (the label's tag).
class CaptionClickFilter : public QObject {
public:
  // The form is the parent, so it owns the filter, and one filter serves every range caption.
  CaptionClickFilter(QObject *parent, std::function<void(int)> onClick)
      : QObject(parent), onClick_(std::move(onClick)) {}
  // Only a left-button release is handled, and it is consumed so the label does not act on it.
  // Every other event passes on to the label unchanged.
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
      onClick_(watched->property("tag").toInt());
      return true;
    }
    return false;
  }

private:
  std::function<void(int)> onClick_;
};

// The caption is right-aligned so its text ends just before its field. It takes the row's y from
// the same formula as the fields.
TKVTLabel2 *FieldCaption(QWidget *panel, const char *name, int row) {
  auto *label = new TKVTLabel2(panel);
  label->setObjectName(QLatin1String(name));
  label->setFont(CaptionFont(panel));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setGeometry(RightX, FirstRowY + row * RowStep, CaptionRight - RightX, FieldH);
  return label;
}

// Starts at the full caption width. RefreshFromModel later narrows it to its text, so that it ends
// at CaptionRight.
TKVTMathLabel *MathCaption(QWidget *panel, const char *name, const char *caption, int row) {
  auto *label = new TKVTMathLabel(QString::fromLatin1(caption), panel);
  label->setObjectName(QLatin1String(name));
  label->setFont(CaptionFont(panel));
  label->SetLabelStyle(lsRecessed);
  label->SetFontColour(QColor(0, 0, 128));
  label->setGeometry(RightX, FirstRowY + row * RowStep, CaptionRight - RightX, FieldH);
  return label;
}

} // namespace

// Builds every control at its designed place. RecordPlacements must come last: it reads each
// control's geometry and looks up KVTLabel2 and AnswerRule by name, so every control has to exist
// first.
void TPDFMainForm::createPanel() {
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("MainPanel"));
  SetHelpContext(panel_, hcMainWindow);
  setCentralWidget(panel_);

  auto *kvtLabel1 = new TKVTLabel2(QString::fromLatin1(captions::ChooseDistribution), panel_);
  kvtLabel1->setObjectName(QStringLiteral("KVTLabel1"));
  kvtLabel1->setFont(CaptionFont(panel_));
  kvtLabel1->setAlignment(Qt::AlignCenter);
  kvtLabel1->setGeometry(LeftX, 4, LeftW, 18);

  pdfType_ = new TDistributionBox(panel_);
  pdfType_->setObjectName(QStringLiteral("PDFType"));
  for (int d = 0; d < DistributionCount; ++d)
    pdfType_->addItem(QString::fromStdString(DistributionText(d)));
  for (int d = 0; d < DistributionCount; ++d) {
    pdfType_->setItemData(d, Qt::AlignCenter, Qt::TextAlignmentRole);
    // An added inverse row says that it finds the bound (the quantile), not the
    // distribution of 1/X.
    if (const std::string &hint = DistributionItemHint(d); !hint.empty())
      pdfType_->setItemData(d, QString::fromStdString(hint), Qt::ToolTipRole);
  }
  // Shows the whole list without a scroll bar.
  pdfType_->setMaxVisibleItems(DistributionCount);
  pdfType_->setToolTip(QString::fromLatin1(captions::DistributionHint));
  pdfType_->setGeometry(LeftX, 24, LeftW, 24);
  SetPickList(pdfType_, true);
  SetHelpContext(pdfType_, hcDistributionList);
  // refreshing_ keeps RefreshFromModel's own setCurrentIndex from being sent back to the model.
  // The index is -1 only when nothing is selected, and that is ignored.
  connect(pdfType_, &QComboBox::currentIndexChanged, this, [this](int d) {
    if (!refreshing_ && d >= 0)
      state_.SelectDistribution(d); // PDFTypeChange
  });

  createRangeGroup(panel_);
  createParameterRows(panel_);

  image_ = new QLabel(panel_);
  image_->setObjectName(QStringLiteral("Image"));
  image_->setFrameShape(QFrame::NoFrame);
  image_->setAlignment(Qt::AlignCenter);
  // The picture box starts at the picture's own size. LayOutPanel grows it when the window is
  // enlarged.
  image_->setGeometry(RightX, 4, BitmapsPictureSize.width(), BitmapsPictureSize.height());
  image_->setToolTip(QString::fromLatin1(captions::ImageHint));

  // The side column begins 8 pixels past the picture and ends at 560. A picture W pixels wide
  // gives sideX = 220 + W and sideW = 340 − W.
  const int sideX = RightX + BitmapsPictureSize.width() + 8, sideW = 560 - sideX;
  auto *kvtLabel2 = new TKVTLabel2(QString::fromLatin1(captions::DecimalPlaces), panel_);
  kvtLabel2->setObjectName(QStringLiteral("KVTLabel2"));
  kvtLabel2->setFont(CaptionFont(panel_));
  kvtLabel2->setAlignment(Qt::AlignCenter);
  kvtLabel2->setGeometry(sideX, 4, sideW, 18);

  accuracy_ = new QSpinBox(panel_);
  accuracy_->setObjectName(QStringLiteral("Accuracy"));
  accuracy_->setRange(0, 10);
  // 7 is only the starting value; RefreshFromModel sets the model's Decimals.
  accuracy_->setValue(7);
  accuracy_->setAlignment(Qt::AlignCenter);
  // With the text read-only, only the arrows and the arrow keys change the value.
  if (auto *text = accuracy_->findChild<QLineEdit *>())
    text->setReadOnly(true); // arrows only
  accuracy_->setToolTip(QString::fromLatin1(captions::AccuracyHint));
  accuracy_->setGeometry(sideX + (sideW - 64) / 2, 24, 64, 24);
  SetSpokenName(accuracy_, QString::fromLatin1(captions::DecimalPlaces));
  SetHelpContext(accuracy_, hcDecimalPlaces);
  // The spin box also reports its value when Return is pressed in it, changed or not: only
  // a real change of decimal places redisplays the fields.
  connect(accuracy_, &QSpinBox::valueChanged, this, [this](int n) {
    if (!refreshing_ && n != state_.Decimals)
      state_.SetDecimals(n); // AccuracyChange
  });

  calcBtn_ = new QPushButton(QString::fromLatin1(captions::CalcButton), panel_);
  calcBtn_->setObjectName(QStringLiteral("CalcBtn"));
  calcBtn_->setIcon(BitmapsIcon(5));
  calcBtn_->setIconSize(QSize(20, 20));
  calcBtn_->setToolTip(CalculateHint());
  calcBtn_->setGeometry(sideX, 56, sideW, 34);
  SetHelpContext(calcBtn_, hcAnswer);
  connect(calcBtn_, &QPushButton::clicked, this, &TPDFMainForm::CalcBtnClick);

  fixType_ = new QGroupBox(QString::fromLatin1(captions::FixEndCaption), panel_);
  fixType_->setObjectName(QStringLiteral("FixType"));
  fixType_->setToolTip(QString::fromLatin1(captions::FixTypeHint));
  // The group sits 8 pixels below the Calculate button, which ends at 56 + 34 = 90.
  fixType_->setGeometry(sideX, 98, sideW, 52);
  SetDrawnAsHeading(fixType_, true);
  SetHelpContext(fixType_, hcFixEnd);
  fixA_ = new QRadioButton(QString::fromLatin1(captions::FixA), fixType_);
  fixB_ = new QRadioButton(QString::fromLatin1(captions::FixB), fixType_);
  fixA_->setObjectName(QStringLiteral("FixA"));
  fixB_->setObjectName(QStringLiteral("FixB"));
  fixA_->setGeometry(10, 24, 64, 20);
  fixB_->setGeometry(sideW / 2 + 4, 24, 64, 20);
  // The two radios share a parent, so they exclude each other. A toggled signal from FixB
  // therefore reports both directions: checked gives feFixA → feFixB, and unchecked means FixA was
  // chosen.
  fixA_->setChecked(true);
  for (auto *radio : {fixA_, fixB_})
    SetHelpContext(radio, hcFixEnd);
  connect(fixB_, &QRadioButton::toggled, this, [this](bool b) {
    if (!refreshing_)
      state_.SelectFixEnd(b ? feFixB : feFixA); // FixTypeClick
  });
  RecordPlacements();
}

// Must run once only, after every control exists: a second call would append a duplicate placement
// for each control.
void TPDFMainForm::RecordPlacements() {
  const auto add = [this](QWidget *control, int follow) {
    placements_.push_back({control, control->geometry(), follow});
  };
  // The decimal places, the Calculate button and the fixed-end group keep their size and shift
  // right by the extra width.
  for (QWidget *w : {panel_->findChild<QWidget *>(QStringLiteral("KVTLabel2")),
                     static_cast<QWidget *>(accuracy_), static_cast<QWidget *>(calcBtn_),
                     static_cast<QWidget *>(fixType_)})
    add(w, MoveX);
  // The picture box takes all of the extra width and height; ShowPicture then scales the picture
  // into it.
  add(image_, GrowX | GrowY);
  // The math captions only follow vertically. Their left edge and width come from
  // RefreshFromModel, which fits them to their text.
  for (QWidget *w : {meanLabel_, sigmaLabel_})
    add(w, MoveY | KeepX);
  // The third row's own caption is not BelowThird, since it is the row that makes the room.
  for (QWidget *w : {pLabel_, nLabel_, thirdLabel_})
    add(w, MoveY);
  for (QWidget *w : {labelA_, labelB_, resultLabel_})
    add(w, MoveY | BelowThird);
  for (QWidget *w : {mean_, sdev_, third_})
    add(w, MoveY | GrowX);
  for (QWidget *w : {a_, b_, answer_})
    add(w, MoveY | GrowX | BelowThird);
  add(panel_->findChild<QWidget *>(QStringLiteral("AnswerRule")), MoveY | GrowX | BelowThird);
  // Tags 3 and 4 are A and B, which drop below the third row. Tag 5, the third row's own button,
  // stays at the designed row 2.
  for (int tag = 1; tag <= 5; ++tag)
    add(calcButtons_[tag - 1], MoveX | MoveY | (tag == 3 || tag == 4 ? BelowThird : 0));
}

int TPDFMainForm::ThirdRowHeight() const {
  return thirdRowShown_ ? RowStep : 0;
}

// Acts only when the model's visibility differs from what is laid out, so repeated refreshes never
// resize the window again. Example: at height 409 the row appears, least becomes 436, growth is 27
// and the window is resized to 436. When the row goes, the window shrinks back to 409 only if it
// is still 436.
void TPDFMainForm::FitThirdRow() {
  if (state_.ThirdLabel.Visible == thirdRowShown_)
    return;
  thirdRowShown_ = state_.ThirdLabel.Visible;
  const QSize least = DesignedSize + QSize(0, ThirdRowHeight());
  if (thirdRowShown_) {
    // The growth is measured before any resize, so it is 0 when the window was already tall
    // enough.
    thirdRowGrowth_ = std::max(0, least.height() - height());
    setMinimumSize(least);
    if (height() < least.height())
      resize(width(), least.height());
    // The grown height is kept so that a later change of size by the user can be detected, and
    // then it is not undone.
    thirdRowGrownHeight_ = height();
  } else {
    setMinimumSize(least);
    // The room made for the row goes with it, unless the window was sized meanwhile.
    if (thirdRowGrowth_ > 0 && height() == thirdRowGrownHeight_)
      resize(width(), height() - thirdRowGrowth_);
    thirdRowGrowth_ = 0;
  }
  LayOutPanel();
}

// dx and dy never go below 0, so a window held at its minimum places every control exactly as
// designed. The third row's height is taken out of dy because that room belongs to the row.
void TPDFMainForm::LayOutPanel() {
  const int dx = std::max(0, width() - DesignedSize.width());
  const int third = ThirdRowHeight();
  const int dy = std::max(0, height() - DesignedSize.height() - third);
  for (const TPlacement &p : placements_) {
    QRect r = p.Designed;
    // Example: a 600×460 window with the third row showing gives dx = 29 and dy = 460 − 409 − 27 =
    // 24. Field A, designed at y 214, goes to 214 + 27 + 24 = 265 and is 156 + 29 = 185 wide.
    if (p.Follow & BelowThird)
      r.translate(0, third);
    if (p.Follow & MoveX)
      r.translate(dx, 0);
    if (p.Follow & MoveY)
      r.translate(0, dy);
    if (p.Follow & GrowX)
      r.setWidth(r.width() + dx);
    if (p.Follow & GrowY)
      r.setHeight(r.height() + dy);
    // KeepX controls move vertically only. Their x and width stay as RefreshFromModel set them,
    // and any Grow flags are ignored.
    if (p.Follow & KeepX)
      p.Control->move(p.Control->x(), r.y());
    else
      p.Control->setGeometry(r);
  }
  // The picture box may have changed size, so the picture is fitted again.
  ShowPicture();
}

QSize TPDFMainForm::PictureSize() const {
  // Example: a 100×50 picture in a 300×100 box becomes 200×100.
  return BitmapsPictureSize.scaled(image_->size(), Qt::KeepAspectRatio);
}

void TPDFMainForm::ShowPicture() {
  const QSize size = PictureSize();
  // Redrawing is skipped while both the model's picture and the fitted size are unchanged.
  if (state_.PictureIndex() == shownPicture_ && size == shownPictureSize_)
    return;
  shownPicture_ = state_.PictureIndex();
  shownPictureSize_ = size;
  // The pixmap is made at the screen's pixel ratio so the picture stays sharp on high-density
  // displays.
  image_->setPixmap(BitmapsPicture(shownPicture_, size, devicePixelRatioF()));
}

void TPDFMainForm::createRangeGroup(QWidget *panel) {
  pdfRange_ = new QGroupBox(panel);
  pdfRange_->setObjectName(QStringLiteral("PDFRange"));
  // The group is 14 pixels plus one 19-pixel row for each range type.
  pdfRange_->setGeometry(LeftX, 52, LeftW, 14 + RangeTypeCount * RangeRowH);
  pdfRange_->setToolTip(QString::fromLatin1(captions::RangeHint));
  SetHelpContext(pdfRange_, hcRangeTypes);
  rangeButtons_ = new QButtonGroup(this);
  // A caption click goes to the model's CaptionClick with the caption's tag rather than checking
  // the radio directly. The radio then follows when the model is shown again.
  auto *clicks = new CaptionClickFilter(this, [this](int tag) { state_.CaptionClick(tag); });
  for (int r = 0; r < RangeTypeCount; ++r) {
    auto *radio = new QRadioButton(pdfRange_);
    radio->setObjectName(QStringLiteral("PDFRangeItem%1").arg(r));
    radio->setGeometry(8, 7 + r * RangeRowH, 20, RangeRowH);
    radio->setToolTip(pdfRange_->toolTip());
    SetHelpContext(radio, hcRangeTypes);
    rangeButtons_->addButton(radio, r);
    auto *label = new TKVTMathLabel(QString::fromStdString(RangeCaption(r)), pdfRange_);
    label->setObjectName(QStringLiteral("RangeLabel%1").arg(r));
    label->setProperty("tag", r);
    label->setFont(CaptionFont(panel));
    label->SetLabelStyle(lsRecessed);
    label->SetFontColour(QColor(0, 0, 128));
    label->setGeometry(30, 7 + r * RangeRowH, LeftW - 36, RangeRowH);
    label->setToolTip(pdfRange_->toolTip());
    label->installEventFilter(clicks);
    // The radio has no text of its own, so screen readers name it by its caption.
    SetSpokenName(radio, label->ShownText());
  }
  rangeButtons_->button(rtEqual)->setChecked(true);
  // idToggled fires for the button that is unchecked as well as the one that is checked. Only the
  // newly checked one, when it differs from the model's range type, is passed on.
  connect(rangeButtons_, &QButtonGroup::idToggled, this, [this](int r, bool on) {
    if (on && !refreshing_ && r != state_.RangeType)
      state_.SelectRangeType(r); // PDFRangeClick
  });
}

void TPDFMainForm::createParameterRows(QWidget *panel) {
  meanLabel_ = MathCaption(panel, "MeanLabel", captions::MeanLabel, 0);
  sigmaLabel_ = MathCaption(panel, "SigmaLabel", captions::SigmaLabel, 1);
  pLabel_ = FieldCaption(panel, "PLabel", 0);
  nLabel_ = FieldCaption(panel, "NLabel", 1);
  labelA_ = FieldCaption(panel, "LabelA", 2);
  labelB_ = FieldCaption(panel, "LabelB", 3);
  resultLabel_ = FieldCaption(panel, "ResultLabel", 4);
  // Moved 8 pixels down to match the answer field, leaving room for the rule between B and the
  // answer.
  resultLabel_->move(RightX, FirstRowY + 4 * RowStep + 8);
  // The third parameter's row is designed where A is; A and the rows below it move down by
  // one row while it shows.
  thirdLabel_ = FieldCaption(panel, "ThirdLabel", 2);

  struct TField {
    TKVTEdit3 **Edit;
    TKVTEdit3Model *Model;
    const char *Name;
    int Row;
  };
  // Each field is bound to its own value in state_, which reads and writes it. The Third field
  // shares A's designed row.
  const TField fields[] = {{&mean_, &state_.Mean, "Mean", 0},
                           {&sdev_, &state_.SDev, "SDev", 1},
                           {&third_, &state_.Third, "Third", 2},
                           {&a_, &state_.A, "A", 2},
                           {&b_, &state_.B, "B", 3},
                           {&answer_, &state_.Answer, "Answer", 4}};
  for (const TField &field : fields) {
    auto *edit = new TKVTEdit3(panel);
    edit->setObjectName(QLatin1String(field.Name));
    edit->BindModel(field.Model);
    // The answer field is identified by the address of its pointer in the table.
    const bool answer = field.Edit == &answer_;
    // The answer field lands at 160 + 4·27 + 8 = 276.
    edit->setGeometry(FieldX, FirstRowY + field.Row * RowStep + (answer ? 8 : 0), FieldW, FieldH);
    SetHelpContext(edit, answer ? hcAnswer : hcParameterFields);
    *field.Edit = edit;
  }
  answer_->setFocusPolicy(Qt::ClickFocus); // not a tab stop
  answer_->setToolTip(QString::fromLatin1(captions::AnswerHint));

  auto *rule = new QFrame(panel);
  rule->setObjectName(QStringLiteral("AnswerRule"));
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  // The rule lies at y 269, between the end of B's row at 263 and the answer at 276, and runs from
  // RightX to 560.
  rule->setGeometry(RightX, FirstRowY + 4 * RowStep + 1, 560 - RightX, 4);

  const char *buttonNames[] = {"MeanCalcBtn", "StdDevCalcBtn", "ACalcBtn", "BCalcBtn",
                               "ThirdCalcBtn"};
  const int buttonRows[] = {0, 1, 2, 3, 2};
  for (int i = 0; i < 5; ++i) {
    auto *button = new QToolButton(panel);
    button->setObjectName(QLatin1String(buttonNames[i]));
    button->setProperty("tag", i + 1);
    button->setIcon(TKVTDataLite().CalcGlyph());
    // Because the button never takes the focus, the field being edited keeps it while the button
    // is pressed.
    button->setFocusPolicy(Qt::NoFocus); // never takes the focus itself
    button->setToolTip(QStringLiteral("Open the calculator with this value"));
    button->setGeometry(CalcBtnX, FirstRowY + buttonRows[i] * RowStep, CalcBtnW, FieldH);
    // pressed fires as the mouse goes down, before clicked. CalcButtonMouseDown therefore runs
    // first, and CalcButtonClick only when the button is released over itself.
    connect(button, &QToolButton::pressed, this, &TPDFMainForm::CalcButtonMouseDown);
    connect(button, &QToolButton::clicked, this, [this, i] { CalcButtonClick(i + 1); });
    calcButtons_[i] = button;
  }
}

// Distribution, range type, parameters and bounds, fixed end, decimals, Calculate. Every
// range item is in the chain, so Tab leaves the group from whichever item is checked.
void TPDFMainForm::setTabOrder() {
  // The chain is built as pairs, each control followed by the next. Third comes before A, matching
  // its place above A when it shows, and the answer field is left out.
  std::vector<QWidget *> order{pdfType_};
  for (int r = 0; r < RangeTypeCount; ++r)
    order.push_back(rangeButtons_->button(r));
  for (QWidget *w : std::initializer_list<QWidget *>{mean_, sdev_, third_, a_, b_, fixA_, fixB_,
                                                     accuracy_, calcBtn_})
    order.push_back(w);
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    QWidget::setTabOrder(order[i], order[i + 1]);
}

// Tags follow the calculator buttons' order, which is button index + 1. Any other tag gives
// nullptr.
TKVTEdit3 *TPDFMainForm::FieldOfTag(int tag) const {
  switch (tag) {
  case 1:
    return mean_;
  case 2:
    return sdev_;
  case 3:
    return a_;
  case 4:
    return b_;
  case 5:
    return third_;
  default:
    return nullptr;
  }
}

// Shows the model's layout: visibility, captions, hints, picture and selections.
void TPDFMainForm::RefreshFromModel() {
  // While this flag is set, every handler connected in this file ignores the changes made below,
  // so the model is not driven by its own display.
  refreshing_ = true;
  const auto show = [](QWidget *w, const TControlView &v) { w->setVisible(v.Visible); };
  show(meanLabel_, state_.MeanLabel);
  show(sigmaLabel_, state_.SigmaLabel);
  show(pLabel_, state_.PLabel);
  show(nLabel_, state_.NLabel);
  pLabel_->setText(QString::fromStdString(state_.PLabel.Caption));
  nLabel_->setText(QString::fromStdString(state_.NLabel.Caption));
  sdev_->setVisible(state_.SDevField.Visible);
  // calcButtons_[1] is SDev's button, so it shows and hides with its field.
  calcButtons_[1]->setVisible(state_.SDevField.Visible);
  // Index 3 is B's calculator button, and index 4 below is the third row's.
  for (QWidget *w : {static_cast<QWidget *>(b_), static_cast<QWidget *>(labelB_),
                     static_cast<QWidget *>(calcButtons_[3])})
    w->setVisible(state_.BField.Visible);
  for (QWidget *w : {static_cast<QWidget *>(third_), static_cast<QWidget *>(thirdLabel_),
                     static_cast<QWidget *>(calcButtons_[4])})
    w->setVisible(state_.ThirdLabel.Visible);
  thirdLabel_->setText(QString::fromStdString(state_.ThirdLabel.Caption));
  fixType_->setVisible(state_.FixType.Visible);
  const auto caption = [](TKVTLabel2 *label, const TControlView &v) {
    label->setText(QString::fromStdString(v.Caption));
    label->setToolTip(QString::fromStdString(v.Hint));
  };
  caption(labelA_, state_.LabelA);
  caption(labelB_, state_.LabelB);
  caption(resultLabel_, state_.ResultLabel);
  mean_->setToolTip(QString::fromStdString(state_.MeanHint));
  sdev_->setToolTip(QString::fromStdString(state_.SDevHint));
  third_->setToolTip(QString::fromStdString(state_.ThirdLabel.Hint));
  // Screen readers name each field by the caption it shows now.
  const std::pair<TKVTEdit3 *, QString> named[] = {
      {mean_, state_.MeanLabel.Visible ? meanLabel_->ShownText() : pLabel_->text()},
      {sdev_, state_.SigmaLabel.Visible ? sigmaLabel_->ShownText() : nLabel_->text()},
      {third_, thirdLabel_->text()},
      {a_, labelA_->text()},
      {b_, labelB_->text()},
      {answer_, resultLabel_->text()}};
  for (const auto &[field, caption] : named)
    SetSpokenName(field, caption);
  for (int tag = 1; tag <= 5; ++tag)
    calcButtons_[tag - 1]->setAccessibleName(QStringLiteral("Calculator for ") +
                                             FieldOfTag(tag)->accessibleName());
  // The math captions end where their field begins.
  for (TKVTMathLabel *label : {meanLabel_, sigmaLabel_}) {
    // Example: a caption 40 pixels wide gets width 48 and x = 372 − 48 = 324. Its y is kept, since
    // LayOutPanel owns it.
    const int width = label->fontMetrics().horizontalAdvance(label->ShownText()) + 8;
    label->setGeometry(CaptionRight - width, label->y(), width, FieldH);
  }
  // Runs after the third row's visibility has been set. It relays the panel out only when that
  // visibility changed.
  FitThirdRow();
  // Called again because the distribution may have changed the picture even when no relayout
  // happened.
  ShowPicture();
  pdfType_->setCurrentIndex(state_.Distribution);
  rangeButtons_->button(state_.RangeType)->setChecked(true);
  (state_.FixEnd == feFixB ? fixB_ : fixA_)->setChecked(true);
  accuracy_->setValue(state_.Decimals);
  // The flag is cleared before AnswerChanged, so that work is done as a normal change of the
  // answer.
  refreshing_ = false;
  AnswerChanged();
}

} // namespace vezaza
