// Shared main for the tests that need a QApplication. Without a display the tests run on
// the offscreen platform; under xvfb-run they run on the real xcb platform. Settings go to
// a private temporary folder so no test touches the user's own configuration.
#include "testenv.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vezaza::test::TTestEnvironment environment;
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
