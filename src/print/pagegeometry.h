// The sheet a report is laid out on: its size and the printer's unprintable border on each
// side, in inches.
#pragma once

class QPrinter;

namespace vezaza {

struct TPageGeometry {
  double Width = 8.5;
  double Height = 11;
  double UnprintableLeft = 0;
  double UnprintableTop = 0;
  double UnprintableRight = 0;
  double UnprintableBottom = 0;
};

// The paper and unprintable borders of a printer, in its current orientation.
TPageGeometry PrinterGeometry(const QPrinter &printer);

// Without a printer: the system locale's usual paper (Letter where the locale measures in
// US units, A4 elsewhere) with no unprintable border.
TPageGeometry DefaultPaperGeometry();

} // namespace vezaza
