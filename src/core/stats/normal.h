// The normal distribution family: the standard normal density, probabilities and quantiles
// of the normal, lognormal and exponential distributions.
//
// Two precision tiers. The extended tier (long double) never raises for a bad argument and
// returns a neutral 0 (or -1) instead. The single tier takes and returns 32-bit floats, keeps
// double working values, and raises EStStatError 171 for an argument outside the domain and
// 173 when the quantile search fails.
#pragma once

namespace vezaza {

// Extended tier.

// Density of the standard normal distribution at X.
long double NormalDensity(long double X);
// P(Z <= X) for a standard normal Z, for X >= 0 (Abramowitz and Stegun 26.2.17).
long double StandardNormalCumulative(long double X);
// The z with P(Z > z) = Q, for 0 < Q <= 0.5 (Abramowitz and Stegun 26.2.23).
long double UpperNormalDeviate(long double Q);
// P(Y <= X) for Y normal with that mean and standard deviation; 0 when StdDev is zero.
long double NormalProbability(long double Mean, long double StdDev, long double X);
// The x with P(Y <= x) = P (LeftTail) or P(Y > x) = P; 0 when StdDev is zero or P is
// outside (0, 1).
long double InverseNormal(long double Mean, long double StdDev, long double P, bool LeftTail);
// P(Y <= X) = 1 - exp(-X/Mean); 0 when Mean <= 0 or X < 0, -1 when the exponential fails.
long double ExponentialProbability(long double Mean, long double X);

// Single tier.

// erfc(X) by a Chebyshev-fitted exponential (fractional error below 1.2e-7).
float ComplementaryError(float X);
// P(Z' <= Z) for a standard normal Z'.
float StandardNormalProbability(float Z);
// The z with P(Z' <= z) = P; 171 when P is outside [0, 1], 173 when the search fails.
float InverseStandardNormal(float P);
// P(Y <= X) for ln(Y) normal with that mean and standard deviation; 171 when X <= 0 or
// StdDev <= 0.
float LogNormalProbability(float X, float Mean, float StdDev);
// The x with P(Y <= x) = P for the lognormal distribution; 171 when P is outside [0, 1] or
// StdDev <= 0, 173 from the search.
float InverseLogNormal(float P, float Mean, float StdDev);

// abs(Magnitude) with the sign of SignSource (a SignSource of 0 counts as positive).
double TransferSign(double Magnitude, double SignSource);

} // namespace vezaza
