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

// A drawing's scale comes through single-precision matrices: a length that the drawing scales to a
// whole number of pixels may come out that much larger.
constexpr double kScaleSlack = 1e-5;

/// The pixels that a length of the source covers at `scale`, rounded up. A length that lands on a
/// whole number of pixels gives exactly that number, so that the copy lies pixel for pixel under
/// the target and the second sampling changes nothing.
int ScaledLength(double length, double scale) {
    const double scaled = std::ceil(length * scale * (1 - kScaleSlack));
    return std::max(1, static_cast<int>(std::min(scaled, double(kMaxBitmapSide))));
}

/// The cells of a grid that cover a visible run. The grid divides the whole part, whatever the
/// run, so that drawings clipped differently scale the same pixels alike and leave no seams.
struct GridSpan {
    GridSpan(double partStart, double partLength, int partCells, double visibleStart,
             double visibleLength) {
        const double cell = partLength / partCells;
        const double first =
            std::clamp(std::floor((visibleStart - partStart) / cell), 0.0, double(partCells));
        const double last = std::clamp(std::ceil((visibleStart + visibleLength - partStart) / cell),
                                       first + 1, double(partCells));
        // The part's own edges exactly, so that no pixel beyond them is read.
        start = first == 0 ? partStart : partStart + first * cell;
        const double end = last == partCells ? partStart + partLength : partStart + last * cell;
        length = end - start;
        cells = static_cast<int>(last - first);
    }

    double start;
    double length;
    int cells;
};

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
    // A target pixel reads scaled pixels a filter's reach away, and they read the source as far
    // again, in scaled pixels.
    const double reach = (2 * KernelRadius(filter) + 1) / std::min(shrinkX, shrinkY);
    const Area visible = VisiblePart(part, work, targetToSource, reach);
    if (!IsUsable(visible)) {
        return direct;
    }
    const GridSpan columns(part.x, part.width, ScaledLength(part.width, shrinkX), visible.x,
                           visible.width);
    const GridSpan rows(part.y, part.height, ScaledLength(part.height, shrinkY), visible.y,
                        visible.height);
    const Area shown{columns.start, rows.start, columns.length, rows.length};
    const CSize size(columns.cells, rows.cells);
    PixelBuffer scaled = Scale(source, shown, size, filter);
    if (scaled.IsEmpty()) {
        return direct;
    }
    const Affine sourceToScaled{size.cx / shown.width,
                                0,
                                0,
                                size.cy / shown.height,
                                -shown.x * size.cx / shown.width,
                                -shown.y * size.cy / shown.height};
    const CRect bounds = scaled.Bounds();
    return {std::move(scaled), bounds, Then(targetToSource, sourceToScaled)};
}

}  // namespace tessarine::raster
