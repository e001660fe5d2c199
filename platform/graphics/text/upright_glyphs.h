#pragma once

#include <pango/pango.h>

namespace tessarine::text {

/// Some faces, Chinese ones among them, give upright glyphs of vertical lines origins that put
/// them outside their own cells. Such a glyph is centred on its cell instead: the face's line box,
/// ascent to descent, placed in the middle of the glyph's vertical advance. To be called after the
/// text is set and before anything is measured.
void CentreStrayUprightGlyphs(PangoLayout* layout);

}  // namespace tessarine::text
