// A graph made the way the window makes it: a distribution and range laid out, the fields
// typed, Calculate run (or not), and the model built from the state.
#pragma once

#include "core/analysis/calculate_fixture.h"
#include "core/graph/graphmodel.h"

namespace vezaza::testing {

struct TGraphCase {
  TGraphModel Model;
  TOutcome Outcome;
  long double Answer = 0;
};

inline TGraphCase GraphOf(int d, int r, int fix, const TInputs &in, bool calculate = true) {
  CalcState c(7);
  c.Select(d, r, fix);
  c.Enter(in);
  TGraphCase g;
  if (calculate)
    g.Outcome = c.Run();
  g.Answer = c.s.AnswerValue;
  g.Model = BuildGraph(GraphInputOf(c.s));
  return g;
}

// The bars the region takes, as "0,1,2".
inline std::string SelectedCounts(const TGraphModel &m) {
  std::string out;
  for (const TGraphBar &b : m.Bars)
    if (b.Selected)
      out += (out.empty() ? "" : ",") + std::to_string(b.K);
  return out;
}

} // namespace vezaza::testing
