// Whether the text of a field or of a closed drop-down list fits its box. A text that does
// not is shown from its start (or shortened with "…"), and its hint gives it whole.
#pragma once

#include <QString>

class QWidget;

namespace vezaza {

// The width a line edit or a closed drop-down list has for its text; 0 for other controls.
int TextRoom(const QWidget *control);

// The whole text of a line edit or a closed drop-down list when it is wider than its room;
// empty when it fits, and for other controls.
QString CutText(const QWidget *control);

} // namespace vezaza
