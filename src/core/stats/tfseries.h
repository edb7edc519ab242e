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
// "F must be > 0" and "Degrees of Freedom must be > 0".
long double FProbability(uint32_t NumeratorDF, uint32_t DenominatorDF, long double F);

} // namespace vezaza
