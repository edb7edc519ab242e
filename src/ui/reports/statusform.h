// The report status window: shows which page is being generated or printed and offers a
// Cancel that stops the report between pages. While it is up, pending window events run
// between pages so that the window repaints and its button can be pressed; the rest of the
// program takes no input meanwhile.
#pragma once

#include "print/repsys.h"

#include <QDialog>

class QLabel;

namespace vezaza {

class TKVTRPStatusForm : public QDialog, public IReportStatus {
  Q_OBJECT

public:
  explicit TKVTRPStatusForm(const QString &caption, QWidget *parent = nullptr);

  // Shows the text, lets pending events run; false once Cancel has been pressed.
  bool Update(const QString &text) override;

public slots:
  // Escape and the Cancel button both cancel the report; the window stays until it ends.
  void reject() override;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  QLabel *StatusLabel = nullptr;
  bool CancelPressed = false;
};

} // namespace vezaza
