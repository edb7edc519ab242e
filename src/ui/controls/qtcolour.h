// The program's colour values on Qt: RGB colours map directly, system colours to the
// application palette's matching role.
#pragma once

#include "core/numtext/colour.h"

#include <QColor>

namespace vezaza {

QColor ToQColor(TColor colour);
// Always an RGB colour (system colours cannot be told back from a QColor).
TColor FromQColor(const QColor &colour);

} // namespace vezaza
