#include "core/system/version.h"

#ifndef VEZAZA_VERSION
#error "VEZAZA_VERSION must be defined by the build"
#endif

namespace vezaza {

std::string GetProgramVersion() {
  return VEZAZA_VERSION;
}

std::string ProductName() {
  return VEZAZA_PRODUCT_NAME;
}

std::string LegalCopyright() {
  return VEZAZA_COPYRIGHT;
}

std::string ProgramComments() {
  return "A calculator for probability distributions: the normal, binomial, Poisson, "
         "exponential, Student t, chi-squared, F and lognormal distributions and the inverses "
         "of five of them, over thirteen kinds of range, with a pop-up calculator, tables of "
         "binomial coefficients, factorials and permutations, and printed reports.";
}

} // namespace vezaza
