// The calculator's own controls: keypad buttons drawn in the classic raised style with
// sunken captions that turn maroon under the mouse, and the bump-edged panel they sit on.
#pragma once

#include "ui/calculator/calcglyphs.h"

#include <QAbstractButton>
#include <QFrame>

namespace vezaza {

// The system colours the keypad is painted with.
enum TCalcFace {
  cfButtonFace, // digits, operators and functions
  cfInfo,       // AC, C, = and backspace: the tool-tip background
  cf3DLight,    // memory keys, inv, rad, history and options
};
QColor CalcFaceColour(TCalcFace face);

class TCalcButton : public QAbstractButton {
  Q_OBJECT
public:
  TCalcButton(TCalcFace face, TCalcGlyph glyph, QWidget *parent);

protected:
  void paintEvent(QPaintEvent *event) override;
  // The keypad's keys are handled by the window for all its controls; a button with the
  // focus reacts to no key itself (not even the space bar).
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;

private:
  void PaintBevel(QPainter &p, bool down) const;
  TCalcFace face_;
  TCalcGlyph glyph_;
};

// The panel that fills the window: a bump edge two pixels wide around the grey-text colour.
class TCalcPanel : public QFrame {
  Q_OBJECT
public:
  explicit TCalcPanel(QWidget *parent);

protected:
  void paintEvent(QPaintEvent *event) override;
};

} // namespace vezaza
