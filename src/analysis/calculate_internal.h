// Shared steps of the Calculate rows.
#pragma once

namespace vezaza {

class AnalysisState;

namespace calc {

// Ends the command with an error box showing message; the answer keeps its value and text.
[[noreturn]] void Refuse(const char *message);
// Stores the answer's value and redisplays it with the current decimals.
void StoreAnswer(AnalysisState &s, long double value);
// The rows of the Binomial and Poisson distributions; false when the binomial p was refused.
bool CalculateDiscrete(AnalysisState &s);

} // namespace calc
} // namespace vezaza
