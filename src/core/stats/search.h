// The quantile search shared by the single-tier inverse functions (InverseStandardNormal,
// InverseChiSquaredUpperTail, InverseFUpperTail, InverseStudentTTwoTailed).
//
// It finds the x where a monotone single-tier distribution function F equals a target
// probability P. g(x) = F(x rounded to a float) - P is held as a double, and so are the
// points. Stage 1 widens the starting bracket [x1, x2] outward at the end whose g is nearer
// zero, by 1.6 times the bracket's width per try, until g changes sign (100 tries at most).
// Stage 2 is Ridders' method (Ridders 1979: false position through an exponential fit of the
// bracket's ends and midpoint, which keeps the root bracketed and converges quadratically),
// settling when successive estimates, or the bracket, are within 3e-7 of each other, so the
// answer is good to about 3e-7 in x before its rounding to a float. A bracket not found, a
// bracket lost or 100 iterations without settling raise EStStatError 173. A trial point too
// large for a float ends in the overflow error, which is how probabilities of exactly 0 or 1
// (with no finite answer) end.
//
// Reference: C. J. F. Ridders, A new algorithm for computing a single root of a real
// continuous function, IEEE Transactions on Circuits and Systems 26 (1979).
#pragma once

#include "core/stats/errors.h"
#include "core/stats/fpcheck.h"
#include "core/stats/normal.h"

#include <cmath>

namespace vezaza {

namespace search {

inline constexpr long double GrowthFactor = 1.6L;
inline constexpr int Tries = 100;
inline constexpr int Iterations = 100;
inline constexpr long double Accuracy = 3e-7L;
inline constexpr double NoAnswer = -1.11e30;

template <class Fn> double Offset(Fn &F, float P, double x) {
  return fp::ToDouble(static_cast<long double>(F(fp::ToSingle(x))) - P);
}

// Stage 1: widens [x1, x2] until g has opposite signs at its ends.
template <class Fn>
void WidenBracket(Fn &F, float P, double &x1, double &x2, double &f1, double &f2) {
  f1 = Offset(F, P, x1);
  f2 = Offset(F, P, x2);
  for (int i = 0; i < Tries; ++i) {
    if (static_cast<long double>(f1) * f2 < 0)
      return;
    if (std::fabs(f1) < std::fabs(f2)) {
      x1 = fp::ToDouble(x1 + GrowthFactor * (static_cast<long double>(x1) - x2));
      f1 = Offset(F, P, x1);
    } else {
      x2 = fp::ToDouble(x2 + GrowthFactor * (static_cast<long double>(x2) - x1));
      f2 = Offset(F, P, x2);
    }
  }
  if (static_cast<long double>(f1) * f2 >= 0)
    RaiseStatError(seConvergence);
}

// Stage 2: Ridders' method on a bracket [xl, xh] whose ends have opposite signs.
template <class Fn> double Ridders(Fn &F, float P, double xl, double xh, double fl, double fh) {
  double ans = NoAnswer;
  for (int i = 0; i < Iterations; ++i) {
    const double xm = fp::ToDouble((static_cast<long double>(xl) + xh) * 0.5L);
    const double fm = Offset(F, P, xm);
    const double s = fp::ToDouble(
        fp::Sqrt(static_cast<long double>(fm) * fm - static_cast<long double>(fl) * fh));
    const long double sign = fl >= fh ? 1.0L : -1.0L;
    const double xnew =
        fp::ToDouble(xm + (static_cast<long double>(xm) - xl) * fp::Divide(sign * fm, s));
    if (std::fabs(static_cast<long double>(xnew) - ans) <= Accuracy)
      return ans;
    ans = xnew;
    const double fnew = Offset(F, P, ans);
    if (fnew == 0)
      return ans;
    if (TransferSign(fm, fnew) != fm) {
      xl = xm, fl = fm, xh = ans, fh = fnew;
    } else if (TransferSign(fl, fnew) != fl) {
      xh = ans, fh = fnew;
    } else if (TransferSign(fh, fnew) != fh) {
      xl = ans, fl = fnew;
    } else {
      RaiseStatError(seConvergence);
    }
    if (std::fabs(static_cast<long double>(xh) - xl) <= Accuracy)
      return ans;
  }
  RaiseStatError(seConvergence);
}

} // namespace search

// The x with F(x) = P, searched from the bracket [x1, x2]; the answer rounded to a float.
template <class Fn> float QuantileSearch(Fn F, float P, double x1, double x2) {
  double f1 = 0, f2 = 0;
  search::WidenBracket(F, P, x1, x2, f1, f2);
  return fp::ToSingle(search::Ridders(F, P, x1, x2, f1, f2));
}

} // namespace vezaza
