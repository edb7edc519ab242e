#include "ui/controls/testseams.h"

namespace vezaza {

// Created on the first call and kept until the process ends.
TTestSeams &TestSeams() {
  static TTestSeams seams;
  return seams;
}

} // namespace vezaza
