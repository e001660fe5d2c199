#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>

#include "platform/graphics/cairo_handles.h"

namespace tessarine {

/// The paint of a brush in its world space, where texture pixels and gradient ends lie on pixel
/// edges. Null when the brush cannot paint.
CairoPattern PatternOf(const Gdiplus::Brush& brush, Gdiplus::InterpolationMode interpolation);

/// The paint of one colour.
CairoPattern PatternOf(const Gdiplus::Color& color);

/// A premultiplied cairo copy of straight pixels; null when memory runs out.
CairoSurface PremultipliedSurface(const PixelBuffer& pixels);

}  // namespace tessarine
