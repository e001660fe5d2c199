/*
 * Gives cairo objects single owners that release them on scope exit, and converts matrices.
 */
#pragma once

#include <tessarine/platform/graphics/matrix.h>

#include <memory>

#include <cairo.h>

namespace tessarine {

// Each overload drops one reference; the object lives on while cairo itself still holds another.
struct CairoDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoDeleter>;

// Both libraries list the elements in the same order, with the translation last, so they pass
// straight through.
inline cairo_matrix_t ToCairo(const Gdiplus::Matrix& matrix) {
    Gdiplus::REAL m[6];
    matrix.GetElements(m);
    cairo_matrix_t out;
    cairo_matrix_init(&out, m[0], m[1], m[2], m[3], m[4], m[5]);
    return out;
}

}  // namespace tessarine
