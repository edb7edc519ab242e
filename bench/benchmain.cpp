/*
 * Collects Google Benchmark's runs into a per-benchmark median, minimum and maximum in
 * nanoseconds, prints one line as each benchmark finishes, and at the end prints a table setting
 * each "ours" median beside its "boost" and "boost-np" medians. ReportRuns fills figures_ and
 * records first-seen order in order_. Finalize reads both to pair the sides by family. Add
 * registers the min and max statistics that the aggregate runs report, so RunAll must run with
 * this reporter for the columns to fill.
 */
#include "benchmain.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vezaza::bench {

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// One benchmark's summary in nanoseconds per call.
struct TFigures {
  double Median = 0, Min = 0, Max = 0;
  std::string Error;
};

double Nanoseconds(const Run &r) {
  // The adjusted time is per iteration in the run's own unit. Dividing by that unit's multiplier
  // gives seconds, so 2.5 ms becomes 2.5 * 1e9 / 1e3 = 2.5e6 ns.
  return r.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit);
}

std::string Key(const Run &r) {
  const benchmark::BenchmarkName &n = r.run_name;
  return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
}

// A time with a unit that keeps three or four significant figures readable.
std::string Time(double ns) {
  char text[32];
  // Each unit switches at 10,000 of itself. For example, 9999 ns prints as "9999.0 ns" and 12345
  // ns as "12.35 us".
  if (ns < 10e3)
    std::snprintf(text, sizeof text, "%.1f ns", ns);
  else if (ns < 10e6)
    std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
  else
    std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
  return text;
}

// Splits "Family/side/args" into "Family/args" and the side (ours, boost, boost-np).
bool SplitSide(const std::string &key, std::string &family, std::string &side) {
  for (const char *s : {"/ours", "/boost-np", "/boost"}) {
    // Only the first occurrence of each marker is tried. If that occurrence is not followed by '/'
    // or the end of the key, the marker is dropped and the next one is tried. For example,
    // "X/boost-np/8" gives family "X/8" and side "boost-np".
    const std::size_t at = key.find(s);
    if (at == std::string::npos)
      continue;
    const std::size_t end = at + std::char_traits<char>::length(s);
    if (end != key.size() && key[end] != '/')
      continue;
    family = key.substr(0, at) + key.substr(end);
    side = s + 1;
    return true;
  }
  return false;
}

class TSummaryReporter : public benchmark::BenchmarkReporter {
public:
  bool ReportContext(const Context &context) override {
    PrintBasicContext(&GetErrorStream(), context);
    std::printf("%-52s %12s %12s %12s\n", "benchmark (real time per call)", "median", "min", "max");
    return true;
  }

  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &r : runs) {
      // Every run of one benchmark shares a key, so the first run creates the entry and fixes its
      // place in the printed order.
      const auto [at, added] = figures_.try_emplace(Key(r));
      if (added)
        order_.push_back(at->first);
      TFigures &f = at->second;
      if (r.error_occurred) {
        f.Error = r.error_message;
      } else if (r.run_type == Run::RT_Iteration && r.repetitions <= 1) {
        f.Median = f.Min = f.Max = Nanoseconds(r);
      } else if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median")
          f.Median = Nanoseconds(r);
        else if (r.aggregate_name == "min")
          f.Min = Nanoseconds(r);
        else if (r.aggregate_name == "max")
          f.Max = Nanoseconds(r);
      }
    }
    // Only the first run's key is printed, so each call is taken to carry a single benchmark's
    // runs.
    if (!runs.empty())
      PrintLine(Key(runs.front()));
  }

  void Finalize() override { PrintComparisons(); }

private:
  void PrintLine(const std::string &key) {
    const TFigures &f = figures_[key];
    if (!f.Error.empty())
      std::printf("%-52s ERROR: %s\n", key.c_str(), f.Error.c_str());
    else
      std::printf("%-52s %12s %12s %12s\n", key.c_str(), Time(f.Median).c_str(),
                  Time(f.Min).c_str(), Time(f.Max).c_str());
    std::fflush(stdout);
  }

  void PrintComparisons() {
    std::map<std::string, std::map<std::string, double>> pairs;
    std::vector<std::string> families;
    for (const std::string &key : order_) {
      std::string family, side;
      // Benchmarks without a side marker, and failed ones, stay out of the table.
      if (!SplitSide(key, family, side) || !figures_[key].Error.empty())
        continue;
      if (!pairs.contains(family))
        families.push_back(family);
      pairs[family][side] = figures_[key].Median;
    }
    if (families.empty())
      return;
    std::printf("\nMedians side by side; ratio = ours / theirs (below 1: we are faster)\n");
    std::printf("%-40s %12s %12s %8s %12s %8s\n", "comparison", "ours", "Boost", "ratio",
                "no-promote", "ratio");
    for (const std::string &family : families) {
      auto &p = pairs[family];
      const auto column = [&](const char *side) {
        return p.contains(side) ? Time(p[side]) : std::string("-");
      };
      const auto ratio = [&](const char *side) {
        char text[16] = "-";
        // A side that is missing or has a zero median shows "-" rather than a ratio.
        if (p.contains("ours") && p.contains(side) && p[side] > 0)
          std::snprintf(text, sizeof text, "%.2f", p["ours"] / p[side]);
        return std::string(text);
      };
      std::printf("%-40s %12s %12s %8s %12s %8s\n", family.c_str(), column("ours").c_str(),
                  column("boost").c_str(), ratio("boost").c_str(), column("boost-np").c_str(),
                  ratio("boost-np").c_str());
    }
  }

  std::map<std::string, TFigures> figures_;
  std::vector<std::string> order_;
};

double Minimum(const std::vector<double> &v) {
  // An empty set of repetitions reports 0.
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
double Maximum(const std::vector<double> &v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace

benchmark::internal::Benchmark *Add(const std::string &name,
                                    std::function<void(benchmark::State &)> body) {
  // The std::function is wrapped in a lambda so that RegisterBenchmark receives a plain callable.
  return benchmark::RegisterBenchmark(name.c_str(),
                                      [body](benchmark::State &state) { body(state); })
      ->ComputeStatistics("min", Minimum)
      ->ComputeStatistics("max", Maximum);
}

int RunAll(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  // Unknown flags end the program with exit code 1 before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TSummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

} // namespace vezaza::bench
