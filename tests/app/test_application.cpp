// The application object's default error report: an error leaving an event handler is shown
// in the error box (with the full-stop rule) and the program goes on. The test program starts
// as the program does, with PrepareProgram.
#include "app/application.h"
#include "core/stats/errors.h"
#include "harness/testenv.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/testseams.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shown;

class Thrower : public QObject {
public:
  explicit Thrower(std::function<void()> what) : what_(std::move(what)) {}
  bool event(QEvent *e) override {
    if (e->type() == QEvent::User)
      what_();
    return QObject::event(e);
  }

private:
  std::function<void()> what_;
};

TEST(Application, ErrorsLeavingAnEventHandlerGoToTheErrorBox) {
  Thrower overflow([] { throw vezaza::EOverflow(); });
  Thrower stat([] { throw vezaza::EStStatError(vezaza::seConvergence); });
  Thrower other([] { throw 42; });
  for (Thrower *t : {&overflow, &stat, &other}) {
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(t, &event));
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Floating point overflow.");
  EXPECT_EQ(shown[1], "Calculation failed (error 173: no convergence)");
  EXPECT_EQ(shown[2], "Unexpected error.");
}

// Without PrepareProgram the boxes would carry the executable's name.
TEST(Application, PrepareProgramTitlesTheBoxesAndNamesTheSettings) {
  EXPECT_EQ(vezaza::ApplicationTitle(), "DIV OZU Rerozeva");
  EXPECT_EQ(QCoreApplication::organizationName(), "RIV Eravodevoza");
  EXPECT_EQ(QCoreApplication::applicationName(), "VOVErizu");
}

} // namespace

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!std::getenv("DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vezaza::test::TTestEnvironment environment;
  vezaza::TVezazaApplication app(argc, argv);
  vezaza::PrepareProgram();
  vezaza::TestSeams().Messages = [](vezaza::TMessageKind kind, const std::string &text) {
    if (kind == vezaza::TMessageKind::Error)
      shown.push_back(text);
    return true;
  };
  return RUN_ALL_TESTS();
}
