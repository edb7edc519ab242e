// A colour picker: a drop-down list of colour swatches offering the standard colours, the
// system colours (kept as system colour values, so they follow the desktop's palette) and
// custom colours, with "Custom…" at the end and a right-click menu that open the full colour
// dialog for any colour.
#pragma once

#include "core/numtext/colour.h"

#include <QComboBox>
#include <vector>

namespace vezaza {

struct TNamedColour {
  TColor Colour;
  const char *Name;
};

// The standard colours, in list order.
const std::vector<TNamedColour> &StandardColours();
// The system colours (0x80000000 + index), in list order.
const std::vector<TNamedColour> &SystemColours();

class TColourPicker : public QComboBox {
  Q_OBJECT

public:
  explicit TColourPicker(QWidget *parent = nullptr);

  TColor SelectedColour() const;
  // Selects the colour's entry; a colour not in the list is added as a custom colour first.
  void SetSelectedColour(TColor colour);

  // Opens the full colour dialog on the selected colour and selects what it gives.
  void ChooseAnyColour();

  // The caption of the entry that opens the full colour dialog.
  static QString CustomEntryCaption();

signals:
  // The selection changed, by the user or by SetSelectedColour.
  void ColourChanged(TColor colour);

protected:
  void contextMenuEvent(QContextMenuEvent *event) override;

private:
  void AddEntry(TColor colour, const QString &name);
  int IndexOf(TColor colour) const;
  int AddCustomColour(TColor colour);
  void SelectionChanged(int index);

  int lastColourEntry_ = -1;
};

} // namespace vezaza
