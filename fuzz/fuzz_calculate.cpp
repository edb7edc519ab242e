// libFuzzer entry point: runs CheckCalculate on every input and stops the run (as a crash) on the
// first input that breaks a rule.
#include "fuzzchecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string failure = vezaza::fuzz::CheckCalculate(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "\n== rule broken: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
