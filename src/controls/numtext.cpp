/*
 * Holds the process-wide separator settings in one function-local static, and compares long double
 * reals against a strict shared tolerance.
 */
#include "controls/numtext.h"

#include <cmath>

namespace vezaza {

TFormatSettings &FormatSettings() {
  static TFormatSettings settings;
  return settings;
}

bool SameReal(long double a, long double b) { return std::fabs(b - a) < RealTolerance; }

bool RealIsZero(long double x) { return std::fabs(x) < RealTolerance; }

} // namespace vezaza
