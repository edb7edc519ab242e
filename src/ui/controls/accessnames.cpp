/*
 * Derives screen-reader names from captions and hints. SpokenCaption rewrites a shown caption as
 * words, and SetSpokenName applies that text as a control's accessible name. Announce raises a Qt
 * accessibility text update and also reports it to a test seam when one is set.
 * InstallAccessibleNames puts a single HintNamer filter on the application; on each Show of a
 * top-level window, it names the focusable controls that have no name, using the first line of
 * their tooltip.
 */
#include "ui/controls/accessnames.h"

#include "ui/controls/testseams.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace vezaza {

namespace {

// Symbols and the words they are read as, longest first where one begins another.
// clang-format off
const std::pair<const char16_t *, const char *> SpokenSymbols[] = {
    {u"\u2264", " less than or equal to "}, {u"\u2265", " greater than or equal to "},
    {u"<", " less than "},  {u">", " greater than "}, {u"=", " equals "},
    {u"\u03bc", "mu"},      {u"\u03c3", "sigma"},     {u"\u00d7", " times "},
};
// clang-format on

// Names captionless controls by their hints when their window is first shown.
class HintNamer : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *watched, QEvent *event) override {
    // An application-wide filter sees every Show; only widgets that are windows are handled. This
    // runs on every showing, and controls named earlier are skipped by the accessible-name check.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto *window = static_cast<QWidget *>(watched);
      if (window->isWindow())
        NameByHints(window);
    }
    // Returning false lets the Show event go on as usual.
    return false;
  }

private:
  static void NameByHints(QWidget *window) {
    for (QWidget *control : window->findChildren<QWidget *>()) {
      if (control->focusPolicy() == Qt::NoFocus || !control->accessibleName().isEmpty() ||
          control->toolTip().isEmpty())
        continue;
      QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
      // A control whose accessible interface already gives a non-blank name, such as a captioned
      // button, keeps it.
      if (spoken && !spoken->text(QAccessible::Name).trimmed().isEmpty())
        continue;
      control->setAccessibleName(
          SpokenCaption(control->toolTip().section(QLatin1Char('\n'), 0, 0)));
    }
  }
};

} // namespace

QString SpokenCaption(const QString &shown) {
  QString text = shown;
  // "&&" is a literal "&"; a single "&" marks the accelerator.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':')))
    text.chop(1);
  // "P(X≤A)" becomes "P of X≤A" and then, by the table, "P of X less than or equal to A";
  // simplified() folds the doubled spaces that the padded words leave.
  if (text.startsWith(QStringLiteral("P(")) && text.endsWith(QLatin1Char(')')))
    text = QStringLiteral("P of ") + text.mid(2, text.size() - 3);
  for (const auto &[symbol, words] : SpokenSymbols)
    text.replace(QString::fromUtf16(symbol), QString::fromLatin1(words));
  return text.simplified();
}

void SetSpokenName(QWidget *control, const QString &caption) {
  control->setAccessibleName(SpokenCaption(caption));
}

void Announce(QWidget *control, const QString &text) {
  // Reported as a replacement of empty text at position 0 by `text`, so an unchanged answer is
  // still announced.
  QAccessibleTextUpdateEvent update(control, 0, QString(), text);
  QAccessible::updateAccessibility(&update);
  if (const auto &hear = TestSeams().Announcements)
    hear(control, text.toStdString());
}

void InstallAccessibleNames() {
  // The QPointer clears itself when the filter goes away with the application; a call without a
  // QApplication, or with a filter already live, does nothing.
  static QPointer<HintNamer> namer;
  if (!qApp || namer)
    return;
  namer = new HintNamer(qApp);
  qApp->installEventFilter(namer);
}

} // namespace vezaza
