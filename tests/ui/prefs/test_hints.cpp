// The program's tip handling: hint state 0 shows no tips, 1 and 2 show them; other values
// change nothing.
#include "ui/prefs/hints.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace vezaza;

namespace {

// Each query uses a new tip text, so a tip still fading out from an earlier query does not
// count.
bool TipShownFor(QWidget &widget) {
  static int query = 0;
  widget.setToolTip(QStringLiteral("The value of A (%1)").arg(++query));
  QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&widget, &event);
  return QToolTip::isVisible() && QToolTip::text() == widget.toolTip();
}

TEST(Hints, StateDecidesWhetherTipsShow) {
  InstallHintHandling();
  QLabel label(QStringLiteral("x"));
  label.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
  ApplyHintState(1);
  EXPECT_TRUE(TipShownFor(label));
  ApplyHintState(0);
  EXPECT_EQ(HintMode(), 0);
  EXPECT_FALSE(TipShownFor(label));
  ApplyHintState(7); // no such mode: nothing changes
  EXPECT_EQ(HintMode(), 0);
  ApplyHintState(2);
  EXPECT_TRUE(TipShownFor(label));
  EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("border-radius")));
  ApplyHintState(1);
  EXPECT_FALSE(qApp->styleSheet().contains(QStringLiteral("border-radius")));
  QToolTip::hideText();
}

} // namespace
