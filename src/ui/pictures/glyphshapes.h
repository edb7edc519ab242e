// The drawings of the individual glyphs on the 16-unit grid of a GlyphCanvas.
#pragma once

#include "ui/pictures/glyphcanvas.h"
#include "ui/pictures/glyphs.h"

namespace vezaza {

void PaintGlyphShape(GlyphCanvas &canvas, TGlyph glyph, const GlyphInk &ink);

} // namespace vezaza
