#pragma once

#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

#include <memory>

// Areas of the plane built from rectangles and paths, such as the clip of a graphics.

namespace tessarine {
struct RegionAccess;
}  // namespace tessarine

namespace Gdiplus {

class Graphics;
class GraphicsPath;
class Matrix;

enum CombineMode {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,     ///< this less the other
    CombineModeComplement = 5,  ///< the other less this
};

/// An area. Copies are cheap: they share what they are built of. A region keeps copies of the
/// rectangles, paths and regions it is built from, never the objects given; a call given a null
/// path, region or matrix gives `InvalidParameter` and leaves the area as it was.
class TESSARINE_API Region {
public:
    /// The whole plane.
    Region();
    explicit Region(const RectF& rect);
    explicit Region(const Rect& rect);
    /// The area that filling `path` covers; the path is copied.
    explicit Region(const GraphicsPath* path);
    Region(const Region&);
    Region& operator=(const Region&);
    ~Region();

    /// A copy, which the caller owns.
    Region* Clone() const { return new Region(*this); }

    Status MakeInfinite();
    Status MakeEmpty();

    Status Intersect(const RectF& rect);
    Status Intersect(const Rect& rect);
    Status Intersect(const GraphicsPath* path);
    Status Intersect(const Region* region);
    Status Union(const RectF& rect);
    Status Union(const Rect& rect);
    Status Union(const GraphicsPath* path);
    Status Union(const Region* region);
    Status Xor(const Region* region);
    Status Exclude(const RectF& rect);
    Status Exclude(const Rect& rect);
    Status Exclude(const GraphicsPath* path);
    Status Exclude(const Region* region);
    Status Complement(const Region* region);

    Status Translate(REAL dx, REAL dy);
    Status Transform(const Matrix* matrix);

    /// A rectangle that holds the area; a very large one for an infinite region. `graphics` is
    /// not used.
    Status GetBounds(RectF* bounds, const Graphics* graphics = nullptr) const;
    Status GetBounds(Rect* bounds, const Graphics* graphics = nullptr) const;

    BOOL IsInfinite(const Graphics* graphics = nullptr) const;
    /// Whether the area is certainly empty: built empty, or of rectangles that do not meet.
    BOOL IsEmpty(const Graphics* graphics = nullptr) const;
    BOOL IsVisible(REAL x, REAL y, const Graphics* graphics = nullptr) const;
    BOOL IsVisible(const PointF& point, const Graphics* graphics = nullptr) const {
        return IsVisible(point.X, point.Y, graphics);
    }
    BOOL IsVisible(const Point& point, const Graphics* graphics = nullptr) const {
        return IsVisible(REAL(point.X), REAL(point.Y), graphics);
    }

    Status GetLastStatus() const { return Ok; }

private:
    struct Node;

    Status Combine(CombineMode mode, std::shared_ptr<const Node> other);

    std::shared_ptr<const Node> m_root;

    friend struct tessarine::RegionAccess;
};

}  // namespace Gdiplus
