/*
 * Builds vector paths as two parallel arrays, points and type bytes, and answers questions about
 * them. Adding a shape converts it to lines and cubic Bézier curves. `m_figureOpen` decides
 * whether the next shape joins the current figure or starts a new one, and `MoveOrLineTo` acts on
 * it. Bounds and hit tests replay the path into a cairo context and let cairo do the geometry.
 */
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/graphics/pen.h>

#include "platform/graphics/cairo_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Gdiplus {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr BYTE kBezier = PathPointTypeBezier;
constexpr BYTE kLine = PathPointTypeLine;

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The parameter of the ellipse point that the ray at `angle` meets.
double ParameterOf(double angle, double rx, double ry) {
    // On an ellipse the two angles differ. With rx = 2, ry = 1 and a ray at 45 degrees this gives
    // atan2(2, 1) = 63.4 degrees, whose point (0.894, 0.894) does lie on that ray. The result
    // stays within half a turn of zero, which `AddArc` has to undo.
    return std::atan2(rx * std::sin(angle), ry * std::cos(angle));
}

PointF ToFloat(const Point& point) {
    return {static_cast<REAL>(point.X), static_cast<REAL>(point.Y)};
}

}  // namespace

Status GraphicsPath::Reset() {
    m_points.clear();
    m_types.clear();
    m_figureOpen = false;
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode fillMode) {
    m_fillMode = fillMode;
    return Ok;
}

Status GraphicsPath::StartFigure() {
    // Stores no point; the next shape writes the start point, so repeated calls leave no empty
    // figures behind.
    m_figureOpen = false;
    return Ok;
}

Status GraphicsPath::CloseFigure() {
    if (!m_types.empty()) {
        // Closing is a flag on the last point's type, not an extra point; the kind of segment
        // stays readable beneath it.
        m_types.back() |= PathPointTypeCloseSubpath;
    }
    m_figureOpen = false;
    return Ok;
}

Status GraphicsPath::CloseAllFigures() {
    // Runs one past the end so that the last figure is closed too. For start, line, line, start,
    // line, it marks index 2 when i is 3 and index 4 when i is 5. Starting at 1 keeps `i - 1` in
    // range, and an empty path skips the loop.
    for (std::size_t i = 1; i <= m_types.size(); ++i) {
        if (i == m_types.size() || m_types[i] == PathPointTypeStart) {
            m_types[i - 1] |= PathPointTypeCloseSubpath;
        }
    }
    m_figureOpen = false;
    return Ok;
}

// Begins a figure or joins the open one with a line. A point equal to the current end is dropped,
// so lines (0, 0)-(10, 0) and (10, 0)-(10, 5) store three points. An open figure must have at
// least one point, because `back()` is read.
void GraphicsPath::MoveOrLineTo(const PointF& point) {
    if (!m_figureOpen) {
        Append(point, PathPointTypeStart);
        m_figureOpen = true;
    } else if (!(m_points.back() == point)) {
        Append(point, kLine);
    }
}

Status GraphicsPath::AddLine(const PointF& from, const PointF& to) {
    MoveOrLineTo(from);
    Append(to, kLine);
    return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
    return AddLine(PointF(x1, y1), PointF(x2, y2));
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2) {
    return AddLine(REAL(x1), REAL(y1), REAL(x2), REAL(y2));
}

Status GraphicsPath::AddLines(const PointF* points, INT count) {
    if (!points || count < 1) {
        return InvalidParameter;
    }
    MoveOrLineTo(points[0]);
    for (INT i = 1; i < count; ++i) {
        Append(points[i], kLine);
    }
    return Ok;
}

Status GraphicsPath::AddLines(const Point* points, INT count) {
    if (!points || count < 1) {
        return InvalidParameter;
    }
    std::vector<PointF> floats(count);
    std::transform(points, points + count, floats.begin(), ToFloat);
    return AddLines(floats.data(), count);
}

// Angles are in degrees from the x axis, growing clockwise on a surface whose y axis points down.
// The arc is joined by a line to a figure that is still open.
Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle) {
    if (rect.Width <= 0 || rect.Height <= 0) {
        return InvalidParameter;
    }
    const double rx = rect.Width / 2.0;
    const double ry = rect.Height / 2.0;
    const double cx = rect.X + rx;
    const double cy = rect.Y + ry;
    const double sweep = std::clamp(static_cast<double>(sweepAngle), -360.0, 360.0);
    const double start = ParameterOf(Radians(startAngle), rx, ry);
    double end = start + Radians(sweep);
    // A full turn skips this, because its start and end rays coincide and the arc would shrink to
    // nothing.
    if (std::abs(sweep) < 360) {
        end = ParameterOf(Radians(startAngle + sweep), rx, ry);
        // Unwraps the end so that it lies in the direction of the sweep. On a circle, a start of
        // 90 and a sweep of 180 give an end of -90, which becomes 270.
        while (sweep > 0 && end < start) {
            end += kFullTurn;
        }
        while (sweep < 0 && end > start) {
            end -= kFullTurn;
        }
    }
    const auto at = [&](double t) {
        return PointF(static_cast<REAL>(cx + rx * std::cos(t)),
                      static_cast<REAL>(cy + ry * std::sin(t)));
    };
    MoveOrLineTo(at(start));
    const int segments =
        std::max(1, static_cast<int>(std::ceil(std::abs(end - start) / kQuarterTurn - 1e-9)));
    const double step = (end - start) / segments;
    // Handle length, relative to the radius, that makes a cubic follow the arc; about 0.5523 for a
    // quarter turn. It is negative for a negative sweep, which turns the handles the right way.
    const double handle = 4.0 / 3.0 * std::tan(step / 4);
    for (int i = 0; i < segments; ++i) {
        // Computed from `start` each time, so rounding errors do not add up along the arc.
        const double t1 = start + step * i;
        const double t2 = t1 + step;
        const PointF p1 = at(t1);
        const PointF p2 = at(t2);
        // The control points lie on the tangents at both ends, ahead of the first and behind the
        // second. The segment's own start is already stored, so three points are added per
        // segment.
        Append(PointF(static_cast<REAL>(p1.X - handle * rx * std::sin(t1)),
                      static_cast<REAL>(p1.Y + handle * ry * std::cos(t1))),
               kBezier);
        Append(PointF(static_cast<REAL>(p2.X + handle * rx * std::sin(t2)),
                      static_cast<REAL>(p2.Y - handle * ry * std::cos(t2))),
               kBezier);
        Append(p2, kBezier);
    }
    return Ok;
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle,
                            REAL sweepAngle) {
    return AddArc(RectF(x, y, width, height), startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle) {
    return AddArc(RectF(REAL(x), REAL(y), REAL(width), REAL(height)), startAngle, sweepAngle);
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& p2, const PointF& p3,
                               const PointF& p4) {
    MoveOrLineTo(p1);
    Append(p2, kBezier);
    Append(p3, kBezier);
    Append(p4, kBezier);
    return Ok;
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4,
                               REAL y4) {
    return AddBezier(PointF(x1, y1), PointF(x2, y2), PointF(x3, y3), PointF(x4, y4));
}

Status GraphicsPath::AddBeziers(const PointF* points, INT count) {
    // One start point plus three per curve, so 4, 7, 10 and so on are valid; each curve starts
    // where the previous one ended.
    if (!points || count < 4 || (count - 1) % 3 != 0) {
        return InvalidParameter;
    }
    MoveOrLineTo(points[0]);
    for (INT i = 1; i < count; ++i) {
        Append(points[i], kBezier);
    }
    return Ok;
}

Status GraphicsPath::AddRectangle(const RectF& rect) {
    // An empty rectangle adds nothing and still succeeds. Negative sizes pass and reverse the
    // winding.
    if (rect.Width == 0 || rect.Height == 0) {
        return Ok;
    }
    const PointF corners[] = {{rect.X, rect.Y},
                              {rect.GetRight(), rect.Y},
                              {rect.GetRight(), rect.GetBottom()},
                              {rect.X, rect.GetBottom()}};
    return AddPolygon(corners, 4);
}

Status GraphicsPath::AddRectangle(const Rect& rect) {
    return AddRectangle(RectF(REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)));
}

Status GraphicsPath::AddRectangles(const RectF* rects, INT count) {
    if (!rects || count < 1) {
        return InvalidParameter;
    }
    for (INT i = 0; i < count; ++i) {
        AddRectangle(rects[i]);
    }
    return Ok;
}

Status GraphicsPath::AddEllipse(const RectF& rect) {
    // Starts a figure of its own, so no line connects the ellipse to earlier points.
    StartFigure();
    const Status status = AddArc(rect, 0, 360);
    CloseFigure();
    return status;
}

Status GraphicsPath::AddEllipse(REAL x, REAL y, REAL width, REAL height) {
    return AddEllipse(RectF(x, y, width, height));
}

Status GraphicsPath::AddEllipse(INT x, INT y, INT width, INT height) {
    return AddEllipse(RectF(REAL(x), REAL(y), REAL(width), REAL(height)));
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count) {
    if (!points || count < 3) {
        return InvalidParameter;
    }
    StartFigure();
    AddLines(points, count);
    // The last side is not stored as a line; the close flag implies it.
    return CloseFigure();
}

Status GraphicsPath::AddPolygon(const Point* points, INT count) {
    if (!points || count < 3) {
        return InvalidParameter;
    }
    std::vector<PointF> floats(count);
    std::transform(points, points + count, floats.begin(), ToFloat);
    return AddPolygon(floats.data(), count);
}

Status GraphicsPath::AddPath(const GraphicsPath* path, BOOL connect) {
    if (!path) {
        return InvalidParameter;
    }
    // The loop below tests the size of the source on each pass, so appending a path to itself
    // would never reach the end.
    if (path == this) {
        const GraphicsPath copy = *path;
        return AddPath(&copy, connect);
    }
    for (std::size_t i = 0; i < path->m_points.size(); ++i) {
        BYTE type = path->m_types[i];
        // Connecting turns the first point into a line from the open figure. Its close flag is
        // kept, in case that point also ends its figure.
        if (i == 0 && connect && m_figureOpen) {
            type = static_cast<BYTE>(kLine | (type & PathPointTypeCloseSubpath));
        }
        Append(path->m_points[i], type);
    }
    m_figureOpen = !path->m_types.empty() && !(path->m_types.back() & PathPointTypeCloseSubpath);
    return Ok;
}

Status GraphicsPath::Transform(const Matrix* matrix) {
    if (matrix && !m_points.empty()) {
        matrix->TransformPoints(m_points.data(), GetPointCount());
    }
    return Ok;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const {
    if (!bounds) {
        return InvalidParameter;
    }
    *bounds = RectF();
    if (m_points.empty()) {
        return Ok;
    }
    // The matrix is applied to a copy, since this method must leave the path unchanged.
    GraphicsPath mapped = *this;
    mapped.Transform(matrix);
    const tessarine::cairo_path::Probe probe;
    tessarine::cairo_path::Trace(probe.get(), mapped);
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    cairo_path_extents(probe.get(), &x0, &y0, &x1, &y1);
    // Cairo reports zeros for a path with no segments. Using the first point makes a lone point at
    // (5, 7) yield an empty rectangle there instead of at the origin.
    if (x0 == x1 && y0 == y1) {
        x0 = x1 = mapped.m_points.front().X;
        y0 = y1 = mapped.m_points.front().Y;
    }
    // Half the pen width goes on each side after the mapping, so the matrix does not scale it: a
    // width of 10 with a pen of 4 becomes 14.
    const double grow = pen ? pen->GetWidth() / 2.0 : 0.0;
    *bounds = RectF(static_cast<REAL>(x0 - grow), static_cast<REAL>(y0 - grow),
                    static_cast<REAL>(x1 - x0 + 2 * grow), static_cast<REAL>(y1 - y0 + 2 * grow));
    return Ok;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen* pen) const {
    if (!bounds) {
        return InvalidParameter;
    }
    RectF exact;
    GetBounds(&exact, matrix, pen);
    // Rounds outward so the result covers the exact bounds: X = 1.2 and a width of 3.1 end at 4.3,
    // giving left 1, right 5 and width 4.
    const int left = static_cast<int>(std::floor(exact.X));
    const int top = static_cast<int>(std::floor(exact.Y));
    *bounds = Rect(left, top, static_cast<int>(std::ceil(exact.GetRight())) - left,
                   static_cast<int>(std::ceil(exact.GetBottom())) - top);
    return Ok;
}

Status GraphicsPath::GetPathPoints(PointF* points, INT count) const {
    // `count` is the capacity of the array; a larger one is accepted and its tail stays untouched.
    if (!points || count < GetPointCount()) {
        return InvalidParameter;
    }
    std::copy(m_points.begin(), m_points.end(), points);
    return Ok;
}

Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const {
    if (!types || count < GetPointCount()) {
        return InvalidParameter;
    }
    std::copy(m_types.begin(), m_types.end(), types);
    return Ok;
}

Status GraphicsPath::GetLastPoint(PointF* point) const {
    if (!point || m_points.empty()) {
        return InvalidParameter;
    }
    *point = m_points.back();
    return Ok;
}

BOOL GraphicsPath::IsVisible(REAL x, REAL y) const {
    const tessarine::cairo_path::Probe probe;
    tessarine::cairo_path::Trace(probe.get(), *this);
    // The fill mode decides whether a point inside overlapping figures counts. Cairo treats open
    // figures as closed for this test.
    cairo_set_fill_rule(probe.get(), tessarine::cairo_path::FillRuleOf(m_fillMode));
    return cairo_in_fill(probe.get(), x, y) ? TRUE : FALSE;
}

}  // namespace Gdiplus
