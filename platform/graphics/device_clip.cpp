/*
 * Turns a region into clip coverage for the pixels of a target. A region that is a plain rectangle
 * is kept as bounds alone; others are rendered through cairo into a mask, which is copied into
 * m_coverage. CoverageAt relies on that split: inside the bounds, an empty m_coverage means full
 * coverage.
 */
#include "platform/graphics/device_clip.h"

#include "platform/graphics/cairo_path.h"
#include "platform/graphics/region_node.h"

#include <cmath>
#include <memory>

#include <cairo.h>

namespace tessarine {

namespace {

using Node = RegionAccess::Node;
using Kind = Node::Kind;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Mask = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The pixels whose centres lie in [x, x + width) and [y, y + height).
CRect CentresInside(const Gdiplus::RectF& rect) {
    // Pixel n has its centre at n + 0.5. A span from 0.5 to 2.5 gives the edges 0 and 2, so pixels
    // 0 and 1 are in, while pixel 2, centred exactly on the far edge, is out.
    const auto edge = [](double value) { return Truncate(std::ceil(value - 0.5)); };
    return {edge(rect.X), edge(rect.Y), edge(double{rect.X} + rect.Width),
            edge(double{rect.Y} + rect.Height)};
}

// Rounds outwards so that no touched pixel is lost: 0.6 with a width of 1.5 ends at 2.1 and covers
// 0 to 3. The sum is taken in double to avoid float rounding.
CRect Covering(const Gdiplus::RectF& rect) {
    return {Truncate(std::floor(rect.X)), Truncate(std::floor(rect.Y)),
            Truncate(std::ceil(double{rect.X} + rect.Width)),
            Truncate(std::ceil(double{rect.Y} + rect.Height))};
}

// The first operand is the destination and the second the source, so DEST_OUT removes the second
// from the first. Render handles Replace and Complement before it gets here.
cairo_operator_t OperatorOf(Gdiplus::CombineMode mode) {
    switch (mode) {
        case Gdiplus::CombineModeIntersect:
            return CAIRO_OPERATOR_DEST_IN;
        case Gdiplus::CombineModeXor:
            return CAIRO_OPERATOR_XOR;
        case Gdiplus::CombineModeExclude:
            return CAIRO_OPERATOR_DEST_OUT;
        default:
            return CAIRO_OPERATOR_OVER;
    }
}

void Draw(cairo_surface_t* onto, cairo_surface_t* source, cairo_operator_t op) {
    cairo_t* cr = cairo_create(onto);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_set_operator(cr, op);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Region coordinates are pixel edges, as cairo's are; without anti-aliasing, cairo takes a pixel
// when its centre is inside.
Mask Render(const Node& node, const CRect& reach) {
    // A new image surface starts fully transparent, which already is the mask of an empty region.
    Mask mask(cairo_image_surface_create(CAIRO_FORMAT_A8, reach.Width(), reach.Height()));
    switch (node.kind) {
        case Kind::Empty:
            return mask;
        case Kind::Infinite:
        case Kind::Path: {
            cairo_t* cr = cairo_create(mask.get());
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            if (node.kind == Kind::Infinite) {
                cairo_paint(cr);
            } else {
                // Moves the corner of reach to the mask's origin, since paths are in target
                // coordinates.
                cairo_translate(cr, -reach.left, -reach.top);
                cairo_path::Trace(cr, node.path);
                cairo_set_fill_rule(cr, cairo_path::FillRuleOf(node.path.GetFillMode()));
                cairo_fill(cr);
            }
            cairo_destroy(cr);
            return mask;
        }
        case Kind::Combination:
            break;
    }
    // Both operands are rendered over the same reach, so their masks line up pixel for pixel when
    // combined.
    Mask first = Render(*node.first, reach);
    Mask second = Render(*node.second, reach);
    if (node.mode == Gdiplus::CombineModeReplace) {
        return second;
    }
    if (node.mode == Gdiplus::CombineModeComplement) {
        // Complement keeps the part of the second operand outside the first, so here the second is
        // the destination.
        Draw(second.get(), first.get(), CAIRO_OPERATOR_DEST_OUT);
        return second;
    }
    Draw(first.get(), second.get(), OperatorOf(node.mode));
    return first;
}

}  // namespace

DeviceClip::DeviceClip(const Gdiplus::Region& region, CSize target) {
    const CRect whole(CPoint(), target);
    const Node& root = RegionAccess::Root(region);
    if (const std::optional<RectangularArea> area = AsRectangle(root)) {
        m_bounds = area->infinite ? whole : CentresInside(area->rect) & whole;
        return;
    }
    Gdiplus::RectF bounds;
    region.GetBounds(&bounds);
    // Limits the mask to the pixels that the region can touch within the target; if there are
    // none, the bounds keep their default value.
    const CRect reach = Covering(bounds) & whole;
    if (reach.IsRectEmpty()) {
        return;
    }
    Mask mask = Render(root, reach);
    // Pending drawing must reach the memory before it is read directly.
    cairo_surface_flush(mask.get());
    const BYTE* data = cairo_image_surface_get_data(mask.get());
    const int stride = cairo_image_surface_get_stride(mask.get());
    m_bounds = reach;
    m_coverage.resize(static_cast<std::size_t>(reach.Width()) * reach.Height());
    for (int y = 0; y < reach.Height(); ++y) {
        // Cairo may pad its rows, while m_coverage is packed, so rows are copied one at a time.
        std::copy(data + static_cast<std::ptrdiff_t>(stride) * y,
                  data + static_cast<std::ptrdiff_t>(stride) * y + reach.Width(),
                  m_coverage.begin() + static_cast<std::ptrdiff_t>(y) * reach.Width());
    }
}

BYTE DeviceClip::CoverageAt(int x, int y) const {
    if (!m_bounds.PtInRect(CPoint(x, y))) {
        return 0;
    }
    if (m_coverage.empty()) {
        return 255;
    }
    // With bounds at left 10 and top 5 and a width of 4, pixel (12, 6) is entry 1 * 4 + 2 = 6.
    return m_coverage[static_cast<std::size_t>(y - m_bounds.top) * m_bounds.Width() +
                      (x - m_bounds.left)];
}

}  // namespace tessarine
