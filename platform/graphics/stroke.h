#pragma once

#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/pen.h>

#include <cairo.h>

namespace tessarine {

/// Strokes `path` with the width, dashes, joins, caps and alignment of `pen`, using the source
/// of `cr`. `deviceScale` is how many device pixels a unit of user space spans, so that no line
/// is thinner than one pixel.
void StrokePath(cairo_t* cr, const Gdiplus::GraphicsPath& path, const Gdiplus::Pen& pen,
                double deviceScale);

/// How far past the path the stroke may reach, in user units.
double StrokeReach(const Gdiplus::Pen& pen, double deviceScale);

}  // namespace tessarine
