/*
 * Replays stored path points as cairo path calls and supplies a tiny context for path queries.
 * Trace reads each point's kind together with its flags, so the two arrays must run in parallel.
 */
#include "platform/graphics/cairo_path.h"

namespace tessarine::cairo_path {

void Trace(cairo_t* cr, const Gdiplus::GraphicsPath& path) {
    Trace(cr, path.Points(), path.Types());
}

void Trace(cairo_t* cr, std::span<const Gdiplus::PointF> points, std::span<const BYTE> types) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Gdiplus::PointF& point = points[i];
        switch (types[i] & Gdiplus::PathPointTypePathTypeMask) {
            case Gdiplus::PathPointTypeStart:
                cairo_move_to(cr, point.X, point.Y);
                break;
            // A curve takes three points, and an incomplete one at the end is dropped. Skipping
            // two makes the close test below read the flags of the curve's last point.
            case Gdiplus::PathPointTypeBezier:
                if (i + 2 < points.size()) {
                    const Gdiplus::PointF& second = points[i + 1];
                    const Gdiplus::PointF& end = points[i + 2];
                    cairo_curve_to(cr, point.X, point.Y, second.X, second.Y, end.X, end.Y);
                    i += 2;
                }
                break;
            default:
                cairo_line_to(cr, point.X, point.Y);
                break;
        }
        if (types[i] & Gdiplus::PathPointTypeCloseSubpath) {
            cairo_close_path(cr);
        }
    }
}

cairo_fill_rule_t FillRuleOf(Gdiplus::FillMode mode) {
    return mode == Gdiplus::FillModeWinding ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
}

// The context is built from the surface, so m_surface must stay declared before m_cr.
Probe::Probe()
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)), m_cr(cairo_create(m_surface)) {}

Probe::~Probe() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

}  // namespace tessarine::cairo_path
