// The numeric edit field as a Qt line edit. All value logic lives in TKVTEdit3Model; the
// widget is its platform control: it filters each typed character through the model before
// inserting it, tells the model when the focus comes and goes, and shows the model's
// alignment, read-only state and background. The widget has a model of its own, or drives
// one owned elsewhere (BindModel), such as the analysis model's fields.
#pragma once

#include "core/edit/editmodel.h"

#include <QLineEdit>

#include <functional>
#include <memory>

namespace vezaza {

class TKVTEdit3 : public QLineEdit, private IEditPlatform {
  Q_OBJECT

public:
  explicit TKVTEdit3(QWidget *parent = nullptr);
  ~TKVTEdit3() override;

  // Drive an external model (nullptr: the widget's own). The widget shows that model's text
  // and state at once. The external model may be destroyed first: the widget then falls
  // back to its own model, keeping the text it shows.
  void BindModel(TKVTEdit3Model *model);
  TKVTEdit3Model &Model() const { return *model_; }

  // Shortcuts to the model for the properties windows use most.
  TEditType EditType() const { return model_->EditType(); }
  void SetEditType(TEditType kind) { model_->SetEditType(kind); }
  long double AsFloat() const { return model_->AsFloat(); }
  void SetAsFloat(long double value) { model_->SetAsFloat(value); }
  std::int32_t AsInteger() const { return model_->AsInteger(); }
  void SetAsInteger(std::int32_t value) { model_->SetAsInteger(value); }
  int Decimals() const { return model_->Decimals(); }
  void SetDecimals(int decimals) { model_->SetDecimals(decimals); }
  void SetFieldText(const std::string &text) { model_->SetText(text); }
  void Redisplay() { model_->Redisplay(); }

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  // IEditPlatform
  std::string ControlText() const override;
  void SetControlText(const std::string &text) override;
  void SelectAll() override;
  int MaxLength() const override;
  void SetBackground(TColor colour) override;
  void SetReadOnlyState(bool readOnly) override;
  void SetTextAlignment(TAlignment alignment) override;
  void FocusNextControl() override;
  void Beep() override;
  void ModelDetached() override;

  bool AcceptTyped(const QString &text);

  std::unique_ptr<TKVTEdit3Model> own_;
  TKVTEdit3Model *model_;
  bool binding_ = false;
  // Between entering the field and leaving it for another control of the window.
  bool entered_ = false;
  bool clickEntered_ = false; // the focus came in with a mouse press not yet handled
};

} // namespace vezaza
