// The one paint routine for held pages, and the outputs built on it: an image (for the
// preview's tests and screenshots) and a PDF file.
#pragma once

#include "print/reportpage.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

namespace vezaza {

// Paints a held page with its top-left corner at origin (device pixels), at pixelsPerInch
// device pixels to the inch. Font sizes follow the device's own resolution, so the same
// routine serves a screen widget, a printer and a PDF writer.
void PaintReportPage(QPainter &painter, const TReportPage &page, double pixelsPerInch,
                     QPointF origin = {});

// The page as a white image at the given resolution.
QImage RenderReportPage(const TReportPage &page, double dotsPerInch);

// Writes the pages to a PDF file, one sheet per page at the pages' own size. False when the
// file cannot be written.
bool WriteReportPdf(const std::vector<TReportPage> &pages, const QString &fileName,
                    const QString &title);

} // namespace vezaza
