/*
 * Maps a rectangle through an affine transform and works out which target pixels the result
 * covers, and by how much. The constructor stores the corners and four inward-facing edges, and
 * clears m_degenerate only once every edge has proved usable. The row methods narrow a pixel row
 * to the columns touched and to those covered whole. Coverage settles a single pixel from its
 * distances to the edges, and clips a polygon only where several edges are near.
 */
#include "platform/graphics/raster/parallelogram.h"

#include <tessarine/platform/system/numeric.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarine::raster {

namespace {

// A convex polygon with room for a square clipped by four half-planes, or a parallelogram by two.
class Polygon {
public:
    static constexpr int kCapacity = 12;

    template <typename Point>
    void Add(const Point& point) {
        m_x[m_count] = point.x;
        m_y[m_count] = point.y;
        ++m_count;
    }

    /// Keeps the part where `a` x + `b` y + `c` >= 0.
    void Cut(double a, double b, double c) {
        // Built apart, because the loop still reads the uncut corners, the first one again at the
        // end.
        Polygon kept;
        for (int i = 0; i < m_count; ++i) {
            const int j = (i + 1) % m_count;
            const double di = a * m_x[i] + b * m_y[i] + c;
            const double dj = a * m_x[j] + b * m_y[j] + c;
            if (di >= 0) {
                kept.Append(m_x[i], m_y[i]);
            }
            if ((di >= 0) != (dj >= 0)) {
                // The signs differ, so the divisor is not zero. With di = 1 and dj = -3 the
                // crossing lies a quarter of the way along.
                const double t = di / (di - dj);
                kept.Append(m_x[i] + t * (m_x[j] - m_x[i]), m_y[i] + t * (m_y[j] - m_y[i]));
            }
        }
        *this = kept;
    }

    // The shoelace sum; the absolute value makes the winding irrelevant, and fewer than three
    // corners give 0.
    double Area() const {
        double twice = 0;
        for (int i = 0; i < m_count; ++i) {
            const int j = (i + 1) % m_count;
            twice += m_x[i] * m_y[j] - m_x[j] * m_y[i];
        }
        return std::abs(twice) / 2;
    }

    int Count() const { return m_count; }
    double X(int i) const { return m_x[i]; }

private:
    void Append(double x, double y) {
        if (m_count < kCapacity) {
            m_x[m_count] = x;
            m_y[m_count] = y;
            ++m_count;
        }
    }

    double m_x[kCapacity] = {};
    double m_y[kCapacity] = {};
    int m_count = 0;
};

// A pixel whose centre lies this far inside every edge is covered whole, and this far outside one
// edge not at all.
constexpr double kHalfDiagonal = 0.70710678118654752;
// Keeps rounding in the solid spans on the safe side.
constexpr double kSolidMargin = 1e-9;
constexpr double kPixelCentre = 0.5;

}  // namespace

double Parallelogram::SquareInside(const Edge& edge, double distance) {
    // Across a unit square, the distance to a line is spread as a trapezoid: it rises over the
    // shorter side of the normal, stays level over the rest, and falls again.
    const double a = std::max(std::abs(edge.normalX), std::abs(edge.normalY));
    const double b = std::min(std::abs(edge.normalX), std::abs(edge.normalY));
    // An upright or level edge has b = 0, so half and level are both 0.5 and neither division by b
    // is reached. For a normal of (0.8, 0.6), half is 0.7 and level 0.1: distance 0.4 gives 1 -
    // 0.09 / 0.96, about 0.906.
    const double half = (a + b) / 2;
    const double level = (a - b) / 2;
    if (distance >= half) {
        return 1;
    }
    if (distance <= -half) {
        return 0;
    }
    if (distance < -level) {
        return (distance + half) * (distance + half) / (2 * a * b);
    }
    if (distance > level) {
        return 1 - (half - distance) * (half - distance) / (2 * a * b);
    }
    return 0.5 + distance / a;
}

Parallelogram::Parallelogram(const Area& part, const Affine& m) {
    const auto map = [&](double x, double y) {
        return Point{m.m11 * x + m.m21 * y + m.dx, m.m12 * x + m.m22 * y + m.dy};
    };
    const double right = part.x + part.width;
    const double bottom = part.y + part.height;
    m_corners = {map(part.x, part.y), map(right, part.y), map(right, bottom), map(part.x, bottom)};
    const Point centre{(m_corners[0].x + m_corners[2].x) / 2,
                       (m_corners[0].y + m_corners[2].y) / 2};
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const Point& a = m_corners[i];
        const Point& b = m_corners[(i + 1) % 4];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Written as a negation so that a NaN length is turned away too.
        if (!(length > 0)) {
            return;
        }
        Edge edge{(a.y - b.y) / length, (b.x - a.x) / length, 0};
        edge.offset = -(edge.normalX * a.x + edge.normalY * a.y);
        // A mirroring transform reverses the winding and with it the normal, so the centre, which
        // has to be inside, decides the sign.
        if (edge.Distance(centre) < 0) {
            edge = {-edge.normalX, -edge.normalY, -edge.offset};
        }
        // A centre on the line means that the corners have collapsed onto one line.
        if (!(edge.Distance(centre) > 0)) {
            return;
        }
        m_edges[i] = edge;
    }
    m_degenerate = false;
}

CRect Parallelogram::Bounds() const {
    if (m_degenerate) {
        return {};
    }
    double left = m_corners[0].x;
    double top = m_corners[0].y;
    double right = left;
    double bottom = top;
    for (const Point& corner : m_corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {Truncate(std::floor(left)), Truncate(std::floor(top)), Truncate(std::ceil(right)),
            Truncate(std::ceil(bottom))};
}

std::pair<int, int> Parallelogram::RowSpan(int y) const {
    if (m_degenerate) {
        return {0, 0};
    }
    Polygon strip;
    for (const Point& corner : m_corners) {
        strip.Add(corner);
    }
    // Corners right on the row's border are kept, so a level rectangle that ends at y = 3 still
    // reports columns for row 3, though Coverage gives 0 there.
    strip.Cut(0, 1, -double(y));
    strip.Cut(0, -1, y + 1.0);
    if (strip.Count() == 0) {
        return {0, 0};
    }
    double left = strip.X(0);
    double right = left;
    for (int i = 1; i < strip.Count(); ++i) {
        left = std::min(left, strip.X(i));
        right = std::max(right, strip.X(i));
    }
    return {Truncate(std::floor(left)), Truncate(std::ceil(right))};
}

std::pair<int, int> Parallelogram::SolidSpan(int y) const {
    if (m_degenerate) {
        return {0, 0};
    }
    const double centreY = y + kPixelCentre;
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    for (const Edge& edge : m_edges) {
        // Distance at column x: normalX (x + 0.5) + normalY centreY + offset.
        const double needed = kHalfDiagonal + kSolidMargin - edge.normalY * centreY - edge.offset;
        // A positive normalX bounds the span from below; a negative one bounds it from above, as
        // dividing by it flips the inequality; a level edge admits the whole row or none of it.
        // For an upright part from x = 0 to 4, a row well inside gets the bounds 0.207 and 2.793,
        // so the span is [1, 3). Coverage still gives 1 for columns 0 and 3.
        if (edge.normalX > 0) {
            lowest = std::max(lowest, needed / edge.normalX - kPixelCentre);
        } else if (edge.normalX < 0) {
            highest = std::min(highest, needed / edge.normalX - kPixelCentre);
        } else if (needed > 0) {
            return {0, 0};
        }
    }
    if (!(lowest <= highest)) {
        return {0, 0};
    }
    // `highest` bounds the last solid column itself, so one is added to make the end exclusive.
    return {Truncate(std::ceil(lowest)), SaturatingAdd(Truncate(std::floor(highest)), 1)};
}

// Expects a shape that is not degenerate; RowSpan gives no columns for one that is.
float Parallelogram::Coverage(int x, int y, bool smooth) const {
    const Point centre{x + kPixelCentre, y + kPixelCentre};
    double nearest = kHalfDiagonal;
    const Edge* crossing = nullptr;
    int crossings = 0;
    for (const Edge& edge : m_edges) {
        const double distance = edge.Distance(centre);
        // Of two opposite normals exactly one holds on the boundary, so a centre on a side shared
        // by two adjoining parts belongs to just one of them.
        if (!smooth && (distance < 0 || (distance == 0 && !edge.HoldsOnBoundary()))) {
            return 0;
        }
        if (distance <= -kHalfDiagonal) {
            return 0;
        }
        if (distance < kHalfDiagonal) {
            crossing = &edge;
            ++crossings;
        }
        nearest = std::min(nearest, distance);
    }
    if (!smooth || nearest >= kHalfDiagonal) {
        return 1;
    }
    if (crossings == 1) {
        // The pixel lies wholly inside the other edges: the part of it on the inner side of one
        // line.
        return static_cast<float>(SquareInside(*crossing, nearest));
    }
    // Near a corner, or where the part is thinner than a pixel, several edges cut the same square
    // and their areas cannot be treated separately. A corner with level and upright sides at the
    // pixel's centre leaves 0.25.
    Polygon pixel;
    pixel.Add(Point{double(x), double(y)});
    pixel.Add(Point{x + 1.0, double(y)});
    pixel.Add(Point{x + 1.0, y + 1.0});
    pixel.Add(Point{double(x), y + 1.0});
    for (const Edge& edge : m_edges) {
        pixel.Cut(edge.normalX, edge.normalY, edge.offset);
    }
    // Rounding in the cuts could otherwise push the area just past 1.
    return static_cast<float>(std::min(pixel.Area(), 1.0));
}

}  // namespace tessarine::raster
