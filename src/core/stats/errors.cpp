#include "core/stats/errors.h"

namespace vezaza {

void RaiseStatError(int Code) {
  throw EStStatError(Code);
}

} // namespace vezaza
