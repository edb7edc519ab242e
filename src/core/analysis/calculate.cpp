// The Calculate command: reads the fields, calls the statistics library once or twice,
// combines the results by the range type and stores the answer.
//
// Forward continuous distributions: c = F(A), and for two-bound ranges e = F(max(A, B));
// the answer by range group is 0, c, 1 - c, e - c or c + (1 - e). Strict and non-strict
// inequalities coincide. Inverse distributions solve for the missing end whose tail
// probability meets a target built from the typed probability p and, for two-bound ranges,
// the lower-tail probability C of the given end. The discrete distributions have a row per
// range type (calculate_discrete.cpp).
//
// Two tiers answer the same rows: the classic statistics library, and with HighPrecision the
// long double functions of Boost.Math (calculate_hp.cpp), which take the upper tails and
// the "outside" sums from upper tails computed directly. The added families (uniform, gamma,
// beta, Weibull, Cauchy, logistic and their inverses) have the second tier only.
//
// Inputs that no distribution accepts are refused here, before the library is called, so a
// failure is never shown as an answer. Limits that belong to the classic library alone (a
// standard deviation within 1e-10 of 0, one that is 0 as a 32-bit float) do not hold in the
// high-precision tier.
#include "core/analysis/analysisstate.h"
#include "core/analysis/calculate_internal.h"
#include "core/analysis/highprecision.h"
#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/gammabeta.h"
#include "core/stats/normal.h"
#include "core/stats/tfseries.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace vezaza {

namespace calc {

void Refuse(const char *message) {
  throw EGeneralError(message);
}

std::int32_t CountOf(const TKVTEdit3Model &field) {
  const std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::max(field.IntValue(), lowest));
}

// A count typed above 2147483647 would otherwise be read modulo 2^32: 4294967297 trials as 1.
void CheckCounts(AnalysisState &s) {
  const auto check = [](const TKVTEdit3Model &field, bool shown, const std::string &caption) {
    const bool count = field.EditType() == etInteger || field.EditType() == etPositive;
    if (shown && count && field.IntValue() > std::numeric_limits<std::int32_t>::max()) {
      const std::size_t end = caption.find_last_not_of(" :");
      throw EGeneralError(caption.substr(0, end + 1) + " is too large");
    }
  };
  check(s.Mean, true, s.PLabel.Visible ? s.PLabel.Caption : s.MeanLabel.Caption);
  check(s.SDev, s.SDevField.Visible, s.NLabel.Visible ? s.NLabel.Caption : s.SigmaLabel.Caption);
  check(s.A, true, s.LabelA.Caption);
  check(s.B, s.BField.Visible, s.LabelB.Caption);
  check(s.Third, s.ThirdLabel.Visible, s.ThirdLabel.Caption);
}

void StoreAnswer(AnalysisState &s, long double value) {
  s.AnswerValue = value;
  s.Answer.SetAsFloat(value);
  s.Answer.Redisplay();
  s.PreciseAnswer = s.InHighPrecision() ? nullptr : HighPrecisionRecalculation(s);
}

void CheckAddedParameters(AnalysisState &s) {
  if (const char *problem =
          AddedParameterProblem(s.Distribution, s.Mean.AsFloat(), s.SDev.AsFloat(), CountOf(s.Mean),
                                CountOf(s.SDev), CountOf(s.Third)))
    Refuse(problem);
}

} // namespace calc

namespace {

using calc::CountOf;
using calc::icInsideFixA, calc::icInsideFixB, calc::icLower, calc::icOutsideFixA,
    calc::icOutsideFixB, calc::icUpper;
using calc::NoValue;
using calc::Refuse;
using calc::TInverseCase;
using calc::TwoBounds;
using Forward = std::function<long double(long double)>;

float Single(long double x) {
  return fp::ToSingle(x);
}

// The forward rule shared by every continuous distribution and both tiers: A first, then
// B' = max(A, B) for the two-bound ranges (range types 5 to 12).
long double ForwardAnswer(int rangeType, long double a, long double b, const calc::TTails &t) {
  switch (RangeGroup(rangeType)) {
  case rgPoint:
    return 0; // P(X = A) is 0 for a continuous distribution: nothing is evaluated
  case rgLower:
    return t.Lower(a);
  case rgUpper:
    return t.Upper(a);
  case rgInside:
    return t.Between(a, std::max(a, b));
  default: {
    const long double c = t.Lower(a);
    const long double u = t.Upper(std::max(a, b));
    return c + u;
  }
  }
}

// The classic tails: everything from F(x) = P(X <= x), so the answers are c, 1 - c, e - c and
// c + (1 - e) with c = F(A) evaluated before e = F(B').
calc::TTails ClassicTails(const Forward &F) {
  calc::TTails t;
  t.Lower = F;
  t.Upper = [F](long double x) { return 1 - F(x); };
  t.Between = [F](long double a, long double b) {
    const long double c = F(a);
    const long double e = F(b);
    return e - c;
  };
  return t;
}

// The row's call for each range group and fixed end of an inverse distribution, given the
// typed probability p and the lower-tail probability C of the given end (computed only for
// two-bound ranges). Each returns the target it hands on, already checked.
TInverseCase InverseCase(int rangeType, int fixEnd) {
  switch (RangeGroup(rangeType)) {
  case rgLower:
    return icLower;
  case rgUpper:
    return icUpper;
  case rgInside:
    return fixEnd == feFixA ? icInsideFixA : icInsideFixB;
  default:
    return fixEnd == feFixA ? icOutsideFixA : icOutsideFixB;
  }
}

// A target the inverse function is handed must be a probability.
long double CheckedTarget(long double target) {
  if (!(target >= 0 && target <= 1))
    Refuse(NoValue);
  return target;
}

// clang-format off
// Inverse Normal: lower-tail inverse for the lower targets, upper-tail for the upper ones.
long double InverseNormalRow(AnalysisState &s, TInverseCase k, long double p) {
  const long double mean = s.Mean.AsFloat(), sd = s.SDev.AsFloat();
  long double C = 0;
  if (TwoBounds(k))
    C = NormalProbability(mean, sd, s.B.AsFloat());
  long double target = 0;
  bool left = true;
  switch (k) {
  case icLower: target = p; break;
  case icUpper: target = p; left = false; break;
  case icInsideFixA: target = C + p; break;
  case icInsideFixB: target = (1 - C) + p; left = false; break;
  case icOutsideFixA: target = p - C; left = false; break;
  case icOutsideFixB: target = p - (1 - C); break;
  }
  // The normal distribution has no end: probabilities 0 and 1 have no finite answer.
  if (CheckedTarget(target) == 0 || target == 1)
    Refuse(NoValue);
  return InverseNormal(mean, sd, target, left);
}

// Inverse LogNormal: always the lower-tail target; its support stops at 0.
long double InverseLogNormalRow(AnalysisState &s, TInverseCase k, long double p) {
  const float mean = Single(s.Mean.AsFloat()), sd = Single(s.SDev.AsFloat());
  long double C = 0;
  if (TwoBounds(k))
    C = LogNormalProbability(Single(s.B.AsFloat()), mean, sd);
  long double target = 0;
  switch (k) {
  case icLower: target = p; break;
  case icUpper: target = 1 - p; break;
  case icInsideFixA: target = C + p; break;
  case icInsideFixB: target = C - p; break;
  case icOutsideFixA: target = 1 - (p - C); break;
  case icOutsideFixB: target = p - (1 - C); break;
  }
  const float searched = Single(CheckedTarget(target));
  if (searched == 0)
    return 0;
  if (searched == 1)
    Refuse(NoValue);
  return InverseLogNormal(searched, mean, sd);
}

// Inverse Student t: lower- or upper-tail inverse; both hand a doubled tail probability to
// the two-tailed search, which has no answer for 0.
long double InverseStudentTRow(AnalysisState &s, TInverseCase k, long double p, int nu) {
  long double C = 0;
  if (TwoBounds(k))
    C = StudentTProbability(nu, s.B.AsFloat());
  long double target = 0;
  bool upper = false;
  switch (k) {
  case icLower: target = p; break;
  case icUpper: target = p; upper = true; break;
  case icInsideFixA: target = C + p; break;
  case icInsideFixB: target = (1 - C) + p; upper = true; break;
  case icOutsideFixA: target = p - C; upper = true; break;
  case icOutsideFixB: target = p - (1 - C); break;
  }
  CheckedTarget(target);
  const float handed = Single(target > 0.5L ? (1 - target) * 2 : target * 2);
  if (handed == 0)
    Refuse(NoValue);
  return upper ? InverseStudentTUpper(nu, target) : InverseStudentT(nu, target);
}

// The upper-tail searches of chi-squared and F: a target of 1 is the support's end (the
// library answers 0); a target of 0 has no finite answer.
float UpperTailTarget(long double target) {
  const float searched = Single(CheckedTarget(target));
  if (searched == 0)
    Refuse(NoValue);
  return searched;
}

long double InverseChiSquaredRow(AnalysisState &s, TInverseCase k, long double p, int nu) {
  long double Q = 0;
  if (TwoBounds(k))
    Q = ChiSquaredUpperTail(Single(s.B.AsFloat()), nu);
  long double target = 0;
  switch (k) {
  case icLower: target = 1 - p; break;
  case icUpper: target = p; break;
  case icInsideFixA: target = Q - p; break;
  case icInsideFixB: target = Q + p; break;
  case icOutsideFixA: target = p - (1 - Q); break;
  case icOutsideFixB: target = 1 - (p - Q); break;
  }
  return InverseChiSquaredUpperTail(UpperTailTarget(target), nu);
}

long double InverseFRow(AnalysisState &s, TInverseCase k, long double p, int nu1, int nu2) {
  long double C = 0;
  if (TwoBounds(k))
    C = FProbability(static_cast<uint32_t>(nu1), static_cast<uint32_t>(nu2), s.B.AsFloat());
  long double target = 0;
  switch (k) {
  case icLower: target = 1 - p; break;
  case icUpper: target = p; break;
  case icInsideFixA: target = (1 - C) - p; break;
  case icInsideFixB: target = (p + 1) - C; break;
  case icOutsideFixA: target = p - C; break;
  case icOutsideFixB: target = 1 - (p - (1 - C)); break;
  }
  return InverseFUpperTail(UpperTailTarget(target), nu1, nu2);
}
// clang-format on

// Checks that hold for every range type, before anything is evaluated.
void CheckParameters(AnalysisState &s) {
  const int d = s.Distribution;
  const bool hp = s.HighPrecision;
  if (AlwaysHighPrecision(d)) {
    calc::CheckAddedParameters(s);
  } else if (d == dkNormal || d == dkInverseNormal) {
    const long double sd = s.SDev.AsFloat();
    if (hp ? !(sd > 0) : sd <= 0 || RealIsZero(sd))
      Refuse("Standard Deviation must be > 0");
  } else if (d == dkLogNormal || d == dkInverseLogNormal) {
    const long double sd = s.SDev.AsFloat();
    if (hp ? !(sd > 0) : Single(sd) <= 0)
      Refuse("Standard Deviation must be > 0");
  } else if (d == dkExponential) {
    if (s.Mean.AsFloat() <= 0)
      Refuse("Mean must be > 0");
  } else if (d >= dkStudentT && d <= dkInverseChiSquared) {
    if (CountOf(s.Mean) < 1)
      Refuse("Degrees of Freedom must be > 0");
  } else if (d == dkF || d == dkInverseF) {
    // The F series take their counts as unsigned: a negative count would become four
    // billion degrees of freedom. A count of 0 keeps the classic library's own error.
    const int lowest = hp ? 1 : 0;
    if (CountOf(s.Mean) < lowest || CountOf(s.SDev) < lowest)
      Refuse("Degrees of Freedom must be > 0");
  }
  if (IsInverse(d)) {
    const long double p = s.A.AsFloat();
    if (!(p >= 0 && p <= 1))
      Refuse(NoValue);
  }
}

long double InverseAnswer(AnalysisState &s) {
  if (RangeGroup(s.RangeType) == rgPoint)
    return 0;
  const TInverseCase k = InverseCase(s.RangeType, s.FixEnd);
  const long double p = s.A.AsFloat();
  if (s.InHighPrecision())
    return calc::HighPrecisionInverse(s, k, p);
  switch (s.Distribution) {
  case dkInverseNormal:
    return InverseNormalRow(s, k, p);
  case dkInverseLogNormal:
    return InverseLogNormalRow(s, k, p);
  case dkInverseStudentT:
    return InverseStudentTRow(s, k, p, CountOf(s.Mean));
  case dkInverseChiSquared:
    return InverseChiSquaredRow(s, k, p, CountOf(s.Mean));
  default:
    return InverseFRow(s, k, p, CountOf(s.Mean), CountOf(s.SDev));
  }
}

// F(x) = P(X <= x) of a forward continuous distribution.
Forward ForwardFunction(AnalysisState &s) {
  switch (s.Distribution) {
  case dkNormal: {
    const long double mean = s.Mean.AsFloat(), sd = s.SDev.AsFloat();
    return [=](long double x) { return NormalProbability(mean, sd, x); };
  }
  case dkExponential: {
    const long double mean = s.Mean.AsFloat();
    return [=](long double x) {
      const long double r = ExponentialProbability(mean, x);
      if (r == -1)
        throw EOverflow(); // the library's sign of an arithmetic failure
      return r;
    };
  }
  case dkLogNormal: {
    const float mean = Single(s.Mean.AsFloat()), sd = Single(s.SDev.AsFloat());
    return [=](long double x) -> long double { return LogNormalProbability(Single(x), mean, sd); };
  }
  case dkStudentT: {
    const int nu = CountOf(s.Mean);
    return [=](long double x) { return StudentTProbability(nu, x); };
  }
  case dkChiSquared: {
    const int nu = CountOf(s.Mean);
    return [=](long double x) -> long double { return 1 - ChiSquaredUpperTail(Single(x), nu); };
  }
  default: {
    const auto nu1 = static_cast<uint32_t>(CountOf(s.Mean));
    const auto nu2 = static_cast<uint32_t>(CountOf(s.SDev));
    return [=](long double x) { return FProbability(nu1, nu2, x); };
  }
  }
}

// The answer of a continuous row in the tier HighPrecision selects.
long double ContinuousAnswer(AnalysisState &s) {
  CheckParameters(s);
  if (IsInverse(s.Distribution))
    return InverseAnswer(s);
  return ForwardAnswer(s.RangeType, s.A.AsFloat(), s.B.AsFloat(),
                       s.InHighPrecision() ? calc::HighPrecisionTails(s)
                                           : ClassicTails(ForwardFunction(s)));
}

// A classic row whose series would need more terms than the classic library adds answers
// with the high-precision tier; the checks and refusals are then those of that tier.
long double HighPrecisionInstead(AnalysisState &s) {
  s.HighPrecision = true;
  try {
    const long double answer = ContinuousAnswer(s);
    s.HighPrecision = false;
    return answer;
  } catch (...) {
    s.HighPrecision = false;
    throw;
  }
}

} // namespace

bool AnalysisState::Calculate() {
  calc::CheckCounts(*this);
  if (IsDiscrete(Distribution)) {
    const bool stored = calc::CalculateDiscrete(*this);
    SeriesTooLong = false;
    return stored;
  }
  long double answer = 0;
  bool tooLong = false;
  try {
    answer = ContinuousAnswer(*this);
  } catch (const ESeriesTooLong &) {
    answer = HighPrecisionInstead(*this);
    tooLong = true;
  }
  calc::StoreAnswer(*this, answer);
  SeriesTooLong = tooLong;
  return true;
}

} // namespace vezaza
