// Runs a key sequence written as one text ("1 + 2 * 3 =") on a calculator engine and
// records what the keypad window would see: beeps and the failures passed on by ")".
#pragma once

#include "core/calculator/engine.h"
#include "core/calculator/keys.h"
#include "core/stats/errors.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vezaza::test {

struct TKeyRun {
  int beeps = 0;
  std::vector<std::string> passedOn; // messages of the failures passed on by ")"
};

inline TKeyRun RunKeys(TCalcEngine &engine, const std::string &keys) {
  TKeyRun run;
  engine.OnBeep = [&run] { ++run.beeps; };
  std::istringstream in(keys);
  std::string key;
  while (in >> key) {
    try {
      EXPECT_TRUE(PressKey(engine, key)) << "not a key: " << key;
    } catch (const EGeneralError &e) {
      run.passedOn.push_back(e.Message());
    }
  }
  engine.OnBeep = nullptr;
  return run;
}

} // namespace vezaza::test
