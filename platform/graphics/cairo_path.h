#pragma once

#include <tessarine/platform/graphics/graphics_path.h>

#include <span>

#include <cairo.h>

namespace tessarine::cairo_path {

/// Adds the figures of `path` to the current path of `cr`, in its user space.
void Trace(cairo_t* cr, const Gdiplus::GraphicsPath& path);

/// As above, for points and their kinds as a path holds them.
void Trace(cairo_t* cr, std::span<const Gdiplus::PointF> points, std::span<const BYTE> types);

cairo_fill_rule_t FillRuleOf(Gdiplus::FillMode mode);

/// A context on a surface of one pixel, for asking questions about paths.
class Probe {
public:
    Probe();
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    cairo_t* get() const { return m_cr; }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

}  // namespace tessarine::cairo_path
