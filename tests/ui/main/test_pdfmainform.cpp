// The main window through its real widgets: start-up state, layout changes, Calculate from
// the button and the menu, errors, the default sets, context help, toolbar places, and the
// commands and preference record the window is given.
#include "core/prefs/preferenceset.h"
#include "core/reports/statlistrows.h"
#include "core/system/sysinfo.h"
#include "harness/pixels.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/kvtlabel.h"
#include "ui/controls/kvtmessages.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/testseams.h"
#include "ui/help/helpsystem.h"
#include "ui/main/distributionbox.h"
#include "ui/main/pdfmainform.h"
#include "ui/prefs/hints.h"
#include "ui/prefs/preferences.h"
#include "ui/prefs/settingsstore.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace vezaza;
using vezaza::test::ShowsColour;

namespace {

struct Message {
  TMessageKind kind;
  std::string text;
};

class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    SettingsStore("\\Software\\RIV Eravodevoza\\VOVErizu").EraseSection("");
    PreferenceSet() = EnhancedDefaults();
    TestSeams().Messages = [this](TMessageKind kind, const std::string &text) {
      messages.push_back({kind, text});
      return confirmAnswer;
    };
    form = std::make_unique<TPDFMainForm>(commands, preferences);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    form.reset();
    TestSeams() = {};
  }
  template <class T> T *Find(const char *name) {
    T *w = form->findChild<T *>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Type(const char *field, const char *text) {
    auto *edit = Find<TKVTEdit3>(field);
    edit->setFocus();
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Tab); // leave the field
  }
  std::string AnswerText() { return Find<TKVTEdit3>("Answer")->text().toStdString(); }
  void ChooseRange(int r) {
    form->findChild<QRadioButton *>(QStringLiteral("PDFRangeItem%1").arg(r))->click();
  }

  // What the window is given; a test sets the commands it runs before the window starts.
  TMainWindowCommands commands;
  TPreferenceSet preferences = EnhancedDefaults();
  std::unique_ptr<TPDFMainForm> form;
  std::vector<Message> messages;
  bool confirmAnswer = true;
};

TEST_F(MainFormTest, FirstStartShowsNormalDistributionWithRangeZero) {
  EXPECT_EQ(form->windowTitle().toStdString().rfind("VEZAZA Ridazira (", 0), 0u);
  EXPECT_EQ(form->size(), QSize(571, 409));
  EXPECT_EQ(Find<QComboBox>("PDFType")->currentIndex(), 0);
  EXPECT_EQ(Find<QComboBox>("PDFType")->count(), 28);
  EXPECT_TRUE(form->findChild<QRadioButton *>("PDFRangeItem0")->isChecked());
  EXPECT_EQ(Find<QSpinBox>("Accuracy")->value(), 7);
  EXPECT_FALSE(Find<TKVTEdit3>("B")->isVisible());
  EXPECT_FALSE(Find<QGroupBox>("FixType")->isVisible());
  EXPECT_EQ(Find<QLabel>("LabelA")->text(), "A :");
  EXPECT_EQ(Find<QLabel>("ResultLabel")->text(), "Probability :");
  EXPECT_EQ(form->ShownPicture(), 0);
  EXPECT_EQ(AnswerText(), "");
  EXPECT_EQ(QApplication::focusWidget(), Find<QComboBox>("PDFType"));
  EXPECT_EQ(preferences, EnhancedDefaults());
}

TEST_F(MainFormTest, ChangingDistributionRangeAndFixedEndRelaysThePanel) {
  Find<QComboBox>("PDFType")->setCurrentIndex(dkInverseF);
  EXPECT_TRUE(Find<QLabel>("PLabel")->isVisible());
  EXPECT_EQ(Find<QLabel>("PLabel")->text(), "Degrees of Freedom 1:");
  EXPECT_EQ(Find<QLabel>("NLabel")->text(), "Degrees of Freedom 2:");
  EXPECT_FALSE(Find<QLabel>("MeanLabel")->isVisible());
  EXPECT_EQ(Find<TKVTEdit3>("Mean")->EditType(), etPositive);
  EXPECT_EQ(Find<TKVTEdit3>("Mean")->toolTip(),
            "The Horizontal Degrees of Freedom for the Distribution");
  ChooseRange(rtInsideInEx);
  EXPECT_TRUE(Find<TKVTEdit3>("B")->isVisible());
  EXPECT_TRUE(Find<QGroupBox>("FixType")->isVisible());
  EXPECT_EQ(Find<QLabel>("LabelB")->text(), "A :");
  form->findChild<QGroupBox *>("FixType")->findChildren<QRadioButton *>()[1]->click();
  EXPECT_EQ(form->State().FixEnd, feFixB);
  EXPECT_EQ(Find<QLabel>("ResultLabel")->text(), "A :");
  EXPECT_EQ(form->ShownPicture(), 3);
  Find<QComboBox>("PDFType")->setCurrentIndex(dkBinomial);
  EXPECT_EQ(form->ShownPicture(), 6 + rtInsideInEx);
  EXPECT_FALSE(Find<QGroupBox>("FixType")->isVisible());
}

TEST_F(MainFormTest, CalculateFromButtonAndMenuAndCaptionClicks) {
  Type("SDev", "1");
  Type("A", "1.96");
  auto *caption = Find<TKVTMathLabel>("RangeLabel1");
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_TRUE(form->findChild<QRadioButton *>("PDFRangeItem1")->isChecked());
  QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
  EXPECT_EQ(AnswerText(), "0.9750022");
  // A click on the selected caption changes nothing and keeps the answer.
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_EQ(AnswerText(), "0.9750022");
  ChooseRange(rtGreater);
  EXPECT_EQ(AnswerText(), "");
  QAction *calculate = nullptr;
  for (QAction *a : form->findChildren<QAction *>())
    if (a->text() == "&Calculate Answer")
      calculate = a;
  ASSERT_NE(calculate, nullptr);
  calculate->trigger();
  EXPECT_EQ(AnswerText(), "0.0249978");
}

TEST_F(MainFormTest, KeyboardAloneComputesAnInverse) {
  auto *type = Find<QComboBox>("PDFType");
  type->setFocus();
  QTest::keyClick(type, Qt::Key_Down); // Inverse Normal
  EXPECT_EQ(form->State().Distribution, dkInverseNormal);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // to the range types
  for (int i = 0; i < 6; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(form->State().RangeType, rtInsideExIn);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(form->State().RangeType, rtLess);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Find<TKVTEdit3>("Mean"));
  Type("SDev", "1");
  auto *a = Find<TKVTEdit3>("A");
  a->setFocus();
  QTest::keyClicks(a, QStringLiteral("0.975")); // still in the field: Alt+C commits it first
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier); // "&Calculate!"
  QTest::qWait(300); // a mnemonic presses its button with a short animation
  EXPECT_EQ(AnswerText(), "1.9603949");
}

TEST_F(MainFormTest, FailingCalculationShowsErrorAndKeepsPreviousAnswer) {
  Type("SDev", "1");
  ChooseRange(rtLess);
  QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
  ASSERT_EQ(AnswerText(), "0.5000000");
  const long double answer = form->State().AnswerValue;
  Type("SDev", "0");
  QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, TMessageKind::Error);
  EXPECT_EQ(messages[0].text, "Standard Deviation must be > 0.");
  EXPECT_EQ(AnswerText(), "0.5000000");
  EXPECT_EQ(form->State().AnswerValue, answer);
}

// F rows at the top of the degrees-of-freedom range once summed about 10^9 terms and froze the
// window: the first now ends where its terms stop mattering, the second answers with the
// high-precision library. Both answer at once, without an error box.
TEST_F(MainFormTest, CalculateAnswersFRowsWithHugeDegreesOfFreedom) {
  auto *type = Find<QComboBox>("PDFType");
  type->setFocus();
  for (int i = 0; i < dkF; ++i)
    QTest::keyClick(type, Qt::Key_Down);
  ASSERT_EQ(form->State().Distribution, dkF);
  struct TRow {
    int Range;
    const char *Numerator, *Denominator, *A, *Answer;
  };
  const TRow rows[] = {{rtLessEqual, "975", "2147483646", "1548", "1.0000000"},
                       {rtLess, "1", "2147483646", "1", "0.6826895"},
                       {rtGreater, "2147483647", "7", "1", "0.5711201"}};
  const auto retype = [this](const char *field, const char *text) {
    auto *edit = Find<TKVTEdit3>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QString::fromLatin1(text));
    QTest::keyClick(edit, Qt::Key_Tab);
  };
  for (const TRow &row : rows) {
    ChooseRange(row.Range);
    retype("Mean", row.Numerator);
    retype("SDev", row.Denominator);
    retype("A", row.A);
    QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
    EXPECT_EQ(AnswerText(), row.Answer) << row.Numerator << " " << row.Denominator;
    EXPECT_TRUE(messages.empty()) << messages.front().text;
  }
}

// The places of the panel's controls that every row shows or hides, by name.
std::map<std::string, QRect> PanelPlaces(QWidget *form) {
  static const char *const names[] = {
      "PDFType",     "PDFRange",      "Image",    "KVTLabel2", "Accuracy", "CalcBtn",
      "FixType",     "Mean",          "SDev",     "A",         "B",        "Answer",
      "AnswerRule",  "PLabel",        "NLabel",   "LabelA",    "LabelB",   "ResultLabel",
      "MeanCalcBtn", "StdDevCalcBtn", "ACalcBtn", "BCalcBtn"};
  std::map<std::string, QRect> places;
  for (const char *name : names)
    if (auto *w = form->findChild<QWidget *>(QLatin1String(name)))
      places[name] = w->geometry();
  return places;
}

// The panel's shown controls that overlap another or reach out of the panel, by name.
std::vector<std::string> Crowded(QWidget *panel) {
  std::vector<std::string> crowded;
  const QList<QWidget *> shown = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
  for (QWidget *w : shown) {
    if (!w->isVisible())
      continue;
    if (!panel->rect().contains(w->geometry()))
      crowded.push_back(w->objectName().toStdString() + " out of the panel");
    for (QWidget *other : shown)
      if (other != w && other->isVisible() && w->objectName() < other->objectName() &&
          w->geometry().intersects(other->geometry()))
        crowded.push_back(w->objectName().toStdString() + " on " +
                          other->objectName().toStdString());
  }
  return crowded;
}

// The third parameter (the hypergeometric draws) has its caption, field and calculator button
// in a row of their own below the second parameter. They show for that row alone: the window
// grows by the row while they show, and every other row keeps the window's layout.
TEST_F(MainFormTest, HypergeometricRowShowsTheThirdFieldInARowOfItsOwn) {
  auto *type = Find<QComboBox>("PDFType");
  auto *panel = Find<QWidget>("MainPanel");
  ChooseRange(rtInsideExEx);
  const std::map<std::string, QRect> designed = PanelPlaces(form.get());
  ASSERT_EQ(designed.size(), 22u);
  EXPECT_EQ(Crowded(panel), std::vector<std::string>{});
  for (int d = 0; d < dkHypergeometric; ++d) {
    type->setCurrentIndex(d);
    EXPECT_EQ(PanelPlaces(form.get()), designed) << d;
    EXPECT_EQ(form->size(), QSize(571, 409)) << d;
    for (const char *name : {"ThirdLabel", "Third", "ThirdCalcBtn"}) {
      QWidget *w = Find<QWidget>(name);
      EXPECT_TRUE(w && !w->isVisible()) << d << " " << name;
    }
  }

  type->setFocus();
  QTest::keyClick(type, Qt::Key_End);
  ASSERT_EQ(form->State().Distribution, dkHypergeometric);
  auto *label = Find<QLabel>("ThirdLabel");
  auto *third = Find<TKVTEdit3>("Third");
  auto *button = Find<QToolButton>("ThirdCalcBtn");
  ASSERT_TRUE(label && third && button);
  ASSERT_TRUE(label->isVisible() && third->isVisible() && button->isVisible());
  EXPECT_EQ(label->text(), "Draws (n) :");
  EXPECT_EQ(third->toolTip().toStdString(), form->State().ThirdLabel.Hint);
  EXPECT_TRUE(third->toolTip().startsWith("The Number of Items drawn"))
      << third->toolTip().toStdString();
  EXPECT_EQ(button->toolTip(), Find<QToolButton>("StdDevCalcBtn")->toolTip());
  // One row below the second, in its columns; the rows below move down by one row.
  const QRect sdev = designed.at("SDev");
  const int step = sdev.y() - designed.at("Mean").y();
  EXPECT_EQ(third->geometry(), sdev.translated(0, step));
  EXPECT_EQ(button->geometry(), designed.at("StdDevCalcBtn").translated(0, step));
  EXPECT_EQ(label->geometry(), designed.at("NLabel").translated(0, step));
  EXPECT_EQ(Find<QWidget>("SDev")->geometry(), sdev);
  for (const char *name : {"A", "B", "Answer", "LabelA", "ResultLabel", "ACalcBtn"})
    EXPECT_EQ(Find<QWidget>(name)->geometry(), designed.at(name).translated(0, step)) << name;
  EXPECT_EQ(Find<QWidget>("Image")->geometry(), designed.at("Image"));
  EXPECT_EQ(form->size(), QSize(571, 409 + step));
  EXPECT_EQ(Crowded(panel), std::vector<std::string>{});

  // Tab goes from the second parameter to the third, then to A.
  auto *mean = Find<TKVTEdit3>("Mean");
  mean->setFocus();
  const char *order[] = {"SDev", "Third", "A", "B"};
  for (const char *name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>(name)) << name;
  }

  ChooseRange(rtEqual);
  Type("Mean", "50");
  Type("SDev", "5");
  Type("Third", "10");
  Type("A", "1");
  QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
  EXPECT_EQ(AnswerText(), "0.4313372");
  QTest::keyClick(Find<QWidget>("A"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("n = 10"))
      << QGuiApplication::clipboard()->text().toStdString();
  // F9 in the third field calculates with the number being typed there.
  third->setFocus();
  QTest::keyClick(third, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(third, "20");
  QTest::keyClick(third, Qt::Key_F9);
  EXPECT_EQ(AnswerText(), "0.2586890");
  EXPECT_EQ(third->text(), "20");
  EXPECT_TRUE(messages.empty());

  // Back to another row: the third row goes and the window is as it was.
  QTest::keyClick(type, Qt::Key_Home);
  ChooseRange(rtInsideExEx);
  EXPECT_FALSE(label->isVisible() || third->isVisible() || button->isVisible());
  EXPECT_EQ(form->size(), QSize(571, 409));
  EXPECT_EQ(PanelPlaces(form.get()), designed);
}

// An enlarged window keeps its size for the third row when it has room for it, and keeps the
// parameter rows above the answer; the size stored is the user's own, without the row.
TEST(MainFormLifetimes, ThirdRowFitsAnEnlargedWindowAndIsNotStored) {
  SettingsStore("\\Software\\RIV Eravodevoza\\VOVErizu").EraseSection("");
  TPreferenceSet preferences = EnhancedDefaults();
  {
    TPDFMainForm form({}, preferences);
    form.show();
    auto *type = form.findChild<QComboBox *>("PDFType");
    const QRect answer = form.findChild<QWidget *>("Answer")->geometry();
    type->setCurrentIndex(dkHypergeometric);
    EXPECT_EQ(form.size(), QSize(571, 436));
    EXPECT_EQ(form.findChild<QWidget *>("Answer")->geometry(), answer.translated(0, 27));
  } // closed while the third row shows
  {
    TPDFMainForm form({}, preferences);
    form.show();
    EXPECT_EQ(form.size(), QSize(571, 409));
    form.resize(771, 509);
    const std::map<std::string, QRect> enlarged = PanelPlaces(&form);
    auto *type = form.findChild<QComboBox *>("PDFType");
    type->setCurrentIndex(dkHypergeometric);
    EXPECT_EQ(form.size(), QSize(771, 509));
    // The answer stays where it was; the parameters above it make room for the third.
    EXPECT_EQ(form.findChild<QWidget *>("Answer")->geometry(), enlarged.at("Answer"));
    EXPECT_EQ(form.findChild<QWidget *>("Mean")->geometry(),
              enlarged.at("Mean").translated(0, -27));
    ASSERT_NE(form.findChild<QWidget *>("Third"), nullptr);
    EXPECT_EQ(form.findChild<QWidget *>("Third")->geometry(), enlarged.at("SDev"));
    EXPECT_EQ(Crowded(form.findChild<QWidget *>("MainPanel")), std::vector<std::string>{});
    type->setCurrentIndex(dkNormal);
    EXPECT_EQ(form.size(), QSize(771, 509));
    EXPECT_EQ(PanelPlaces(&form), enlarged);
  }
}

// Each added inverse item of the open list says, as its hint, that it finds the bound for a
// given probability; the other items have no hint of their own.
TEST_F(MainFormTest, AddedInverseItemsSayWhatTheyFind) {
  InstallHintHandling(); // as the program's start does
  auto *list = Find<QComboBox>("PDFType");
  list->showPopup();
  QAbstractItemView *view = list->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
  int withHint = 0;
  for (int d = 0; d < list->count(); ++d) {
    view->scrollTo(list->model()->index(d, 0));
    const QPoint at = view->visualRect(list->model()->index(d, 0)).center();
    ASSERT_TRUE(view->viewport()->rect().contains(at)) << d;
    // The tip of the item before fades for a moment after it hides.
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    QHelpEvent rest(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &rest);
    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
    const std::string name = list->itemText(d).toStdString();
    if (name.rfind("Inverse", 0) == 0 && d >= 13) {
      ++withHint;
      EXPECT_TRUE(tip.startsWith("Finds the bound for a given probability")) << name;
      EXPECT_TRUE(tip.contains("not the distribution of 1/X")) << name;
      const QString family = list->itemText(d).section(QLatin1Char(' '), 1, 1);
      EXPECT_TRUE(tip.contains("quantile of the " + family, Qt::CaseInsensitive)) << name;
    } else {
      EXPECT_TRUE(tip.isEmpty()) << name << ": " << tip.toStdString();
    }
  }
  EXPECT_EQ(withHint, 6);
  list->hidePopup();
  QToolTip::hideText();
}

TEST_F(MainFormTest, DefaultSetCommandsAskFirst) {
  QAction *conservative = nullptr;
  for (QAction *a : form->findChildren<QAction *>())
    if (a->text() == "Use &Conservative Defaults")
      conservative = a;
  ASSERT_NE(conservative, nullptr);
  confirmAnswer = false;
  conservative->trigger();
  EXPECT_EQ(preferences, EnhancedDefaults());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Set Preferences to Conservative Defaults?");
  confirmAnswer = true;
  conservative->trigger();
  // The record the window was given changes, and the window shows it.
  EXPECT_EQ(preferences.HintState, 1);
  EXPECT_FALSE(preferences.FlatToolButtons);
  EXPECT_FALSE(Find<QToolButton>("PrintBtn")->autoRaise());
  EXPECT_EQ(PreferenceSet(), EnhancedDefaults()) << "the window reached for another record";
  Find<QToolButton>("Def1Btn")->click();
  EXPECT_EQ(preferences, EnhancedDefaults());
  EXPECT_TRUE(Find<QToolButton>("PrintBtn")->autoRaise());
}

// A default set (and so any change of the record) shows at once on every control that takes
// a colour from it: the headings, the thirteen range captions, the Fix End items, the field
// captions, the answer's read-only colour and the distribution list's drop-down.
TEST_F(MainFormTest, DefaultSetsRecolourTheWholeWindowAtOnce) {
  Type("SDev", "1");
  Type("A", "1.96");
  ChooseRange(1);
  Find<QPushButton>("CalcBtn")->click();
  ASSERT_FALSE(AnswerText().empty());
  QWidget *headings[] = {Find<QWidget>("KVTLabel1"), Find<QWidget>("KVTLabel2"),
                         Find<QWidget>("LabelA"),    Find<QWidget>("ResultLabel"),
                         Find<QWidget>("FixA"),      Find<QWidget>("FixB")};
  std::vector<QWidget *> captions(std::begin(headings), std::end(headings));
  for (int r = 0; r < 13; ++r)
    captions.push_back(Find<QWidget>(QStringLiteral("RangeLabel%1").arg(r).toLatin1()));
  auto *list = Find<QComboBox>("PDFType");
  struct Set {
    const char *button;
    TPreferenceSet record;
  };
  for (const Set &set :
       {Set{"Def2Btn", ConservativeDefaults()}, Set{"Def1Btn", EnhancedDefaults()}}) {
    Find<QToolButton>(set.button)->click();
    const QColor heading = ToQColor(set.record.HeadingColour);
    for (QWidget *caption : captions)
      EXPECT_TRUE(ShowsColour(caption, heading))
          << set.button << " " << caption->objectName().toStdString();
    const QColor readOnly = ToQColor(set.record.ReadOnlyColour);
    EXPECT_EQ(Find<QWidget>("Answer")->palette().color(QPalette::Base), readOnly) << set.button;
    EXPECT_TRUE(ShowsColour(Find<QWidget>("Answer"), readOnly)) << set.button;
    const QPalette drop = list->view()->palette();
    EXPECT_EQ(drop.color(QPalette::Base), ToQColor(set.record.PickListColour)) << set.button;
    EXPECT_EQ(drop.color(QPalette::Highlight), ToQColor(set.record.PickListSelectionBGColour));
    // The open list is painted in the pick-list colour, its items centred.
    list->showPopup();
    QAbstractItemView *view = list->view();
    const QColor background = ToQColor(set.record.PickListColour);
    const QImage open = view->viewport()->grab().toImage();
    const QRect item = view->visualRect(list->model()->index(2, 0));
    ASSERT_TRUE(item.isValid());
    int left = item.right(), right = item.left();
    for (int y = item.top(); y <= item.bottom(); ++y)
      for (int x = item.left(); x <= item.right(); ++x)
        if (open.pixelColor(x, y).rgb() != background.rgb()) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    EXPECT_EQ(open.pixelColor(item.left() + 1, item.top() + 1).rgb(), background.rgb())
        << set.button;
    ASSERT_LT(left, right) << "no text drawn";
    EXPECT_NEAR(left - item.left(), item.right() - right, 3) << set.button;
    list->hidePopup();
  }
}

// The hint shown for a control when the pointer rests on it.
QString HintOf(QWidget *w) {
  const QPoint at(4, 4);
  QHelpEvent rest(QEvent::ToolTip, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &rest);
  const QString tip = QToolTip::text();
  QToolTip::hideText();
  return tip;
}

// Nothing is cut without a sign: a number longer than its field shows its start and gives
// its whole text in the field's hint, and a long distribution name is shortened with "…"
// rather than losing both ends.
TEST_F(MainFormTest, LongNumbersAndNamesShowTheirStart) {
  InstallHintHandling(); // as the program's start does
  const QString whole = "123456789012345678.0000000";
  Type("Mean", "123456789012345678");
  auto *mean = Find<TKVTEdit3>("Mean");
  ASSERT_EQ(mean->text(), whole);
  mean->grab(); // the field scrolls its text as it paints
  EXPECT_LT(mean->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8)
      << "the field shows the end of the number";
  EXPECT_TRUE(HintOf(mean).startsWith(mean->toolTip() + "\n")) << HintOf(mean).toStdString();
  EXPECT_TRUE(HintOf(mean).endsWith(whole));
  Type("SDev", "2");
  EXPECT_EQ(HintOf(Find<TKVTEdit3>("SDev")), Find<TKVTEdit3>("SDev")->toolTip())
      << "a number that fits adds nothing to the hint";

  auto *list = Find<TDistributionBox>("PDFType");
  QStyleOptionComboBox option;
  option.initFrom(list);
  const int room =
      list->style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
          .width();
  int shortened = 0;
  for (int d = 0; d < list->count(); ++d) {
    list->setCurrentIndex(d);
    const QString name = list->currentText(), shown = list->ShownText();
    EXPECT_LE(list->fontMetrics().horizontalAdvance(shown), room) << name.toStdString();
    if (shown != name) {
      ++shortened;
      EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)))
          << shown.toStdString();
      EXPECT_TRUE(HintOf(list).endsWith("\n" + name)) << name.toStdString();
    } else {
      EXPECT_EQ(HintOf(list), list->toolTip()) << name.toStdString();
    }
  }
  EXPECT_GT(shortened, 0) << "no name was too long: the test shows nothing";
}

TEST_F(MainFormTest, ContextHelpFollowsTheFocusedControl) {
  THelpRequestRecorder recorder;
  auto *a = Find<TKVTEdit3>("A");
  a->setFocus();
  QTest::keyClick(a, Qt::Key_F1);
  Find<QComboBox>("PDFType")->setFocus();
  Find<QToolButton>("HelpBtn")->click();
  ASSERT_EQ(recorder.Requests().size(), 2u);
  EXPECT_EQ(recorder.Requests()[0].Command, hrContext);
  EXPECT_EQ(recorder.Requests()[0].Context, 5040);
  EXPECT_EQ(recorder.Requests()[1].Context, 5010);
}

// F9 and Ctrl+Return calculate from any field, with the text being typed; the menu item
// shows F9. Copy Answer is there once an answer is, and copies it in one line.
TEST_F(MainFormTest, CalculateKeysAndCopyAnswer) {
  QAction *calculate = nullptr, *copy = nullptr;
  for (QAction *a : form->findChildren<QAction *>()) {
    if (a->text() == "&Calculate Answer")
      calculate = a;
    if (a->text() == "C&opy Answer")
      copy = a;
  }
  ASSERT_TRUE(calculate && copy);
  EXPECT_EQ(calculate->shortcut().toString(), "F9");
  EXPECT_EQ(copy->shortcut().toString(), "Ctrl+Shift+C");
  EXPECT_FALSE(copy->isEnabled());
  QGuiApplication::clipboard()->setText("before");
  ChooseRange(1);
  Type("SDev", "1");
  auto *a = Find<TKVTEdit3>("A");
  a->setFocus();
  QTest::keyClicks(a, "1.96");
  QTest::keyClick(a, Qt::Key_F9);
  EXPECT_EQ(AnswerText(), "0.9750022");
  EXPECT_EQ(QApplication::focusWidget(), a) << "F9 leaves the focus where it was";
  QTest::keyClick(a, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Normal(μ = 0, σ = 1): P(X < 1.96) = 0.9750022");
  a->selectAll();
  QTest::keyClicks(a, "-1.96");
  QTest::keyClick(a, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(AnswerText(), "0.0249978");
  QTest::keyClick(Find<QSpinBox>("Accuracy"), Qt::Key_F9);
  EXPECT_EQ(AnswerText(), "0.0249978");
  // A change of distribution empties the answer: nothing to copy.
  Find<QComboBox>("PDFType")->setCurrentIndex(3);
  EXPECT_FALSE(copy->isEnabled());
}

// The status bar's note for an answer that shows as 0 gives the high-precision value in both
// modes: the classic value of P(X > 9) is 2^-63 (1.0842022e-19), and for Student t with 1000
// degrees of freedom outside +-100000 it is negative (-5.4210109e-20).
TEST_F(MainFormTest, AnswerNoteShowsTheHighPrecisionValueInBothModes) {
  auto *note = Find<QLabel>("AnswerNote");
  auto *type = Find<QComboBox>("PDFType");
  for (bool highPrecision : {false, true}) {
    SCOPED_TRACE(highPrecision ? "high precision" : "classic");
    preferences.HighPrecision = highPrecision;
    form->ApplyPreferences();
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Home); // Normal
    ChooseRange(rtGreater);
    Type("Mean", "0");
    Type("SDev", "1");
    Type("A", "9");
    QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
    EXPECT_EQ(AnswerText(), "0.0000000");
    EXPECT_EQ(note->text().toStdString(), "Answer \u2248 1.1285884e-19");
    Type("A", "1");
    QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
    EXPECT_EQ(AnswerText(), "0.1586553");
    EXPECT_EQ(note->text().toStdString(), "");
    type->setFocus();
    for (int i = 0; i < dkStudentT; ++i)
      QTest::keyClick(type, Qt::Key_Down);
    ASSERT_EQ(form->State().Distribution, dkStudentT);
    ChooseRange(rtOutsideExEx);
    Type("Mean", "1000");
    Type("A", "-100000");
    Type("B", "100000");
    QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
    EXPECT_EQ(AnswerText(), "0.0000000");
    EXPECT_EQ(note->text().toStdString(), "Answer \u2248 2.5223758e-3502");
  }
  EXPECT_TRUE(messages.empty());
}

// A count typed beyond the 32-bit range is an input error naming the field, in both modes;
// before, 4294967297 trials were read as 1.
TEST_F(MainFormTest, CountBeyondThirtyTwoBitsIsRefusedByName) {
  auto *type = Find<QComboBox>("PDFType");
  for (bool highPrecision : {false, true}) {
    SCOPED_TRACE(highPrecision ? "high precision" : "classic");
    messages.clear();
    preferences.HighPrecision = highPrecision;
    form->ApplyPreferences();
    type->setFocus();
    QTest::keyClick(type, Qt::Key_Home);
    QTest::keyClick(type, Qt::Key_Down);
    QTest::keyClick(type, Qt::Key_Down); // Binomial
    ASSERT_EQ(form->State().Distribution, dkBinomial);
    ChooseRange(rtEqual);
    Type("Mean", "0.5");
    Type("SDev", "4294967297");
    Type("A", "1");
    QTest::mouseClick(Find<QPushButton>("CalcBtn"), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(messages[0].text, "N is too large.");
    EXPECT_EQ(AnswerText(), "");
  }
}

// The window may be enlarged: the fields, the answer and the picture grow, the controls at
// their right and below move with them, and the size is there again at the next start. At
// the designed size every control stays where it was designed.
TEST(MainFormLifetimes, EnlargedWindowGrowsItsFieldsAndKeepsItsSize) {
  SettingsStore("\\Software\\RIV Eravodevoza\\VOVErizu").EraseSection("");
  TPreferenceSet preferences = EnhancedDefaults();
  const auto place = [](TPDFMainForm &form, const char *name) {
    return form.findChild<QWidget *>(QLatin1String(name))->geometry();
  };
  const char *names[] = {"Mean", "Answer", "MeanCalcBtn", "CalcBtn", "LabelA", "Image", "PDFType"};
  std::vector<QRect> designed;
  {
    TPDFMainForm form({}, preferences);
    form.show();
    ASSERT_EQ(form.size(), QSize(571, 409));
    EXPECT_EQ(form.minimumSize(), QSize(571, 409));
    for (const char *name : names)
      designed.push_back(place(form, name));
    form.resize(771, 509);
    const QRect mean = place(form, "Mean"), answer = place(form, "Answer");
    EXPECT_EQ(mean, designed[0].adjusted(0, 100, 200, 100));
    EXPECT_EQ(answer, designed[1].adjusted(0, 100, 200, 100));
    EXPECT_EQ(place(form, "MeanCalcBtn"), designed[2].translated(200, 100));
    EXPECT_EQ(place(form, "CalcBtn"), designed[3].translated(200, 0));
    EXPECT_EQ(place(form, "LabelA"), designed[4].translated(0, 100));
    EXPECT_EQ(place(form, "Image"), designed[5].adjusted(0, 0, 200, 100));
    EXPECT_EQ(place(form, "PDFType"), designed[6]);
    const QPixmap picture = form.findChild<QLabel *>("Image")->pixmap();
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(333, 250));
    form.resize(300, 200); // never below the designed size
    EXPECT_EQ(form.size(), QSize(571, 409));
    form.resize(771, 509);
  }
  TPDFMainForm again({}, preferences);
  again.show();
  EXPECT_EQ(again.size(), QSize(771, 509));
  again.resize(571, 409);
  for (std::size_t i = 0; i < std::size(names); ++i)
    EXPECT_EQ(place(again, names[i]), designed[i]) << names[i];
}

TEST(MainFormLifetimes, ToolbarMovedToTheBottomStaysThereAfterARestart) {
  SettingsStore("\\Software\\RIV Eravodevoza\\VOVErizu").EraseSection("");
  TPreferenceSet preferences = EnhancedDefaults();
  {
    TPDFMainForm first({}, preferences);
    first.show();
    auto *bar = first.findChild<QToolBar *>("PDFToolBar");
    first.addToolBar(Qt::BottomToolBarArea, bar);
    ASSERT_EQ(first.toolBarArea(bar), Qt::BottomToolBarArea);
  }
  SettingsStore store(ToolBarsKey);
  EXPECT_EQ(store.ReadString("PDFToolBar", "DockedTo"), "BottomDock");
  EXPECT_EQ(store.ReadString("PDFToolBar", "Rev"), "2");
  EXPECT_EQ(store.ReadString("MenuToolBar", "DockedTo"), "TopDock");
  TPDFMainForm second({}, preferences);
  second.show();
  auto *bar = second.findChild<QToolBar *>("PDFToolBar");
  EXPECT_EQ(second.toolBarArea(bar), Qt::BottomToolBarArea);
  EXPECT_TRUE(bar->isVisible());
  // A damaged place keeps the design place.
  store.WriteString("PDFToolBar", "DockedTo", "garbage");
  store.Flush();
  TPDFMainForm third({}, preferences);
  third.show();
  EXPECT_EQ(third.toolBarArea(third.findChild<QToolBar *>("PDFToolBar")), Qt::TopToolBarArea);
}

} // namespace

namespace {

// The calculator buttons hand the field's value to the calculator and store its result.
class CalculatorHandOffTest : public MainFormTest {
protected:
  void SetUp() override {
    commands.ShowCalculator = [this](const std::string &, long double &value) {
      handed.push_back(value);
      value = result;
      return accept;
    };
    MainFormTest::SetUp();
  }
  std::vector<long double> handed;
  long double result = 2.75L;
  bool accept = true;
};

TEST_F(CalculatorHandOffTest, FieldBeingTypedInIsCommittedBeforeTheCalculatorOpens) {
  auto *a = Find<TKVTEdit3>("A");
  a->setFocus();
  QTest::keyClicks(a, QStringLiteral("1.5"));
  QTest::mouseClick(Find<QToolButton>("ACalcBtn"), Qt::LeftButton);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], 1.5L);
  EXPECT_EQ(a->text(), "2.7500000");
  accept = false; // cancelling leaves the field unchanged
  QTest::mouseClick(Find<QToolButton>("MeanCalcBtn"), Qt::LeftButton);
  EXPECT_EQ(Find<TKVTEdit3>("Mean")->text(), "0.0000000");
}

TEST_F(CalculatorHandOffTest, WholeNumberFieldsTakeTheRoundedResult) {
  Find<QComboBox>("PDFType")->setCurrentIndex(dkF);
  QTest::mouseClick(Find<QToolButton>("StdDevCalcBtn"), Qt::LeftButton);
  EXPECT_EQ(Find<TKVTEdit3>("SDev")->text(), "3");
  result = -4;
  QTest::mouseClick(Find<QToolButton>("MeanCalcBtn"), Qt::LeftButton);
  EXPECT_EQ(Find<TKVTEdit3>("Mean")->text(), "0"); // a count is never negative
  // The third field's button hands its count over and takes the result as a count too.
  Find<QComboBox>("PDFType")->setCurrentIndex(dkHypergeometric);
  handed.clear();
  result = 12.4L;
  auto *third = Find<TKVTEdit3>("Third");
  ASSERT_NE(third, nullptr);
  third->setFocus();
  QTest::keyClicks(third, QStringLiteral("7"));
  QTest::mouseClick(Find<QToolButton>("ThirdCalcBtn"), Qt::LeftButton);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], 7.0L);
  EXPECT_EQ(third->text(), "12");
  EXPECT_EQ(form->State().Third.AsInteger(), 12);
}

} // namespace

namespace {

TEST_F(MainFormTest, AltF4ClosesTheWindowFromTheDistributionList) {
  auto *type = Find<QComboBox>("PDFType");
  type->setFocus();
  ASSERT_TRUE(form->isVisible());
  QTest::keyClick(type, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(form->isVisible());
}

} // namespace

namespace {

// The window given a command for every other window, each recording how it was run.
class GivenCommandsTest : public MainFormTest {
protected:
  void SetUp() override {
    commands.ShowList = [this](int kind, int n) {
      ran.push_back("list " + std::to_string(kind) + " up to " + std::to_string(n));
    };
    commands.PrintAnswer = [this](const AnalysisState &state, QWidget *owner) {
      ran.push_back("answer report of " + state.Answer.Platform().ControlText() + Over(owner));
    };
    commands.PrintNormalTable = [this](QWidget *owner) {
      ran.push_back("normal table" + Over(owner));
    };
    commands.PrintCriticalTTable = [this](QWidget *owner) {
      ran.push_back("t table" + Over(owner));
    };
    // As the dialog would, the command changes the record.
    commands.ShowPreferences = [this] {
      ran.push_back("preferences");
      preferences.FlatToolButtons = !preferences.FlatToolButtons;
    };
    commands.ShowAbout = [this] { ran.push_back("about"); };
    commands.ShowTextFile = [this](const std::string &file, const std::string &caption) {
      ran.push_back(caption + " from " + file);
    };
    MainFormTest::SetUp();
    TestSeams().IntegerPrompt = [](const std::string &, const std::string &, const std::string &) {
      return std::optional<std::string>("12");
    };
  }
  std::string Over(QWidget *owner) const {
    return owner == form.get() ? " over the window" : " over another window";
  }
  // An item of a menu of the menu bar, or of a submenu of that menu.
  QAction *MenuItem(const QString &menu, const QString &item, const QString &sub) {
    auto find = [](const QList<QAction *> &actions, const QString &text) -> QAction * {
      for (QAction *a : actions)
        if (a->text() == text)
          return a;
      return nullptr;
    };
    QAction *title = find(Find<QMenuBar>("MainMenu")->actions(), menu);
    if (title && !sub.isEmpty())
      title = find(title->menu()->actions(), sub);
    return title ? find(title->menu()->actions(), item) : nullptr;
  }
  std::vector<std::string> ran;
};

// Every menu item and toolbar button that opens another window runs the command the window
// was given, with what that window needs: the list and its N, the answer just calculated,
// the main window as the owner of a report, the document's file and caption.
TEST_F(GivenCommandsTest, MenuItemsAndButtonsRunTheCommandsTheWindowWasGiven) {
  Type("SDev", "1");
  Type("A", "1.96");
  ChooseRange(1);
  const std::string answer = "answer report of 0.9750022 over the window";
  const std::string folder = ProgramFolder();
  struct Case {
    const char *menu, *sub, *item;
    std::string ran;
  };
  auto list = [](int kind) { return "list " + std::to_string(kind) + " up to 12"; };
  const Case cases[] = {
      {"&Lists", "", "&Binomial Coefficients", list(lkBinomialCoefficients)},
      {"&Lists", "", "&Factorials", list(lkFactorials)},
      {"&Lists", "", "&Permutations", list(lkPermutations)},
      {"&Print", "", "P&rint Answer", answer},
      {"&Print", "Print &Tables", "Standard &Normal", "normal table over the window"},
      {"&Print", "Print &Tables", "Critical values of &t", "t table over the window"},
      {"&Options", "", "&Preferences", "preferences"},
      {"&Options", "", "View &License Agreement",
       "License Agreement from " + folder + "License.Txt"},
      {"&Help", "", "&View Readme File", "README File from " + folder + "Readme.Txt"},
      {"&Help", "", "View &What's New File", "What's New File from " + folder + "PDFNew.Txt"},
      {"&Help", "", "&About VEZAZA", "about"},
  };
  for (const Case &c : cases) {
    ran.clear();
    QAction *item = MenuItem(c.menu, QString::fromUtf8(c.item), c.sub);
    ASSERT_NE(item, nullptr) << c.item;
    EXPECT_TRUE(item->isEnabled()) << c.item;
    item->trigger();
    EXPECT_EQ(ran, std::vector<std::string>{c.ran}) << c.item;
  }
  const std::pair<const char *, std::string> buttons[] = {
      {"PrintBtn", answer}, {"OptBtn", "preferences"}, {"AboutBtn", "about"}};
  for (const auto &[name, expected] : buttons) {
    ran.clear();
    QTest::mouseClick(Find<QToolButton>(name), Qt::LeftButton);
    EXPECT_EQ(ran, std::vector<std::string>{expected}) << name;
  }
  EXPECT_TRUE(messages.empty());
}

// The window shows the record as the preferences command left it.
TEST_F(GivenCommandsTest, PreferencesCommandIsFollowedByTheRecordItLeft) {
  ASSERT_TRUE(Find<QToolButton>("PrintBtn")->autoRaise());
  QTest::mouseClick(Find<QToolButton>("OptBtn"), Qt::LeftButton);
  EXPECT_FALSE(preferences.FlatToolButtons);
  EXPECT_FALSE(Find<QToolButton>("PrintBtn")->autoRaise());
}

} // namespace
