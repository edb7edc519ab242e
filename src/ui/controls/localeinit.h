// Takes the separators of the system's regional settings, and its day and month names, into
// the conversion module once at start. Separators outside ASCII cannot be single-byte
// characters: a non-breaking or narrow space (or any other such thousands, date or time
// separator) becomes a plain space, and a decimal separator outside ASCII becomes ".".
#pragma once

#include <QLocale>

namespace vezaza {

void InitLocaleSeparators(const QLocale &locale = QLocale::system());

} // namespace vezaza
