#pragma once

#include <tessarine/page/imaging/shapes.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/system/geometry.h>

namespace tessarine::shapes {

/// Adds the figure of `kind` within `bounds` to `path`, in whole pixels; nothing for a kind
/// that names no figure.
void AddFigure(Gdiplus::GraphicsPath& path, EShapeEnum kind, const CRect& bounds);

}  // namespace tessarine::shapes
