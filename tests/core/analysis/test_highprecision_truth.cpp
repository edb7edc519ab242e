#include "core/analysis/test_highprecision_truth.h"

#include "core/numtext/numtext.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/complement.hpp>
#include <boost/math/distributions/exponential.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/lognormal.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

namespace vezaza::testing::truth {

namespace {

namespace bm = boost::math;

// The Boost distribution D over Big; below `start` (the end of a support of positive values)
// the tails are 0 and 1.
template <class D> TBigContinuous FromBoost(const D &d, bool positive) {
  TBigContinuous t;
  t.Lower = [d, positive](const Big &x) -> Big {
    return positive && x <= 0 ? Big(0) : Big(bm::cdf(d, x));
  };
  t.Upper = [d, positive](const Big &x) -> Big {
    return positive && x <= 0 ? Big(1) : Big(bm::cdf(bm::complement(d, x)));
  };
  t.Density = [d, positive](const Big &x) -> Big {
    return positive && x <= 0 ? Big(0) : Big(bm::pdf(d, x));
  };
  return t;
}

// X always m.
TBigDiscrete PointMass(std::int64_t m) {
  return {[m](std::int64_t k) { return Big(k == m ? 1 : 0); },
          [m](std::int64_t k) { return Big(m <= k ? 1 : 0); },
          [m](std::int64_t k) { return Big(m > k ? 1 : 0); }};
}

// A Boost distribution on 0..last.
template <class D> TBigDiscrete DiscreteFromBoost(const D &d, const Big &last) {
  TBigDiscrete t;
  t.Point = [d, last](std::int64_t k) -> Big {
    return k < 0 || Big(k) > last ? Big(0) : Big(bm::pdf(d, Big(k)));
  };
  t.AtMost = [d, last](std::int64_t k) -> Big {
    if (k < 0)
      return 0;
    return Big(k) >= last ? Big(1) : Big(bm::cdf(d, Big(k)));
  };
  t.Above = [d, last](std::int64_t k) -> Big {
    if (k < 0)
      return 1;
    return Big(k) >= last ? Big(0) : Big(bm::cdf(bm::complement(d, Big(k))));
  };
  return t;
}

Big Field(const TKVTEdit3Model &f) {
  return Big(f.AsFloat());
}
Big Count(const TKVTEdit3Model &f) {
  return Big(f.AsInteger());
}

std::string Sci(const Big &v) {
  return v.str(20, std::ios_base::scientific);
}

} // namespace

TBigContinuous BigNormal(const Big &mean, const Big &sd) {
  return FromBoost(bm::normal_distribution<Big>(mean, sd), false);
}

TBigContinuous BigLogNormal(const Big &mean, const Big &sd) {
  return FromBoost(bm::lognormal_distribution<Big>(mean, sd), true);
}

TBigContinuous BigExponential(const Big &mean) {
  return FromBoost(bm::exponential_distribution<Big>(1 / mean), true);
}

TBigContinuous BigStudentT(const Big &degrees) {
  return FromBoost(bm::students_t_distribution<Big>(degrees), false);
}

TBigContinuous BigChiSquared(const Big &degrees) {
  return FromBoost(bm::chi_squared_distribution<Big>(degrees), true);
}

TBigContinuous BigF(const Big &numerator, const Big &denominator) {
  return FromBoost(bm::fisher_f_distribution<Big>(numerator, denominator), true);
}

TBigContinuous BigContinuous(const AnalysisState &s) {
  switch (s.Distribution) {
  case dkNormal:
  case dkInverseNormal:
    return BigNormal(Field(s.Mean), Field(s.SDev));
  case dkExponential:
    return BigExponential(Field(s.Mean));
  case dkLogNormal:
  case dkInverseLogNormal:
    return BigLogNormal(Field(s.Mean), Field(s.SDev));
  case dkStudentT:
  case dkInverseStudentT:
    return BigStudentT(Count(s.Mean));
  case dkChiSquared:
  case dkInverseChiSquared:
    return BigChiSquared(Count(s.Mean));
  default:
    return BigF(Count(s.Mean), Count(s.SDev));
  }
}

TBigDiscrete BigBinomial(std::int64_t trials, const Big &p) {
  if (p == 0 || trials == 0)
    return PointMass(0);
  if (p == 1)
    return PointMass(trials);
  return DiscreteFromBoost(bm::binomial_distribution<Big>(Big(trials), p), Big(trials));
}

TBigDiscrete BigPoisson(const Big &lambda) {
  if (lambda == 0)
    return PointMass(0);
  return DiscreteFromBoost(bm::poisson_distribution<Big>(lambda),
                           std::numeric_limits<Big>::infinity());
}

TBigDiscrete BigDiscrete(const AnalysisState &s) {
  if (s.Distribution == dkBinomial)
    return BigBinomial(s.SDev.AsInteger(), Field(s.Mean));
  return BigPoisson(Field(s.Mean));
}

Big BigQuantile(const TBigContinuous &d, const Big &t, bool upper, long double start) {
  Big x = start;
  Big last = std::numeric_limits<Big>::infinity();
  for (int i = 0; i < 100; ++i) {
    const Big miss = upper ? t - d.Upper(x) : d.Lower(x) - t;
    const Big step = miss / d.Density(x);
    x -= step;
    // Done when the steps are far below the precision checked, or no longer shrink: the
    // distribution function's own 50-digit noise is reached.
    if (abs(step) <= abs(x) * Big("1e-40") || step == 0 || (i >= 3 && abs(step) >= abs(last)))
      return x;
    last = step;
  }
  ADD_FAILURE() << "no 50-digit quantile for " << Sci(t) << (upper ? " (upper)" : "") << " from "
                << static_cast<double>(start);
  return x;
}

std::string Fixed10(const Big &v) {
  using boost::multiprecision::cpp_int;
  const Big scaled = round(v * Big(10000000000LL));
  const cpp_int units = abs(scaled).convert_to<cpp_int>();
  std::string digits = units.str();
  if (digits.size() < 11)
    digits.insert(0, 11 - digits.size(), '0');
  digits.insert(digits.size() - 10, 1, FormatSettings().DecimalSeparator);
  return (scaled < 0 ? "-" : "") + digits;
}

void ExpectProbability(long double ours, const std::string &shown, const Big &truth,
                       const std::string &what) {
  const std::string expected = Fixed10(truth);
  const std::string text = shown.empty() ? RealToFixedText(ours, 10) : shown;
  if (text != expected) {
    // Only a truth within 1e-16 of a half-way point may round either way.
    const Big scaled = truth * Big(10000000000LL);
    const bool halfway = abs(scaled - floor(scaled) - Big(0.5)) < Big("1e-6");
    EXPECT_TRUE(halfway && abs(Big(ours) - truth) < Big("1e-16"))
        << what << ": shows " << text << ", the truth " << expected << " (" << Sci(truth) << ")";
  }
  if (abs(truth) >= Big("1e-4900")) {
    const Big error = abs((Big(ours) - truth) / truth);
    EXPECT_LE(error, Big("1e-12")) << what << ": " << Sci(Big(ours)) << " against " << Sci(truth);
  } else {
    EXPECT_LE(std::fabs(ours), 1e-4900L) << what << ": the truth " << Sci(truth);
  }
}

void ExpectQuantile(long double ours, const Big &truth, const std::string &what) {
  const Big error = abs(Big(ours) - truth);
  EXPECT_LE(error, abs(truth) * Big("1e-12") + Big("1e-30"))
      << what << ": " << Sci(Big(ours)) << " against " << Sci(truth);
}

} // namespace vezaza::testing::truth
