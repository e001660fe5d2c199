#include "platform/graphics/raster/affine.h"
#include "platform/graphics/raster/area.h"
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/clip_mask.h"
#include "platform/graphics/raster/parallelogram.h"
#include "platform/graphics/raster/raster.h"
#include "platform/graphics/raster/rows.h"
#include "platform/graphics/raster/sampled_source.h"
#include "platform/graphics/raster/sampler.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

namespace tessarine::raster {

namespace {

constexpr double kPixelCentre = 0.5;

// What a target pixel costs, in operations of about a nanosecond, for deciding to share the work:
// about what a translucent, tilted photo and its shadow take on one core. Overstated, it starts
// threads for drawings that end before the threads do their share.
constexpr std::int64_t kCostPerPixel = 15;
// A translucent source is premultiplied once when a drawing reads each of its pixels this many
// times or more, as an enlarged shadow does.
constexpr std::int64_t kReadsToPremultiply = 4;
// What a target pixel costs when the source is only moved by whole pixels.
constexpr std::int64_t kShiftCostPerPixel = 3;
constexpr BYTE kFullCover = 255;

struct Painter {
    RGBQUAD* target;
    int stride;
    const ClipMask& clip;
    const Parallelogram& shape;
    const Sampler& sampler;
    const Affine& targetToSampled;
    const CRect& work;
    const DrawOptions& options;
    float opacity;
};

/// Where a row stands: the next pixel, its clip coverage and the source point of its centre.
struct RowCursor {
    int x;
    RGBQUAD* pixel;
    const BYTE* clip;
    double u;
    double v;
};

/// Pixels of one row up to column `end`, built for each filter and kind of source so that the
/// loop asks about neither. Pixels of a `kSolid` run are covered whole by the shape, so only the
/// clip can make them partial.
template <Filter kFilter, bool kOpaque, bool kSolid>
[[gnu::always_inline]] inline void PaintRun(const Painter& painter, const Sampler& sampler,
                                            const Affine& m, int y, int end, RowCursor& at) {
    const bool smooth = painter.options.smoothEdges;
    const bool replace = painter.options.replace;
    const float opacity = painter.opacity;
    for (; at.x < end; ++at.x, ++at.pixel, at.u += m.m11, at.v += m.m12) {
        float coverage = kSolid ? 1.0f : painter.shape.Coverage(at.x, y, smooth);
        if (at.clip) {
            coverage *= *at.clip++ / kChannelMax;
        }
        if (!(coverage > 0)) {
            continue;
        }
        const Premultiplied sample = sampler.At<kFilter, kOpaque>(at.u, at.v) * opacity;
        if (replace) {
            BlendReplace(*at.pixel, sample, coverage);
        } else {
            BlendOver(*at.pixel, sample * coverage);
        }
    }
}

/// One row: the soft run on the left, the solid middle, the soft run on the right. The source
/// point moves on by one step a pixel across all three, as along one run.
template <Filter kFilter, bool kOpaque>
[[gnu::always_inline]] inline void PaintRowWith(const Painter& painter, int y) {
    const auto [spanLeft, spanRight] = painter.shape.RowSpan(y);
    const int left = std::max(spanLeft, int(painter.work.left));
    const int right = std::min(spanRight, int(painter.work.right));
    if (left >= right) {
        return;
    }
    // Copies, which writing pixels cannot change, so that the loop keeps them in registers.
    const Affine m = painter.targetToSampled;
    const Sampler sampler = painter.sampler;
    const auto [solidFrom, solidTo] = painter.shape.SolidSpan(y);
    const int solidLeft = std::clamp(solidFrom, left, right);
    const int solidRight = std::clamp(solidTo, solidLeft, right);
    const double centreX = left + kPixelCentre;
    const double centreY = y + kPixelCentre;
    RowCursor at{left, painter.target + static_cast<std::ptrdiff_t>(y) * painter.stride + left,
                 painter.clip.Row(y, left), m.m11 * centreX + m.m21 * centreY + m.dx,
                 m.m12 * centreX + m.m22 * centreY + m.dy};
    PaintRun<kFilter, kOpaque, false>(painter, sampler, m, y, solidLeft, at);
    PaintRun<kFilter, kOpaque, true>(painter, sampler, m, y, solidRight, at);
    PaintRun<kFilter, kOpaque, false>(painter, sampler, m, y, right, at);
}

template <Filter kFilter>
[[gnu::always_inline]] inline void PaintRowWith(const Painter& painter, int y) {
    if (painter.sampler.IsOpaque()) {
        PaintRowWith<kFilter, true>(painter, y);
    } else {
        PaintRowWith<kFilter, false>(painter, y);
    }
}

TESSARINE_WIDE_VARIANTS
void PaintRow(const Painter& painter, int y) {
    switch (painter.sampler.GetFilter()) {
        case Filter::Bicubic:
            PaintRowWith<Filter::Bicubic>(painter, y);
            return;
        case Filter::Bilinear:
            PaintRowWith<Filter::Bilinear>(painter, y);
            return;
        case Filter::Nearest:
            break;
    }
    PaintRowWith<Filter::Nearest>(painter, y);
}

bool IsWholePixelShift(const Affine& m) {
    return m.m11 == 1 && m.m12 == 0 && m.m21 == 0 && m.m22 == 1 && std::floor(m.dx) == m.dx &&
           std::floor(m.dy) == m.dy;
}

/// The source pixels that `part` covers whole, when it covers only whole pixels of the source.
std::optional<CRect> WholePixelsOf(const Area& part, const PixelBuffer& source) {
    const CRect pixels(static_cast<int>(part.x), static_cast<int>(part.y),
                       static_cast<int>(part.x + part.width),
                       static_cast<int>(part.y + part.height));
    if (pixels.left != part.x || pixels.top != part.y || pixels.Width() != part.width ||
        pixels.Height() != part.height || (pixels & source.Bounds()) != pixels) {
        return std::nullopt;
    }
    return pixels;
}

/// Lays `width` source pixels over a row of the target, each target pixel taking one.
TESSARINE_WIDE_VARIANTS
void LayRow(RGBQUAD* out, const RGBQUAD* in, const BYTE* clip, int width, float opacity) {
    const bool whole = opacity >= 1;
    for (int x = 0; x < width; ++x) {
        const BYTE alpha = in[x].rgbReserved;
        const BYTE cover = clip ? clip[x] : kFullCover;
        if (alpha == 0 || cover == 0) {
            continue;
        }
        if (alpha == kFullCover && cover == kFullCover && whole) {
            out[x] = in[x];
            continue;
        }
        BlendOver(out[x], ToPremultiplied(in[x]) * opacity * (cover / kChannelMax));
    }
}

/// Lays whole source pixels over the target moved by `shift`: what sampling them with the nearest
/// filter gives, without the sampling.
void LayShifted(std::span<RGBQUAD> target, int stride, const ClipMask& mask,
                const PixelBuffer& source, const CRect& work, CPoint shift, float opacity) {
    ParallelRows(work.Height(), kShiftCostPerPixel * work.Width(), [&](int top, int bottom) {
        for (int y = work.top + top; y < work.top + bottom; ++y) {
            LayRow(target.data() + static_cast<std::ptrdiff_t>(y) * stride + work.left,
                   source.Row(y - shift.y) + (work.left - shift.x), mask.Row(y, work.left),
                   work.Width(), opacity);
        }
    });
}

}  // namespace

void DrawImage(PixelBuffer& target, const Clip& clip, const PixelBuffer& source, const Area& part,
               const Affine& sourceToTarget, const DrawOptions& options) {
    if (target.IsEmpty() || source.IsEmpty() || !IsUsable(part) ||
        PixelsOf(part, source.Bounds()).IsRectEmpty()) {
        return;
    }
    const float opacity = options.opacity > 0 ? std::min(options.opacity, 1.0f) : 0.0f;
    if (!(opacity > 0) && !options.replace) {
        return;
    }
    const Parallelogram shape(part, sourceToTarget);
    const std::optional<Affine> targetToSource = Inverse(sourceToTarget);
    if (shape.IsDegenerate() || !targetToSource) {
        return;
    }
    const ClipMask mask(clip, target.Bounds());
    const CRect work = shape.Bounds() & mask.Region();
    if (work.IsRectEmpty()) {
        return;
    }
    try {
        // Held here, so that a bitmap drawn onto itself is read as it was.
        // Every filter reads a shift by whole pixels as the pixel itself, as the nearest does.
        const bool shifted = IsWholePixelShift(sourceToTarget);
        if (const std::optional<CRect> pixels = WholePixelsOf(part, source);
            shifted && pixels && !options.replace) {
            // A handle of its own: a target that is the source then writes a copy of the pixels.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const PixelBuffer held = source;
            const std::span<RGBQUAD> out = target.MutablePixels();
            if (!out.empty()) {
                const CPoint shift(static_cast<int>(sourceToTarget.dx),
                                   static_cast<int>(sourceToTarget.dy));
                CRect placed = *pixels;
                placed.OffsetRect(shift.x, shift.y);
                LayShifted(out, target.Width(), mask, held, work & placed, shift, opacity);
            }
            return;
        }
        const Filter filter = shifted ? Filter::Nearest : options.filter;
        const SampledSource sampled =
            PrepareSource(source, part, sourceToTarget, *targetToSource, work, filter);
        Sampler sampler(sampled.pixels, sampled.bounds, filter);
        // A translucent source that is read many times a pixel is premultiplied once.
        std::vector<Channels> premultiplied;
        const CRect& bounds = sampled.bounds;
        const std::int64_t sampledCount = std::int64_t{bounds.Width()} * bounds.Height();
        if (!sampler.IsOpaque() && filter != Filter::Nearest &&
            kReadsToPremultiply * sampledCount <= std::int64_t{work.Width()} * work.Height()) {
            premultiplied.resize(static_cast<std::size_t>(sampledCount));
            for (int y = bounds.top; y < bounds.bottom; ++y) {
                LoadRow(sampled.pixels.Row(y) + bounds.left, bounds.Width(),
                        reinterpret_cast<float*>(premultiplied.data() +
                                                 std::ptrdiff_t{y - bounds.top} * bounds.Width()));
            }
            sampler.UsePremultiplied(premultiplied.data());
        }
        const std::span<RGBQUAD> pixels = target.MutablePixels();
        if (pixels.empty()) {
            return;
        }
        const Painter painter{pixels.data(),           target.Width(), mask,    shape,  sampler,
                              sampled.targetToSampled, work,           options, opacity};
        ParallelRows(work.Height(), kCostPerPixel * work.Width(), [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y) {
                PaintRow(painter, work.top + y);
            }
        });
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace tessarine::raster
