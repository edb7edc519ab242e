// Counting functions and the discrete distributions (binomial and Poisson), with the gamma
// function, all in the extended tier.
//
// Counts are 32-bit integers; an unsigned count given a negative value arrives as a number
// above 2147483647. Products are formed by repeated multiplication in extended precision.
// Bad arguments give 0, or a general error with a fixed message where stated.
#pragma once

#include <cstdint>

namespace vezaza {

// Largest n whose factorial, permutations and binomial coefficients are computed.
inline constexpr uint32_t MaxFactorial = 1547;

// N!; a general error "Factorial Calculation cannot exceed 1547" when N > 1547.
long double Factorial(uint32_t N);
// N!/(N - R)!, the ordered selections of R out of N; 0 when N < R or N > 1547, or when
// N = 0 and R > 0.
long double Permutations(uint32_t N, uint32_t R);
// N!/(K!(N - K)!); 0 when N < K or N > 1547, or when N = 0 and K > 0.
long double BinomialCoefficient(uint32_t N, uint32_t K);

// P(X = K) for X binomial with N trials and success probability P.
long double BinomialProbability(uint32_t N, uint32_t K, long double P);
// P(X < K).
long double BinomialProbabilityLess(int32_t N, int32_t K, long double P);
// P(X > K).
long double BinomialProbabilityGreater(int32_t N, int32_t K, long double P);

// P(X = K) for X Poisson with mean Lambda; K > 1547 or K < 0 raise the factorial error.
long double PoissonProbability(int32_t K, long double Lambda);
// P(X < K).
long double PoissonProbabilityLess(uint32_t K, long double Lambda);
// P(X > K) = 1 - P(X < K + 1).
long double PoissonProbabilityGreater(uint32_t K, long double Lambda);

// The gamma function (Abramowitz and Stegun 6.1.36 on [1, 2] and the recurrence elsewhere);
// whole numbers through the factorial. A general error "Gamma of non-positive integer is
// undefined!" for a whole X <= 0.
long double GammaFunction(long double X);

} // namespace vezaza
