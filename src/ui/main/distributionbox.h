// The drop-down list of the distribution catalogue: a fixed list whose entries, and the
// chosen entry in the closed box, are centred.
#pragma once

#include <QComboBox>

namespace vezaza {

class TDistributionBox : public QComboBox {
public:
  explicit TDistributionBox(QWidget *parent = nullptr);

protected:
  void paintEvent(QPaintEvent *event) override;
};

} // namespace vezaza
