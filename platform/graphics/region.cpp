/*
 * Keeps a region as a tree: leaves are the whole plane, nothing or a path, and inner nodes join
 * two subtrees by a combine mode. Set operations put a new node above the old root and compute no
 * geometry. Questions are answered by walking the tree: Contains for a point, BoundsOf for an
 * extent, AsRectangle for regions that reduce to one rectangle. Regions share nodes, so a node
 * must not change once it is in a tree; a transform builds new ones instead. The walks recurse, so
 * their cost and depth grow with the number of combinations.
 */
#include <tessarine/platform/graphics/matrix.h>
#include <tessarine/platform/graphics/region.h>

#include "platform/graphics/cairo_path.h"
#include "platform/graphics/region_node.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {

using Node = tessarine::RegionAccess::Node;
using Kind = Node::Kind;

// What an infinite region reports as its bounds.
constexpr REAL kPlaneHalf = 4194304.0f;

// The node can be written only until it is returned; from then on it is held as const and may be
// shared.
std::shared_ptr<const Node> Leaf(Kind kind) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    return node;
}

std::shared_ptr<const Node> PathLeaf(const GraphicsPath& path) {
    auto node = std::make_shared<Node>();
    node->kind = Kind::Path;
    node->path = path;
    return node;
}

std::shared_ptr<const Node> RectLeaf(const RectF& rect) {
    GraphicsPath path;
    path.AddRectangle(rect);
    return PathLeaf(path);
}

// Rebuilds the tree with each path transformed. The plane and the empty region look the same under
// the transform, so their nodes are reused.
std::shared_ptr<const Node> Mapped(const std::shared_ptr<const Node>& node, const Matrix& matrix) {
    switch (node->kind) {
        case Kind::Path: {
            // The transform works on a copy, since other regions may hold the same node.
            GraphicsPath path = node->path;
            path.Transform(&matrix);
            return PathLeaf(path);
        }
        case Kind::Combination: {
            // Copying the node carries over its kind and mode; both children are then replaced.
            auto combined = std::make_shared<Node>(*node);
            combined->first = Mapped(node->first, matrix);
            combined->second = Mapped(node->second, matrix);
            return combined;
        }
        default:
            return node;
    }
}

// Tests the point against each leaf and joins the answers by the modes on the way up. `first` is
// the region as it was before the combination and `second` the operand, which matters for Exclude
// and Complement.
bool Contains(const Node& node, REAL x, REAL y) {
    switch (node.kind) {
        case Kind::Infinite:
            return true;
        case Kind::Empty:
            return false;
        case Kind::Path:
            return node.path.IsVisible(x, y);
        case Kind::Combination:
            break;
    }
    const bool first = Contains(*node.first, x, y);
    const bool second = Contains(*node.second, x, y);
    switch (node.mode) {
        case CombineModeIntersect:
            return first && second;
        case CombineModeUnion:
            return first || second;
        case CombineModeXor:
            return first != second;
        case CombineModeExclude:
            return first && !second;
        case CombineModeComplement:
            return second && !first;
        default:
            // Replace would keep the operand alone. Combine handles that mode without making a
            // node.
            return second;
    }
}

// An extent that starts out empty. `rect` has a meaning only when both flags are false, so the
// flags must be tested before it is read.
struct Bounds {
    bool infinite = false;
    bool empty = true;
    RectF rect;
};

// The box around both extents. An empty one is left out rather than merged, since its rectangle
// would pull the box towards the origin: empty with a box from 10 to 15 gives 10 to 15, not 0 to
// 15.
Bounds Unite(const Bounds& a, const Bounds& b) {
    if (a.infinite || b.infinite) {
        return {true, false, {}};
    }
    if (a.empty || b.empty) {
        return a.empty ? b : a;
    }
    const REAL left = std::min(a.rect.X, b.rect.X);
    const REAL top = std::min(a.rect.Y, b.rect.Y);
    const REAL right = std::max(a.rect.GetRight(), b.rect.GetRight());
    const REAL bottom = std::max(a.rect.GetBottom(), b.rect.GetBottom());
    return {false, false, RectF(left, top, right - left, bottom - top)};
}

// The overlap of both extents. Emptiness is tested before infinity, so that nothing met with the
// plane stays nothing; after that, the plane leaves the other extent as it is.
Bounds Meet(const Bounds& a, const Bounds& b) {
    if (a.empty || b.empty) {
        return {};
    }
    if (a.infinite || b.infinite) {
        return a.infinite ? b : a;
    }
    const REAL left = std::max(a.rect.X, b.rect.X);
    const REAL top = std::max(a.rect.Y, b.rect.Y);
    const REAL right = std::min(a.rect.GetRight(), b.rect.GetRight());
    const REAL bottom = std::min(a.rect.GetBottom(), b.rect.GetBottom());
    // Extents that only touch share no area: 0 to 10 and 10 to 20 give left 10 and right 10, which
    // is empty.
    if (right <= left || bottom <= top) {
        return {};
    }
    return {false, false, RectF(left, top, right - left, bottom - top)};
}

// Finds an extent that encloses the region but need not be tight, as it is worked out from the
// operands' boxes and not from their shapes.
Bounds BoundsOf(const Node& node) {
    switch (node.kind) {
        case Kind::Infinite:
            return {true, false, {}};
        case Kind::Empty:
            return {};
        case Kind::Path: {
            Bounds bounds{false, node.path.GetPointCount() == 0, {}};
            node.path.GetBounds(&bounds.rect);
            // A path without points is empty whatever its rectangle says, and so is one without
            // width or height, such as a single horizontal line.
            bounds.empty = bounds.empty || bounds.rect.Width <= 0 || bounds.rect.Height <= 0;
            return bounds;
        }
        case Kind::Combination:
            break;
    }
    const Bounds first = BoundsOf(*node.first);
    const Bounds second = BoundsOf(*node.second);
    switch (node.mode) {
        case CombineModeIntersect:
            return Meet(first, second);
        case CombineModeExclude:
            // Cutting something out cannot enlarge the first operand, so its box still encloses
            // the rest; the box is not shrunk by what was removed. Complement does the same with
            // the operands exchanged.
            return first;
        case CombineModeComplement:
        case CombineModeReplace:
            return second;
        default:
            // Union and Xor: what lies in exactly one operand also lies within the box around
            // both.
            return Unite(first, second);
    }
}

}  // namespace

Region::Region() : m_root(Leaf(Kind::Infinite)) {}
Region::Region(const RectF& rect) : m_root(RectLeaf(rect)) {}
Region::Region(const Rect& rect)
    : Region(RectF(REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height))) {}
// A null path makes an empty region here, whereas the operations below return InvalidParameter for
// one and leave the region as it was.
Region::Region(const GraphicsPath* path) : m_root(path ? PathLeaf(*path) : Leaf(Kind::Empty)) {}
Region::Region(const Region&) = default;
Region& Region::operator=(const Region&) = default;
Region::~Region() = default;

Status Region::MakeInfinite() {
    m_root = Leaf(Kind::Infinite);
    return Ok;
}

Status Region::MakeEmpty() {
    m_root = Leaf(Kind::Empty);
    return Ok;
}

// Makes the present root the first operand and `other` the second, so Exclude keeps the old region
// less the new and Complement the new less the old. `other` is taken by value, so combining a
// region with itself works: both children then point to the same node.
Status Region::Combine(CombineMode mode, std::shared_ptr<const Node> other) {
    if (mode == CombineModeReplace) {
        m_root = std::move(other);
        return Ok;
    }
    auto node = std::make_shared<Node>();
    node->kind = Kind::Combination;
    node->mode = mode;
    node->first = m_root;
    node->second = std::move(other);
    m_root = std::move(node);
    return Ok;
}

Status Region::Intersect(const RectF& rect) {
    return Combine(CombineModeIntersect, RectLeaf(rect));
}
Status Region::Intersect(const Rect& rect) {
    return Intersect(RectF(REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)));
}
Status Region::Intersect(const GraphicsPath* path) {
    return path ? Combine(CombineModeIntersect, PathLeaf(*path)) : InvalidParameter;
}
Status Region::Intersect(const Region* region) {
    // Shares the other region's tree instead of copying it. Later changes to that region give it a
    // new root and do not reach this one.
    return region ? Combine(CombineModeIntersect, region->m_root) : InvalidParameter;
}
Status Region::Union(const RectF& rect) {
    return Combine(CombineModeUnion, RectLeaf(rect));
}
Status Region::Union(const Rect& rect) {
    return Union(RectF(REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)));
}
Status Region::Union(const GraphicsPath* path) {
    return path ? Combine(CombineModeUnion, PathLeaf(*path)) : InvalidParameter;
}
Status Region::Union(const Region* region) {
    return region ? Combine(CombineModeUnion, region->m_root) : InvalidParameter;
}
Status Region::Xor(const Region* region) {
    return region ? Combine(CombineModeXor, region->m_root) : InvalidParameter;
}
Status Region::Exclude(const RectF& rect) {
    return Combine(CombineModeExclude, RectLeaf(rect));
}
Status Region::Exclude(const Rect& rect) {
    return Exclude(RectF(REAL(rect.X), REAL(rect.Y), REAL(rect.Width), REAL(rect.Height)));
}
Status Region::Exclude(const GraphicsPath* path) {
    return path ? Combine(CombineModeExclude, PathLeaf(*path)) : InvalidParameter;
}
Status Region::Exclude(const Region* region) {
    return region ? Combine(CombineModeExclude, region->m_root) : InvalidParameter;
}
Status Region::Complement(const Region* region) {
    return region ? Combine(CombineModeComplement, region->m_root) : InvalidParameter;
}

Status Region::Translate(REAL dx, REAL dy) {
    const Matrix shift(1, 0, 0, 1, dx, dy);
    return Transform(&shift);
}

Status Region::Transform(const Matrix* matrix) {
    if (!matrix) {
        return InvalidParameter;
    }
    // Only this region's root is replaced; regions that share the old nodes keep their
    // untransformed shape.
    m_root = Mapped(m_root, *matrix);
    return Ok;
}

Status Region::GetBounds(RectF* bounds, const Graphics*) const {
    if (!bounds) {
        return InvalidParameter;
    }
    // The plane is reported as a finite square from -4194304 with sides of 8388608, and an empty
    // region as a rectangle of zeros.
    const Bounds found = BoundsOf(*m_root);
    *bounds = found.infinite ? RectF(-kPlaneHalf, -kPlaneHalf, 2 * kPlaneHalf, 2 * kPlaneHalf)
              : found.empty  ? RectF()
                             : found.rect;
    return Ok;
}

Status Region::GetBounds(Rect* bounds, const Graphics* graphics) const {
    if (!bounds) {
        return InvalidParameter;
    }
    RectF exact;
    GetBounds(&exact, graphics);
    // Rounds outwards so that the whole rectangle is covered. From 1.5 with a width of 2, left is
    // 1 and right is 4, so the width is 3; rounding the width by itself would give 2 and stop
    // short at 3.
    const int left = static_cast<int>(std::floor(exact.X));
    const int top = static_cast<int>(std::floor(exact.Y));
    *bounds = Rect(left, top, static_cast<int>(std::ceil(exact.GetRight())) - left,
                   static_cast<int>(std::ceil(exact.GetBottom())) - top);
    return Ok;
}

BOOL Region::IsInfinite(const Graphics*) const {
    // Infinite bounds would not be enough to go by: the plane with a hole cut out has them too.
    // AsRectangle gives no rectangle for that region, and the answer is then false.
    const std::optional<tessarine::RectangularArea> area = tessarine::AsRectangle(*m_root);
    return area && area->infinite;
}

BOOL Region::IsEmpty(const Graphics*) const {
    // Goes by the extent, so a path that has no width or no height counts as empty.
    return BoundsOf(*m_root).empty;
}

BOOL Region::IsVisible(REAL x, REAL y, const Graphics*) const {
    return Contains(*m_root, x, y);
}

}  // namespace Gdiplus

namespace tessarine {

namespace {

using Gdiplus::REAL;

// The rectangle of a closed four-point figure with edges along the axes.
std::optional<Gdiplus::RectF> AxisAlignedRectangle(const Gdiplus::GraphicsPath& path) {
    const auto& points = path.Points();
    const auto& types = path.Types();
    // The count is tested first, so that types[3] is read only when there are four points.
    if (points.size() != 4 || !(types[3] & Gdiplus::PathPointTypeCloseSubpath)) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < 4; ++i) {
        // The first point only starts the figure, so its type is not tested. The mask drops flags
        // such as the closing one on the last point, which would otherwise spoil the comparison.
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) != Gdiplus::PathPointTypeLine) {
            return std::nullopt;
        }
    }
    // The corners may run either way round: (0,0), (4,0), (4,3), (0,3) starts along a horizontal
    // edge and (0,0), (0,3), (4,3), (4,0) along a vertical one. Coordinates are compared exactly,
    // so a figure even slightly off the axes is not taken for a rectangle.
    const bool horizontalFirst = points[0].Y == points[1].Y && points[1].X == points[2].X &&
                                 points[2].Y == points[3].Y && points[3].X == points[0].X;
    const bool verticalFirst = points[0].X == points[1].X && points[1].Y == points[2].Y &&
                               points[2].X == points[3].X && points[3].Y == points[0].Y;
    if (!horizontalFirst && !verticalFirst) {
        return std::nullopt;
    }
    // In both orders points 0 and 2 are opposite corners, and a mirrored figure may have them
    // exchanged: (4,3) and (0,0) still give left 0, top 0, width 4 and height 3.
    const REAL left = std::min(points[0].X, points[2].X);
    const REAL top = std::min(points[0].Y, points[2].Y);
    return Gdiplus::RectF(left, top, std::max(points[0].X, points[2].X) - left,
                          std::max(points[0].Y, points[2].Y) - top);
}

}  // namespace

// Reduces a region to one rectangle where its tree allows it. No value means that it was not
// recognised as a rectangle, not that it is empty; an empty region gives a finite rectangle of
// zero size. When `infinite` is set, the rectangle is not to be used.
std::optional<RectangularArea> AsRectangle(const RegionAccess::Node& node) {
    using Kind = RegionAccess::Node::Kind;
    switch (node.kind) {
        case Kind::Infinite:
            return RectangularArea{true, {}};
        case Kind::Empty:
            return RectangularArea{false, {}};
        case Kind::Path: {
            const std::optional<Gdiplus::RectF> rect = AxisAlignedRectangle(node.path);
            if (!rect) {
                return std::nullopt;
            }
            return RectangularArea{false, *rect};
        }
        case Kind::Combination:
            break;
    }
    // Rectangles along the axes always meet in another such rectangle, or in nothing. The other
    // modes can leave shapes that one rectangle cannot hold, so they are not reduced.
    if (node.mode != Gdiplus::CombineModeIntersect) {
        return std::nullopt;
    }
    const std::optional<RectangularArea> first = AsRectangle(*node.first);
    const std::optional<RectangularArea> second = AsRectangle(*node.second);
    if (!first || !second) {
        return std::nullopt;
    }
    // The plane does not limit an intersection, so the other operand is the answer; if both are
    // infinite, so is the result.
    if (first->infinite || second->infinite) {
        return first->infinite ? second : first;
    }
    const REAL left = std::max(first->rect.X, second->rect.X);
    const REAL top = std::max(first->rect.Y, second->rect.Y);
    const REAL right = std::min(first->rect.GetRight(), second->rect.GetRight());
    const REAL bottom = std::min(first->rect.GetBottom(), second->rect.GetBottom());
    // Operands that lie apart would give a negative size: 0 to 10 and 20 to 30 have left 20 and
    // right 10. The width is held at 0, which makes the result an empty rectangle.
    return RectangularArea{false, Gdiplus::RectF(left, top, std::max<REAL>(0, right - left),
                                                 std::max<REAL>(0, bottom - top))};
}

}  // namespace tessarine
