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
    for (std::size_t step = 1; step <= last - first; ++step) {
        const std::size_t other = forward ? index + step : index - step;
        const Vec away = point - At(points[other]);
        const double length = Length(away);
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
            Polygon(cr, {p, p - d * (2 * anchor) + n * anchor, p - d * (2 * anchor) - n * anchor});
            break;
        default:
            break;
    }
}

}  // namespace

double StrokeReach(const Pen& pen, double deviceScale) {
    const double width = std::max<double>(pen.GetWidth(), deviceScale > 0 ? 1 / deviceScale : 1);
    const double miter =
        pen.GetLineJoin() == LineJoinMiter || pen.GetLineJoin() == LineJoinMiterClipped
            ? pen.GetMiterLimit()
            : 1.0;
    const double anchor = std::max(width, kMinimumAnchorPixels / std::max(deviceScale, 1e-9));
    return std::max(width * miter / 2, kAnchorScale * anchor) + 1;
}

void StrokePath(cairo_t* cr, const GraphicsPath& path, const Pen& pen, double deviceScale) {
    if (path.GetPointCount() == 0 || !(deviceScale > 0)) {
        return;
    }
    const double width = std::max<double>(pen.GetWidth(), 1 / deviceScale);
    const double anchor = std::max(width, kMinimumAnchorPixels / deviceScale) * kAnchorScale / 2;
    const LineCap startCap = pen.GetStartCap();
    const LineCap endCap = pen.GetEndCap();
    const bool sameBasicCaps = startCap == endCap && IsBasic(startCap);
    const std::vector<REAL> dashes = pen.GetDashLengths();

    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CairoJoin(pen.GetLineJoin()));
    cairo_set_miter_limit(cr, pen.GetMiterLimit());
    if (!dashes.empty()) {
        std::vector<double> lengths;
        for (const REAL dash : dashes) {
            lengths.push_back(dash * width);
        }
        cairo_set_dash(cr, lengths.data(), static_cast<int>(lengths.size()),
                       pen.GetDashOffset() * width);
        cairo_set_line_cap(
            cr, pen.GetDashCap() == DashCapRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    } else {
        cairo_set_line_cap(cr, sameBasicCaps ? CairoCap(startCap) : CAIRO_LINE_CAP_BUTT);
    }

    // An arrow's tip is the end of the line, so the line stops at the arrow's base.
    std::vector<PointF> points = path.Points();
    std::vector<End> ends[2];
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
        ends[0].push_back(*start);
        ends[1].push_back(*end);
        for (const auto& [tip, cap] : {std::pair{*start, startCap}, std::pair{*end, endCap}}) {
            const Vec back = At(points[tip.neighbour]) - tip.point;
            const double room = Length(back);
            if (cap == LineCapArrowAnchor && room > 2 * anchor) {
                const Vec base = tip.point + back * (2 * anchor / room);
                points[tip.index] = PointF(static_cast<REAL>(base.x), static_cast<REAL>(base.y));
            }
        }
    }
    cairo_new_path(cr);
    {
        const auto& types = path.Types();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PointF& point = points[i];
            switch (types[i] & PathPointTypePathTypeMask) {
                case PathPointTypeStart:
                    cairo_move_to(cr, point.X, point.Y);
                    break;
                case PathPointTypeBezier:
                    if (i + 2 < points.size()) {
                        cairo_curve_to(cr, point.X, point.Y, points[i + 1].X, points[i + 1].Y,
                                       points[i + 2].X, points[i + 2].Y);
                        i += 2;
                    }
                    break;
                default:
                    cairo_line_to(cr, point.X, point.Y);
                    break;
            }
            if (types[i] & PathPointTypeCloseSubpath) {
                cairo_close_path(cr);
            }
        }
    }

    if (pen.GetAlignment() == PenAlignmentInset) {
        cairo_save(cr);
        cairo_path_t* outline = cairo_copy_path(cr);
        cairo_set_fill_rule(cr, cairo_path::FillRuleOf(path.GetFillMode()));
        cairo_clip(cr);
        cairo_append_path(cr, outline);
        cairo_path_destroy(outline);
        cairo_set_line_width(cr, 2 * width);
        cairo_stroke(cr);
        cairo_restore(cr);
    } else {
        cairo_stroke(cr);
    }

    if (dashes.empty() && sameBasicCaps) {
        return;
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    for (int side = 0; side < 2; ++side) {
        const LineCap cap = side == 0 ? startCap : endCap;
        if (cap == LineCapFlat) {
            continue;
        }
        for (const End& end : ends[side]) {
            AddCapFigure(cr, cap, end, width, anchor);
        }
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
}

}  // namespace tessarine
