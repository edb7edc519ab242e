// Shared steps of the Calculate rows.
#pragma once

#include <functional>

namespace vezaza {

class AnalysisState;

namespace calc {

inline constexpr const char *NoValue = "No value has this probability";

// Ends the command with an error box showing message; the answer keeps its value and text.
[[noreturn]] void Refuse(const char *message);
// Stores the answer's value and redisplays it with the current decimals.
void StoreAnswer(AnalysisState &s, long double value);
// The rows of the Binomial and Poisson distributions; false when the binomial p was refused.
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
