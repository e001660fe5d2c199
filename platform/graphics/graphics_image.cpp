/*
 * Draws images and cached bitmaps onto the surface. The `DrawImage` overloads convert their
 * arguments and end in `Impl::DrawPicture`, which joins the placement with the current transform,
 * applies any colour matrix, and passes pixels, clip and matrix to the rasteriser.
 * `DrawCachedBitmap` takes a shorter path that allows no scaling or rotation. Both ask `Ready`
 * before they touch the surface.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/cached_bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/image_attributes.h>

#include "platform/graphics/color_adjust.h"
#include "platform/graphics/graphics_impl.h"
#include "platform/graphics/image_access.h"
#include "platform/graphics/raster/raster.h"

#include <cmath>

namespace Gdiplus {

namespace {

using tessarine::raster::Filter;

// Default, low-quality and both bilinear modes share the bilinear filter.
Filter FilterOf(InterpolationMode mode) {
    switch (mode) {
        case InterpolationModeNearestNeighbor:
            return Filter::Nearest;
        case InterpolationModeBicubic:
        case InterpolationModeHighQualityBicubic:
        case InterpolationModeHighQuality:
            return Filter::Bicubic;
        default:
            return Filter::Bilinear;
    }
}

// Elements keep the GDI+ order, so x' = m[0] * x + m[2] * y + m[4] and y' = m[1] * x + m[3] * y +
// m[5].
tessarine::raster::Affine ToAffine(const Matrix& matrix) {
    REAL m[6];
    matrix.GetElements(m);
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// Dereferences `image`, so callers check for null first.
RectF WholeOf(const Image* image) {
    return {0, 0, REAL(image->GetWidth()), REAL(image->GetHeight())};
}

}  // namespace

Status Graphics::Impl::DrawPicture(const Image* image, const RectF& dest, const RectF& part,
                                   const ImageAttributes* attributes) {
    // The sizes are divisors below, so zero is refused; negative sizes pass.
    if (!image || part.Width == 0 || part.Height == 0) {
        return Fail(InvalidParameter);
    }
    // Maps the part's pixel coordinates onto the destination rectangle.
    const REAL sx = dest.Width / part.Width;
    const REAL sy = dest.Height / part.Height;
    // Example: drawing the part (10, 0, 20, 10) into (100, 50, 40, 20) gives a scale of 2 and an x
    // offset of 100 - 10 * 2 = 80. The part's left edge then lands on 10 * 2 + 80 = 100 and its
    // right edge on 30 * 2 + 80 = 140. A negative destination width mirrors the picture.
    const Matrix partToWorld(sx, 0, 0, sy, dest.X - part.X * sx, dest.Y - part.Y * sy);
    return DrawPicture(image, partToWorld, part, attributes);
}

Status Graphics::Impl::DrawPicture(const Image* image, const Matrix& partToWorld, const RectF& part,
                                   const ImageAttributes* attributes) {
    if (!image) {
        return Fail(InvalidParameter);
    }
    // `surface` may be null until this check has passed.
    if (const Status ready = Ready(); ready != Ok) {
        return ready;
    }
    // A handle of its own, so that an image drawn onto itself is read as it was.
    const tessarine::PixelBuffer pixels = tessarine::ImageAccess::Pixels(*image);
    if (pixels.IsEmpty()) {
        return Fail(InvalidParameter);
    }
    tessarine::raster::DrawOptions options;
    options.filter = FilterOf(state.interpolation);
    // Declared out here because `source` may point to it until the final draw.
    tessarine::PixelBuffer adjusted;
    const tessarine::PixelBuffer* source = &pixels;
    if (attributes && attributes->GetColorMatrix()) {
        // A matrix that amounts to plain opacity is left to the rasteriser, which saves building a
        // recoloured copy of the pixels.
        if (const std::optional<float> opacity =
                tessarine::color_adjust::OpacityOf(*attributes->GetColorMatrix())) {
            options.opacity = *opacity;
        } else {
            adjusted = tessarine::color_adjust::Adjusted(pixels, *attributes);
            if (adjusted.IsEmpty()) {
                return Fail(OutOfMemory);
            }
            source = &adjusted;
        }
    }
    Matrix toDevice = partToWorld;
    const Matrix worldToDevice = ToDevice();
    // Appending gives part to world, then world to device; the other order would apply the page
    // and world transform to image pixels first.
    toDevice.Multiply(&worldToDevice, MatrixOrderAppend);
    // A destination of zero width or height ends here as a success, unlike a part of zero size,
    // which was refused as a bad parameter.
    if (!toDevice.IsInvertible()) {
        return Ok;  // a flattened plane shows nothing
    }
    // The lease must stay alive through the draw, because the target pixels are reached through
    // it. Their size also selects the matching device clip.
    tessarine::SurfaceLease lease(*surface);
    const tessarine::DeviceClip& clip = Clip(lease.Pixels().Size());
    if (clip.IsEmpty()) {
        return Ok;
    }
    tessarine::raster::DrawImage(lease.Pixels(), clip.View(), *source,
                                 {part.X, part.Y, part.Width, part.Height}, ToAffine(toDevice),
                                 options);
    return Ok;
}

Status Graphics::DrawImage(Image* image, INT x, INT y) {
    return DrawImage(image, REAL(x), REAL(y));
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y) {
    if (!image) {
        return m_impl->Fail(InvalidParameter);
    }
    // One image pixel covers one world unit, whatever resolution the image states: at a page scale
    // of 2, a 200 by 100 image fills 400 by 200 device pixels.
    const RectF whole = WholeOf(image);
    return m_impl->DrawPicture(image, RectF(x, y, whole.Width, whole.Height), whole, nullptr);
}

Status Graphics::DrawImage(Image* image, const Rect& dest) {
    return DrawImage(image, dest.X, dest.Y, dest.Width, dest.Height);
}

Status Graphics::DrawImage(Image* image, const RectF& dest) {
    return DrawImage(image, dest.X, dest.Y, dest.Width, dest.Height);
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT width, INT height) {
    return DrawImage(image, REAL(x), REAL(y), REAL(width), REAL(height));
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL width, REAL height) {
    if (!image) {
        return m_impl->Fail(InvalidParameter);
    }
    return m_impl->DrawPicture(image, RectF(x, y, width, height), WholeOf(image), nullptr);
}

Status Graphics::DrawImage(Image* image, const PointF* points, INT count) {
    // Exactly three points fix the parallelogram: the images of the top-left, top-right and
    // bottom-left corners. The fourth follows from them: (0, 0), (10, 0) and (5, 10) put it at
    // (15, 10).
    if (!image || !points || count != 3) {
        return m_impl->Fail(InvalidParameter);
    }
    const RectF whole = WholeOf(image);
    return m_impl->DrawPicture(image, Matrix(whole, points), whole, nullptr);
}

Status Graphics::DrawImage(Image* image, const Point* points, INT count) {
    // Checked here as well, since the three points are read before the other overload sees them.
    if (!image || !points || count != 3) {
        return m_impl->Fail(InvalidParameter);
    }
    const PointF floats[] = {{REAL(points[0].X), REAL(points[0].Y)},
                             {REAL(points[1].X), REAL(points[1].Y)},
                             {REAL(points[2].X), REAL(points[2].Y)}};
    return DrawImage(image, floats, 3);
}

Status Graphics::DrawImage(Image* image, INT x, INT y, INT srcX, INT srcY, INT srcWidth,
                           INT srcHeight, Unit srcUnit) {
    return DrawImage(image, REAL(x), REAL(y), REAL(srcX), REAL(srcY), REAL(srcWidth),
                     REAL(srcHeight), srcUnit);
}

Status Graphics::DrawImage(Image* image, REAL x, REAL y, REAL srcX, REAL srcY, REAL srcWidth,
                           REAL srcHeight, Unit srcUnit) {
    // The destination takes the source's size, so only the current transform scales the result.
    return DrawImage(image, RectF(x, y, srcWidth, srcHeight),
                     RectF(srcX, srcY, srcWidth, srcHeight), srcUnit, nullptr);
}

Status Graphics::DrawImage(Image* image, const Rect& dest, INT srcX, INT srcY, INT srcWidth,
                           INT srcHeight, Unit srcUnit, const ImageAttributes* attributes) {
    return DrawImage(image, RectF(REAL(dest.X), REAL(dest.Y), REAL(dest.Width), REAL(dest.Height)),
                     RectF(REAL(srcX), REAL(srcY), REAL(srcWidth), REAL(srcHeight)), srcUnit,
                     attributes);
}

Status Graphics::DrawImage(Image* image, const RectF& dest, REAL srcX, REAL srcY, REAL srcWidth,
                           REAL srcHeight, Unit srcUnit, const ImageAttributes* attributes) {
    return DrawImage(image, dest, RectF(srcX, srcY, srcWidth, srcHeight), srcUnit, attributes);
}

Status Graphics::DrawImage(Image* image, const RectF& dest, const RectF& source, Unit srcUnit,
                           const ImageAttributes* attributes) {
    // Source rectangles are accepted in pixels only. This test comes before the null check on
    // `image`, which `DrawPicture` makes.
    if (srcUnit != UnitPixel) {
        return m_impl->Fail(NotImplemented);
    }
    return m_impl->DrawPicture(image, dest, source, attributes);
}

Status Graphics::DrawCachedBitmap(CachedBitmap* bitmap, INT x, INT y) {
    if (!bitmap || bitmap->GetLastStatus() != Ok) {
        return m_impl->Fail(InvalidParameter);
    }
    if (const Status ready = m_impl->Ready(); ready != Ok) {
        return ready;
    }
    REAL m[6];
    const Matrix toDevice = m_impl->ToDevice();
    toDevice.GetElements(m);
    // Only a pure translation passes, compared exactly; a page unit of inches, for one, fails with
    // `WrongState`.
    if (m[0] != 1 || m[1] != 0 || m[2] != 0 || m[3] != 1) {
        return m_impl->Fail(WrongState);
    }
    const tessarine::PixelBuffer& pixels = bitmap->Pixels();
    // Snaps to whole pixels, with halves going up on both sides of zero: 3.5 becomes 4 and -2.5
    // becomes -2.
    const double dx = std::floor(x + m[4] + 0.5);
    const double dy = std::floor(y + m[5] + 0.5);
    tessarine::raster::DrawOptions options;
    // Pixels land one to one after the snapping, so the interpolation mode of the graphics is not
    // consulted.
    options.filter = Filter::Nearest;
    tessarine::SurfaceLease lease(*m_impl->surface);
    const tessarine::DeviceClip& clip = m_impl->Clip(lease.Pixels().Size());
    if (clip.IsEmpty()) {
        return Ok;
    }
    tessarine::raster::DrawImage(lease.Pixels(), clip.View(), pixels,
                                 {0, 0, double(pixels.Width()), double(pixels.Height())},
                                 {1, 0, 0, 1, dx, dy}, options);
    return Ok;
}

CachedBitmap::CachedBitmap(Bitmap* bitmap, Graphics* graphics) {
    // `graphics` is merely required to be present; nothing is read from it. After a failure here
    // `DrawCachedBitmap` refuses the object by its status.
    if (!bitmap || !graphics || bitmap->GetWidth() == 0) {
        m_status = InvalidParameter;
        return;
    }
    m_pixels = tessarine::PixelsOf(*bitmap);
}

}  // namespace Gdiplus
