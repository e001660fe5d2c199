#pragma once

#include "platform/graphics/text/pango_session.h"
#include "platform/graphics/text/text.h"

namespace tessarine::text {

/// Whether glyphs of this em height can be drawn: above 0 and no larger than the largest bitmap.
bool IsDrawableSize(double emPixels);

/// The Pango font of a font; an empty face is the machine's sans-serif face.
FontDescriptionPtr DescriptionOf(const FontSpec& font);

}  // namespace tessarine::text
