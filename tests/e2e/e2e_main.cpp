// The whole program on a real X server: the program's own application object and start-up,
// then the tests, which start and end its main window. Under xvfb-run (the test command)
// the windows go to the xcb platform; without a display every test skips (fails when the tests
// are strict, as under scripts/test).
#include "app/application.h"
#include "harness/modaldriver.h"
#include "harness/testenv.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char *display = std::getenv("DISPLAY");
  setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 1);
  // Numbers are typed with "." and "," as the separators, as vezaza-calc reads them.
  setenv("LC_ALL", "C.UTF-8", 1);
  // The program's settings go to a private folder, before anything reads them.
  vezaza::test::TTestEnvironment environment;

  vezaza::TVezazaApplication app(argc, argv);
  vezaza::PrepareProgram();
  // The tests end the main window and start it again in this one process.
  app.setQuitOnLastWindowClosed(false);
  vezaza::test::InstallModalWatchdog(20000);
  return RUN_ALL_TESTS();
}
