// Gamma and beta functions of the single tier and the continuous distributions built on
// them: chi-squared, F and Student t, with their inverses.
//
// Every function takes and returns 32-bit floats and keeps double working values; a value
// handed from one of these functions to another is rounded to a float first. Failures raise
// EStStatError: 171 for an argument outside the domain, 173 for an iteration or quantile
// search that did not converge.
//
// References:
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions, 1964 (by formula
//   number).
//   W. H. Press, S. A. Teukolsky, W. T. Vetterling and B. P. Flannery, Numerical Recipes in
//   C, 2nd ed., 1992 (by routine name).
//   C. Lanczos, A precision approximation of the gamma function, SIAM Journal on Numerical
//   Analysis B 1 (1964).
//   W. J. Lentz, Generating Bessel functions in Mie scattering calculations using continued
//   fractions, Applied Optics 15 (1976); I. J. Thompson and A. R. Barnett, Coulomb and
//   Bessel functions of complex arguments and order, Journal of Computational Physics 64
//   (1986).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vezaza {

// ln(gamma(X)) by Lanczos' approximation (Lanczos 1964) of gamma(X + 1) with gamma = 5 and six
// terms, the coefficients of Numerical Recipes' gammln (Press et al., 2nd ed., section 6.1):
// relative error below 2e-10 for X > 0, far below the float the result is rounded to; 171
// when X <= 0.
float LogGamma(float X);
// The continued fraction of the incomplete beta function (Abramowitz and Stegun 26.5.8),
// an even and an odd step per iteration, by the modified Lentz method (Lentz 1976, with
// Thompson and Barnett's replacement of a vanishing denominator by 1e-30). It stops when an
// iteration changes the value by a factor within 3e-7 of 1; 173 after 100 iterations.
float BetaFraction(float A, float B, float X);
// Regularized incomplete beta I(Alpha, Beta) at x = (X - Lower)/(Upper - Lower): x^Alpha
// (1 - x)^Beta / (Alpha B(Alpha, Beta)) times BetaFraction, with B from LogGamma, taken at x
// below (Alpha + 1)/(Alpha + Beta + 2) and as 1 - I(Beta, Alpha) at 1 - x above it, where the
// fraction converges fast (as Numerical Recipes' betai); good to about the fraction's 3e-7.
// 171 when X is outside [Lower, Upper], Lower = Upper, Alpha <= 0 or Beta <= 0.
float BetaDistribution(float X, float Alpha, float Beta, float Lower, float Upper);

// The parts of BetaDistribution fixed by Alpha and Beta alone: ln gamma(Alpha + Beta) -
// ln gamma(Alpha) - ln gamma(Beta), and the point (Alpha + 1)/(Alpha + Beta + 2) below which
// the continued fraction is taken at x rather than at 1 - x. A search that evaluates one
// distribution at many points forms them once. Each part is formed the first time a value
// needs it, by the same operations as in BetaDistribution, so the values are the same to the
// last bit and an error arises at the same call.
class TBetaShape {
public:
  TBetaShape(float alpha, float beta) : Alpha(alpha), Beta(beta) {}
  // BetaDistribution(X, Alpha, Beta, Lower, Upper).
  float Distribution(float X, float Lower, float Upper);
  const float Alpha;
  const float Beta;

private:
  long double LogGammaTerms();
  long double FractionSwitch();
  std::optional<long double> logGammaTerms_;
  std::optional<long double> fractionSwitch_;
};
// Regularized lower incomplete gamma P(A, X) by its series (Abramowitz and Stegun 6.5.29):
// e^-X X^A / gamma(A) times the sum of X^n / (A (A + 1) ... (A + n)), stopping at a term
// below 3e-7 of the sum; 173 after 100 terms.
float GammaSeries(float A, float X);
// Regularized upper incomplete gamma Q(A, X) by its continued fraction (Abramowitz and
// Stegun 6.5.31, in its even form) by the modified Lentz method, stopping when an iteration
// changes the value by a factor within 3e-7 of 1; 173 after 100 iterations.
float GammaFraction(float A, float X);
// P(A, X): the series below X = A + 1, 1 - the continued fraction above it, where each
// converges fast (as Numerical Recipes' gammp); 171 when X < 0 or A <= 0.
float IncompleteGamma(float A, float X);

// P(Y >= X) for Y chi-squared: 1 - P(nu/2, X/2) of the incomplete gamma function; 171 when
// DegreesOfFreedom < 1 or X < 0.
float ChiSquaredUpperTail(float X, int32_t DegreesOfFreedom);
// The x with P(Y >= x) = P, by the quantile search (search.h, from the bracket [0, 100]);
// 171 for P outside [0, 1] or DegreesOfFreedom < 1.
float InverseChiSquaredUpperTail(float P, int32_t DegreesOfFreedom);
// P(Y >= X) for Y F-distributed with m and n degrees of freedom: the incomplete beta
// function I(n/2, m/2) at n/(n + m X); 171 when X < 0 or a count is below 1.
float FUpperTail(float X, int32_t NumeratorDF, int32_t DenominatorDF);
// The x with P(Y >= x) = P, by the quantile search (search.h, from the bracket [0, 100]);
// 171 for P outside [0, 1] or a count below 1.
float InverseFUpperTail(float P, int32_t NumeratorDF, int32_t DenominatorDF);
// P(abs(Y) >= abs(X)) for Y Student-t distributed with nu degrees of freedom when TwoTailed,
// half of it otherwise: the incomplete beta function I(nu/2, 1/2) at nu/(nu + X^2); 171 when
// DegreesOfFreedom < 1.
float StudentTTail(float X, int32_t DegreesOfFreedom, bool TwoTailed);
// The t >= 0 with P(abs(Y) >= t) = P, by the quantile search (search.h, from the bracket
// [0, 2]); 171 for P outside [0, 1] or DegreesOfFreedom < 1.
float InverseStudentTTwoTailed(float P, int32_t DegreesOfFreedom);

// The upper-tail probabilities heading the columns of the critical t table; a value of the
// table is InverseStudentTTwoTailed at twice one of them, handed over as a float.
inline constexpr long double CriticalTProbabilities[10] = {0.2L,  0.15L, 0.1L,   0.05L,  0.025L,
                                                           0.02L, 0.01L, 0.005L, 0.002L, 0.001L};

// Two-tailed t quantiles at one degrees-of-freedom count, such as a row of the critical t
// table: TwoTailed(P) is InverseStudentTTwoTailed(P, DegreesOfFreedom) to the last bit, with
// the same errors. The searches start from the same bracket, so they share the distribution's
// values at the points they have in common, and points whose incomplete beta is taken at the
// same float share it too; each value is computed once.
class TStudentTQuantiles {
public:
  explicit TStudentTQuantiles(int32_t DegreesOfFreedom);
  float TwoTailed(float P);

private:
  float Tail(float X);
  void Keep(uint32_t bits, float tail);
  int32_t degreesOfFreedom_;
  TBetaShape shape_;
  // The two-tailed areas computed so far, by the bits of the float at which their incomplete
  // beta was taken: a hash table with open addressing, never more than half full; a NaN's
  // bits mark an empty slot.
  std::vector<std::pair<uint32_t, float>> tails_;
  std::size_t kept_ = 0;
};

} // namespace vezaza
