/*
 * Turns a shape kind and a rectangle into the path that `RenderShapes` fills and strokes.
 * `AddFigure` picks the case and takes its points from the edges, halves and quarters of the
 * bounds; the rounded rectangle has a helper that joins four arcs. Nothing is kept between calls,
 * and the path is only added to, never cleared.
 */
#include "page/imaging/shape_figure.h"

#include <algorithm>
#include <array>

namespace tessarine::shapes {

namespace {

using Gdiplus::Point;

// The corners are quarter ellipses in boxes of this share of the width and of the height.
constexpr int kCornerBoxPercent = 30;

// Angles as GDI+ counts them: degrees clockwise on screen from the positive x axis, so down is 90
// and up is 270.
constexpr float kQuarterTurn = 90.0f;
constexpr float kRight = 0.0f;
constexpr float kDown = 90.0f;
constexpr float kLeft = 180.0f;
constexpr float kUp = 270.0f;

template <std::size_t N>
void AddPolygon(Gdiplus::GraphicsPath& path, const std::array<Point, N>& points) {
    path.AddPolygon(points.data(), static_cast<Gdiplus::INT>(points.size()));
}

void AddRoundRectangle(Gdiplus::GraphicsPath& path, const CRect& r) {
    // Shrinking a narrow rectangle by its outline can put left beyond right, which would make the
    // corner sizes negative, so the edges are ordered first.
    const int x0 = std::min(r.left, r.right);
    const int x1 = std::max(r.left, r.right);
    const int y0 = std::min(r.top, r.bottom);
    const int y1 = std::max(r.top, r.bottom);
    // These size the whole ellipse box, and the corner takes half of it: a width of 200 gives a
    // box of 60 and a corner 30 wide.
    const int rx = (x1 - x0) * kCornerBoxPercent / 100;
    const int ry = (y1 - y0) * kCornerBoxPercent / 100;
    // The arcs go clockwise from the top right corner. GDI+ links each to the one before with a
    // straight edge, so this order also draws the right, bottom and left sides.
    path.AddArc(x1 - rx, y0, rx, ry, kUp, kQuarterTurn);
    path.AddArc(x1 - rx, y1 - ry, rx, ry, kRight, kQuarterTurn);
    path.AddArc(x0, y1 - ry, rx, ry, kDown, kQuarterTurn);
    path.AddArc(x0, y0, rx, ry, kLeft, kQuarterTurn);
    // No later arc draws the top edge, so this line runs on to where the first arc began and
    // completes the outline.
    path.AddLine(x0 + rx, y0, x1 - rx / 2, y0);
}

}  // namespace

void AddFigure(Gdiplus::GraphicsPath& path, EShapeEnum kind, const CRect& bounds) {
    const int l = bounds.left;
    const int t = bounds.top;
    const int rt = bounds.right;
    const int b = bounds.bottom;
    // Integer division drops the remainder: a width of 103 gives 51 and 25. Points near the right
    // and bottom are measured back from `rt` and `b`, so that the figure still meets those edges
    // exactly.
    const int hw = bounds.Width() / 2;
    const int hh = bounds.Height() / 2;
    const int qw = bounds.Width() / 4;
    const int qh = bounds.Height() / 4;
    switch (kind) {
        case SHAPE_LINE:
        case SHAPE_ARROW_LINE:
            // Both kinds get the same diagonal; the arrow head comes from the pen's end cap in
            // `OutlinePen`.
            path.AddLine(l, t, rt, b);
            break;
        case SHAPE_RECTANGLE:
            path.AddRectangle(Gdiplus::Rect(l, t, bounds.Width(), bounds.Height()));
            break;
        case SHAPE_ROUND_RECTANGLE:
            AddRoundRectangle(path, bounds);
            break;
        case SHAPE_ELLIPSE:
            path.AddEllipse(l, t, bounds.Width(), bounds.Height());
            break;
        case SHAPE_TRIANGLE:
            AddPolygon(path, std::array{Point(l + hw, t), Point(l, b), Point(rt, b)});
            break;
        case SHAPE_DIAMOND:
            AddPolygon(path, std::array{Point(l + hw, t), Point(l, t + hh), Point(l + hw, b),
                                        Point(rt, t + hh)});
            break;
        case SHAPE_PARALLELOGRAM:
            AddPolygon(path,
                       std::array{Point(l + qw, t), Point(rt, t), Point(rt - qw, b), Point(l, b)});
            break;
        case SHAPE_TRAPEZOID:
            AddPolygon(path,
                       std::array{Point(l, t), Point(rt, t), Point(rt - qw, b), Point(l + qw, b)});
            break;
        case SHAPE_RIGHT_ARROW:
            AddPolygon(path, std::array{Point(l, t + qh), Point(l, b - qh), Point(rt - qw, b - qh),
                                        Point(rt - qw, b), Point(rt, t + hh), Point(rt - qw, t),
                                        Point(rt - qw, t + qh)});
            break;
        case SHAPE_HEXAGON:
            AddPolygon(path, std::array{Point(l + qw, t), Point(l, t + hh), Point(l + qw, b),
                                        Point(rt - qw, b), Point(rt, t + hh), Point(rt - qw, t)});
            break;
        case SHAPE_CROSS:
            AddPolygon(path,
                       std::array{Point(l + qw, t), Point(l + qw, t + qh), Point(l, t + qh),
                                  Point(l, b - qh), Point(l + qw, b - qh), Point(l + qw, b),
                                  Point(rt - qw, b), Point(rt - qw, b - qh), Point(rt, b - qh),
                                  Point(rt, t + qh), Point(rt - qw, t + qh), Point(rt - qw, t)});
            break;
        default:
            break;
    }
}

}  // namespace tessarine::shapes
