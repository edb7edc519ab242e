// Painting the laid-out graph with QPainter: on the window, into a picture for the clipboard
// and the picture files, and into a PDF document.
#pragma once

#include "core/graph/graphscene.h"

#include <QImage>
#include <QSize>

class QIODevice;
class QPainter;

namespace vezaza {

void PaintGraphScene(QPainter &painter, const TGraphScene &scene);

// The figure of the model drawn at the given size on white.
QImage GraphPicture(const TGraphModel &model, QSize size);

// The figure as a one-page PDF document of the given size in points, drawn as lines and text;
// false when it could not be written to the device.
bool WriteGraphPdf(QIODevice &device, const TGraphModel &model, QSize size);

} // namespace vezaza
