// Applying the preference record to a window's controls.
#pragma once

#include "core/numtext/colour.h"

class QColor;
class QComboBox;
class QWidget;

namespace vezaza {

struct TPreferenceSet;

// Marks a drop-down list box as a pick list: it takes the pick-list colours instead of the
// flat option of other combo boxes.
void SetPickList(QWidget *comboBox, bool pickList);
bool IsPickList(const QWidget *comboBox);

// Colours a drop-down list box's list: its items, the selected item's text and the selected
// item's background.
void SetPickListColours(QComboBox *box, TColor list, TColor selected, TColor selectedBackground);

// Applies a preference record to every direct child of container, in child order;
// grandchildren are left alone.
void ApplyPreferencesToChildren(QWidget *container, const TPreferenceSet &record);

// Applies a preference record to one control by its kind (first matching rule):
//  1 tool-bar button: flat (auto-raise) by FlatToolButtons; heading caption colour
//  2 combo box with a flat option: flat by FlatComboBoxes
//  3 numeric edit field: read-only colour
//  4 preset heading label (TKVTLabel2): heading colour
//  5 plain framed label: heading colour
//  6 math label in the recessed style: heading colour
//  7 check box or radio button drawn as a heading: heading colour
//  8 push button drawn as a heading: heading colour
//  9 group box whose caption is drawn as a heading: caption colour
// 10 pick list: list, selected-text and selected-background colours; the box's own colour
//    becomes the read-only colour
void ApplyPreferencesToControl(QWidget *control, const TPreferenceSet &record);

// The heading colour on a caption-bearing control's text.
void SetCaptionColour(QWidget *control, const QColor &colour);

} // namespace vezaza
