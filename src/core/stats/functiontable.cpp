/*
 * Builds the run-time form of StatFunctionTable. For each entry, a thunk is instantiated per table
 * index that reads the arguments in order, converts each one to its parameter's type, and calls
 * the function through the entry's own pointer. StatFunctions assembles one TStatFunction per
 * entry the first time it is asked.
 */
#include "core/stats/functiontable.h"

#include "core/stats/fpcheck.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace vezaza {

namespace {

// Only the parameter types specialised below can appear in the table; any other type fails to
// link.
template <class T> T Argument(const TStatArguments &args, std::size_t index);

template <> long double Argument<long double>(const TStatArguments &args, std::size_t index) {
  return args.Real(index);
}
template <> double Argument<double>(const TStatArguments &args, std::size_t index) {
  return fp::ToDouble(args.Real(index));
}
template <> float Argument<float>(const TStatArguments &args, std::size_t index) {
  return fp::ToSingle(args.Real(index));
}
template <> int32_t Argument<int32_t>(const TStatArguments &args, std::size_t index) {
  return static_cast<int32_t>(args.Whole(index, INT32_MIN, INT32_MAX));
}
template <> uint32_t Argument<uint32_t>(const TStatArguments &args, std::size_t index) {
  // A negative count passes the range check and wraps modulo 2^32, so -1 arrives as 4294967295 and
  // the function's own checks reject it.
  return static_cast<uint32_t>(args.Whole(index, INT32_MIN, UINT32_MAX));
}
template <> bool Argument<bool>(const TStatArguments &args, std::size_t index) {
  return args.Boolean(index);
}

// Reads the arguments left to right (braced initialisation fixes the order), then calls.
template <class R, class... A, std::size_t... I>
long double Invoke(R (*function)(A...), const TStatArguments &args, std::index_sequence<I...>) {
  const std::tuple<A...> values{Argument<A>(args, I)...};
  // Float and double results widen to long double exactly.
  return static_cast<long double>(std::apply(function, values));
}

template <class R, class... A> constexpr std::size_t ArityOf(const TStatFunctionOf<R, A...> &) {
  return sizeof...(A);
}

template <std::size_t N> long double CallEntry(const TStatArguments &args) {
  // The entry is a compile-time constant, so each index N gets its own thunk with the function
  // pointer fixed. This lets TStatFunction hold a plain pointer with no captured state.
  constexpr const auto &entry = std::get<N>(StatFunctionTable);
  return Invoke(entry.Function, args, std::make_index_sequence<ArityOf(entry)>{});
}

template <std::size_t N> TStatFunction EntryAt() {
  constexpr const auto &entry = std::get<N>(StatFunctionTable);
  return {entry.Name, entry.ArgNames, ArityOf(entry), &CallEntry<N>};
}

template <std::size_t... N> std::vector<TStatFunction> Entries(std::index_sequence<N...>) {
  return {EntryAt<N>()...};
}

} // namespace

const std::vector<TStatFunction> &StatFunctions() {
  // The vector is built once, on the first call, and the same reference is returned after that.
  static const std::vector<TStatFunction> entries =
      Entries(std::make_index_sequence<std::tuple_size_v<decltype(StatFunctionTable)>>{});
  return entries;
}

} // namespace vezaza
