/*
 * Draws text onto a pixel buffer by way of a cairo image surface, and counts the characters that
 * have no glyph. `DrawOnto` copies the buffer into the surface with premultiplied colours, lets
 * `Draw` paint on it and copies everything back with the alpha divided out. A buffer without
 * pixels, or a surface that cannot be created, leaves the buffer as it was.
 */
#include "platform/graphics/text/placement.h"
#include "platform/graphics/text/text.h"

#include <cstring>
#include <memory>

namespace tessarine::text {
namespace {

struct SurfaceRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct ContextRelease {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

constexpr int kOpaque = 255;

// Half the divisor is added to round to the nearest value: 200 at alpha 128 gives (25600 + 127) /
// 255 = 100.
BYTE Premultiplied(BYTE channel, BYTE alpha) {
    return static_cast<BYTE>((channel * alpha + kOpaque / 2) / kOpaque);
}

// A premultiplied channel is no larger than its alpha, so the result fits a byte. The way back is
// not exact: 100 at alpha 128 gives (25500 + 64) / 128 = 199 for an original 200, and a pixel of
// alpha 0 loses its colour.
BYTE Straight(BYTE channel, BYTE alpha) {
    return alpha == 0 ? 0 : static_cast<BYTE>((channel * kOpaque + alpha / 2) / alpha);
}

}  // namespace

void DrawOnto(PixelBuffer& pixels, std::wstring_view text, const FontSpec& font,
              const Layout& layout, double x, double y) {
    const std::span<RGBQUAD> target = pixels.MutablePixels();
    if (target.empty()) {
        return;
    }
    std::unique_ptr<cairo_surface_t, SurfaceRelease> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.Width(), pixels.Height()));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    cairo_surface_flush(surface.get());
    BYTE* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < pixels.Height(); ++row) {
        // Rows are found by the stride, as cairo may pad them. On a little-endian machine an
        // ARGB32 pixel lies in memory as blue, green, red, alpha, the order of RGBQUAD.
        auto* out = reinterpret_cast<RGBQUAD*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        const RGBQUAD* in = &target[static_cast<std::size_t>(row) * pixels.Width()];
        for (int column = 0; column < pixels.Width(); ++column) {
            const BYTE alpha = in[column].rgbReserved;
            out[column] = {Premultiplied(in[column].rgbBlue, alpha),
                           Premultiplied(in[column].rgbGreen, alpha),
                           Premultiplied(in[column].rgbRed, alpha), alpha};
        }
    }
    // Cairo has to be told that the pixels were written behind its back before it draws on them.
    cairo_surface_mark_dirty(surface.get());
    {
        // The scope releases the context before the pixels are read.
        std::unique_ptr<cairo_t, ContextRelease> cr(cairo_create(surface.get()));
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        Draw(cr.get(), text, font, layout, x, y);
    }
    cairo_surface_flush(surface.get());
    for (int row = 0; row < pixels.Height(); ++row) {
        const auto* in =
            reinterpret_cast<const RGBQUAD*>(data + static_cast<std::ptrdiff_t>(row) * stride);
        RGBQUAD* out = &target[static_cast<std::size_t>(row) * pixels.Width()];
        for (int column = 0; column < pixels.Width(); ++column) {
            const BYTE alpha = in[column].rgbReserved;
            out[column] = {Straight(in[column].rgbBlue, alpha),
                           Straight(in[column].rgbGreen, alpha), Straight(in[column].rgbRed, alpha),
                           alpha};
        }
    }
}

int MissingGlyphs(std::wstring_view text, const FontSpec& font) {
    // A default layout has no box, so nothing wraps. Text that yields no layout counts as 0
    // missing.
    const Placement placement = Place(text, font, Layout{});
    return placement.layout ? pango_layout_get_unknown_glyphs_count(placement.layout.get()) : 0;
}

}  // namespace tessarine::text
