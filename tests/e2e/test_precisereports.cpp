// The high-precision preference reaches the printed tables and the lists: ticked in the
// preferences dialog, the critical t table and the normal table print through the setup window
// into the preview with the correctly rounded values and say how they were made, and the list
// window shows the exact values; unticked, every one of them is the classic one again.
#include "e2e/program.h"
#include "harness/modaldriver.h"
#include "print/repsys.h"
#include "ui/prefs/prefform.h"
#include "ui/reports/previewform.h"
#include "ui/reports/setupform.h"
#include "ui/reports/statlistform.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <map>

namespace vezaza::e2e {
namespace {

using test::TModalDriver;

class PreciseReportsTest : public TProgramTest {
protected:
  // Ticks or unticks "High precision answers" in the preferences dialog and closes it with OK.
  void SetHighPrecision(bool on) {
    TModalDriver driver;
    driver.Then<TPrefForm>("preferences", [on](TPrefForm &prefs) {
      auto *box = prefs.findChild<QCheckBox *>("HighPrecisionCB");
      if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
      QTest::mouseClick(prefs.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
    });
    ClickMenu(QStringLiteral("&Options"), QStringLiteral("&Preferences"));
    ASSERT_EQ(driver.Finish(), "");
    Activate();
  }

  // Prints a table from the Print Tables menu into the preview (Preview chosen in the setup
  // window, the preview closed with Done) and returns the pages the preview showed.
  std::vector<TReportPage> PrintTable(const QString &item) {
    std::vector<TReportPage> shown;
    const TPreviewHook preview = RepSys().OverridePreview;
    RepSys().OverridePreview = [&](TRepSys &repSys, const std::vector<TReportPage> &pages,
                                   QObject *owner) {
      shown = pages;
      preview(repSys, pages, owner);
    };
    TModalDriver driver(30000);
    driver
        .Then<TKVTRPSetupForm>(
            "setup",
            [](TKVTRPSetupForm &setup) {
              QTest::mouseClick(setup.findChild<QRadioButton *>("PreviewRB"), Qt::LeftButton);
              QTest::mouseClick(setup.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
            })
        .Then<TKVTRPPreviewForm>("preview", [](TKVTRPPreviewForm &preview) {
          QTest::mouseClick(preview.findChild<QWidget *>("SBDone"), Qt::LeftButton);
        });
    ClickMenu(QStringLiteral("&Print"), item, QStringLiteral("Print &Tables"));
    EXPECT_EQ(driver.Finish(), "");
    RepSys().OverridePreview = preview;
    Activate();
    return shown;
  }

  // The list window's row i ("i|value") of the list under the Lists menu item, for N = n.
  QString ListRow(const QString &item, const char *n, int i) {
    QString row;
    TModalDriver driver;
    driver
        .Then<QInputDialog>("prompt",
                            [n](QInputDialog &prompt) {
                              auto *edit = prompt.findChild<QLineEdit *>();
                              QTest::keyClicks(edit, QLatin1String(n));
                              QTest::keyClick(edit, Qt::Key_Return);
                            })
        .Then<TStatListForm>("list window", [&row, i](TStatListForm &list) {
          const QAbstractItemModel *rows = list.findChild<QTableView *>("LB")->model();
          row = rows->index(i, 0).data().toString() + QLatin1Char('|') +
                rows->index(i, 1).data().toString();
          QTest::mouseClick(list.findChild<QPushButton *>("OKBtn"), Qt::LeftButton);
        });
    ClickMenu(QStringLiteral("&Lists"), item);
    EXPECT_EQ(driver.Finish(), "");
    Activate();
    return row;
  }
};

// The cell of the table row whose side text is `side`, `column` cells to the right of it, on
// whichever page holds that row; empty when no page does.
QString Cell(const std::vector<TReportPage> &pages, const QString &side, int column) {
  for (const TReportPage &page : pages) {
    std::map<double, std::map<double, QString>> lines; // baseline, then x
    for (const TTextItem &t : page.Texts)
      lines[t.Baseline][t.X] = t.Text;
    for (const auto &[baseline, runs] : lines) {
      if (runs.size() != 11 || runs.begin()->second != side)
        continue;
      auto run = runs.begin();
      std::advance(run, column);
      return run->second;
    }
  }
  return {};
}

bool SaysHighPrecision(const std::vector<TReportPage> &pages) {
  if (pages.empty())
    return false;
  for (const TTextItem &t : pages[0].Texts)
    if (t.Text == QStringLiteral("Computed in high precision"))
      return true;
  return false;
}

// Classic first, then the preference ticked, then unticked again: each time the cells the
// classic functions get wrong in their last digit, and the note under the title lines.
TEST_F(PreciseReportsTest, TablesFollowTheHighPrecisionPreference) {
  const QString tTable = QStringLiteral("Critical values of &t");
  const QString normalTable = QStringLiteral("Standard &Normal");
  struct Case {
    bool HighPrecision;
    const char *T284;      // 284 degrees of freedom, under t 0.050
    const char *Normal136; // x = 1.36
  };
  const Case cases[] = {
      {false, "1.65043", "0.41308"}, {true, "1.65024", "0.41309"}, {false, "1.65043", "0.41308"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.HighPrecision ? "high precision" : "classic");
    SetHighPrecision(c.HighPrecision);
    const std::vector<TReportPage> t = PrintTable(tTable);
    EXPECT_EQ(Cell(t, QStringLiteral("284"), 4), QLatin1String(c.T284));
    EXPECT_EQ(Cell(t, QStringLiteral("1"), 4), QStringLiteral("6.31375"));
    EXPECT_EQ(SaysHighPrecision(t), c.HighPrecision);
    const std::vector<TReportPage> normal = PrintTable(normalTable);
    EXPECT_EQ(Cell(normal, QStringLiteral("1.3"), 7), QLatin1String(c.Normal136));
    EXPECT_EQ(SaysHighPrecision(normal), c.HighPrecision);
  }
}

// C(1547, 7) has 19 digits: the classic list shows 18 of them and a 0, the exact list all of
// them; the classic 57! is wrong in its 18th significant digit.
TEST_F(PreciseReportsTest, ListsShowExactValuesInHighPrecision) {
  const QString binomial = QStringLiteral("&Binomial Coefficients");
  const QString factorials = QStringLiteral("&Factorials");
  EXPECT_EQ(ListRow(binomial, "1547", 7), QStringLiteral("7|4150476747189225670"));
  EXPECT_EQ(ListRow(factorials, "60", 57), QStringLiteral("57|4.05269195048772167E76"));
  SetHighPrecision(true);
  EXPECT_EQ(ListRow(binomial, "1547", 7), QStringLiteral("7|4150476747189225674"));
  EXPECT_EQ(ListRow(factorials, "60", 57), QStringLiteral("57|4.05269195048772168E76"));
}

} // namespace
} // namespace vezaza::e2e
