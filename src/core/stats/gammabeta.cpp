#include "core/stats/gammabeta.h"

#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace vezaza {

namespace {

// Lanczos' approximation of ln(gamma(x)) with six terms.
constexpr double LanczosC[6] = {76.18009172947146,  -86.50532032941678,   24.01409824083091,
                                -1.231739572450155, 0.001208650973866179, -5.395239384953e-6};
constexpr long double LanczosStart = 1.000000000190015L;
constexpr long double RootTwoPi = 2.5066282746310005L;

// Continued fractions: a denominator smaller than Tiny is replaced by Tiny (sign dropped).
constexpr long double Tiny = 1e-30L;
// The starting value of c in GammaFractionOf.
constexpr long double Huge = 1e30L;
// A series or continued fraction stops once its latest factor is within this relative distance of
// 1. After IterationLimit steps without that, the result is the convergence error.
constexpr long double Accuracy = 3e-7L;
constexpr int IterationLimit = 100;

// Replaces a magnitude below 1e-30 with +1e-30, dropping the sign, so the later 1/d or aa/c never
// divides by zero. For example, -1e-40 becomes 1e-30.
double AwayFromZero(long double x) {
  const double stored = fp::ToDouble(x);
  return std::fabs(stored) < Tiny ? fp::ToDouble(Tiny) : stored;
}

// One step of the modified Lentz method: d = 1/(1 + aa*d) and c = 1 + aa/c, with the
// denominators kept away from zero.
void LentzStep(long double aa, double &d, double &c) {
  d = AwayFromZero(1 + fp::Checked(aa * d));
  c = AwayFromZero(1 + fp::Divide(aa, c));
  // The value passed in as d is the previous reciprocal. It is inverted only after the zero guard,
  // so it becomes 1/(1 + aa*d) for the next step.
  d = fp::ToDouble(fp::Divide(1, d));
}

} // namespace

// The sum runs over the divisors X + 1 to X + 6. The final division by X turns the approximation
// of gamma(X + 1) into gamma(X). X <= 0 is the argument error.
float LogGamma(float X) {
  if (X <= 0)
    RaiseStatError(seArgument);
  double y = X;
  double tmp = static_cast<double>(X + 5.5L);
  // tmp becomes (X + 5.5) - (X + 0.5) ln(X + 5.5), which is subtracted from the logarithm at the
  // end.
  tmp = fp::ToDouble(tmp - (X + 0.5L) * fp::Ln(tmp));
  double ser = static_cast<double>(LanczosStart);
  for (double c : LanczosC) {
    y = static_cast<double>(y + 1.0L);
    ser = fp::ToDouble(ser + fp::Divide(c, y));
  }
  return fp::ToSingle(fp::Ln(fp::Divide(RootTwoPi * ser, X)) - tmp);
}

// Evaluates the incomplete beta continued fraction with no argument checks: the caller chooses the
// side. h accumulates the product of the d*c factors. Only the odd step's factor is tested for
// convergence.
float BetaFraction(float A, float B, float X) {
  const long double a = A, b = B, x = X;
  const double qab = static_cast<double>(a + b);
  const double qap = static_cast<double>(a + 1);
  const double qam = static_cast<double>(a - 1);
  double c = 1;
  // Starts the fraction with c = 1 and d = 1/(1 - (a+b)x/(a+1)). At x = 0, every later factor is
  // exactly 1, so the result is 1.
  double d = AwayFromZero(1 - fp::Divide(qab * x, qap));
  d = fp::ToDouble(fp::Divide(1, d));
  double h = d;
  for (int m = 1; m <= IterationLimit; ++m) {
    const int m2 = 2 * m;
    // Even step of the fraction.
    LentzStep(fp::Divide(m * (b - m) * x, (qam + m2) * (a + m2)), d, c);
    h = fp::ToDouble(fp::Checked(static_cast<long double>(h) * d * c));
    // Odd step.
    LentzStep(fp::Divide(-(a + m) * (qab + m) * x, (a + m2) * (qap + m2)), d, c);
    const double del = fp::ToDouble(static_cast<long double>(d) * c);
    h = fp::ToDouble(static_cast<long double>(h) * del);
    if (std::fabs(del - 1.0L) < Accuracy)
      return fp::ToSingle(h);
  }
  RaiseStatError(seConvergence);
}

// Formed once per shape, so it must come after Distribution has rejected a non-positive Alpha or
// Beta. The sum Alpha + Beta is rounded to float before its LogGamma.
long double TBetaShape::LogGammaTerms() {
  if (!logGammaTerms_) {
    const float lnAlphaBeta = LogGamma(fp::ToSingle(Alpha + static_cast<long double>(Beta)));
    logGammaTerms_ = static_cast<long double>(lnAlphaBeta) - LogGamma(Alpha) - LogGamma(Beta);
  }
  return *logGammaTerms_;
}

// Below (Alpha+1)/(Alpha+Beta+2), Distribution evaluates the fraction at x. Otherwise it uses 1 -
// x with the shapes swapped.
long double TBetaShape::FractionSwitch() {
  if (!fractionSwitch_)
    fractionSwitch_ = fp::Divide(Alpha + 1.0L, Alpha + static_cast<long double>(Beta) + 2);
  return *fractionSwitch_;
}

// A fresh shape per call, so nothing is kept between calls.
float BetaDistribution(float X, float Alpha, float Beta, float Lower, float Upper) {
  TBetaShape shape(Alpha, Beta);
  return shape.Distribution(X, Lower, Upper);
}

// Lower > Upper leaves no X that passes the range check. X is rescaled to [0, 1]: X = 3 with
// bounds 2 and 6 gives x = 0.25.
float TBetaShape::Distribution(float X, float Lower, float Upper) {
  if (X < Lower || X > Upper || Lower == Upper || Alpha <= 0 || Beta <= 0)
    RaiseStatError(seArgument);
  const float x = fp::ToSingle(
      fp::Divide(X - static_cast<long double>(Lower), Upper - static_cast<long double>(Lower)));
  double bt = 0;
  // At x = 0 or 1, the logarithms would be a division by zero. bt stays 0, so x = 0 gives 0 from
  // the direct branch, and x = 1, which always lies above the switch point, gives 1 from the
  // swapped branch.
  if (x != 0 && x != 1)
    bt = fp::ToDouble(fp::Exp(LogGammaTerms() + Alpha * fp::Ln(x) + Beta * fp::Ln(1.0L - x)));
  if (x < FractionSwitch())
    return fp::ToSingle(
        fp::Divide(BetaFraction(Alpha, Beta, x) * static_cast<long double>(bt), Alpha));
  // The symmetry I_x(a, b) = 1 - I_{1-x}(b, a).
  const float fraction = BetaFraction(Beta, Alpha, fp::ToSingle(1.0L - x));
  return fp::ToSingle(1 - fp::Divide(fraction * static_cast<long double>(bt), Beta));
}

namespace {

// ln gamma(A) for one A, formed the first time it is needed (GammaSeries and GammaFraction
// form it last) and kept for the rest of a quantile search, where A stays fixed.
class TLogGammaOf {
public:
  explicit TLogGammaOf(float a) : A(a) {}
  float operator()() {
    if (!value_)
      value_ = LogGamma(A);
    return *value_;
  }
  const float A;

private:
  std::optional<float> value_;
};

// Sums the lower incomplete gamma series 1/A + X/(A(A+1)) + ... and scales it by e^-X X^A /
// gamma(A). X <= 0 returns 0 before A is looked at. A = 0 otherwise reaches fp::Divide(1, A) and
// is the division-by-zero error.
float GammaSeriesOf(TLogGammaOf &lnGammaA, float X) {
  const float A = lnGammaA.A;
  if (X <= 0)
    return 0;
  double ap = A;
  double sum = fp::ToDouble(fp::Divide(1, A));
  double del = sum;
  for (int n = 1; n <= IterationLimit; ++n) {
    ap = static_cast<double>(ap + 1.0L);
    del = fp::ToDouble(fp::Divide(static_cast<long double>(del) * X, ap));
    sum = fp::ToDouble(static_cast<long double>(sum) + del);
    if (std::fabs(del) < std::fabs(sum) * Accuracy) {
      const long double lnTerm = A * fp::Ln(X) - X - static_cast<long double>(lnGammaA());
      return fp::ToSingle(sum * fp::Exp(lnTerm));
    }
  }
  RaiseStatError(seConvergence);
}

// Evaluates the upper incomplete gamma continued fraction by the modified Lentz steps, with a_i =
// -i(i - A) and b rising by 2 from X + 1 - A. The limit check comes after the convergence test, so
// convergence on the hundredth step still succeeds.
float GammaFractionOf(TLogGammaOf &lnGammaA, float X) {
  const float A = lnGammaA.A;
  double b = static_cast<double>(X + 1.0L - A);
  double c = static_cast<double>(Huge);
  double d = fp::ToDouble(fp::Divide(1, b));
  double h = d;
  for (int i = 1; i <= IterationLimit; ++i) {
    const double an = static_cast<double>(-i * (i - static_cast<long double>(A)));
    b = static_cast<double>(b + 2.0L);
    d = AwayFromZero(static_cast<long double>(an) * d + b);
    c = AwayFromZero(b + fp::Divide(an, c));
    d = fp::ToDouble(fp::Divide(1, d));
    const double del = fp::ToDouble(static_cast<long double>(d) * c);
    h = fp::ToDouble(static_cast<long double>(h) * del);
    if (std::fabs(del - 1.0L) < Accuracy)
      break;
    if (i == IterationLimit)
      RaiseStatError(seConvergence);
  }
  const long double lnTerm = -static_cast<long double>(X) + A * fp::Ln(X) - lnGammaA();
  return fp::ToSingle(fp::Exp(lnTerm) * h);
}

float IncompleteGammaOf(TLogGammaOf &lnGammaA, float X) {
  const float A = lnGammaA.A;
  if (X < 0 || A <= 0)
    RaiseStatError(seArgument);
  // For A = 2, X = 2.5 takes the series and X = 3 takes the fraction.
  if (X < A + 1.0L)
    return GammaSeriesOf(lnGammaA, X);
  return fp::ToSingle(1.0L - GammaFractionOf(lnGammaA, X));
}

// The gamma shape of the chi-squared distribution: half the degrees of freedom.
float HalfCount(int32_t DegreesOfFreedom) {
  // For example, 5 degrees of freedom give the shape 2.5.
  return fp::ToSingle(DegreesOfFreedom / 2.0L);
}

// lnGammaA must hold HalfCount of the same count, as both callers arrange. The arguments are
// checked before any gamma value is formed.
float ChiSquaredUpperTailOf(TLogGammaOf &lnGammaA, float X, int32_t DegreesOfFreedom) {
  if (DegreesOfFreedom < 1 || X < 0)
    RaiseStatError(seArgument);
  return fp::ToSingle(1.0L - IncompleteGammaOf(lnGammaA, fp::ToSingle(X / 2.0L)));
}

// shape must be FShape of the same counts. With DenominatorDF 10, NumeratorDF 5 and X = 2, the
// beta point is 10/20 = 0.5. X = 0 gives the point 1 and so the tail 1.
float FUpperTailOf(TBetaShape &shape, float X, int32_t NumeratorDF, int32_t DenominatorDF) {
  if (X < 0 || NumeratorDF < 1 || DenominatorDF < 1)
    RaiseStatError(seArgument);
  const long double n = DenominatorDF;
  const long double m = NumeratorDF;
  const float x = fp::ToSingle(fp::Divide(n, n + m * X));
  return shape.Distribution(x, 0, 1);
}

// The F distribution's beta shape: half of each count, the denominator's first.
TBetaShape FShape(int32_t NumeratorDF, int32_t DenominatorDF) {
  const long double n = DenominatorDF;
  const long double m = NumeratorDF;
  return TBetaShape(fp::ToSingle(n / 2), fp::ToSingle(m / 2));
}

// The point nu/(nu + t^2) at which the t tail is the incomplete beta I(nu/2, 1/2).
float StudentTBetaPoint(float X, int32_t DegreesOfFreedom) {
  // For example, 4 degrees of freedom and X = 2 give 4/8 = 0.5.
  const long double nu = DegreesOfFreedom;
  return fp::ToSingle(fp::Divide(nu, nu + static_cast<long double>(X) * X));
}

float StudentTTailOf(TBetaShape &shape, float X, int32_t DegreesOfFreedom, bool TwoTailed) {
  if (DegreesOfFreedom < 1)
    RaiseStatError(seArgument);
  // X enters only squared, so X = -2 and X = 2 give the same area.
  const float c = shape.Distribution(StudentTBetaPoint(X, DegreesOfFreedom), 0, 1);
  return TwoTailed ? c : fp::ToSingle(0.5L * c);
}

TBetaShape StudentTShape(int32_t DegreesOfFreedom) {
  const long double nu = DegreesOfFreedom;
  return TBetaShape(fp::ToSingle(nu / 2), 0.5f);
}

} // namespace

// Each public wrapper builds its own shape or ln gamma holder, so nothing is kept between calls.
float GammaSeries(float A, float X) {
  TLogGammaOf lnGammaA(A);
  return GammaSeriesOf(lnGammaA, X);
}

float GammaFraction(float A, float X) {
  TLogGammaOf lnGammaA(A);
  return GammaFractionOf(lnGammaA, X);
}

float IncompleteGamma(float A, float X) {
  TLogGammaOf lnGammaA(A);
  return IncompleteGammaOf(lnGammaA, X);
}

float ChiSquaredUpperTail(float X, int32_t DegreesOfFreedom) {
  TLogGammaOf lnGammaA(HalfCount(DegreesOfFreedom));
  return ChiSquaredUpperTailOf(lnGammaA, X, DegreesOfFreedom);
}

float InverseChiSquaredUpperTail(float P, int32_t DegreesOfFreedom) {
  if (P < 0 || P > 1 || DegreesOfFreedom < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  // The gamma shape, and so ln gamma of it, is the same at every point of the search.
  TLogGammaOf lnGammaA(HalfCount(DegreesOfFreedom));
  // The lambda captures lnGammaA by reference, so ln gamma is formed at the first probe and reused
  // by every later one. The bounds handed to the search are 0 and 100.
  return QuantileSearch(
      [&](float x) { return ChiSquaredUpperTailOf(lnGammaA, x, DegreesOfFreedom); }, P, 0, 100);
}

float FUpperTail(float X, int32_t NumeratorDF, int32_t DenominatorDF) {
  TBetaShape shape = FShape(NumeratorDF, DenominatorDF);
  return FUpperTailOf(shape, X, NumeratorDF, DenominatorDF);
}

float InverseFUpperTail(float P, int32_t NumeratorDF, int32_t DenominatorDF) {
  if (P < 0 || P > 1 || NumeratorDF < 1 || DenominatorDF < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  TBetaShape shape = FShape(NumeratorDF, DenominatorDF);
  // The shape is captured by reference, so its LogGammaTerms and FractionSwitch serve every probe.
  return QuantileSearch([&](float x) { return FUpperTailOf(shape, x, NumeratorDF, DenominatorDF); },
                        P, 0, 100);
}

float StudentTTail(float X, int32_t DegreesOfFreedom, bool TwoTailed) {
  TBetaShape shape = StudentTShape(DegreesOfFreedom);
  return StudentTTailOf(shape, X, DegreesOfFreedom, TwoTailed);
}

float InverseStudentTTwoTailed(float P, int32_t DegreesOfFreedom) {
  if (P < 0 || P > 1 || DegreesOfFreedom < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  TBetaShape shape = StudentTShape(DegreesOfFreedom);
  return QuantileSearch([&](float x) { return StudentTTailOf(shape, x, DegreesOfFreedom, true); },
                        P, 0, 2);
}

namespace {

// All-ones bits are a float NaN, which ToSingle never returns, so no stored key can equal this
// marker.
constexpr uint32_t EmptySlot = 0xffffffffu;

// Masking by slots - 1 needs a power-of-two slot count. The product wraps in 32 bits, and bits 8
// and up choose the slot.
std::size_t SlotOf(uint32_t bits, std::size_t slots) {
  return (bits * 0x9e3779b9u >> 8) & (slots - 1);
}

} // namespace

// A row of the critical t table evaluates about ninety points; 256 slots hold them without
// growing the table.
TStudentTQuantiles::TStudentTQuantiles(int32_t DegreesOfFreedom)
    : degreesOfFreedom_(DegreesOfFreedom), shape_(StudentTShape(DegreesOfFreedom)),
      tails_(256, {EmptySlot, 0.0f}) {}

// The two-tailed area at X is the incomplete beta at the float nearest nu/(nu + X^2), so
// every X that rounds to the same point shares one value: near the answer the search's last
// points differ by a unit or two of a float and mostly meet at one point.
float TStudentTQuantiles::Tail(float X) {
  const float x = StudentTBetaPoint(X, degreesOfFreedom_);
  const auto bits = std::bit_cast<uint32_t>(x);
  // Linear probing from the hashed slot, wrapping with the mask. Keep holds the table at most half
  // full, so an empty slot always ends the loop.
  for (std::size_t i = SlotOf(bits, tails_.size()); tails_[i].first != EmptySlot;
       i = (i + 1) & (tails_.size() - 1))
    if (tails_[i].first == bits)
      return tails_[i].second;
  const float tail = shape_.Distribution(x, 0, 1);
  Keep(bits, tail);
  return tail;
}

// Called only after a miss, so a key is never stored twice.
void TStudentTQuantiles::Keep(uint32_t bits, float tail) {
  // Grows before a store would exceed half load: with 256 slots, the 129th value doubles the table
  // to 512. The old entries are reinserted through Keep at the new size, and the doubling leaves
  // room, so reinsertion never grows the table again.
  if (2 * (kept_ + 1) > tails_.size()) {
    std::vector<std::pair<uint32_t, float>> old(std::max<std::size_t>(64, 2 * tails_.size()),
                                                {EmptySlot, 0.0f});
    old.swap(tails_);
    kept_ = 0;
    for (const auto &[at, value] : old)
      if (at != EmptySlot)
        Keep(at, value);
  }
  std::size_t i = SlotOf(bits, tails_.size());
  while (tails_[i].first != EmptySlot)
    i = (i + 1) & (tails_.size() - 1);
  tails_[i] = {bits, tail};
  ++kept_;
}

float TStudentTQuantiles::TwoTailed(float P) {
  if (P < 0 || P > 1 || degreesOfFreedom_ < 1)
    RaiseStatError(seArgument);
  if (P == 1)
    return 0;
  // Tail keeps its values in the object, so later calls with other P at the same degrees of
  // freedom reuse every point already computed. The count is checked at each call.
  return QuantileSearch([this](float x) { return Tail(x); }, P, 0, 2);
}

} // namespace vezaza
