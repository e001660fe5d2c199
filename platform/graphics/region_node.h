#pragma once

#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/graphics/region.h>

#include <memory>
#include <optional>

namespace Gdiplus {

/// A region is a tree: its leaves are the plane, nothing, or a filled path, and its branches
/// combine two regions.
struct Region::Node {
    enum class Kind { Infinite, Empty, Path, Combination };

    Kind kind = Kind::Infinite;
    GraphicsPath path;
    CombineMode mode = CombineModeReplace;
    std::shared_ptr<const Node> first;
    std::shared_ptr<const Node> second;
};

}  // namespace Gdiplus

namespace tessarine {

struct RegionAccess {
    using Node = Gdiplus::Region::Node;

    static const Node& Root(const Gdiplus::Region& region) { return *region.m_root; }
};

/// The area as a rectangle when it is one, or the plane; nothing when it is of another shape.
struct RectangularArea {
    bool infinite = false;
    Gdiplus::RectF rect;
};
std::optional<RectangularArea> AsRectangle(const RegionAccess::Node& node);

}  // namespace tessarine
