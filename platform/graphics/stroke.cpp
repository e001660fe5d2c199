/*
 * Draws a path's outline with a pen by handing Cairo what it can do itself and building the rest
 * as filled shapes. StrokePath sets up the pen, finds the ends of the open figures, shortens the
 * line under arrows, strokes, and then fills the caps that Cairo did not draw. Widths and anchor
 * sizes are in user units, raised where needed to a minimum in device pixels. StrokeReach repeats
 * those minimums to bound the drawn area, so a change to the sizes in one belongs in the other
 * too.
 */
#include "platform/graphics/stroke.h"

#include "platform/graphics/cairo_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tessarine {

namespace {

using namespace Gdiplus;

constexpr double kAnchorScale = 2.0;  // anchors span twice the width of the line
constexpr double kMinimumAnchorPixels = 2.0;

struct Vec {
    double x = 0;
    double y = 0;
};

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k) {
    return {a.x * k, a.y * k};
}
double Length(Vec a) {
    return std::hypot(a.x, a.y);
}
Vec At(const PointF& point) {
    return {point.X, point.Y};
}

// The caps Cairo can draw itself; other caps are filled by AddCapFigure.
bool IsBasic(LineCap cap) {
    return cap == LineCapFlat || cap == LineCapSquare || cap == LineCapRound;
}

cairo_line_cap_t CairoCap(LineCap cap) {
    switch (cap) {
        case LineCapSquare:
            return CAIRO_LINE_CAP_SQUARE;
        case LineCapRound:
            return CAIRO_LINE_CAP_ROUND;
        default:
            return CAIRO_LINE_CAP_BUTT;
    }
}

cairo_line_join_t CairoJoin(LineJoin join) {
    switch (join) {
        case LineJoinBevel:
            return CAIRO_LINE_JOIN_BEVEL;
        case LineJoinRound:
            return CAIRO_LINE_JOIN_ROUND;
        default:
            return CAIRO_LINE_JOIN_MITER;
    }
}

/// One open figure's end: where it is and the way out of the line.
struct End {
    Vec point;
    Vec outward;
    std::size_t index = 0;      // of the end point in the path
    std::size_t neighbour = 0;  // of the point before it along the figure
};

struct Figure {
    std::size_t first = 0;
    std::size_t last = 0;
    bool closed = false;
};

// A start marker opens a new figure, and so does the very first point whatever its type. Types
// start, line, line, start, line give the figures 0 to 2 and 3 to 4.
std::vector<Figure> FiguresOf(const GraphicsPath& path) {
    std::vector<Figure> figures;
    const auto& types = path.Types();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if ((types[i] & PathPointTypePathTypeMask) == PathPointTypeStart || figures.empty()) {
            figures.push_back({i, i, false});
        }
        figures.back().last = i;
        if (types[i] & PathPointTypeCloseSubpath) {
            figures.back().closed = true;
        }
    }
    return figures;
}

// The end of the figure at `index`, looking back along it for a point that differs.
std::optional<End> EndAt(const std::vector<PointF>& points, std::size_t index, std::size_t first,
                         std::size_t last, bool forward) {
    const Vec point = At(points[index]);
    // The bound keeps `other` between `first` and `last`, provided `index` is `first` when going
    // forward and `last` when going back.
    for (std::size_t step = 1; step <= last - first; ++step) {
        const std::size_t other = forward ? index + step : index - step;
        const Vec away = point - At(points[other]);
        const double length = Length(away);
        // Coincident points give no direction and would divide by almost zero, so they are
        // skipped. On a curve the point found is normally a control point, which makes `outward`
        // follow the tangent.
        if (length > 1e-9) {
            return End{point, away * (1 / length), index, other};
        }
    }
    return std::nullopt;
}

void Polygon(cairo_t* cr, std::initializer_list<Vec> corners) {
    bool first = true;
    for (const Vec& corner : corners) {
        if (first) {
            cairo_move_to(cr, corner.x, corner.y);
            first = false;
        } else {
            cairo_line_to(cr, corner.x, corner.y);
        }
    }
    cairo_close_path(cr);
}

// Adds one cap to the current path without filling it. `d` is the unit vector out of the line and
// `n` is the same vector turned a quarter, so corners are sums of the two. Plain caps are sized by
// half the line width, anchors by `anchor`, which is half their span. A flat cap adds nothing.
void AddCapFigure(cairo_t* cr, LineCap cap, const End& end, double width, double anchor) {
    const Vec d = end.outward;
    const Vec n{-d.y, d.x};
    const Vec p = end.point;
    const double half = width / 2;
    switch (cap) {
        case LineCapSquare:
            Polygon(cr,
                    {p + n * half, p + n * half + d * half, p - n * half + d * half, p - n * half});
            break;
        case LineCapRound:
            // Without a new sub-path, the arc would be joined by a line to the current point left
            // by an earlier figure.
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x, p.y, half, 0, 2 * std::numbers::pi);
            break;
        case LineCapTriangle:
            Polygon(cr, {p + n * half, p + d * half, p - n * half});
            break;
        case LineCapSquareAnchor:
            Polygon(cr, {p + n * anchor - d * anchor, p + n * anchor + d * anchor,
                         p - n * anchor + d * anchor, p - n * anchor - d * anchor});
            break;
        case LineCapRoundAnchor:
            cairo_new_sub_path(cr);
            cairo_arc(cr, p.x, p.y, anchor, 0, 2 * std::numbers::pi);
            break;
        case LineCapDiamondAnchor:
            Polygon(cr, {p + d * anchor, p + n * anchor, p - d * anchor, p - n * anchor});
            break;
        case LineCapArrowAnchor:
            // The tip sits on the end point and the base lies 2 * anchor behind it, the same
            // length StrokePath gives FindEnds to shorten the line by.
            Polygon(cr, {p, p - d * (2 * anchor) + n * anchor, p - d * (2 * anchor) - n * anchor});
            break;
        default:
            break;
    }
}

}  // namespace

// Takes the larger of the miter's reach and the anchors' reach, plus one unit of margin. Width 4,
// miter limit 10 and scale 1 give max(4 * 10 / 2, 2 * 4) + 1 = 21.
double StrokeReach(const Pen& pen, double deviceScale) {
    const double width = std::max<double>(pen.GetWidth(), deviceScale > 0 ? 1 / deviceScale : 1);
    const double miter =
        pen.GetLineJoin() == LineJoinMiter || pen.GetLineJoin() == LineJoinMiterClipped
            ? pen.GetMiterLimit()
            : 1.0;
    const double anchor = std::max(width, kMinimumAnchorPixels / std::max(deviceScale, 1e-9));
    return std::max(width * miter / 2, kAnchorScale * anchor) + 1;
}

namespace {

// `solidCap` counts only for a pen without dashes; with dashes, the pen's dash cap shapes the ends
// of each dash.
void ApplyPen(cairo_t* cr, const Pen& pen, double width, cairo_line_cap_t solidCap) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CairoJoin(pen.GetLineJoin()));
    cairo_set_miter_limit(cr, pen.GetMiterLimit());
    const std::vector<REAL> dashes = pen.GetDashLengths();
    if (dashes.empty()) {
        cairo_set_line_cap(cr, solidCap);
        return;
    }
    std::vector<double> lengths;
    lengths.reserve(dashes.size());
    for (const REAL dash : dashes) {
        lengths.push_back(dash * width);
    }
    cairo_set_dash(cr, lengths.data(), static_cast<int>(lengths.size()),
                   pen.GetDashOffset() * width);
    cairo_set_line_cap(
        cr, pen.GetDashCap() == DashCapRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

struct OpenEnds {
    std::vector<End> starts;
    std::vector<End> ends;
};

// The ends of the open figures. An arrow's tip is the end of the line, so the line is moved back
// to the arrow's base in `points`.
OpenEnds FindEnds(const GraphicsPath& path, std::vector<PointF>& points, const Pen& pen,
                  double arrowLength) {
    OpenEnds found;
    for (const Figure& figure : FiguresOf(path)) {
        if (figure.closed || figure.first == figure.last) {
            continue;
        }
        const std::optional<End> start =
            EndAt(points, figure.first, figure.first, figure.last, true);
        const std::optional<End> end = EndAt(points, figure.last, figure.first, figure.last, false);
        if (!start || !end) {
            continue;
        }
        // The ends are recorded before any point moves and hold their own copy of the position, so
        // an arrow is still drawn with its tip at the original end.
        found.starts.push_back(*start);
        found.ends.push_back(*end);
        for (const auto& [tip, cap] :
             {std::pair{*start, pen.GetStartCap()}, std::pair{*end, pen.GetEndCap()}}) {
            // The neighbour is read from the points as already changed. On a two-point line of
            // length 10 with arrows 6 long, the start moves to 6, which leaves the end a room of
            // 4, so the end stays put.
            const Vec back = At(points[tip.neighbour]) - tip.point;
            const double room = Length(back);
            if (cap == LineCapArrowAnchor && room > arrowLength) {
                const Vec base = tip.point + back * (arrowLength / room);
                points[tip.index] = PointF(static_cast<REAL>(base.x), static_cast<REAL>(base.y));
            }
        }
    }
    return found;
}

void StrokeOutline(cairo_t* cr, const GraphicsPath& path, const Pen& pen, double width) {
    if (pen.GetAlignment() != PenAlignmentInset) {
        cairo_stroke(cr);
        return;
    }
    // Inside a closed figure only: twice the width, cut by the figure.
    cairo_save(cr);
    // Clipping consumes the current path, so a copy is kept to stroke afterwards.
    cairo_path_t* outline = cairo_copy_path(cr);
    cairo_set_fill_rule(cr, cairo_path::FillRuleOf(path.GetFillMode()));
    cairo_clip(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    // Half of a stroke falls on each side of the outline and the clip removes the outer half, so
    // doubling leaves the full width inside.
    cairo_set_line_width(cr, 2 * width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void StrokePath(cairo_t* cr, const GraphicsPath& path, const Pen& pen, double deviceScale) {
    // Written as a negation so that a NaN scale is turned away as well, before it is divided by.
    if (path.GetPointCount() == 0 || !(deviceScale > 0)) {
        return;
    }
    const double width = std::max<double>(pen.GetWidth(), 1 / deviceScale);
    const double anchor = std::max(width, kMinimumAnchorPixels / deviceScale) * kAnchorScale / 2;
    const LineCap startCap = pen.GetStartCap();
    const LineCap endCap = pen.GetEndCap();
    const bool solid = pen.GetDashLengths().empty();
    // Cairo gives every end the same cap: the others are figures of their own.
    const bool cairoCaps = solid && startCap == endCap && IsBasic(startCap);
    ApplyPen(cr, pen, width, cairoCaps ? CairoCap(startCap) : CAIRO_LINE_CAP_BUTT);

    // A copy, because FindEnds moves points for arrows and the caller's path must stay unchanged.
    std::vector<PointF> points = path.Points();
    const OpenEnds ends = FindEnds(path, points, pen, 2 * anchor);
    cairo_new_path(cr);
    cairo_path::Trace(cr, points, path.Types());
    StrokeOutline(cr, path, pen, width);
    if (cairoCaps) {
        return;
    }
    // Leaves no dash pattern behind on `cr`. The early return above needs no such reset, since it
    // is taken only for a solid pen.
    cairo_set_dash(cr, nullptr, 0, 0);
    for (const End& end : ends.starts) {
        AddCapFigure(cr, startCap, end, width, anchor);
    }
    for (const End& end : ends.ends) {
        AddCapFigure(cr, endCap, end, width, anchor);
    }
    // With the winding rule, two round caps that overlap stay filled; the even-odd rule would
    // leave a hole where they cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

}  // namespace tessarine
