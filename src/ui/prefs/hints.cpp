#include "ui/prefs/hints.h"

#include "ui/controls/fittext.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace vezaza {

namespace {

int &Mode() {
  static int mode = 2;
  return mode;
}

// The delays before a tip shows and between neighbouring tips.
class HintTimingStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *data) const override {
    if (hint == SH_ToolTip_WakeUpDelay)
      return 500;
    if (hint == SH_ToolTip_FallAsleepDelay)
      return 200;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// Shows every tip itself, so that it can suppress them, time them and style them.
class HintFilter : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::ToolTip)
      return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
      return false;
    if (Mode() == 0) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    QString tip = widget->toolTip();
    if (tip.isEmpty())
      return false;
    // A number or name cut by its box is read whole here.
    if (const QString whole = CutText(widget); !whole.isEmpty())
      tip += QLatin1Char('\n') + whole;
    const auto *help = static_cast<QHelpEvent *>(event);
    // A balloon shows below and left of the pointer.
    const QPoint at = Mode() == 2 ? help->globalPos() + QPoint(-8, 18) : help->globalPos();
    QToolTip::showText(at, tip, widget, QRect(), 5000);
    return true;
  }
};

const char *BalloonStyleSheet =
    "QToolTip { color: #000040; background-color: #ffffe1; border: 1px solid #000080; "
    "border-radius: 6px; padding: 4px 6px; }";
const char *StandardStyleSheet = "QToolTip { padding: 1px 2px; }";

void StyleTips() {
  if (!qApp)
    return;
  QString sheet = qApp->styleSheet();
  // Only the tool-tip rule is the program's own; anything else stays.
  for (const char *old : {BalloonStyleSheet, StandardStyleSheet})
    sheet.remove(QString::fromLatin1(old));
  sheet += QString::fromLatin1(Mode() == 2 ? BalloonStyleSheet : StandardStyleSheet);
  qApp->setStyleSheet(sheet);
}

} // namespace

void InstallHintHandling() {
  static QPointer<HintFilter> filter;
  if (!qApp || filter)
    return;
  filter = new HintFilter(qApp);
  qApp->installEventFilter(filter);
  qApp->setStyle(new HintTimingStyle(qApp->style()->name()));
  StyleTips();
}

void ApplyHintState(int hintState) {
  if (hintState < 0 || hintState > 2)
    return;
  Mode() = hintState;
  if (hintState == 0)
    QToolTip::hideText();
  StyleTips();
}

int HintMode() {
  return Mode();
}

} // namespace vezaza
