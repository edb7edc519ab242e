// The rules every fuzz target checks, one function per target. The libFuzzer entry points
// (fuzz_*.cpp) and the test that replays the seed corpora (tests/reliability) run the same
// functions, so an input the fuzzer once broke stays a regression case in the ordinary suite.
//
// Each function runs one input and returns an empty text when every rule holds, else a short
// description of what broke. An exception the program does not expect at that point is
// reported the same way, never let through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vezaza::fuzz {

// The conversion module's readers on any text, and the writers on what they read.
// Byte 0 picks the separators and the date format, byte 1 the decimal places the reals are
// written with; the rest is the text.
std::string CheckNumText(const std::uint8_t *data, std::size_t size);

// The calculator engine driven by a key sequence: byte 0 picks the separators (and whether
// the window opens on a value), then one byte a key (the digits, the keypad's named keys in
// KeyNames order, then the window's other calls).
std::string CheckCalcKeys(const std::uint8_t *data, std::size_t size);

// Calculate on one layout and four field texts. Bytes 0..3 pick the distribution, the range
// type, the fixed end (bit 0; bit 1 pastes the texts instead of typing them) and the decimal
// places; the rest holds the texts of Mean, SDev, A and B separated by line feeds.
std::string CheckCalculate(const std::uint8_t *data, std::size_t size);

// The largest F degrees of freedom CheckCalculate lets through. The F series sum a number
// of terms proportional to the counts, so larger counts are folded below this one to keep
// every run short.
inline constexpr std::int32_t MaxFuzzedFCount = 100000;

} // namespace vezaza::fuzz
