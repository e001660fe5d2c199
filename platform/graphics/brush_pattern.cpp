/*
 * Turns brushes and colours into cairo patterns. PatternOf picks the builder by brush type; the
 * gradient and texture builders set the colours or pixels, the repetition and finally the brush
 * transform, and a null pattern means there is nothing to paint with. Textures first pass through
 * PremultipliedSurface, because cairo's ARGB32 surfaces hold premultiplied colour while a
 * PixelBuffer holds straight colour.
 */
#include "platform/graphics/brush_pattern.h"

#include <tessarine/platform/graphics/bitmap.h>

#include "platform/graphics/raster/raster.h"

#include <cstdint>

namespace tessarine {

namespace {

using namespace Gdiplus;

double Channel(BYTE value) {
    return value / 255.0;
}

// Modes not named here, the default one included, fall back to bilinear.
cairo_filter_t FilterOf(InterpolationMode mode) {
    switch (mode) {
        case InterpolationModeNearestNeighbor:
            return CAIRO_FILTER_NEAREST;
        case InterpolationModeBicubic:
        case InterpolationModeHighQualityBicubic:
        case InterpolationModeHighQuality:
            return CAIRO_FILTER_GOOD;
        default:
            return CAIRO_FILTER_BILINEAR;
    }
}

// A cairo pattern matrix leads from user space to pattern space, the reverse of a brush transform,
// so the inverse is set. With a brush moved right by 10, world x 10 must read pattern x 0. Returns
// false for a matrix without an inverse and leaves the pattern untouched.
bool SetBrushMatrix(cairo_pattern_t* pattern, const Matrix& brushToWorld) {
    Matrix worldToBrush = brushToWorld;
    if (worldToBrush.Invert() != Ok) {
        return false;
    }
    const cairo_matrix_t matrix = ToCairo(worldToBrush);
    cairo_pattern_set_matrix(pattern, &matrix);
    return true;
}

CairoPattern GradientPattern(const LinearGradientBrush& brush) {
    const PointF start = brush.GetStartPoint();
    const PointF end = brush.GetEndPoint();
    CairoPattern pattern(cairo_pattern_create_linear(start.X, start.Y, end.X, end.Y));
    Color colors[2];
    brush.GetLinearColors(colors);
    for (int i = 0; i < 2; ++i) {
        // The index doubles as the offset: the start colour sits at 0 and the end colour at 1.
        cairo_pattern_add_color_stop_rgba(pattern.get(), i, Channel(colors[i].GetR()),
                                          Channel(colors[i].GetG()), Channel(colors[i].GetB()),
                                          Channel(colors[i].GetA()));
    }
    // A gradient varies along one line only, so the three flip modes all become reflection.
    cairo_pattern_set_extend(pattern.get(), brush.GetWrapMode() == WrapModeTile
                                                ? CAIRO_EXTEND_REPEAT
                                                : CAIRO_EXTEND_REFLECT);
    Matrix transform;
    brush.GetTransform(&transform);
    return SetBrushMatrix(pattern.get(), transform) ? std::move(pattern) : nullptr;
}

// Four copies, mirrored as the wrap mode asks, so that plain repetition gives the flips.
CairoSurface Mirrored(cairo_surface_t* tile, int width, int height, bool flipX, bool flipY) {
    // Only a flipped axis is doubled, so the result holds two tiles or four.
    const int columns = flipX ? 2 : 1;
    const int rows = flipY ? 2 : 1;
    CairoSurface out(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * columns, height * rows));
    CairoContext cr(cairo_create(out.get()));
    // Copies the tile's pixels as they are, alpha included, instead of blending them.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cairo_save(cr.get());
            // The scale below acts on the points before this shift, so a mirrored x lands at 2 *
            // width - x. With a width of 3 the columns read 0 1 2 2 1 0.
            cairo_translate(cr.get(), column ? 2.0 * width : 0.0, row ? 2.0 * height : 0.0);
            cairo_scale(cr.get(), column ? -1 : 1, row ? -1 : 1);
            cairo_set_source_surface(cr.get(), tile, 0, 0);
            cairo_rectangle(cr.get(), 0, 0, width, height);
            cairo_fill(cr.get());
            cairo_restore(cr.get());
        }
    }
    return out;
}

CairoPattern TexturePattern(const TextureBrush& brush, InterpolationMode interpolation) {
    const Image* image = brush.GetImage();
    if (!image) {
        return nullptr;
    }
    const PixelBuffer pixels = PixelsOf(*image);
    CairoSurface tile = PremultipliedSurface(pixels);
    if (!tile) {
        return nullptr;
    }
    const WrapMode wrap = brush.GetWrapMode();
    const bool flipX = wrap == WrapModeTileFlipX || wrap == WrapModeTileFlipXY;
    const bool flipY = wrap == WrapModeTileFlipY || wrap == WrapModeTileFlipXY;
    if (flipX || flipY) {
        // The argument is used up before the assignment frees the old tile.
        tile = Mirrored(tile.get(), pixels.Width(), pixels.Height(), flipX, flipY);
    }
    // The pattern takes its own reference to the surface, so it outlives the local tile.
    CairoPattern pattern(cairo_pattern_create_for_surface(tile.get()));
    // A clamped texture is drawn once and is transparent outside its own area; the flips are
    // already part of the tile, so other modes simply repeat.
    cairo_pattern_set_extend(pattern.get(),
                             wrap == WrapModeClamp ? CAIRO_EXTEND_NONE : CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern.get(), FilterOf(interpolation));
    Matrix transform;
    brush.GetTransform(&transform);
    return SetBrushMatrix(pattern.get(), transform) ? std::move(pattern) : nullptr;
}

}  // namespace

CairoPattern PatternOf(const Color& color) {
    return CairoPattern(cairo_pattern_create_rgba(Channel(color.GetR()), Channel(color.GetG()),
                                                  Channel(color.GetB()), Channel(color.GetA())));
}

// The casts rest on GetType naming the real class. The interpolation matters for textures only,
// and a brush with a failed status or another type gives null.
CairoPattern PatternOf(const Brush& brush, InterpolationMode interpolation) {
    if (brush.GetLastStatus() != Ok) {
        return nullptr;
    }
    switch (brush.GetType()) {
        case BrushTypeSolidColor: {
            Color color;
            static_cast<const SolidBrush&>(brush).GetColor(&color);
            return PatternOf(color);
        }
        case BrushTypeLinearGradient:
            return GradientPattern(static_cast<const LinearGradientBrush&>(brush));
        case BrushTypeTextureFill:
            return TexturePattern(static_cast<const TextureBrush&>(brush), interpolation);
    }
    return nullptr;
}

CairoSurface PremultipliedSurface(const PixelBuffer& pixels) {
    if (pixels.IsEmpty()) {
        return nullptr;
    }
    CairoSurface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.Width(), pixels.Height()));
    // Cairo reports a failed creation through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    // Direct access to the pixels has to stand between this flush and the mark_dirty below, or
    // cairo may work with stale contents.
    cairo_surface_flush(surface.get());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Cairo gives the stride in bytes; divided by 4 it counts 32-bit pixels, which may exceed the
    // width.
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    for (int y = 0; y < pixels.Height(); ++y) {
        raster::Premultiply({pixels.Row(y), static_cast<std::size_t>(pixels.Width())},
                            {data + static_cast<std::ptrdiff_t>(stride) * y,
                             static_cast<std::size_t>(pixels.Width())});
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace tessarine
