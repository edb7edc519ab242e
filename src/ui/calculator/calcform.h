// TDOREzuvForm: the pop-up calculator, a small modal tool window that puts the calculator
// engine on a keypad. It maps buttons and keys onto engine operations, copies and pastes
// through the clipboard, keeps the last ten results and four settings between uses.
//
// Callers use ShowCalculator: the value goes in, the user calculates, and on leaving with
// "Exit and Transfer Result" (or Escape, Ctrl+X, the close box, "&Close") the result comes
// back; only "Exit and Do Not Transfer Result" makes it return false.
#pragma once

#include "core/calculator/engine.h"
#include "core/calculator/history.h"

#include <QDialog>

#include <map>
#include <string>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QSpinBox;

namespace vezaza {

inline constexpr const char *CalcDefaultTitle = "DOREzuv v1.3";

// Opens the calculator with `value`, waits until it closes, and writes the engine's current
// value back into `value` (unchanged when the engine holds none). True unless the user left
// with "Exit and Do Not Transfer Result". An empty caption keeps the default title.
bool ShowCalculator(const std::string &caption, long double &value, QWidget *parent = nullptr);

class TDOREzuvForm : public QDialog {
  Q_OBJECT
public:
  // Reads the settings and the history and prepares a fresh engine.
  explicit TDOREzuvForm(QWidget *parent = nullptr);
  // Writes the four settings and the history.
  ~TDOREzuvForm() override;

  // The opening step: shows value and pushes it as the first operand.
  void Start(long double value);
  bool Cancelled() const { return cancelled_; }
  const TCalcEngine &Engine() const { return engine_; }
  const TCalcHistory &History() const { return history_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void CreateControls();
  void CreateMenus();
  void ConnectWindowButtons();
  void ReadSettings();
  void WriteSettings();
  void Refresh();
  QAbstractButton *Button(const char *name) const;
  QAbstractButton *KeyboardButton(const QKeyEvent &event) const;

  void CopyBtnClick();
  void PasteBtnClick();
  void CancelBtnClick();
  void ExitBtnClick();
  void EqualsBtnClick();
  void RightBracketBtnClick();
  void DecimalsChange(int value);
  void HistoryBtnClick();
  void HistoryItemClick(long double value);
  void OptionsBtnClick();
  void ThousandsItemClick();
  void MinimizeItemClick();

  TCalcEngine engine_;
  TCalcHistory history_;
  bool cancelled_ = false;
  bool showHints_ = true;
  std::map<std::string, QAbstractButton *> buttons_;
  QLabel *valueDisplay_ = nullptr;
  QLabel *memoryDisplay_ = nullptr;
  QSpinBox *decimals_ = nullptr;
  QMenu *historyMenu_ = nullptr;
  QMenu *optionsMenu_ = nullptr;
  QAction *thousandsItem_ = nullptr;
};

} // namespace vezaza
