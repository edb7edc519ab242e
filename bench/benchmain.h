// Shared running and reporting of the benchmark programs.
//
// Every benchmark is repeated (--benchmark_repetitions) and summarised by the median, minimum
// and maximum of its repetitions' real time per call. Benchmarks named "Family/ours",
// "Family/boost" and "Family/boost-np" are one comparison: the closing table sets our median
// beside Boost.Math's with its default policy and with promote_double<false>, and gives
// ours ÷ theirs.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace vezaza::bench {

// Registers a benchmark under name with the minimum and maximum over the repetitions added
// to its statistics.
benchmark::internal::Benchmark *Add(const std::string &name,
                                    std::function<void(benchmark::State &)> body);

// Runs the benchmarks the command line selects and prints one line per benchmark, then the
// comparison table. Returns the process exit code.
int RunAll(int argc, char **argv);

} // namespace vezaza::bench
