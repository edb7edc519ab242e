// The wait window shown while a combinatorial list is built: caption "Working....", the
// heading " Please Wait! " above the line "Details". It is shown without blocking and closed
// by HideWaitWindow only: close requests from its title bar or the keyboard are ignored.
#pragma once

// The wait window is centred with CentreOnScreen; the list windows that include this header
// place themselves with it too.
#include "ui/controls/windowplace.h"

#include <QDialog>
#include <functional>

namespace vezaza {

class TKVTWaitForm : public QDialog {
  Q_OBJECT

public:
  explicit TKVTWaitForm(QWidget *parent = nullptr);

  // Closes the window for good (the one way it closes).
  void Dismiss();

public slots:
  // Escape does nothing here.
  void reject() override;

protected:
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  bool MayClose = false;
};

// Creates the wait window centred on the screen, shows it and lets pending repaints run so
// that it is on screen at once.
void ShowWaitWindow();
// Closes and destroys the wait window (nothing when none is shown).
void HideWaitWindow();
// The wait window while it is shown, else nullptr.
TKVTWaitForm *WaitWindow();
// Told each time the wait window has been shown (true) and just before it closes (false);
// an empty function removes the observer.
void SetWaitWindowObserver(std::function<void(TKVTWaitForm *form, bool shown)> observer);

// Minimises every visible top-level window: minimising one of the list windows minimises
// the whole program.
void MinimiseApplication();

} // namespace vezaza
