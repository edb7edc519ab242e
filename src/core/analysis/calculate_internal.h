// Shared steps of the Calculate rows.
#pragma once

#include <cstdint>
#include <functional>

namespace vezaza {

class AnalysisState;
class TKVTEdit3Model;

namespace calc {

inline constexpr const char *NoValue = "No value has this probability";

// Ends the command with an error box showing message; the answer keeps its value and text.
[[noreturn]] void Refuse(const char *message);
// Refuses a count beyond the 32-bit range in any field the row reads as a count: "<the field's
// caption without the colon> is too large".
void CheckCounts(AnalysisState &s);
// A field read as a count. CheckCounts has refused any above the 32-bit range; one below it
// reads as the lowest 32-bit count, so a negative count keeps its own refusal.
std::int32_t CountOf(const TKVTEdit3Model &field);
// Refuses the parameters of an added family outside its domain (AddedParameterProblem).
void CheckAddedParameters(AnalysisState &s);
// Stores the answer's value and redisplays it with the current decimals.
void StoreAnswer(AnalysisState &s, long double value);
// The rows of the discrete distributions; false when the binomial p was refused.
bool CalculateDiscrete(AnalysisState &s);

// The probabilities a forward row of a continuous distribution combines: P(X <= x),
// P(X > x) and P(a < X <= b) for a <= b. The classic tier derives the last two from the first
// (1 - F(x), F(b) - F(a)); the high-precision tier computes each directly.
struct TTails {
  std::function<long double(long double)> Lower, Upper;
  std::function<long double(long double, long double)> Between;
};

// The call an inverse row makes for each range group and fixed end.
enum TInverseCase { icLower, icUpper, icInsideFixA, icInsideFixB, icOutsideFixA, icOutsideFixB };

inline bool TwoBounds(TInverseCase k) {
  return k >= icInsideFixA;
}

// The high-precision tier (calculate_hp.cpp): the tails of the selected forward continuous
// distribution, and the answer of an inverse row given the typed probability p.
TTails HighPrecisionTails(AnalysisState &s);
long double HighPrecisionInverse(AnalysisState &s, TInverseCase k, long double p);

} // namespace calc
} // namespace vezaza
