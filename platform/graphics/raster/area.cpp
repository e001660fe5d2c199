/*
 * Checks floating-point areas and rounds them outwards to whole pixels.
 */
#include "platform/graphics/raster/area.h"

#include <tessarine/platform/system/numeric.h>

#include <cmath>

namespace tessarine::raster {

bool IsUsable(const Area& area) {
    return std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
           std::isfinite(area.height) && area.width > 0 && area.height > 0;
}

CRect PixelsOf(const Area& area, const CRect& bounds) {
    // Partly touched pixels count: x 1.2 with width 2 runs from column 1 up to, but not including,
    // 4.
    const CRect touched(Truncate(std::floor(area.x)), Truncate(std::floor(area.y)),
                        Truncate(std::ceil(area.x + area.width)),
                        Truncate(std::ceil(area.y + area.height)));
    return touched & bounds;
}

}  // namespace tessarine::raster
