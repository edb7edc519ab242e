// The graph window's model: the picture of a problem built from the main window's state, for a
// typical problem and for the hardest the added families give it (a hypergeometric population
// near 2^31, a geometric tail of a million counts, a gamma density that grows without bound
// at 0). The state is laid out and calculated once; each iteration builds the model alone.
#include "benchmain.h"
#include "core/analysis/analysisstate.h"
#include "core/graph/graphmodel.h"

namespace {

using namespace vezaza;

struct TCase {
  const char *Name;
  int Distribution, RangeType;
  const char *Mean, *SDev, *A, *B, *Third;
};

const TCase Cases[] = {
    {"Normal/inside", dkNormal, rtInsideExEx, "0", "1", "-0.5", "1.5", nullptr},
    {"Gamma(0.3)/lower", dkGamma, rtLess, "0.3", "2", "1", nullptr, nullptr},
    {"Geometric(1e-6)/upper", dkGeometric, rtGreater, "0.000001", nullptr, "2000000", nullptr,
     nullptr},
    {"Hypergeometric(1000)/inside", dkHypergeometric, rtInsideInIn, "1000", "500", "400", "210",
     "100"},
    {"Hypergeometric(2^31)/point", dkHypergeometric, rtEqual, "2000000000", "1000000000", "500",
     nullptr, "1000"},
    {"Hypergeometric(2^31)/outside", dkHypergeometric, rtOutsideExEx, "2147483647", "1073741823",
     "999000000", "1001000000", "2000000000"},
};

void Type(TKVTEdit3Model &field, const char *text) {
  if (!text)
    return;
  field.SetText(text);
  field.FocusLost();
}

} // namespace

int main(int argc, char **argv) {
  for (const TCase &c : Cases)
    bench::Add(std::string("BuildGraph/") + c.Name, [c](benchmark::State &state) {
      AnalysisState s;
      s.Start();
      s.SelectDistribution(c.Distribution);
      s.SelectRangeType(c.RangeType);
      Type(s.Mean, c.Mean);
      Type(s.SDev, c.SDev);
      Type(s.Third, c.Third);
      Type(s.A, c.A);
      Type(s.B, c.B);
      s.Calculate();
      const TGraphInput input = GraphInputOf(s);
      for (auto _ : state)
        benchmark::DoNotOptimize(BuildGraph(input));
    });
  return bench::RunAll(argc, argv);
}
