// Placing top-level windows on the screen.
#pragma once

class QWidget;

namespace vezaza {

// Places a window in the middle of the screen its parent (or the primary screen) is on.
void CentreOnScreen(QWidget *window);

} // namespace vezaza
