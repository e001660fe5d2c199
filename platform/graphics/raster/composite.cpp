#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/channels.h"
#include "platform/graphics/raster/clip_mask.h"
#include "platform/graphics/raster/raster.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cstdint>

namespace tessarine::raster {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::int64_t kCostPerPixel = 4;

}  // namespace

void CompositePremultiplied(PixelBuffer& target, const Clip& clip, CPoint origin, CSize size,
                            const BYTE* pixels, int stride, float opacity) {
    if (target.IsEmpty() || !pixels || size.cx <= 0 || size.cy <= 0 ||
        stride / kBytesPerPixel < size.cx) {
        return;
    }
    if (!(opacity > 0)) {
        return;
    }
    opacity = std::min(opacity, 1.0f);
    const ClipMask mask(clip, target.Bounds());
    const CRect work = CRect(origin, size) & mask.Region();
    if (work.IsRectEmpty()) {
        return;
    }
    const std::span<RGBQUAD> out = target.MutablePixels();
    if (out.empty()) {
        return;
    }
    const auto row = [&](int y) {
        const BYTE* source = pixels + static_cast<std::ptrdiff_t>(y - origin.y) * stride +
                             static_cast<std::ptrdiff_t>(work.left - origin.x) * kBytesPerPixel;
        const BYTE* clipRow = mask.Row(y, work.left);
        RGBQUAD* pixel = out.data() + static_cast<std::ptrdiff_t>(y) * target.Width() + work.left;
        for (int x = 0; x < work.Width(); ++x, source += kBytesPerPixel, ++pixel) {
            const float factor = clipRow ? opacity * clipRow[x] / kChannelMax : opacity;
            BlendOver(*pixel, ChannelsOf(source) * factor);
        }
    };
    ParallelRows(work.Height(), kCostPerPixel * work.Width(), [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            row(work.top + y);
        }
    });
}

}  // namespace tessarine::raster
