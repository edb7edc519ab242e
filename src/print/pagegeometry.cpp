/*
 * Converts a printer's current page layout, or the locale's usual paper when there is no printer,
 * into a TPageGeometry measured in inches.
 */
#include "print/pagegeometry.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace vezaza {

namespace {
constexpr double mmPerInch = 25.4;
}

TPageGeometry PrinterGeometry(const QPrinter &printer) {
  QPageLayout layout = printer.pageLayout();
  // Sets the layout to millimetres so the minimum margins come back in the same unit as the full
  // rect; each value is then divided by 25.4, so 210 mm gives about 8.27 inches.
  layout.setUnits(QPageLayout::Millimeter);
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  const QMarginsF border = layout.minimumMargins();
  TPageGeometry g;
  g.Width = full.width() / mmPerInch;
  g.Height = full.height() / mmPerInch;
  g.UnprintableLeft = border.left() / mmPerInch;
  g.UnprintableTop = border.top() / mmPerInch;
  g.UnprintableRight = border.right() / mmPerInch;
  g.UnprintableBottom = border.bottom() / mmPerInch;
  return g;
}

TPageGeometry DefaultPaperGeometry() {
  const bool usUnits = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  const QPageSize paper(usUnits ? QPageSize::Letter : QPageSize::A4);
  // The paper's own definition (Letter in inches, A4 in millimetres) avoids rounding.
  const QSizeF size = paper.definitionSize();
  // Letter is defined in inches and divides by 1, while A4's 210 by 297 mm gives about 8.27 by
  // 11.69 inches; the unprintable borders keep their zero defaults.
  const double perInch = paper.definitionUnits() == QPageSize::Inch ? 1.0 : mmPerInch;
  TPageGeometry g;
  g.Width = size.width() / perInch;
  g.Height = size.height() / perInch;
  return g;
}

} // namespace vezaza
