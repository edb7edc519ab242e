// The edit widget with real key and focus events.
#include "harness/separators.h"
#include "ui/controls/kvtedit.h"
#include "ui/controls/qtcolour.h"
#include "ui/controls/testseams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using namespace vezaza;
using namespace vezaza::test;

namespace {

// A window with two fields: the one under test and a neighbour to move the focus to.
class EditWidget : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    field = new TKVTEdit3(window.get());
    next = new TKVTEdit3(window.get());
    layout->addWidget(field);
    layout->addWidget(next);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Enter(next); // so that each test enters its field afresh
    TestSeams().EditBeep = [this] { ++beeps; };
  }
  void TearDown() override { TestSeams().EditBeep = nullptr; }

  void Enter(QWidget *w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(w->hasFocus());
  }
  void Leave() { Enter(next); }

  TScopedSeparators separators{PointComma};
  std::unique_ptr<QWidget> window;
  TKVTEdit3 *field = nullptr;
  TKVTEdit3 *next = nullptr;
  int beeps = 0;
};

} // namespace

TEST_F(EditWidget, TypedRealIsReformattedOnLeaving) {
  field->SetEditType(etReal);
  field->SetDecimals(7);
  Enter(field);
  EXPECT_EQ(field->selectedText(), "0.0000000"); // everything is selected on entry
  QTest::keyClicks(field, "-12.5");
  EXPECT_EQ(field->text(), "-12.5");
  Leave();
  EXPECT_EQ(field->text(), "-12.5000000");
  EXPECT_EQ(field->AsFloat(), -12.5L);
  EXPECT_EQ(beeps, 0);
}

// The click that brings the focus into a field selects its whole text, as Tab does, so that
// what is typed next replaces it; a second click places the caret.
TEST_F(EditWidget, ClickIntoTheFieldSelectsItsTextAndASecondClickPlacesTheCaret) {
  field->SetEditType(etReal);
  field->SetDecimals(7);
  const QPoint nearStart(4, field->height() / 2);
  QTest::mouseClick(field, Qt::LeftButton, {}, nearStart);
  ASSERT_TRUE(field->hasFocus());
  EXPECT_EQ(field->selectedText(), "0.0000000");
  QTest::keyClicks(field, "1");
  EXPECT_EQ(field->text(), "1");
  Leave();
  EXPECT_EQ(field->text(), "1.0000000");

  QTest::mouseClick(field, Qt::LeftButton, {}, nearStart);
  EXPECT_EQ(field->selectedText(), "1.0000000");
  QTest::qWait(QApplication::doubleClickInterval() + 100); // two clicks, not a double click
  QTest::mouseClick(field, Qt::LeftButton, {}, nearStart);
  EXPECT_FALSE(field->hasSelectedText());
  EXPECT_EQ(field->cursorPosition(), 0);
}

TEST_F(EditWidget, RefusedKeysBeepAndAreSwallowed) {
  field->SetEditType(etPosReal);
  Enter(field);
  QTest::keyClicks(field, "12");
  QTest::keyClick(field, '-');
  QTest::keyClick(field, '+');
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(beeps, 2);
  QTest::keyClick(field, '.');
  QTest::keyClick(field, '5');
  field->selectAll();
  QTest::keyClick(field, '.'); // would replace the selection, but the text holds a "."
  EXPECT_EQ(field->text(), "12.5");
  EXPECT_EQ(beeps, 3);
  QTest::keyClick(field, ' '); // space always passes
  EXPECT_EQ(field->text(), " ");
  EXPECT_EQ(beeps, 3);
}

TEST_F(EditWidget, ReturnMovesTheFocus) {
  field->SetEditType(etInteger);
  Enter(field);
  QTest::keyClicks(field, "42");
  QTest::keyClick(field, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(next->hasFocus());
  EXPECT_EQ(field->text(), "42");
  EXPECT_EQ(field->AsInteger(), 42);
  EXPECT_EQ(beeps, 0);
}

TEST_F(EditWidget, PastedTextIsNotFilteredButReadOnLeaving) {
  field->SetEditType(etReal);
  field->SetDecimals(7);
  Enter(field);
  QApplication::clipboard()->setText("abc");
  field->selectAll();
  field->paste();
  EXPECT_EQ(field->text(), "abc");
  Leave();
  EXPECT_EQ(field->text(), "0.0000000");
  EXPECT_EQ(field->AsFloat(), 0);
}

TEST_F(EditWidget, ReadOnlyColoursAndAlignment) {
  TKVTEdit3Model &m = field->Model();
  m.SetReadOnlyOnColour(RGBColour(10, 20, 30));
  m.SetReadOnly(true);
  EXPECT_TRUE(field->isReadOnly());
  EXPECT_EQ(field->palette().color(QPalette::Base), QColor(10, 20, 30));
  m.SetReadOnly(false);
  EXPECT_EQ(field->palette().color(QPalette::Base), ToQColor(clWindow));
  m.SetAlignment(taRightJustify);
  EXPECT_TRUE(field->alignment() & Qt::AlignRight);
  m.SetAlignment(taCenter);
  EXPECT_TRUE(field->alignment() & Qt::AlignHCenter);
}

TEST_F(EditWidget, DrivesAnExternalModel) {
  auto model = std::make_unique<TKVTEdit3Model>();
  model->SetEditType(etReal);
  model->SetDecimals(2);
  model->SetAsFloat(1.5L);
  field->BindModel(model.get());
  EXPECT_EQ(field->text(), "1.50");
  Enter(field);
  QTest::keyClicks(field, "2.25");
  Leave();
  EXPECT_EQ(model->AsFloat(), 2.25L);
  EXPECT_EQ(field->text(), "2.25");
  field->BindModel(nullptr); // the model keeps its text without the widget
  EXPECT_EQ(model->Text(), "2.25");
  field->BindModel(model.get());
  model.reset(); // the model goes first: the widget keeps what it shows
  EXPECT_EQ(field->text(), "2.25");
  Enter(field);
  QTest::keyClicks(field, "x7");
  EXPECT_EQ(field->text(), "x7"); // its own model is of kind etString
}

TEST_F(EditWidget, ModelOutlivesTheWidget) {
  TKVTEdit3Model model;
  model.SetEditType(etInteger);
  field->BindModel(&model);
  Enter(field);
  QTest::keyClicks(field, "77");
  Leave();
  window.reset();
  EXPECT_EQ(model.Text(), "77");
  model.SetAsInteger(8); // drives its own text holder again
  EXPECT_EQ(model.Headless().Text, "8");
}
