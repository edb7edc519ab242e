// Student t and F distributions of the extended tier by finite series, exact for whole
// degrees of freedom (Abramowitz and Stegun 26.7.3, 26.7.4, 26.6.4, 26.6.5 and 26.6.8): the
// only error is the rounding of the extended arithmetic, over about half as many terms as
// there are degrees of freedom. The inverses hand over to the single-tier
// InverseStudentTTwoTailed, so their answers have single precision.
//
// Reference:
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions, 1964 (by formula
//   number).
#pragma once

#include <cstdint>

namespace vezaza {

// The most terms a series of the extended tier adds before it gives up with ESeriesTooLong.
// The F series end early where the rest of the terms cannot change the sum, so only a series
// whose terms still matter after this many (a count of about 2 * 10^6 or more with a small F)
// reaches it. The Student t series never do: their products of the odd and the even numbers
// overflow within about 3300 degrees of freedom.
inline constexpr int64_t MaxSeriesTerms = 1000000;

// A(T, nu) = P(abs(Y) <= T) for Y Student-t with nu degrees of freedom, odd in T, by the
// series in theta = atan(T / sqrt(nu)) of 26.7.3 (odd nu) and 26.7.4 (even nu); 0 when
// DegreesOfFreedom <= 0.
long double StudentTArea(int32_t DegreesOfFreedom, long double T);
// P(Y <= T); 0.5 when DegreesOfFreedom <= 0.
long double StudentTProbability(int32_t DegreesOfFreedom, long double T);
// The t with P(Y <= t) = P; errors as InverseStudentTTwoTailed.
long double InverseStudentT(int32_t DegreesOfFreedom, long double P);
// The t with P(Y > t) = P; errors as InverseStudentTTwoTailed.
long double InverseStudentTUpper(int32_t DegreesOfFreedom, long double P);
// P(Y <= F) for Y F-distributed, 1 - the upper tail by the series of 26.6.4 (even numerator
// count), 26.6.5 (odd numerator, even denominator count) or 26.6.8 (both odd); general errors
// "F must be > 0" and "Degrees of Freedom must be > 0"; ESeriesTooLong for a series that
// would need more than MaxSeriesTerms terms.
long double FProbability(uint32_t NumeratorDF, uint32_t DenominatorDF, long double F);

} // namespace vezaza
