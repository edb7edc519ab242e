// The windows the main window opens for work: the calculator beside each field, the three
// lists through the real prompt, the reports through the setup window into the preview, and
// the graph window that follows the answer.
#include "core/reports/statlistrows.h"
#include "e2e/program.h"
#include "harness/modaldriver.h"
#include "ui/calculator/calcform.h"
#include "ui/controls/kvtedit.h"
#include "ui/graph/graphwindow.h"
#include "ui/reports/pageview.h"
#include "ui/reports/previewform.h"
#include "ui/reports/setupform.h"
#include "ui/reports/statlistform.h"
#include "ui/reports/waitform.h"

#include <QAbstractItemModel>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <algorithm>

namespace vezaza::e2e {
namespace {

using test::TModalDriver;

using WindowsTest = TProgramTest;

// Each calculator button opens the calculator on its field: the keys are typed, Return
// gives the result, Escape leaves and hands it to the field.
TEST_F(WindowsTest, CalculatorFromEachFieldHandsItsResultBack) {
  ChooseRange(5); // two bounds: B and its button are shown
  struct {
    const char *Button, *Field, *Keys, *Result;
  } rows[] = {{"MeanCalcBtn", "Mean", "2+3", "5.0000000"},
              {"StdDevCalcBtn", "SDev", "1.5*2", "3.0000000"},
              {"ACalcBtn", "A", "10/4", "2.5000000"},
              {"BCalcBtn", "B", "(7-1)*2", "12.0000000"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Button);
    QString display;
    TModalDriver driver;
    driver.Then<TDOREzuvForm>("calculator", [&](TDOREzuvForm &calc) {
      QTest::keyClicks(KeyTarget(calc), QLatin1String(row.Keys));
      QTest::keyClick(KeyTarget(calc), Qt::Key_Return);
      display = calc.findChild<QLabel *>(QStringLiteral("ValueDisplay"))->text();
      QTest::keyClick(KeyTarget(calc), Qt::Key_Escape);
    });
    ClickButton(row.Button);
    ASSERT_EQ(driver.Finish(), "");
    QStringList keys{QStringLiteral("keys")};
    for (QChar ch : QString::fromLatin1(row.Keys))
      keys << QString(ch);
    keys << QStringLiteral("=");
    EXPECT_EQ(display, RunCalcTool(keys).section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(Find<TKVTEdit3>(row.Field)->text(), QLatin1String(row.Result));
  }
}

struct TListRun {
  QString Caption, Prompt, Title;
  QStringList Rows; // "i|value" as the list window shows them
};

// The real prompt takes N, the wait window shows while the list is built, the list window
// shows the rows and closes with OK.
TModalDriver &ListSteps(TModalDriver &driver, const char *n, TListRun &run) {
  return driver
      .Then<QInputDialog>("prompt",
                          [&run, n](QInputDialog &prompt) {
                            run.Caption = prompt.windowTitle();
                            run.Prompt = prompt.labelText();
                            auto *edit = prompt.findChild<QLineEdit *>();
                            QTest::keyClicks(edit, QLatin1String(n));
                            QTest::keyClick(edit, Qt::Key_Return);
                          })
      .Then<TStatListForm>("list window", [&run](TStatListForm &list) {
        run.Title = list.windowTitle();
        const QAbstractItemModel *rows = list.findChild<QTableView *>("LB")->model();
        for (int i = 0; i < rows->rowCount(); ++i)
          run.Rows << rows->index(i, 0).data().toString() + QLatin1Char('|') +
                          rows->index(i, 1).data().toString();
        QTest::mouseClick(list.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
      });
}

TEST_F(WindowsTest, ListsAskForNAndShowTheRows) {
  int waitWindows = 0;
  SetWaitWindowObserver([&](TKVTWaitForm *, bool shown) { waitWindows += shown; });
  {
    TListRun run;
    TModalDriver driver;
    ListSteps(driver, "10", run);
    ClickMenu(QStringLiteral("&Lists"), QStringLiteral("&Binomial Coefficients"));
    ASSERT_EQ(driver.Finish(), "");
    EXPECT_EQ(run.Caption, QStringLiteral("Binomial Coefficients"));
    EXPECT_EQ(run.Prompt, QStringLiteral("Up to N = "));
    EXPECT_EQ(run.Title, QStringLiteral("Binomial Coefficients for N = 10"));
    EXPECT_EQ(run.Rows.join(QLatin1Char('\n')),
              RunCalcTool({QStringLiteral("list"), QStringLiteral("binomial"), "10"}));
  }
  {
    TListRun run;
    TModalDriver driver;
    ListSteps(driver, "25", run);
    KeyMenu(Qt::Key_L, Qt::Key_P); // Lists, Permutations
    ASSERT_EQ(driver.Finish(), "");
    EXPECT_EQ(run.Caption, QStringLiteral("Permuations"));
    EXPECT_EQ(run.Rows.size(), 26);
    EXPECT_EQ(run.Rows.join(QLatin1Char('\n')),
              RunCalcTool({QStringLiteral("list"), QStringLiteral("permutations"), "25"}));
  }
  SetWaitWindowObserver(nullptr);
  EXPECT_EQ(waitWindows, 2);
  // Beyond the counting functions' limit the warning shows and no list is built.
  QString warning;
  TModalDriver driver;
  driver
      .Then<QInputDialog>("prompt",
                          [](QInputDialog &prompt) {
                            QTest::keyClicks(prompt.findChild<QLineEdit *>(), "1548");
                            QTest::mouseClick(prompt.findChildren<QPushButton *>().at(0),
                                              Qt::LeftButton);
                          })
      .Then<QMessageBox>("warning", [&](QMessageBox &box) {
        warning = box.text();
        QTest::keyClick(KeyTarget(box), Qt::Key_Return);
      });
  KeyMenu(Qt::Key_L, Qt::Key_F); // Lists, Factorials
  ASSERT_EQ(driver.Finish(), "");
  EXPECT_EQ(warning, QLatin1String(ListLimitWarning));
}

struct TPreviewRun {
  bool PreviewChosen = false;
  int Pages = 0;
  int PageAfterNext = 0;
  int Inked = 0;
};

// Chooses "Preview" in the setup window, looks at the pages and leaves with Done.
TModalDriver &PreviewSteps(TModalDriver &driver, TPreviewRun &run) {
  return driver
      .Then<TKVTRPSetupForm>("setup",
                             [&run](TKVTRPSetupForm &setup) {
                               auto *preview = setup.findChild<QRadioButton *>("PreviewRB");
                               QTest::mouseClick(preview, Qt::LeftButton);
                               run.PreviewChosen = preview->isChecked();
                               QTest::mouseClick(setup.findChild<QPushButton *>("OKBtn"),
                                                 Qt::LeftButton);
                             })
      .Then<TKVTRPPreviewForm>("preview", [&run](TKVTRPPreviewForm &preview) {
        run.Pages = preview.PageCount();
        run.Inked = InkedPixels(preview.PageView());
        if (run.Pages > 1) {
          QTest::mouseClick(preview.findChild<QWidget *>("SBNextPage"), Qt::LeftButton);
          run.PageAfterNext = preview.CurrentPage();
        }
        QTest::mouseClick(preview.findChild<QWidget *>("SBDone"), Qt::LeftButton);
      });
}

TEST_F(WindowsTest, AnswerReportAndTablesInThePreview) {
  Type("SDev", QStringLiteral("1"));
  Type("A", QStringLiteral("1.5"));
  ChooseRange(1);
  {
    TPreviewRun run;
    TModalDriver driver;
    PreviewSteps(driver, run);
    ClickButton("PrintBtn"); // calculates, then reports
    ASSERT_EQ(driver.Finish(), "");
    EXPECT_TRUE(run.PreviewChosen);
    EXPECT_EQ(run.Pages, 1);
    EXPECT_GT(run.Inked, 500) << "the page shows nothing";
    EXPECT_EQ(AnswerText(), RunCalcTool({QStringLiteral("calc"), QStringLiteral("--dist"), "0",
                                         QStringLiteral("--range"), "1", QStringLiteral("--sdev"),
                                         "1", QStringLiteral("--a"), "1.5"}));
  }
  const std::pair<const char *, int> tables[] = {{"Standard &Normal", 1},
                                                 {"Critical values of &t", 4}};
  for (const auto &[table, pages] : tables) {
    SCOPED_TRACE(table);
    TPreviewRun run;
    TModalDriver driver;
    PreviewSteps(driver, run);
    ClickMenu(QStringLiteral("&Print"), QLatin1String(table), QStringLiteral("Print &Tables"));
    ASSERT_EQ(driver.Finish(), "");
    EXPECT_EQ(run.Pages, pages);
    EXPECT_EQ(run.PageAfterNext, pages > 1 ? 2 : 0);
    EXPECT_GT(run.Inked, 500);
  }
}

// The graph window opens beside the main window, follows every new answer, and goes away
// with the main window that owns it.
TEST_F(WindowsTest, GraphWindowFollowsTheAnswer) {
  Type("SDev", QStringLiteral("1"));
  Type("A", QStringLiteral("1.96"));
  ChooseRange(1);
  ClickButton("CalcBtn");
  ClickButton("GraphBtn");
  QPointer<TGraphWindow> graph = GraphWindow();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
  for (const int range : {1, 3}) {
    SCOPED_TRACE(range);
    ChooseRange(range);
    ClickButton("CalcBtn");
    const TGraphModel &model = graph->Model();
    EXPECT_TRUE(model.Drawable) << model.Problem;
    EXPECT_NE(model.Caption.find(AnswerText().toStdString()), std::string::npos) << model.Caption;
    EXPECT_NEAR(model.ShadedMass, AnswerText().toDouble(), 1e-4);
  }
  EXPECT_GT(InkedPixels(graph), 500) << "the graph shows nothing";
  graph->close();
  EXPECT_FALSE(graph->isVisible());
  form.reset();
  EXPECT_TRUE(graph.isNull());
  EXPECT_EQ(GraphWindow(), nullptr);
}

// The first time it opens, the graph window sits beside the main window, covering none of it,
// both on the screen.
TEST_F(WindowsTest, GraphWindowOpensBesideTheMainWindow) {
  ClickButton("GraphBtn");
  QPointer<TGraphWindow> graph = GraphWindow();
  ASSERT_NE(graph, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
  const QRect main = form->frameGeometry(), beside = graph->frameGeometry();
  EXPECT_FALSE(beside.intersects(main)) << "the graph covers the main window";
  const QRect screen = form->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(beside));
  EXPECT_TRUE(screen.contains(main));
  // Esc closes it and hands the keyboard back to the main window.
  graph->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
  QTest::keyClick(KeyTarget(*graph), Qt::Key_Escape);
  EXPECT_FALSE(graph->isVisible());
}

// The graph's heading says only what the fields mean: after a change of distribution there is
// no answer until Calculate, and an inverse problem shows its probability only when the field
// holds one.
TEST_F(WindowsTest, GraphHeadingBeforeAndAfterCalculate) {
  struct Case {
    int range;
    const char *a, *b;
    const char *before; // the heading of the inverse problem before Calculate
    const char *p;      // the probability then typed, and the heading after Calculate
    const char *after;
  };
  const Case cases[] = {
      {rtInsideExEx, "85", "90", "P(A < X < B)", "0.01", "P(A < X < B) = 0.0100000"},
      {rtGreater, "6", nullptr, "P(X > A)", "0.025", "P(X > A) = 0.0250000"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.before);
    ChooseDistributionByKeys(dkNormal);
    ChooseRange(k.range);
    Type("Mean", QStringLiteral("80"));
    Type("SDev", QStringLiteral("5"));
    Type("A", QLatin1String(k.a));
    if (k.b)
      Type("B", QLatin1String(k.b));
    ClickButton("CalcBtn");
    ClickButton("GraphBtn");
    TGraphWindow *graph = GraphWindow();
    ASSERT_NE(graph, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
    EXPECT_EQ(graph->Model().Caption, k.before + (" = " + AnswerText().toStdString()));
    ChooseDistributionByKeys(dkInverseNormal);
    EXPECT_EQ(graph->Model().Caption, k.before);
    ClickButton("GraphBtn");
    ASSERT_TRUE(QTest::qWaitForWindowActive(graph));
    EXPECT_EQ(graph->Model().Caption, k.before);
    Type("A", QLatin1String(k.p));
    ClickButton("CalcBtn");
    EXPECT_EQ(graph->Model().Caption, k.after);
    ASSERT_FALSE(AnswerText().isEmpty());
    const auto solved = std::find_if(graph->Model().Bounds.begin(), graph->Model().Bounds.end(),
                                     [](const TGraphBound &b) { return b.Solved; });
    ASSERT_NE(solved, graph->Model().Bounds.end());
    EXPECT_NE(solved->Label.find(AnswerText().toStdString()), std::string::npos) << solved->Label;
    graph->close();
  }
}

} // namespace
} // namespace vezaza::e2e
