#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

#include <cstdint>
#include <span>

// Scaling and compositing of straight BGRA pixels. Shared with the layers above;
// exported for the tests and the benchmark.
// Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1); its centre is at (x + 0.5,
// y + 0.5). Filters work on premultiplied values, so transparent pixels lend no colour, and every
// result is straight again. Large jobs share their rows among the cores; the result does not depend
// on how they are shared.

namespace tessarine::raster {

enum class Filter {
    Nearest,   ///< the pixel under the point
    Bilinear,  ///< the triangle filter
    Bicubic,   ///< the Catmull-Rom spline, which passes through the pixels it filters
};

/// Maps (x, y) to (m11 x + m21 y + dx, m12 x + m22 y + dy).
struct Affine {
    double m11 = 1;
    double m12 = 0;
    double m21 = 0;
    double m22 = 1;
    double dx = 0;
    double dy = 0;
};

/// A rectangle in floats, by its corner and size.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Which pixels of a target a drawing may change, and how much: a coverage from 0 to 255 for
/// each pixel of `bounds`, row by row, or all of `bounds` fully when `coverage` is empty. Pixels
/// outside `bounds` are never touched. A coverage shorter than `bounds` lets nothing through.
struct Clip {
    CRect bounds;
    std::span<const BYTE> coverage;
};

/// Scales `part` of `source` to `size` into a new buffer. Shrinking widens the filter so that
/// nothing aliases; edge pixels of the part repeat, so an opaque part stays opaque to its border.
/// The result is a copy sharing the source's pixels when the part is the whole source at its own
/// size. Empty when the size is outside the limits, the part is not finite or holds no pixel of
/// the source, or memory runs out.
TESSARINE_API PixelBuffer Scale(const PixelBuffer& source, const Area& part, CSize size,
                                Filter filter);

inline PixelBuffer Scale(const PixelBuffer& source, CSize size, Filter filter) {
    return Scale(source, {0, 0, double(source.Width()), double(source.Height())}, size, filter);
}

struct DrawOptions {
    Filter filter = Filter::Bicubic;
    float opacity = 1;  ///< multiplies the alpha of every source pixel; limited to 0..1, NaN is 0
    bool replace = false;     ///< writes the source instead of blending it over the target
    bool smoothEdges = true;  ///< anti-aliases the edges of the mapped part
};

/// Draws `part` of `source`, mapped into the target by `sourceToTarget` (from source pixel
/// coordinates), over `target` within `clip`. The work is proportional to the target pixels that
/// the mapped part and the clip share, however large the part. A transform that shrinks samples
/// a copy of the visible part scaled first to about the drawn size, so that nothing aliases. With
/// `smoothEdges` each edge pixel is covered by the exact area of it that the part covers, so an
/// edge on a pixel boundary leaves no seam. A source that is the target itself is read as it was.
/// Nothing is drawn when the transform cannot be inverted or memory runs out.
TESSARINE_API void DrawImage(PixelBuffer& target, const Clip& clip, const PixelBuffer& source,
                             const Area& part, const Affine& sourceToTarget,
                             const DrawOptions& options);

/// Composites premultiplied pixels, rows `stride` bytes apart, whose top-left pixel lands on
/// `origin`, over the target within `clip`. A pixel is four bytes in the order blue, green, red,
/// alpha, which is how an ARGB32 cairo surface lies in memory on this machine. Nothing is drawn
/// when `stride` is shorter than a row.
TESSARINE_API void CompositePremultiplied(PixelBuffer& target, const Clip& clip, CPoint origin,
                                          CSize size, const BYTE* pixels, int stride,
                                          float opacity = 1);

/// Premultiplied copies of straight pixels and back, in the byte order above, rounded to the
/// nearest; alpha 0 gives transparent black. As many pixels as the shorter span holds.
TESSARINE_API void Premultiply(std::span<const RGBQUAD> straight,
                               std::span<std::uint32_t> premultiplied);
TESSARINE_API void Unpremultiply(std::span<const std::uint32_t> premultiplied,
                                 std::span<RGBQUAD> straight);

}  // namespace tessarine::raster
