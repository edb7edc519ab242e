// What a test needs from the machine it runs on: an X display for the whole-program tests,
// pdftotext to read a PDF back. Where it is missing the test is skipped under a bare ctest,
// but fails when VEZAZA_STRICT_TESTS is set (scripts/test sets it), so that a test run can
// never pass by quietly skipping what it was meant to check.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vezaza::test {

inline bool StrictTests() {
  const char *strict = std::getenv("VEZAZA_STRICT_TESTS");
  return strict && *strict && std::string(strict) != "0";
}

} // namespace vezaza::test

// In a test or its SetUp: goes on only when `available` holds; otherwise ends the test as
// skipped (failed when the tests are strict), saying what is missing.
#define VEZAZA_NEEDS(available, what)                                                              \
  do {                                                                                             \
    if (!(available)) {                                                                            \
      if (::vezaza::test::StrictTests())                                                           \
        FAIL() << (what) << " (VEZAZA_STRICT_TESTS is set: every test must run)";                  \
      GTEST_SKIP() << (what);                                                                      \
    }                                                                                              \
  } while (0)
