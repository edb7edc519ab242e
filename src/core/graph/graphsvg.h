// The laid-out graph as an SVG drawing, written from the same shapes the window paints.
#pragma once

#include "core/graph/graphscene.h"

#include <string>

namespace vezaza {

std::string GraphSvg(const TGraphScene &scene);

} // namespace vezaza
