/*
 * Update shows the dialog on its first call, sets the label text, runs pending events and returns
 * false once cancellation has been requested. The Cancel button, Escape and title-bar close
 * requests only set CancelPressed, and none of them closes the window.
 */
#include "ui/reports/statusform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vezaza {

TKVTRPStatusForm::TKVTRPStatusForm(const QString &caption, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("KVTRPStatusForm"));
  setWindowTitle(caption);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(361, 113);
  StatusLabel = new QLabel;
  StatusLabel->setObjectName(QStringLiteral("StatusLabel"));
  StatusLabel->setAlignment(Qt::AlignCenter);
  auto *cancel = new QPushButton(QStringLiteral("Cancel"));
  cancel->setObjectName(QStringLiteral("CancelBtn"));
  connect(cancel, &QPushButton::clicked, this, &TKVTRPStatusForm::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(StatusLabel, 1);
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

bool TKVTRPStatusForm::Update(const QString &text) {
  if (!isVisible())
    show();
  StatusLabel->setText(text);
  // This is what lets the label repaint and lets a Cancel click reach reject while the report
  // keeps the thread busy.
  QCoreApplication::processEvents();
  return !CancelPressed;
}

void TKVTRPStatusForm::reject() {
  CancelPressed = true;
}

void TKVTRPStatusForm::closeEvent(QCloseEvent *event) {
  CancelPressed = true;
  event->ignore();
}

} // namespace vezaza
