#pragma once

#include <tessarine/platform/graphics/region.h>

#include "platform/graphics/raster/raster.h"

#include <vector>

namespace tessarine {

/// The pixels of a target that a clip leaves open: a rectangle, and within it a coverage of 0 or
/// 255 per pixel when the clip is not a rectangle.
class DeviceClip {
public:
    DeviceClip() = default;
    /// `region` is in device pixels; a pixel is inside when its centre is.
    DeviceClip(const Gdiplus::Region& region, CSize target);

    bool IsEmpty() const { return m_bounds.IsRectEmpty(); }
    const CRect& Bounds() const { return m_bounds; }
    raster::Clip View() const { return {m_bounds, m_coverage}; }
    BYTE CoverageAt(int x, int y) const;

private:
    CRect m_bounds;
    std::vector<BYTE> m_coverage;
};

}  // namespace tessarine
