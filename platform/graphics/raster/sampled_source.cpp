#include "platform/graphics/raster/sampled_source.h"

#include <tessarine/platform/system/limits.h>

#include "platform/graphics/raster/affine.h"
#include "platform/graphics/raster/area.h"
#include "platform/graphics/raster/kernel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessarine::raster {

namespace {

// A draw that shrinks less than this is sampled directly.
constexpr double kPrefilterBelow = 0.999;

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
    return std::max(1,
                    static_cast<int>(std::min(std::ceil(length * scale), double(kMaxBitmapSide))));
}

}  // namespace

SampledSource PrepareSource(const PixelBuffer& source, const Area& part,
                            const Affine& sourceToTarget, const Affine& targetToSource,
                            const CRect& work, Filter filter) {
    SampledSource direct{source, PixelsOf(part, source.Bounds()), targetToSource};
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

}  // namespace tessarine::raster
