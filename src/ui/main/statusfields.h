// The status bar's information fields: the Caps Lock, Scroll Lock and Num Lock states and
// the current date and time "ddd dd mmm yyyy t", kept current by a timer.
#pragma once

#include <QDateTime>
#include <QStatusBar>

#include <optional>

class QLabel;

namespace vezaza {

struct TLockStates {
  bool Caps = false;
  bool Scroll = false;
  bool Num = false;
};

// The keyboard's lock states where the platform can tell them (the X keyboard extension on
// X11); nothing elsewhere.
std::optional<TLockStates> ReadLockStates();

// "ddd dd mmm yyyy" and the locale's short time, e.g. "Sun 13 Dec 2026 1:05 PM".
QString StatusDateTimeText(const QDateTime &when);

class TStatusFields : public QObject {
  Q_OBJECT
public:
  explicit TStatusFields(QStatusBar *bar);
  // Reads the lock states and the clock now.
  void Refresh();

private:
  QLabel *caps_;
  QLabel *scroll_;
  QLabel *num_;
  QLabel *dateTime_;
};

} // namespace vezaza
