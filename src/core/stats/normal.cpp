/*
 * Computes the normal family in two tiers. The extended tier works in long doubles through fp's
 * checked operations and returns 0 or -1 for bad input. The single tier rounds to floats and
 * raises stat errors. NormalProbability and InverseNormal standardise and defer to
 * StandardNormalCumulative and UpperNormalDeviate. ComplementaryError feeds
 * StandardNormalProbability, which QuantileSearch inverts, and the lognormal pair wraps both;
 * search.h's Ridders step uses TransferSign.
 */
#include "core/stats/normal.h"

#include "core/numtext/numtext.h"
#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/search.h"

#include <cmath>

namespace vezaza {

namespace {

constexpr long double TwoPi = 6.283185307179586477L;

// Abramowitz and Stegun 26.2.17.
constexpr long double CumulativeP = 0.2316419L;
constexpr long double CumulativeB[5] = {0.31938153L, -0.356563782L, 1.781477937L, -1.821255978L,
                                        1.330274429L};

// Abramowitz and Stegun 26.2.23.
constexpr long double DeviateC[3] = {2.515517L, 0.802853L, 0.010328L};
constexpr long double DeviateD[3] = {1.432788L, 0.189269L, 0.001308L};

// Chebyshev fit of erfc(z) = t * exp(-z^2 + a0 + t*(a1 + t*(a2 + ...))), t = 1/(1 + z/2).
constexpr long double ErfcA[10] = {-1.26551223L, 1.00002368L, 0.37409196L,  0.09678418L,
                                   -0.18628806L, 0.27886807L, -1.13520398L, 1.48851587L,
                                   -0.82215223L, 0.17087277L};

// Fourteen significant digits of the square root of two, as the single tier uses it.
constexpr long double RootTwo = 1.4142135623731L;

} // namespace

long double NormalDensity(long double X) {
  const long double square = fp::Checked(X * X);
  return fp::Divide(fp::Exp(-square / 2), std::sqrt(TwoPi));
}

long double StandardNormalCumulative(long double X) {
  // t lies in (0, 1] only for X >= 0; for example, X = 1 gives t = 1/1.2316419, about 0.812.
  const long double t = fp::Divide(1, 1 + fp::Checked(CumulativeP * X));
  long double sum = 0;
  // Horner's scheme from the top coefficient leaves sum = t(b1 + t(b2 + ... + t b5)), with no
  // constant term.
  for (int i = 4; i >= 0; --i)
    sum = fp::Checked((sum + CumulativeB[i]) * t);
  return fp::Checked(1 - NormalDensity(X) * sum);
}

long double UpperNormalDeviate(long double Q) {
  // Q = 0.5 gives t = sqrt(ln 4), about 1.177, and a deviate near zero.
  const long double t = fp::Sqrt(fp::Ln(fp::Divide(1, fp::Checked(Q * Q))));
  const long double numerator = DeviateC[0] + t * (DeviateC[1] + t * DeviateC[2]);
  const long double denominator = 1 + t * (DeviateD[0] + t * (DeviateD[1] + t * DeviateD[2]));
  return fp::Checked(t - fp::Divide(numerator, denominator));
}

long double NormalProbability(long double Mean, long double StdDev, long double X) {
  if (RealIsZero(StdDev))
    return 0;
  const long double z = fp::Divide(fp::Checked(X - Mean), StdDev);
  // StandardNormalCumulative holds only for X >= 0, so a negative z is taken as 1 - Phi(-z).
  if (z >= 0)
    return StandardNormalCumulative(z);
  return 1 - StandardNormalCumulative(fp::Divide(fp::Checked(Mean - X), StdDev));
}

long double InverseNormal(long double Mean, long double StdDev, long double P, bool LeftTail) {
  if (RealIsZero(StdDev) || P <= 0 || P >= 1)
    return 0;
  // q is the area above the answer. Above 0.5 the answer lies below the mean, so the other,
  // smaller tail is used: LeftTail with P = 0.025 gives q = 0.975, then q = 0.025 and Mean -
  // offset.
  long double q = LeftTail ? 1 - P : P;
  const bool below = q > 0.5L;
  if (below)
    q = LeftTail ? P : 1 - P;
  const long double e = UpperNormalDeviate(q);
  const long double offset = fp::Checked(StdDev * e);
  return fp::Checked(below ? Mean - offset : Mean + offset);
}

long double ExponentialProbability(long double Mean, long double X) {
  if (Mean <= 0 || X < 0)
    return 0;
  const long double rate = fp::Divide(1, Mean);
  // An EFloatError from the exponential or the subtraction becomes the -1 result.
  try {
    return fp::Checked(1 - fp::Exp(fp::Checked(-rate * X)));
  } catch (const EFloatError &) {
    return -1;
  }
}

float ComplementaryError(float X) {
  const double z = std::fabs(X);
  const double t = fp::ToDouble(fp::Divide(1, 1 + 0.5L * z));
  // Horner over a9 down to a1; a0 is added in the exponent below.
  long double poly = ErfcA[9];
  for (int i = 8; i >= 1; --i)
    poly = ErfcA[i] + t * poly;
  const double e = fp::ToDouble(-static_cast<long double>(z) * z + ErfcA[0] + t * poly);
  const double r = fp::ToDouble(t * fp::Exp(e));
  // For negative X, erfc(X) = 2 - erfc(abs(X)).
  return fp::ToSingle(X >= 0 ? r : 2 - static_cast<long double>(r));
}

float StandardNormalProbability(float Z) {
  const float scaled = fp::ToSingle(Z / RootTwo);
  return fp::ToSingle(1 - 0.5L * ComplementaryError(scaled));
}

float InverseStandardNormal(float P) {
  if (P < 0 || P > 1)
    RaiseStatError(seArgument);
  // QuantileSearch widens [-2, 2] when needed; P of exactly 0 or 1 ends in the overflow error.
  return QuantileSearch(StandardNormalProbability, P, -2, 2);
}

float LogNormalProbability(float X, float Mean, float StdDev) {
  if (X <= 0 || StdDev <= 0)
    RaiseStatError(seArgument);
  return StandardNormalProbability(fp::ToSingle(fp::Divide(fp::Ln(X) - Mean, StdDev)));
}

float InverseLogNormal(float P, float Mean, float StdDev) {
  if (P < 0 || P > 1 || StdDev <= 0)
    RaiseStatError(seArgument);
  const long double z = InverseStandardNormal(P);
  return fp::ToSingle(fp::Exp(fp::Checked(StdDev * z + Mean)));
}

// A SignSource of -0.0 also passes the test and counts as positive.
double TransferSign(double Magnitude, double SignSource) {
  return SignSource >= 0 ? std::fabs(Magnitude) : -std::fabs(Magnitude);
}

} // namespace vezaza
