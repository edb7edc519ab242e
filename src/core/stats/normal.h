// The normal distribution family: the standard normal density, probabilities and quantiles
// of the normal, lognormal and exponential distributions.
//
// Two precision tiers. The extended tier (long double) never raises for a bad argument and
// returns a neutral 0 (or -1) instead. The single tier takes and returns 32-bit floats, keeps
// double working values, and raises EStStatError 171 for an argument outside the domain and
// 173 when the quantile search fails.
//
// References:
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions, 1964 (by formula
//   number).
//   W. H. Press, S. A. Teukolsky, W. T. Vetterling and B. P. Flannery, Numerical Recipes in
//   C, 2nd ed., 1992 (by routine name).
#pragma once

namespace vezaza {

// Extended tier.

// Density of the standard normal distribution at X: exp(-X^2/2) / sqrt(2 pi), the formula
// itself.
long double NormalDensity(long double X);
// P(Z <= X) for a standard normal Z, for X >= 0, by the polynomial approximation of
// Abramowitz and Stegun 26.2.17: 1 - density(X) times a polynomial of degree 5 in
// t = 1/(1 + 0.2316419 X); absolute error below 7.5e-8.
long double StandardNormalCumulative(long double X);
// The z with P(Z > z) = Q, for 0 < Q <= 0.5, by the rational approximation of Abramowitz and
// Stegun 26.2.23 in t = sqrt(ln(1/Q^2)); absolute error below 4.5e-4.
long double UpperNormalDeviate(long double Q);
// P(Y <= X) for Y normal with that mean and standard deviation: StandardNormalCumulative of
// the standardised distance from the mean (1 - it below the mean), with its error 7.5e-8;
// 0 when StdDev is zero.
long double NormalProbability(long double Mean, long double StdDev, long double X);
// The x with P(Y <= x) = P (LeftTail) or P(Y > x) = P: the mean plus or minus StdDev times
// UpperNormalDeviate of the smaller tail, with its error 4.5e-4 (times StdDev); 0 when
// StdDev is zero or P is outside (0, 1).
long double InverseNormal(long double Mean, long double StdDev, long double P, bool LeftTail);
// P(Y <= X) = 1 - exp(-X/Mean), the formula itself; 0 when Mean <= 0 or X < 0, -1 when the
// exponential fails.
long double ExponentialProbability(long double Mean, long double X);

// Single tier.

// erfc(X) by a Chebyshev-fitted exponential, the one of Numerical Recipes' erfcc (Press et
// al., 2nd ed., section 6.2): t exp(-z^2 + a polynomial of degree 9 in t) with z = abs(X) and
// t = 1/(1 + z/2), and 2 minus that for X < 0; fractional error below 1.2e-7 everywhere.
float ComplementaryError(float X);
// P(Z' <= Z) for a standard normal Z': 1 - erfc(Z / sqrt 2)/2 with the square root of two to
// fourteen digits; ComplementaryError's error, about 1e-7 absolute with the rounding to a
// float.
float StandardNormalProbability(float Z);
// The z with P(Z' <= z) = P, by the quantile search (search.h: the bracket [-2, 2] widened,
// then Ridders' method, settling to 3e-7 in z) on StandardNormalProbability; 171 when P is
// outside [0, 1], 173 when the search fails.
float InverseStandardNormal(float P);
// P(Y <= X) for ln(Y) normal with that mean and standard deviation: StandardNormalProbability
// at (ln X - Mean)/StdDev; 171 when X <= 0 or StdDev <= 0.
float LogNormalProbability(float X, float Mean, float StdDev);
// The x with P(Y <= x) = P for the lognormal distribution: exp(StdDev z + Mean) for the z of
// InverseStandardNormal; 171 when P is outside [0, 1] or StdDev <= 0, 173 from the search.
float InverseLogNormal(float P, float Mean, float StdDev);

// abs(Magnitude) with the sign of SignSource (a SignSource of 0 counts as positive).
double TransferSign(double Magnitude, double SignSource);

} // namespace vezaza
