// Shared steps of the Calculate tests: lay out a distribution and a range type as the window
// does, type texts into the fields as a user does (the text, then leaving the field), run
// Calculate and read the answer or the error the command ends with.
#pragma once

#include "core/analysis/analysisstate.h"
#include "core/analysis/errorreport.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vezaza::testing {

// Typing a text into a field and leaving it: the field parses and reformats the text.
inline void Type(TKVTEdit3Model &field, const std::string &text) {
  field.SetText(text);
  field.FocusLost();
}

// A text typed, or pasted without leaving the field, as a paste followed by the Calculate menu
// command: then the value is read from the text as it stands.
inline void Put(TKVTEdit3Model &field, const std::string &text, bool pasted) {
  if (pasted)
    field.SetText(text);
  else
    Type(field, text);
}

// A number written in a table of cases; an empty text is 0.
inline double Num(const std::string &text) {
  return text.empty() ? 0 : std::stod(text);
}

// The texts of the input fields; an empty optional leaves the field as it is. Third is the
// hypergeometric draws.
struct TInputs {
  std::optional<std::string> Mean, SDev, A, B, Third = {};
};

// The inputs of a row of cases whose second parameter is empty for the distributions that
// have none.
inline TInputs RowInputs(const std::string &mean, const std::string &sdev,
                         std::optional<std::string> a, std::optional<std::string> b) {
  return {mean, sdev.empty() ? std::nullopt : std::optional(sdev), std::move(a), std::move(b)};
}

inline std::string Describe(int d, int r, int fix, const TInputs &in) {
  std::ostringstream out;
  out << "dist " << d << " range " << r << (fix == feFixA ? " FixA" : " FixB");
  const auto field = [&](const char *name, const std::optional<std::string> &t) {
    if (t)
      out << " " << name << "=" << (t->size() > 24 ? t->substr(0, 24) + "..." : *t);
  };
  field("mean", in.Mean);
  field("sdev", in.SDev);
  field("a", in.A);
  field("b", in.B);
  field("third", in.Third);
  return out.str();
}

// Inputs every range type and fixed end of distribution d accepts. The inverse rows take a
// given end near the median, with p = 0.2 inside and p = 0.9 outside, so every target is a
// probability.
inline TInputs GoodInputs(int d, int r) {
  const std::string p = RangeGroup(r) == rgOutside ? "0.9" : "0.2";
  switch (d) {
  case dkNormal:
    return {"0", "1", "-0.5", "1.5"};
  case dkInverseNormal:
    return {"0", "1", p, "0"};
  case dkBinomial:
    return {"0.5", "10", "3", "6"};
  case dkPoisson:
    return {"3", {}, "2", "5"};
  case dkExponential:
    return {"2", {}, "1", "3"};
  case dkStudentT:
    return {"5", {}, "-0.5", "1.5"};
  case dkInverseStudentT:
    return {"5", {}, p, "0"};
  case dkChiSquared:
    return {"3", {}, "1", "4"};
  case dkInverseChiSquared:
    return {"3", {}, p, "2.5"};
  case dkF:
    return {"4", "6", "0.5", "2"};
  case dkInverseF:
    return {"4", "6", p, "1"};
  case dkLogNormal:
    return {"0", "1", "0.5", "2"};
  case dkUniform:
    return {"2", "5", "2.5", "4"};
  case dkInverseUniform:
    return {"2", "5", p, "3.5"};
  case dkGamma:
    return {"2", "3", "4", "9"};
  case dkInverseGamma:
    return {"2", "3", p, "5"};
  case dkBeta:
    return {"2", "3", "0.2", "0.6"};
  case dkInverseBeta:
    return {"2", "3", p, "0.4"};
  case dkWeibull:
    return {"1.5", "2", "1", "3"};
  case dkInverseWeibull:
    return {"1.5", "2", p, "1.5"};
  case dkCauchy:
  case dkLogistic:
    return {"0", "1", "-0.5", "1.5"};
  case dkInverseCauchy:
  case dkInverseLogistic:
    return {"0", "1", p, "0"};
  case dkGeometric:
    return {"0.2", {}, "2", "6"};
  case dkNegativeBinomial:
    return {"0.5", "3", "2", "5"};
  case dkHypergeometric:
    return {"50", "5", "1", "3", "10"};
  default:
    return {"0", "1", p, "1"};
  }
}

// How one run of Calculate ended.
struct TOutcome {
  bool Threw = false;
  std::string Error;                 // the error box's message (before the full-stop rule)
  std::vector<std::string> Messages; // boxes shown through OnErrorMessage
  std::string Text;                  // the answer's text afterwards
  long double Value = 0;             // the answer's value afterwards
};

// The two ways Calculate answers: the classic library (double and single precision), and the
// high-precision tier the preferences switch on.
enum TTier { tiClassic, tiHighPrecision };

inline const char *TierName(TTier tier) {
  return tier == tiClassic ? "Classic" : "HighPrecision";
}

// A suite run once in each tier, the tier's name ending each test's name:
//   INSTANTIATE_TEST_SUITE_P(Tiers, Suite, EveryTier(), TierParamName);
class TieredTest : public ::testing::TestWithParam<TTier> {
protected:
  TTier Tier() const { return GetParam(); }
};

inline auto EveryTier() {
  return ::testing::Values(tiClassic, tiHighPrecision);
}

inline std::string TierParamName(const ::testing::TestParamInfo<TTier> &info) {
  return TierName(info.param);
}

class CalcState {
public:
  explicit CalcState(int decimals = 10, TTier tier = tiClassic) {
    s.Start();
    s.SetDecimals(decimals);
    s.HighPrecision = tier == tiHighPrecision;
    s.OnErrorMessage = [this](const std::string &m) { messages_.push_back(m); };
  }

  // Selects distribution, range type and fixed end in the order a user would.
  void Select(int d, int r, int fix = feFixA) {
    s.SelectDistribution(d);
    s.SelectRangeType(r);
    s.SelectFixEnd(fix);
  }

  // Types the given texts, or pastes them.
  void Enter(const TInputs &in, bool pasted = false) {
    if (in.Mean)
      Put(s.Mean, *in.Mean, pasted);
    if (in.SDev)
      Put(s.SDev, *in.SDev, pasted);
    if (in.A)
      Put(s.A, *in.A, pasted);
    if (in.B)
      Put(s.B, *in.B, pasted);
    if (in.Third)
      Put(s.Third, *in.Third, pasted);
  }

  TOutcome Run() {
    messages_.clear();
    TOutcome o;
    try {
      s.Calculate();
    } catch (const std::exception &e) {
      o.Threw = true;
      o.Error = ErrorMessageOf(e);
    }
    o.Messages = messages_;
    o.Text = s.Answer.Text();
    o.Value = s.Answer.AsFloat();
    return o;
  }

  // Lays out, types and calculates in one step.
  TOutcome Calculate(int d, int r, int fix, const TInputs &in) {
    Select(d, r, fix);
    Enter(in);
    return Run();
  }

  AnalysisState s;

private:
  std::vector<std::string> messages_;
};

// Calculate by the high-precision tier.
struct THighPrecision : CalcState {
  explicit THighPrecision(int decimals = 10) : CalcState(decimals, tiHighPrecision) {}
};

// The answer of a run that must succeed; a failure is reported with the case's description.
inline long double AnswerOf(const TOutcome &o, const std::string &what) {
  EXPECT_FALSE(o.Threw) << what << ": " << o.Error;
  EXPECT_TRUE(o.Messages.empty()) << what;
  EXPECT_FALSE(o.Text.empty()) << what;
  return o.Value;
}

} // namespace vezaza::testing
