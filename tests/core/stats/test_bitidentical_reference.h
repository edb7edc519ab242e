// Straightforward implementations of the statistics functions whose work the library now
// shares between terms, searches and table rows: every power by IntPower, every binomial
// coefficient and factorial formed afresh for each term, the t series' odd and even products
// re-formed for every k, and every ln gamma value computed at every point of a search. The
// bit-identity tests hold the library to these, value for value and error for error.
#pragma once

#include <cstdint>

namespace vezaza::reference {

long double BinomialProbabilityLess(int32_t N, int32_t K, long double P);
long double BinomialProbabilityGreater(int32_t N, int32_t K, long double P);
long double PoissonProbabilityLess(uint32_t K, long double Lambda);
long double PoissonProbabilityGreater(uint32_t K, long double Lambda);

long double StudentTArea(int32_t DegreesOfFreedom, long double T);
long double StudentTProbability(int32_t DegreesOfFreedom, long double T);
long double FProbability(uint32_t NumeratorDF, uint32_t DenominatorDF, long double F);

float BetaDistribution(float X, float Alpha, float Beta, float Lower, float Upper);
float GammaSeries(float A, float X);
float GammaFraction(float A, float X);
float IncompleteGamma(float A, float X);
float ChiSquaredUpperTail(float X, int32_t DegreesOfFreedom);
float InverseChiSquaredUpperTail(float P, int32_t DegreesOfFreedom);
float FUpperTail(float X, int32_t NumeratorDF, int32_t DenominatorDF);
float InverseFUpperTail(float P, int32_t NumeratorDF, int32_t DenominatorDF);
float StudentTTail(float X, int32_t DegreesOfFreedom, bool TwoTailed);
float InverseStudentTTwoTailed(float P, int32_t DegreesOfFreedom);

} // namespace vezaza::reference
