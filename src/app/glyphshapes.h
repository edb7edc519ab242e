// The drawings of the individual glyphs on the 16-unit grid of a GlyphCanvas.
#pragma once

#include "app/glyphcanvas.h"
#include "app/glyphs.h"

namespace vezaza {

void PaintGlyphShape(GlyphCanvas &canvas, TGlyph glyph, const GlyphInk &ink);

} // namespace vezaza
