#pragma once

#include "platform/graphics/raster/raster.h"

namespace tessarine::raster {

/// Whether an area is finite and has some width and height.
bool IsUsable(const Area& area);

/// The pixels that an area touches, limited to `bounds`; empty when it touches none.
CRect PixelsOf(const Area& area, const CRect& bounds);

}  // namespace tessarine::raster
