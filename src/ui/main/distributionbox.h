// The drop-down list of the distribution catalogue: a fixed list whose entries, and the
// chosen entry in the closed box, are centred. A name too long for the closed box is
// shortened with "…" at its end; the box's hint then gives it whole.
#pragma once

#include <QComboBox>

namespace vezaza {

class TDistributionBox : public QComboBox {
public:
  explicit TDistributionBox(QWidget *parent = nullptr);

  // The chosen entry as the closed box shows it.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent *event) override;
};

} // namespace vezaza
