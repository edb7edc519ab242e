/*
 * Pushes a preference record onto a window's controls. ApplyPreferencesToControl picks one rule
 * per control from its type, in an if-else chain where the first match wins, and sets auto-raise,
 * frames, palettes, style sheets or a control's own colour setter. ApplyPreferencesToChildren runs
 * it over a container's direct children. Pick lists are combo boxes marked with a dynamic property
 * through SetPickList. That mark keeps them out of the flat-box rule and sends them to the last
 * branch, which colours their list.
 */
#include "ui/prefs/applyprefs.h"

#include "core/prefs/preferenceset.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/qtcolour.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace vezaza {

namespace {

// Dynamic property name. An unset property reads as false, so a combo box is not a pick list until
// it is marked.
constexpr const char *PickListProperty = "vezazaPickList";

// The list colours go on the popup view, while the box's own Base and Button take the read-only
// colour.
void ApplyToPickList(QComboBox *box, const TPreferenceSet &p) {
  SetPickListColours(box, p.PickListColour, p.PickListSelectionColour, p.PickListSelectionBGColour);
  QPalette own = box->palette();
  own.setColor(QPalette::Base, ToQColor(p.ReadOnlyColour));
  own.setColor(QPalette::Button, ToQColor(p.ReadOnlyColour));
  box->setPalette(own);
}

void ApplyToGroupBox(QGroupBox *group, const QColor &heading) {
  // Only the caption takes the colour; the group's children keep their own.
  group->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(heading.name()));
}

} // namespace

void SetPickList(QWidget *comboBox, bool pickList) {
  comboBox->setProperty(PickListProperty, pickList);
}

bool IsPickList(const QWidget *comboBox) {
  return comboBox->property(PickListProperty).toBool();
}

void SetPickListColours(QComboBox *box, TColor list, TColor selected, TColor selectedBackground) {
  // A box without a view is left unchanged.
  QAbstractItemView *view = box->view();
  if (!view)
    return;
  // The style's menu-like drawing of a drop-down list ignores the list's colours and the
  // items' alignment; an item delegate draws both.
  if (!qobject_cast<QStyledItemDelegate *>(box->itemDelegate()))
    box->setItemDelegate(new QStyledItemDelegate(box));
  // The palette is set as well as the style sheet below, and the sheet takes its text colour from
  // this palette.
  QPalette pal = view->palette();
  pal.setColor(QPalette::Base, ToQColor(list));
  pal.setColor(QPalette::HighlightedText, ToQColor(selected));
  pal.setColor(QPalette::Highlight, ToQColor(selectedBackground));
  view->setPalette(pal);
  // The program's tool-tip rule makes every widget styled by a style sheet, which paints a
  // list's background from a rule of its own rather than from the palette.
  view->setStyleSheet(QStringLiteral("QAbstractItemView { background-color: %1; color: %2; "
                                     "selection-color: %3; selection-background-color: %4; }"
                                     "QAbstractItemView::item { padding: 2px 6px; }")
                          .arg(ToQColor(list).name(), pal.color(QPalette::Text).name(),
                               ToQColor(selected).name(), ToQColor(selectedBackground).name()));
}

// A TKVTLabel takes the colour through its own setter. Any other control gets both WindowText and
// ButtonText, which covers label-like and button-like text.
void SetCaptionColour(QWidget *control, const QColor &colour) {
  if (auto *label = qobject_cast<TKVTLabel *>(control)) {
    label->SetFontColour(colour);
    return;
  }
  QPalette pal = control->palette();
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::ButtonText, colour);
  control->setPalette(pal);
}

void ApplyPreferencesToControl(QWidget *control, const TPreferenceSet &p) {
  const QColor heading = ToQColor(p.HeadingColour);
  if (auto *tool = qobject_cast<QToolButton *>(control)) {
    tool->setAutoRaise(p.FlatToolButtons);
    if (IsDrawnAsHeading(tool))
      SetCaptionColour(tool, heading);
  } else if (auto *combo = qobject_cast<QComboBox *>(control); combo && !IsPickList(combo)) {
    combo->setFrame(!p.FlatComboBoxes);
    combo->update();
  } else if (auto *edit = qobject_cast<TKVTEdit3 *>(control)) {
    edit->Model().SetReadOnlyOnColour(p.ReadOnlyColour);
  } else if (qobject_cast<TKVTLabel2 *>(control)) {
    SetCaptionColour(control, heading);
  } else if (auto *label = qobject_cast<QLabel *>(control);
             label && !qobject_cast<TKVTLabel *>(label) && label->frameShape() != QFrame::NoFrame) {
    SetCaptionColour(label, heading);
  } else if (auto *math = qobject_cast<TKVTMathLabel *>(control)) {
    if (math->LabelStyle() == lsRecessed)
      SetCaptionColour(math, heading);
  } else if (qobject_cast<QCheckBox *>(control) || qobject_cast<QRadioButton *>(control) ||
             qobject_cast<QPushButton *>(control)) {
    if (IsDrawnAsHeading(control))
      SetCaptionColour(control, heading);
  } else if (auto *group = qobject_cast<QGroupBox *>(control)) {
    if (IsDrawnAsHeading(group))
      ApplyToGroupBox(group, heading);
  } else if (combo) {
    ApplyToPickList(combo, p);
  }
}

// A null container is ignored.
void ApplyPreferencesToChildren(QWidget *container, const TPreferenceSet &record) {
  if (!container)
    return;
  const auto children = container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget *child : children)
    ApplyPreferencesToControl(child, record);
}

} // namespace vezaza
