/*
 * Lays a block of premultiplied pixels over a straight-alpha target, through a clip and an overall
 * opacity. The block is first cut to the clip and target, and the remaining rows are shared out by
 * ParallelRows. Within a row, empty runs are skipped, opaque pixels are copied and the rest are
 * blended.
 */
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/channels.h"
#include "platform/graphics/raster/clip_mask.h"
#include "platform/graphics/raster/raster.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tessarine::raster {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::int64_t kCostPerPixel = 4;
constexpr int kSkipBlock = 8;
constexpr BYTE kFullCover = 255;

/// Whether `count` pixels from `source` all have alpha 0, and so (being premultiplied) are 0.
bool IsTransparent(const BYTE* source, int count) {
    std::uint64_t any = 0;
    // Two pixels are read at a time as one 64-bit value, so `count` must be even or the last read
    // runs past the end.
    for (int i = 0; i < count; i += 2) {
        std::uint64_t pair;
        std::memcpy(&pair, source + static_cast<std::ptrdiff_t>(i) * kBytesPerPixel, sizeof pair);
        any |= pair;
    }
    return any == 0;
}

}  // namespace

void CompositePremultiplied(PixelBuffer& target, const Clip& clip, CPoint origin, CSize size,
                            const BYTE* pixels, int stride, float opacity) {
    // Dividing the stride also turns away negative ones, as the quotient then falls below the
    // positive width.
    if (target.IsEmpty() || !pixels || size.cx <= 0 || size.cy <= 0 ||
        stride / kBytesPerPixel < size.cx) {
        return;
    }
    // The negated test stops NaN too.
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
    const bool whole = opacity >= 1;
    const auto row = [&](int y) {
        // The block's first pixel sits at `origin`, so a block at x -3 cut to a work area starting
        // at 0 is read from its fourth column.
        const BYTE* source = pixels + static_cast<std::ptrdiff_t>(y - origin.y) * stride +
                             static_cast<std::ptrdiff_t>(work.left - origin.x) * kBytesPerPixel;
        const BYTE* clipRow = mask.Row(y, work.left);
        RGBQUAD* pixel = out.data() + static_cast<std::ptrdiff_t>(y) * target.Width() + work.left;
        const int width = work.Width();
        for (int x = 0; x < width; ++x, source += kBytesPerPixel, ++pixel) {
            // Layers of strokes are mostly empty: transparent runs are passed over in blocks.
            while (x + kSkipBlock <= width && IsTransparent(source, kSkipBlock)) {
                // Position, source and target must advance together, or later pixels would pair
                // with the wrong clip byte.
                x += kSkipBlock;
                source += kSkipBlock * kBytesPerPixel;
                pixel += kSkipBlock;
            }
            // Skipping blocks can end exactly at the row's end, where there is no pixel left to
            // read.
            if (x >= width) {
                break;
            }
            const BYTE alpha = source[kAlpha];
            if (alpha == 0) {
                continue;
            }
            const BYTE cover = clipRow ? clipRow[x] : kFullCover;
            if (alpha == kFullCover && cover == kFullCover && whole) {
                // An opaque premultiplied pixel is its own straight form.
                std::memcpy(pixel, source, kBytesPerPixel);
                continue;
            }
            // Scaling all four channels alike keeps the pixel premultiplied. A cover of 0 makes
            // the factor 0, and BlendOver then leaves the target alone.
            const float factor = clipRow ? opacity * cover / kChannelMax : opacity;
            BlendOver(*pixel, ChannelsOf(source) * factor);
        }
    };
    // Each row writes only its own target pixels, so bands can run at once; band rows count from
    // 0, hence the added `work.top`.
    ParallelRows(work.Height(), kCostPerPixel * work.Width(), [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            row(work.top + y);
        }
    });
}

}  // namespace tessarine::raster
