// What a screen reader finds: every focusable control of every window has a name, the
// symbols of the captions are spoken as words, and a new answer is announced.
#include "core/analysis/catalogue.h"
#include "e2e/program.h"
#include "harness/accessibility.h"
#include "harness/modaldriver.h"
#include "ui/calculator/calcform.h"
#include "ui/controls/testseams.h"
#include "ui/graph/graphwindow.h"
#include "ui/help/helpwindow.h"
#include "ui/prefs/prefform.h"
#include "ui/reports/previewform.h"
#include "ui/reports/setupform.h"
#include "ui/reports/statlistform.h"
#include "ui/support/aboutbox.h"
#include "ui/support/textview.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace vezaza::e2e {
namespace {

using test::TModalDriver;
using test::UnnamedControls;

using AccessibilityTest = TProgramTest;

// An empty list joins to an empty text, so comparing with QString() passes only when nothing is
// unnamed, and a failure lists the unnamed controls.
QString Joined(const QStringList &list) {
  return list.join(QStringLiteral(", "));
}

// The name and description a screen reader gives a control.
QString NameOf(QWidget *w) {
  // The screen reader's Name and Description texts come from Qt's accessible interface for the
  // widget.
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}
QString DescriptionOf(QWidget *w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

// Every window the program opens, each looked at while it is open: no focusable control is
// left without a name.
TEST_F(AccessibilityTest, EveryFocusableControlOfEveryWindowHasAName) {
  // The main window is checked in three layouts, since choosing a range or a distribution shows
  // more controls.
  EXPECT_EQ(Joined(UnnamedControls(form.get())), QString()) << "main window";
  ChooseRange(5); // B and the Fix End items are shown too
  EXPECT_EQ(Joined(UnnamedControls(form.get())), QString()) << "main window, two bounds";
  ChooseDistributionByMouse(dkHypergeometric); // and the third parameter
  // The hypergeometric choice must show the Third field before the window is checked again.
  QWidget *third = Find<QWidget>("Third");
  ASSERT_TRUE(third && third->isVisible());
  EXPECT_EQ(Joined(UnnamedControls(form.get())), QString()) << "main window, third field";

  // Maps each window's label to its unnamed controls; a label that is never written means that
  // window's step never ran.
  std::map<std::string, QString> found;
  // look builds a step action that records the window's unnamed controls while the window is open
  // and then presses Escape on it.
  const auto look = [&found](const char *window) {
    return [&found, window](QWidget &w) {
      found[window] = Joined(UnnamedControls(&w));
      QTest::keyClick(&w, Qt::Key_Escape);
    };
  };
  // Runs the command that opens the first window, then Finish waits for the scripted steps; each
  // block expects empty text back.
  const auto run = [](TModalDriver &driver, const std::function<void()> &open) {
    open();
    return driver.Finish();
  };
  {
    // Each window gets its own driver, scoped to its block so that it is gone before the next one
    // starts.
    TModalDriver driver;
    driver.Then<TDOREzuvForm>("calculator", look("calculator"));
    EXPECT_EQ(run(driver, [this] { ClickButton("MeanCalcBtn"); }), "");
  }
  {
    TModalDriver driver;
    driver.Then<TPrefForm>("preferences", look("preferences"));
    EXPECT_EQ(run(driver, [this] { ClickButton("OptBtn"); }), "");
  }
  {
    TModalDriver driver;
    driver.Then<TAboutBox2>("about box", look("about box"));
    EXPECT_EQ(run(driver, [this] { ClickButton("AboutBtn"); }), "");
  }
  {
    TModalDriver driver;
    driver.Then<TTFViewForm>("viewer", look("viewer"));
    EXPECT_EQ(
        run(driver,
            [this] { ClickMenu(QStringLiteral("&Help"), QStringLiteral("&View Readme File")); }),
        "");
  }
  {
    TModalDriver driver;
    // The prompt takes 12 and Return, which leads on to the list window as the second step; both
    // windows are recorded.
    driver
        .Then<QInputDialog>("prompt",
                            [&found](QInputDialog &prompt) {
                              found["prompt"] = Joined(UnnamedControls(&prompt));
                              auto *edit = prompt.findChild<QLineEdit *>();
                              QTest::keyClicks(edit, QStringLiteral("12"));
                              QTest::keyClick(edit, Qt::Key_Return);
                            })
        .Then<TStatListForm>("list window", look("list window"));
    EXPECT_EQ(run(driver,
                  [this] {
                    ClickMenu(QStringLiteral("&Lists"), QStringLiteral("&Binomial Coefficients"));
                  }),
              "");
  }
  {
    TModalDriver driver;
    // The setup window chooses Preview and OK, which opens the preview; the preview's Done button
    // then ends the command.
    driver
        .Then<TKVTRPSetupForm>(
            "setup",
            [&found](TKVTRPSetupForm &setup) {
              found["report setup"] = Joined(UnnamedControls(&setup));
              QTest::mouseClick(setup.findChild<QRadioButton *>("PreviewRB"), Qt::LeftButton);
              QTest::mouseClick(setup.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
            })
        .Then<TKVTRPPreviewForm>("preview", [&found](TKVTRPPreviewForm &preview) {
          found["preview"] = Joined(UnnamedControls(&preview));
          QTest::mouseClick(preview.findChild<QWidget *>("SBDone"), Qt::LeftButton);
        });
    EXPECT_EQ(run(driver,
                  [this] {
                    // The item lies in the Print Tables submenu of the Print menu.
                    ClickMenu(QStringLiteral("&Print"), QStringLiteral("Standard &Normal"),
                              QStringLiteral("Print &Tables"));
                  }),
              "");
  }
  // The ASSERT stops at the first window that was never looked at, since the empty entry found[]
  // would create for it would otherwise pass.
  for (const char *window : {"calculator", "preferences", "about box", "viewer", "prompt",
                             "list window", "report setup", "preview"}) {
    ASSERT_TRUE(found.count(window)) << window << " was not looked at";
    EXPECT_EQ(found[window], QString()) << window;
  }

  Activate();
  // The graph and help windows are checked directly, without a driver, and then closed.
  ClickButton("GraphBtn");
  ASSERT_NE(GraphWindow(), nullptr);
  EXPECT_EQ(Joined(UnnamedControls(GraphWindow())), QString()) << "graph window";
  GraphWindow()->close();

  Activate();
  // F1 pressed in field A opens the help window.
  QTest::keyClick(Find<QWidget>("A"), Qt::Key_F1);
  ASSERT_NE(THelpWindow::ExistingInstance(), nullptr);
  EXPECT_EQ(Joined(UnnamedControls(THelpWindow::ExistingInstance())), QString()) << "help";
  THelpWindow::ExistingInstance()->close();
}

// The captions' symbols are read as words; a field is named by the caption it shows now,
// and described by its hint.
TEST_F(AccessibilityTest, CaptionsAreSpokenInWords) {
  EXPECT_EQ(NameOf(Find<QWidget>("Mean")), QStringLiteral("Mean (mu)"));
  EXPECT_EQ(NameOf(Find<QWidget>("SDev")), QStringLiteral("Standard Dev (sigma)"));
  EXPECT_EQ(DescriptionOf(Find<QWidget>("Mean")),
            QStringLiteral("The Mean of the Normal Distribution"));
  // Range captions with comparison symbols are named in words, with both bounds included.
  EXPECT_EQ(NameOf(Find<QWidget>("PDFRangeItem2")),
            QStringLiteral("P of X less than or equal to A"));
  EXPECT_EQ(NameOf(Find<QWidget>("PDFRangeItem12")),
            QStringLiteral("P of X less than or equal to A or X greater than or equal to B"));
  // After a change of distribution, the same fields take the new captions as their names.
  ChooseDistributionByMouse(2); // binomial: P and N
  EXPECT_EQ(NameOf(Find<QWidget>("Mean")), QStringLiteral("P"));
  EXPECT_EQ(NameOf(Find<QWidget>("SDev")), QStringLiteral("N"));
  EXPECT_EQ(NameOf(Find<QWidget>("Answer")), QStringLiteral("Probability"));
  EXPECT_EQ(NameOf(Find<QWidget>("MeanCalcBtn")), QStringLiteral("Calculator for P"));
  ChooseDistributionByMouse(dkHypergeometric); // three parameters
  ASSERT_NE(form->findChild<QWidget *>("Third"), nullptr);
  EXPECT_EQ(NameOf(Find<QWidget>("Mean")), QStringLiteral("Population (N)"));
  EXPECT_EQ(NameOf(Find<QWidget>("SDev")), QStringLiteral("Successes (K)"));
  EXPECT_EQ(NameOf(Find<QWidget>("Third")), QStringLiteral("Draws (n)"));
  EXPECT_TRUE(DescriptionOf(Find<QWidget>("Third"))
                  .startsWith(QStringLiteral("The Number of Items drawn without Replacement")))
      << DescriptionOf(Find<QWidget>("Third")).toStdString();
  EXPECT_EQ(NameOf(Find<QWidget>("ThirdCalcBtn")), QStringLiteral("Calculator for Draws (n)"));
}

// Every new answer is announced to screen readers, also one that reads as the answer before.
TEST_F(AccessibilityTest, EveryNewAnswerIsAnnounced) {
  QStringList announced;
  // The seam keeps only what is announced for the Answer field and drops every other announcement.
  TestSeams().Announcements = [&announced](QWidget *control, const std::string &text) {
    if (control->objectName() == QLatin1String("Answer"))
      announced << QString::fromStdString(text);
  };
  ChooseRange(1);
  Type("SDev", QStringLiteral("1"));
  Type("A", QStringLiteral("1.96"));
  // F9 pressed twice with unchanged inputs gives the same answer twice, and both presses must be
  // announced.
  QTest::keyClick(Find<QWidget>("A"), Qt::Key_F9);
  QTest::keyClick(Find<QWidget>("A"), Qt::Key_F9);
  // Resetting the seams keeps the hook, which refers to this test's local list, from being called
  // after the test ends.
  TestSeams() = {};
  EXPECT_EQ(announced, QStringList({"0.9750022", "0.9750022"}));
}

} // namespace
} // namespace vezaza::e2e
