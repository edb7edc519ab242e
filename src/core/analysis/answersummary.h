// The answer on one line, as the Copy Answer command puts it on the clipboard: the
// distribution with its parameters, the range in words with the bounds put in, and the
// answer as the window shows it, e.g. "Normal(μ = 0, σ = 1): P(X < 1.96) = 0.9750021".
#pragma once

#include "core/analysis/analysisstate.h"

#include <string>

namespace vezaza {

// The summary of the state's answer in UTF-8; empty while the answer field is empty. An
// inverse problem names the bound it found: "Inverse Normal(μ = 0, σ = 1): P(X < A) = 0.975,
// A = 1.9599640". Parameters and bounds drop the trailing zeros of their decimals.
std::string AnswerSummary(const AnalysisState &state);

} // namespace vezaza
