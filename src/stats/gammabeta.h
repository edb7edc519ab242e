// Gamma and beta functions of the single tier and the continuous distributions built on
// them: chi-squared, F and Student t, with their inverses.
//
// Every function takes and returns 32-bit floats and keeps double working values; a value
// handed from one of these functions to another is rounded to a float first. Failures raise
// EStStatError: 171 for an argument outside the domain, 173 for an iteration or quantile
// search that did not converge.
#pragma once

#include <cstdint>

namespace vezaza {

// ln(gamma(X)) by Lanczos' approximation with six terms; 171 when X <= 0.
float LogGamma(float X);
// Continued fraction of the incomplete beta function (modified Lentz); 173 after 100
// iterations.
float BetaFraction(float A, float B, float X);
// Regularized incomplete beta I(Alpha, Beta) at (X - Lower)/(Upper - Lower); 171 when X is
// outside [Lower, Upper], Lower = Upper, Alpha <= 0 or Beta <= 0.
float BetaDistribution(float X, float Alpha, float Beta, float Lower, float Upper);
// Regularized lower incomplete gamma P(A, X) by its series; 173 after 100 terms.
float GammaSeries(float A, float X);
// Regularized upper incomplete gamma Q(A, X) by its continued fraction; 173 after 100
// iterations.
float GammaFraction(float A, float X);
// P(A, X); 171 when X < 0 or A <= 0.
float IncompleteGamma(float A, float X);

// P(Y >= X) for Y chi-squared; 171 when DegreesOfFreedom < 1 or X < 0.
float ChiSquaredUpperTail(float X, int32_t DegreesOfFreedom);
// The x with P(Y >= x) = P; 171 for P outside [0, 1] or DegreesOfFreedom < 1.
float InverseChiSquaredUpperTail(float P, int32_t DegreesOfFreedom);
// P(Y >= X) for Y F-distributed; 171 when X < 0 or a count is below 1.
float FUpperTail(float X, int32_t NumeratorDF, int32_t DenominatorDF);
// The x with P(Y >= x) = P; 171 for P outside [0, 1] or a count below 1.
float InverseFUpperTail(float P, int32_t NumeratorDF, int32_t DenominatorDF);
// P(abs(Y) >= abs(X)) for Y Student-t distributed when TwoTailed, half of it otherwise;
// 171 when DegreesOfFreedom < 1.
float StudentTTail(float X, int32_t DegreesOfFreedom, bool TwoTailed);
// The t >= 0 with P(abs(Y) >= t) = P; 171 for P outside [0, 1] or DegreesOfFreedom < 1.
float InverseStudentTTwoTailed(float P, int32_t DegreesOfFreedom);

} // namespace vezaza
