#pragma once

#include <tessarine/platform/graphics/matrix.h>

#include "platform/graphics/cairo_handles.h"
#include "platform/graphics/device_clip.h"

#include <functional>

namespace tessarine {

/// How user space reaches the device for vector drawing.
struct VectorStyle {
    Gdiplus::Matrix toDevice;  ///< world and page transform
    bool onPixelCentres = true;
    bool antialias = false;
};

/// Draws with cairo into a premultiplied layer of the pixels that both `reach` (device pixels)
/// and the clip hold, then composites it over `target` within the clip. `source` (may be null)
/// is set in user space with its pixels on pixel edges; `draw` builds and paints in user space.
/// False when the layer could not be made.
bool PaintLayer(PixelBuffer& target, const DeviceClip& clip, const CRect& reach,
                const VectorStyle& style, cairo_pattern_t* source,
                const std::function<void(cairo_t*)>& draw);

/// The device pixels that the user-space rectangle may touch, grown by `margin` user units.
CRect DeviceReach(const Gdiplus::Matrix& toDevice, double x0, double y0, double x1, double y1,
                  double margin);

/// How many device pixels a unit of user space spans.
double DeviceScale(const Gdiplus::Matrix& toDevice);

}  // namespace tessarine
