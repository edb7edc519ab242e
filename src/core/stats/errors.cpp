/*
 * Reports a statistics error by throwing EStStatError, whose message is empty.
 */
#include "core/stats/errors.h"

namespace vezaza {

void RaiseStatError(StatErrorCode Code) {
  throw EStStatError(Code);
}

} // namespace vezaza
