/*
 * Fills the status bar with three lock-state labels and a date-and-time label, then rewrites all
 * four every half second. ReadLockStates asks the X keyboard extension for the named Caps, Scroll
 * and Num Lock indicators when the program runs on X11, and returns nothing otherwise. Refresh
 * turns each state into "On", "Off" or "n/a" through LockText and formats the clock through
 * StatusDateTimeText. The constructor creates the labels before it starts the timer and before its
 * own first Refresh.
 */
#include "ui/main/statusfields.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#if __has_include(<X11/XKBlib.h>)
#include <X11/XKBlib.h>
// The X11 branch of ReadLockStates is compiled only when this header exists; without it every read
// gives no states.
#define VEZAZA_HAVE_XKB 1
#endif

namespace vezaza {

std::optional<TLockStates> ReadLockStates() {
#ifdef VEZAZA_HAVE_XKB
  // The X11 interface, and so the display, is null when Qt is not running on the X11 platform,
  // which makes the result "no states".
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display *display = x11 ? x11->display() : nullptr;
  if (!display)
    return std::nullopt;
  TLockStates states;
  const auto named = [&](const char *name) {
    // With only_if_exists set to True, an indicator name the server does not know yields 0 instead
    // of a new atom.
    const Atom atom = XInternAtom(display, name, True);
    int on = 0;
    // An unknown indicator or a failed query reads as off, not as unavailable; only a missing
    // display gives "n/a".
    if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
      return false;
    return on != 0;
  };
  states.Caps = named("Caps Lock");
  states.Scroll = named("Scroll Lock");
  states.Num = named("Num Lock");
  return states;
#else
  return std::nullopt;
#endif
}

QString StatusDateTimeText(const QDateTime &when) {
  const QLocale c = QLocale::c(); // day and month abbreviations as the pattern gives them
  // Only the time follows the system locale, so its 12- or 24-hour form follows the user's
  // settings while the date part does not.
  return c.toString(when.date(), QStringLiteral("ddd dd MMM yyyy")) + QLatin1Char(' ') +
         QLocale::system().toString(when.time(), QLocale::ShortFormat);
}

namespace {

// The order of calls sets the left-to-right order of the fields. A stretch of 0 keeps a field at
// its text's width, and 1 gives it the bar's spare width.
QLabel *InfoField(QStatusBar *bar, const char *name, int stretch) {
  auto *label = new QLabel(bar);
  label->setObjectName(QLatin1String(name));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setContentsMargins(4, 0, 4, 0);
  bar->addWidget(label, stretch);
  return label;
}

// The member pointer f picks the flag. For example, Caps true and caption "Caps:" give "Caps: On",
// and no states give "Caps: n/a".
QString LockText(const char *caption, const std::optional<TLockStates> &s, bool TLockStates::*f) {
  const QString state =
      !s ? QStringLiteral("n/a") : (*s.*f ? QStringLiteral("On") : QStringLiteral("Off"));
  return QLatin1String(caption) + QLatin1Char(' ') + state;
}

} // namespace

TStatusFields::TStatusFields(QStatusBar *bar) : QObject(bar) {
  caps_ = InfoField(bar, "CapsField", 0);
  scroll_ = InfoField(bar, "ScrollField", 0);
  num_ = InfoField(bar, "NumField", 0);
  dateTime_ = InfoField(bar, "DateTimeField", 1);
  dateTime_->setAlignment(Qt::AlignCenter);
  auto *timer = new QTimer(this);
  // A lock key toggled outside the program, or a new minute, shows within half a second.
  timer->setInterval(500);
  connect(timer, &QTimer::timeout, this, &TStatusFields::Refresh);
  timer->start();
  // Fills the labels at once instead of leaving them blank until the first tick.
  Refresh();
}

void TStatusFields::Refresh() {
  const auto states = ReadLockStates();
  caps_->setText(LockText("Caps:", states, &TLockStates::Caps));
  scroll_->setText(LockText("Scroll:", states, &TLockStates::Scroll));
  num_->setText(LockText("Num:", states, &TLockStates::Num));
  dateTime_->setText(StatusDateTimeText(QDateTime::currentDateTime()));
}

} // namespace vezaza
