#include "platform/graphics/raster/area.h"
#include "platform/graphics/raster/blend.h"
#include "platform/graphics/raster/clip_mask.h"
#include "platform/graphics/raster/kernel.h"
#include "platform/graphics/raster/parallelogram.h"
#include "platform/graphics/raster/raster.h"
#include "platform/graphics/raster/sampler.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>

namespace tessarine::raster {

namespace {

constexpr double kPixelCentre = 0.5;

// A draw that shrinks less than this is sampled directly; below it, from a copy scaled first, so
// that a filter of the copy's own size does not alias.
constexpr double kPrefilterBelow = 0.999;

// Target pixels of a sample, in operations of about a nanosecond, for deciding to share the work.
constexpr std::int64_t kCostPerPixel = 40;

std::optional<Affine> Inverse(const Affine& m) {
    const double determinant = m.m11 * m.m22 - m.m12 * m.m21;
    if (!std::isfinite(determinant) || determinant == 0) {
        return std::nullopt;
    }
    const Affine inverse{
        m.m22 / determinant,
        -m.m12 / determinant,
        -m.m21 / determinant,
        m.m11 / determinant,
        (m.m21 * m.dy - m.m22 * m.dx) / determinant,
        (m.m12 * m.dx - m.m11 * m.dy) / determinant,
    };
    for (const double value :
         {inverse.m11, inverse.m12, inverse.m21, inverse.m22, inverse.dx, inverse.dy}) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return inverse;
}

/// `first` after `second`.
Affine Then(const Affine& first, const Affine& second) {
    return {
        second.m11 * first.m11 + second.m21 * first.m12,
        second.m12 * first.m11 + second.m22 * first.m12,
        second.m11 * first.m21 + second.m21 * first.m22,
        second.m12 * first.m21 + second.m22 * first.m22,
        second.m11 * first.dx + second.m21 * first.dy + second.dx,
        second.m12 * first.dx + second.m22 * first.dy + second.dy,
    };
}

/// What a drawing samples: the source itself, or a scaled copy of the part of it that shows.
struct Sampled {
    PixelBuffer scaled;  ///< empty when the source itself is sampled
    CRect bounds;
    Affine targetToSampled;

    const PixelBuffer& Pixels(const PixelBuffer& source) const {
        return scaled.IsEmpty() ? source : scaled;
    }
};

/// The part of `part` that the target pixels of `work` can reach through `targetToSource`,
/// with room for a filter `reach` source pixels wide.
Area VisiblePart(const Area& part, const CRect& work, const Affine& targetToSource, double reach) {
    const auto map = [&](double x, double y) {
        return std::pair(targetToSource.m11 * x + targetToSource.m21 * y + targetToSource.dx,
                         targetToSource.m12 * x + targetToSource.m22 * y + targetToSource.dy);
    };
    const std::pair<double, double> corners[] = {
        map(work.left, work.top), map(work.right, work.top), map(work.right, work.bottom),
        map(work.left, work.bottom)};
    double left = corners[0].first;
    double right = left;
    double top = corners[0].second;
    double bottom = top;
    for (const auto& [x, y] : corners) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    left = std::max(left - reach, part.x);
    top = std::max(top - reach, part.y);
    right = std::min(right + reach, part.x + part.width);
    bottom = std::min(bottom + reach, part.y + part.height);
    return {left, top, right - left, bottom - top};
}

int ScaledLength(double length, double scale) {
    return std::max(1, static_cast<int>(std::min(std::ceil(length * scale), 32767.0)));
}

Sampled Prepare(const PixelBuffer& source, const Area& part, const Affine& sourceToTarget,
                const Affine& targetToSource, const CRect& work, Filter filter) {
    Sampled direct{{}, PixelsOf(part, source.Bounds()), targetToSource};
    const double scaleX = std::hypot(sourceToTarget.m11, sourceToTarget.m12);
    const double scaleY = std::hypot(sourceToTarget.m21, sourceToTarget.m22);
    if (filter == Filter::Nearest || (scaleX >= kPrefilterBelow && scaleY >= kPrefilterBelow)) {
        return direct;
    }
    const double shrinkX = std::min(scaleX, 1.0);
    const double shrinkY = std::min(scaleY, 1.0);
    const double reach = (KernelRadius(filter) + 1) / std::min(shrinkX, shrinkY);
    const Area visible = VisiblePart(part, work, targetToSource, reach);
    if (!IsUsable(visible)) {
        return direct;
    }
    const CSize size(ScaledLength(visible.width, shrinkX), ScaledLength(visible.height, shrinkY));
    PixelBuffer scaled = Scale(source, visible, size, filter);
    if (scaled.IsEmpty()) {
        return direct;
    }
    const Affine sourceToScaled{size.cx / visible.width,
                                0,
                                0,
                                size.cy / visible.height,
                                -visible.x * size.cx / visible.width,
                                -visible.y * size.cy / visible.height};
    const CRect bounds = scaled.Bounds();
    return {std::move(scaled), bounds, Then(targetToSource, sourceToScaled)};
}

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

/// One row, built for each filter and kind of source so that the loop asks about neither.
template <Filter kFilter, bool kOpaque>
[[gnu::always_inline]] inline void PaintRowWith(const Painter& painter, int y) {
    const auto [spanLeft, spanRight] = painter.shape.RowSpan(y);
    const int left = std::max(spanLeft, int(painter.work.left));
    const int right = std::min(spanRight, int(painter.work.right));
    const BYTE* clipRow = painter.clip.Row(y, left);
    RGBQUAD* pixel = painter.target + static_cast<std::ptrdiff_t>(y) * painter.stride + left;
    // Copies, which writing pixels cannot change, so that the loop keeps them in registers.
    const Affine m = painter.targetToSampled;
    const Sampler sampler = painter.sampler;
    const bool smooth = painter.options.smoothEdges;
    const bool replace = painter.options.replace;
    const float opacity = painter.opacity;
    const auto [solidLeft, solidRight] = painter.shape.SolidSpan(y);
    const double centreX = left + kPixelCentre;
    const double centreY = y + kPixelCentre;
    double u = m.m11 * centreX + m.m21 * centreY + m.dx;
    double v = m.m12 * centreX + m.m22 * centreY + m.dy;
    for (int x = left; x < right; ++x, ++pixel, u += m.m11, v += m.m12) {
        float coverage =
            x >= solidLeft && x < solidRight ? 1.0f : painter.shape.Coverage(x, y, smooth);
        if (clipRow) {
            coverage *= clipRow[x - left] / kChannelMax;
        }
        if (!(coverage > 0)) {
            continue;
        }
        const Premultiplied sample = sampler.At<kFilter, kOpaque>(u, v) * opacity;
        if (replace) {
            BlendReplace(*pixel, sample, coverage);
        } else {
            BlendOver(*pixel, sample * coverage);
        }
    }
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

}  // namespace

void DrawImage(PixelBuffer& target, const Clip& clip, const PixelBuffer& source, const Area& part,
               const Affine& sourceToTarget, const DrawOptions& options) {
    if (target.IsEmpty() || source.IsEmpty() || !IsUsable(part) ||
        PixelsOf(part, source.Bounds()).IsRectEmpty()) {
        return;
    }
    const float opacity = std::clamp(options.opacity, 0.0f, 1.0f);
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
        const Sampled sampled =
            Prepare(source, part, sourceToTarget, *targetToSource, work, options.filter);
        const Sampler sampler(sampled.Pixels(source), sampled.bounds, options.filter);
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
