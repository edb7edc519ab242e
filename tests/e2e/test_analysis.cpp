// The main window's analysis as a user works it: each of the thirteen distributions chosen
// with the keyboard or the mouse, a range type clicked, the values typed, Calculate from
// Alt+C or the menu, and the answer read from the window. Each answer must be the one
// vezaza-calc gives for the same inputs and lie near the exact value of the distribution.
#include "core/analysis/catalogue.h"
#include "e2e/program.h"
#include "harness/modaldriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <cmath>

namespace vezaza::e2e {
namespace {

using test::TModalDriver;

struct TAnalysisCase {
  const char *Name;
  int Distribution;
  int Range;
  bool FixB;
  const char *Mean, *SDev, *A, *B; // nullptr: the field is hidden or not used
  double Exact;                    // the distribution's value to 18 digits
  double Tolerance = 2e-6;         // of the program's method, relative above 1
};

// Exact values from the distribution functions in 30-digit arithmetic. The inverse normal
// uses the rational approximation of Abramowitz and Stegun 26.2.23 (error below 4.5e-4).
const TAnalysisCase Cases[] = {
    {"normal P(X<A)", 0, 1, false, "0", "1", "1.96", nullptr, 0.975002104851779564},
    {"inverse normal upper tail", 1, 3, false, "0", "1", "0.025", nullptr, 1.95996398454005386,
     4.5e-4},
    {"binomial P(X<=A)", 2, 2, false, "0.3", "10", "4", nullptr, 0.8497316674},
    {"Poisson P(X>=A)", 3, 4, false, "2.5", nullptr, "3", nullptr, 0.456186884116670482},
    {"exponential P(X>A)", 4, 3, false, "2", nullptr, "1", nullptr, 0.606530659712633424},
    {"Student t inside", 5, 5, false, "10", nullptr, "-2", "2", 0.926611965229259625},
    {"inverse Student t", 6, 3, false, "10", nullptr, "0.025", nullptr, 2.22813885198627475},
    {"chi-squared P(X<A)", 7, 1, false, "4", nullptr, "9.49", nullptr, 0.950046868776705107},
    {"inverse chi-squared", 8, 4, false, "4", nullptr, "0.05", nullptr, 9.48772903678115675},
    {"F P(X>A)", 9, 3, false, "5", "10", "3.33", nullptr, 0.0498312757972213241},
    {"inverse F", 10, 1, false, "5", "10", "0.95", nullptr, 3.32583453041301201},
    {"lognormal inside", 11, 8, false, "0", "1", "0.5", "2", 0.511782808428834532},
    {"inverse lognormal, B fixed", 12, 5, true, "0", "1", "0.3", "2", 0.895126630232401679},
};

QStringList ToolArguments(const TAnalysisCase &c, int decimals = 7) {
  QStringList args{QStringLiteral("calc"),          QStringLiteral("--dist"),
                   QString::number(c.Distribution), QStringLiteral("--range"),
                   QString::number(c.Range),        QStringLiteral("--decimals"),
                   QString::number(decimals)};
  if (c.FixB)
    args << QStringLiteral("--fix") << QStringLiteral("B");
  const std::pair<const char *, const char *> fields[] = {
      {"--mean", c.Mean}, {"--sdev", c.SDev}, {"--a", c.A}, {"--b", c.B}};
  for (const auto &[option, text] : fields)
    if (text)
      args << QLatin1String(option) << QLatin1String(text);
  return args;
}

class AnalysisTest : public TProgramTest {
protected:
  void Enter(const TAnalysisCase &c, bool byKeys) {
    if (byKeys)
      ChooseDistributionByKeys(c.Distribution);
    else
      ChooseDistributionByMouse(c.Distribution);
    ChooseRange(c.Range);
    if (c.FixB)
      QTest::mouseClick(Find<QGroupBox>("FixType")->findChildren<QRadioButton *>().at(1),
                        Qt::LeftButton);
    EXPECT_EQ(form->State().FixEnd, c.FixB ? feFixB : feFixA);
    const std::pair<const char *, const char *> fields[] = {
        {"Mean", c.Mean}, {"SDev", c.SDev}, {"A", c.A}, {"B", c.B}};
    for (const auto &[field, text] : fields)
      if (text)
        Type(field, QLatin1String(text));
    EXPECT_EQ(AnswerText(), QString()) << "a new choice clears the answer";
  }
  // Alt+C presses "&Calculate!" (with its short press animation, so the test waits for the
  // answer to change); the menu item runs at once.
  void Calculate(bool byKeys) {
    if (byKeys) {
      const QString before = AnswerText();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([&] { return AnswerText() != before; }, 3000))
          << "Alt+C did not calculate";
    } else {
      ClickMenu(QStringLiteral("C&alculate"), QStringLiteral("&Calculate Answer"));
    }
  }
};

TEST_F(AnalysisTest, EveryDistributionCalculatesAsTheCommandLineTool) {
  bool byKeys = true;
  for (const TAnalysisCase &c : Cases) {
    SCOPED_TRACE(c.Name);
    Enter(c, byKeys);
    Calculate(byKeys);
    EXPECT_EQ(AnswerText(), RunCalcTool(ToolArguments(c)));
    EXPECT_NEAR(AnswerText().toDouble(), c.Exact, c.Tolerance * std::max(1.0, std::fabs(c.Exact)));
    byKeys = !byKeys;
  }
}

// The hypergeometric row as a user works it: picked from the list with the mouse, its three
// parameters typed, F9 pressed in the third field after typing a new count there. The answers
// are the command-line tool's for the same inputs.
TEST_F(AnalysisTest, HypergeometricRowTakesItsThirdParameter) {
  ChooseDistributionByMouse(dkHypergeometric);
  ChooseRange(rtLessEqual);
  Type("Mean", QStringLiteral("50"));
  Type("SDev", QStringLiteral("5"));
  Type("Third", QStringLiteral("10"));
  Type("A", QStringLiteral("1"));
  const auto tool = [](const char *draws) {
    return RunCalcTool({QStringLiteral("calc"), QStringLiteral("--dist"), QStringLiteral("27"),
                        QStringLiteral("--range"), QStringLiteral("2"), QStringLiteral("--mean"),
                        QStringLiteral("50"), QStringLiteral("--sdev"), QStringLiteral("5"),
                        QStringLiteral("--third"), QLatin1String(draws), QStringLiteral("--a"),
                        QStringLiteral("1")});
  };
  Calculate(true);
  // P(X <= 1) = (C(45,10) + 5 C(45,9)) / C(50,10)
  EXPECT_NEAR(AnswerText().toDouble(), 0.7418999792, 1e-7);
  EXPECT_EQ(AnswerText(), tool("10"));
  auto *third = Find<QWidget>("Third");
  ASSERT_NE(third, nullptr);
  QTest::mouseClick(third, Qt::LeftButton);
  QTest::keyClick(third, Qt::Key_Home);
  QTest::keyClick(third, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClicks(third, QStringLiteral("4"));
  QTest::keyClick(third, Qt::Key_F9);
  EXPECT_EQ(AnswerText(), tool("4"));
  EXPECT_NE(AnswerText(), tool("10"));
}

// The decimal places are set with the arrow keys only. The answer shows its stored value,
// which is the value as it was shown, with the new places; Calculate then gives the answer
// to all of them.
TEST_F(AnalysisTest, DecimalPlacesRedisplayTheAnswer) {
  const TAnalysisCase &c = Cases[0];
  Enter(c, false);
  Calculate(false);
  ASSERT_EQ(AnswerText(), RunCalcTool(ToolArguments(c)));
  auto *accuracy = Find<QSpinBox>("Accuracy");
  QTest::mouseClick(accuracy, Qt::LeftButton);
  QTest::keyClick(accuracy, Qt::Key_Up);
  QTest::keyClick(accuracy, Qt::Key_Up);
  QTest::keyClick(accuracy, Qt::Key_5); // typing is switched off
  EXPECT_EQ(accuracy->value(), 9);
  EXPECT_EQ(AnswerText(), RunCalcTool(ToolArguments(c)) + QStringLiteral("00"));
  EXPECT_EQ(Find<QWidget>("A")->property("text").toString(), QStringLiteral("1.960000000"));
  Calculate(true);
  EXPECT_EQ(AnswerText(), RunCalcTool(ToolArguments(c, 9)));
}

// Return in Decimal Places changes nothing, and a new number of places never shows an answer
// that was not calculated: keyboard only from the start (Tab to the range types, Down to
// P(X < A), the values, Return after each), then the arrows after a change of distribution.
TEST_F(AnalysisTest, DecimalPlacesNeverShowAnAnswerNotCalculated) {
  auto *accuracy = Find<QSpinBox>("Accuracy");
  Activate();
  QWidget *focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  key(Qt::Key_Tab);
  key(Qt::Key_Down);
  key(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
  key(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
  key(Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1.96"));
  key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), accuracy) << "Return moves on to Decimal Places";
  EXPECT_EQ(form->State().RangeType, rtLess);
  key(Qt::Key_Return);
  EXPECT_EQ(AnswerText(), QString()) << "nothing was calculated";
  EXPECT_EQ(accuracy->value(), 7);

  // A calculated answer is left as it is by Return, and redisplayed by the arrows.
  Calculate(false);
  const QString answer = AnswerText();
  ASSERT_EQ(answer, RunCalcTool(ToolArguments(Cases[0])));
  accuracy->setFocus(Qt::TabFocusReason);
  key(Qt::Key_Return);
  EXPECT_EQ(AnswerText(), answer);

  // A new distribution clears the answer; the arrows then leave it empty.
  ChooseDistributionByMouse(dkStudentT);
  ASSERT_EQ(AnswerText(), QString());
  QTest::mouseClick(accuracy, Qt::LeftButton, {},
                    QPoint(accuracy->width() - 6, accuracy->height() / 4));
  EXPECT_EQ(accuracy->value(), 8);
  EXPECT_EQ(AnswerText(), QString());
}

// A failing calculation shows the real error box with the program's title; the previous
// answer stays on display and the window goes on working.
TEST_F(AnalysisTest, ErrorBoxKeepsThePreviousAnswer) {
  TAnalysisCase c = Cases[0];
  Enter(c, true);
  Calculate(true);
  const QString previous = AnswerText();
  Type("SDev", QStringLiteral("0"));
  const QString expected =
      RunCalcTool({QStringLiteral("calc"), QStringLiteral("--dist"), QStringLiteral("0"),
                   QStringLiteral("--range"), QStringLiteral("1"), QStringLiteral("--sdev"),
                   QStringLiteral("0")});
  QString title, text;
  TModalDriver driver;
  driver.Then<QMessageBox>("error box", [&](QMessageBox &box) {
    title = box.windowTitle();
    text = box.text();
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
  });
  ClickButton("CalcBtn");
  EXPECT_EQ(driver.Finish(), "");
  EXPECT_EQ(title, QStringLiteral("DIV OZU Rerozeva"));
  EXPECT_EQ(QStringLiteral("exit 1: ") + text, expected);
  EXPECT_EQ(AnswerText(), previous);
  Type("SDev", QStringLiteral("2"));
  ClickButton("CalcBtn");
  c.SDev = "2";
  EXPECT_EQ(AnswerText(), RunCalcTool(ToolArguments(c)));
}

} // namespace
} // namespace vezaza::e2e
