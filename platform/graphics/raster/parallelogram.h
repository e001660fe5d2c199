#pragma once

#include "platform/graphics/raster/raster.h"

#include <array>

namespace tessarine::raster {

/// A part of a source as it lands on the target, and how much of each target pixel it covers.
class Parallelogram {
public:
    Parallelogram(const Area& part, const Affine& transform);

    /// Whether it has no area, or its corners are not finite; such a shape covers nothing.
    bool IsDegenerate() const { return m_degenerate; }

    /// The pixels that it touches.
    CRect Bounds() const;

    /// The columns [first, second) that it touches in pixel row `y`; first >= second for none.
    std::pair<int, int> RowSpan(int y) const;

    /// The columns [first, second) of pixel row `y` that it covers whole, in either mode; first >=
    /// second for none.
    std::pair<int, int> SolidSpan(int y) const;

    /// How much of pixel (x, y) it covers, from 0 to 1. With `smooth`, the exact area, so that its
    /// edges are anti-aliased and an edge on a pixel boundary leaves no seam; otherwise 1 when the
    /// pixel's centre lies inside (left and top edges count as inside) and 0 when not.
    float Coverage(int x, int y, bool smooth) const;

private:
    struct Point {
        double x;
        double y;
    };
    /// Inside where `normalX` x + `normalY` y + `offset` >= 0; the normal has length one.
    struct Edge {
        double normalX;
        double normalY;
        double offset;

        double Distance(const Point& point) const {
            return normalX * point.x + normalY * point.y + offset;
        }
        bool HoldsOnBoundary() const { return normalX > 0 || (normalX == 0 && normalY > 0); }
    };

    /// How much of a unit pixel lies inside `edge`, whose line passes `distance` from its centre.
    static double SquareInside(const Edge& edge, double distance);

    std::array<Point, 4> m_corners{};
    std::array<Edge, 4> m_edges{};
    bool m_degenerate = true;
};

}  // namespace tessarine::raster
