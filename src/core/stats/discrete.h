// Counting functions and the discrete distributions (binomial and Poisson), with the gamma
// function, all in the extended tier.
//
// Counts are 32-bit integers; an unsigned count given a negative value arrives as a number
// above 2147483647. Products are formed by repeated multiplication in extended precision.
// Bad arguments give 0, or a general error with a fixed message where stated.
//
// Reference:
//   M. Abramowitz and I. A. Stegun, Handbook of Mathematical Functions, 1964 (by formula
//   number).
#pragma once

#include <cstdint>

namespace vezaza {

// Largest n whose factorial, permutations and binomial coefficients are computed.
inline constexpr uint32_t MaxFactorial = 1547;

// N! = 2 * 3 * ... * N: exact while the product fits the 64-bit significand, beyond that one
// rounding per multiplication (relative error below N * 2^-64); a general error "Factorial
// Calculation cannot exceed 1547" when N > 1547.
long double Factorial(uint32_t N);
// N!/(N - R)! = N (N - 1) ... (N - R + 1), the ordered selections of R out of N, rounded to
// the nearest whole number; 0 when N < R or N > 1547, or when N = 0 and R > 0.
long double Permutations(uint32_t N, uint32_t R);
// N!/(K!(N - K)!) by the multiplicative formula for the smaller of K and N - K, dividing by
// 2, 3, ... between the multiplications, rounded to the nearest whole number; 0 when N < K
// or N > 1547, or when N = 0 and K > 0.
long double BinomialCoefficient(uint32_t N, uint32_t K);

// P(X = K) for X binomial with N trials and success probability P: the term
// P^K C(N, K) (1 - P)^(N - K), the powers by repeated squaring (fp::IntPower).
long double BinomialProbability(uint32_t N, uint32_t K, long double P);
// P(X < K), the terms added one by one from 0.
long double BinomialProbabilityLess(int32_t N, int32_t K, long double P);
// P(X > K), the terms added one by one from K + 1.
long double BinomialProbabilityGreater(int32_t N, int32_t K, long double P);

// P(X = K) for X Poisson with mean Lambda: Lambda^K e^-Lambda / K!; K > 1547 or K < 0 raise
// the factorial error.
long double PoissonProbability(int32_t K, long double Lambda);
// P(X < K), the terms added one by one from 0.
long double PoissonProbabilityLess(uint32_t K, long double Lambda);
// P(X > K) = 1 - P(X < K + 1).
long double PoissonProbabilityGreater(uint32_t K, long double Lambda);

// The gamma function by the polynomial of Abramowitz and Stegun 6.1.36 for gamma(1 + f) on
// 0 <= f <= 1 (absolute error below 3e-7), carried to other X by the recurrence
// gamma(x + 1) = x gamma(x); whole numbers exactly through the factorial. A general error
// "Gamma of non-positive integer is undefined!" for a whole X <= 0.
long double GammaFunction(long double X);

} // namespace vezaza
