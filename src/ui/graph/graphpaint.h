// Painting the laid-out graph with QPainter: on the window, into a picture for the clipboard
// and into a PNG file.
#pragma once

#include "core/graph/graphscene.h"

#include <QImage>
#include <QSize>

class QPainter;

namespace vezaza {

void PaintGraphScene(QPainter &painter, const TGraphScene &scene);

// The figure of the model drawn at the given size on white.
QImage GraphPicture(const TGraphModel &model, QSize size);

} // namespace vezaza
