// The one paint routine for held pages, and the outputs built on it: an image (for the
// preview's tests and screenshots) and a PDF file.
#pragma once

#include "print/reportpage.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <string>
#include <vector>

class QIODevice;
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
// file cannot be written; a file already at that name is then left as it was. The path is
// the name's bytes as the system takes them; `why` gets the system's reason for a failure.
bool WriteReportPdf(const std::vector<TReportPage> &pages, const std::string &path,
                    const QString &title, std::string *why = nullptr);
// The same PDF written to an open device (standard output, say). False when a write failed.
bool WriteReportPdf(const std::vector<TReportPage> &pages, QIODevice &device, const QString &title);

} // namespace vezaza
