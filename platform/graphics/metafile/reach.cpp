/*
 * Bounds the coordinates of a path before it is drawn. A path already within the reach comes back
 * as a copy; otherwise each segment is replayed into a new path with its points clamped, and fill
 * mode, figure starts and closings carried over.
 */
#include "platform/graphics/metafile/reach.h"

#include <algorithm>
#include <cmath>

namespace tessarine::metafile {

using Gdiplus::PointF;
using Gdiplus::REAL;

namespace {

constexpr std::size_t kBezierPoints = 3;

PointF Clamped(PointF point) {
    const auto clamp = [](REAL value) {
        // NaN fails every comparison, so clamping alone would not bound it; it becomes 0.
        // IsWithinReach is false for NaN too, which is what brings such a path here.
        return std::isnan(value) ? REAL{0} : std::clamp(value, -kMaxReach, kMaxReach);
    };
    return {clamp(point.X), clamp(point.Y)};
}

}  // namespace

bool IsWithinReach(REAL value) {
    return std::fabs(value) <= kMaxReach;
}

Gdiplus::GraphicsPath WithinReach(const Gdiplus::GraphicsPath& path) {
    const std::vector<PointF>& points = path.Points();
    const std::vector<BYTE>& types = path.Types();
    if (std::all_of(points.begin(), points.end(),
                    [](PointF p) { return IsWithinReach(p.X) && IsWithinReach(p.Y); })) {
        return path;
    }
    Gdiplus::GraphicsPath kept(path.GetFillMode());
    PointF last;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const BYTE kind = types[i] & Gdiplus::PathPointTypePathTypeMask;
        const PointF point = Clamped(points[i]);
        // A curve takes three entries, two controls and an end, and starts at `last`. With i = 1
        // it uses points 1 to 3, and i moves to 3, so the close flag below is read from the end
        // point.
        if (kind == Gdiplus::PathPointTypeBezier && i + kBezierPoints <= points.size()) {
            const PointF end = Clamped(points[i + 2]);
            kept.AddBezier(last, point, Clamped(points[i + 1]), end);
            last = end;
            i += kBezierPoints - 1;
        } else if (kind == Gdiplus::PathPointTypeLine) {
            kept.AddLine(last, point);
            last = point;
        } else {
            kept.StartFigure();
            last = point;
        }
        if ((types[i] & Gdiplus::PathPointTypeCloseSubpath) != 0) {
            kept.CloseFigure();
        }
    }
    return kept;
}

}  // namespace tessarine::metafile
