/*
 * Implements bitmaps that hold their pixels as `RGBQUAD` whatever format is declared; the format
 * decides how raw rows are read in and whether alpha counts. Constructors can't return an error,
 * so they leave it in the status that `GetLastStatus` gives back. Where the format has no alpha,
 * several paths force the pixels opaque, since `GetPixel` reports the stored alpha as it is. The
 * functions in `tessarine` pass whole pixel buffers in and out.
 */
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/limits.h>

#include "platform/graphics/metafile/metafile.h"
#include "platform/graphics/pixel_formats.h"

#include <utility>

namespace Gdiplus {

namespace formats = tessarine::pixel_formats;
using tessarine::PixelBuffer;

Image::~Image() = default;

Image* Image::Clone() const {
    return new Image(*this);
}

UINT Image::GetWidth() const {
    return static_cast<UINT>(m_pixels.Width());
}

UINT Image::GetHeight() const {
    return static_cast<UINT>(m_pixels.Height());
}

Status Image::GetLastStatus() const {
    return m_status;
}

Bitmap::Bitmap(INT width, INT height, Gdiplus::PixelFormat format) {
    // Format and size are checked before anything is allocated, so an empty buffer after this
    // counts as lack of memory.
    if (!formats::IsKnown(format) || !tessarine::IsBitmapSizeAllowed(width, height)) {
        Fail(InvalidParameter);
        return;
    }
    m_pixels = PixelBuffer::Create(width, height);
    if (m_pixels.IsEmpty()) {
        Fail(OutOfMemory);
        return;
    }
    m_format = format;
    if (!formats::HasAlpha(format)) {
        formats::MakeOpaque(m_pixels.MutablePixels());
        m_pixels.MarkOpaque();
    }
}

Bitmap::Bitmap(const wchar_t* file, BOOL) {
    TakeDecoded(file);
}

Bitmap::Bitmap(INT width, INT height, INT stride, Gdiplus::PixelFormat format, const BYTE* scan0)
    : Bitmap(width, height, format) {
    // The delegated constructor may have failed, and then there is no buffer to fill. Without
    // `scan0` the bitmap stays as that constructor made it.
    if (m_status != Ok || !scan0) {
        return;
    }
    const std::span<RGBQUAD> pixels = m_pixels.MutablePixels();
    for (int y = 0; y < height; ++y) {
        // A negative stride steps back through memory, as for bottom-up images: with -400, row 1
        // begins 400 bytes before `scan0`. The cast widens the product beyond `int` on 64-bit
        // targets.
        const BYTE* row = scan0 + static_cast<std::ptrdiff_t>(stride) * y;
        formats::Import(row, format, pixels.subspan(static_cast<std::size_t>(y) * width, width));
    }
}

// Leaves the alpha as it is, so the caller has to pass pixels that already suit the format.
Bitmap::Bitmap(PixelBuffer pixels, Gdiplus::PixelFormat format) {
    if (pixels.IsEmpty()) {
        Fail(OutOfMemory);
        return;
    }
    m_pixels = std::move(pixels);
    m_format = format;
}

void Bitmap::TakeDecoded(const wchar_t* file) {
    const std::optional<tessarine::Bytes> bytes = file ? tessarine::ReadFile(file) : std::nullopt;
    if (!bytes) {
        Fail(file ? FileNotFound : InvalidParameter);
        return;
    }
    std::optional<tessarine::DecodedImage> decoded = tessarine::DecodeImage(*bytes);
    // Metafiles are tried only after the image decoder has given up, and their format is set to
    // one with alpha.
    if (!decoded && tessarine::metafile::IsMetafile(*bytes)) {
        m_pixels = tessarine::metafile::DecodeMetafile(*bytes);
        m_format = PixelFormat32bppARGB;
        if (m_pixels.IsEmpty()) {
            Fail(UnknownImageFormat);
        }
        return;
    }
    if (!decoded || decoded->pixels.IsEmpty()) {
        Fail(UnknownImageFormat);
        return;
    }
    m_pixels = std::move(decoded->pixels);
    m_format = decoded->info.hasAlpha ? PixelFormat32bppARGB : PixelFormat24bppRGB;
}

Bitmap* Bitmap::FromFile(const wchar_t* file, BOOL useEmbeddedColorManagement) {
    return new Bitmap(file, useEmbeddedColorManagement);
}

Bitmap* Bitmap::Clone() const {
    Bitmap* copy = new Bitmap(*this);
    // The copy constructor brings the lock state along, and the copy must start without it.
    copy->m_lock.reset();
    return copy;
}

Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, Gdiplus::PixelFormat format) const {
    return Clone(Rect(x, y, width, height), format);
}

Bitmap* Bitmap::Clone(const Rect& part, Gdiplus::PixelFormat format) const {
    // Subtracting avoids the overflow that X + Width could cause. In a bitmap 100 wide, X 90 with
    // Width 20 is refused, since 20 is more than 10.
    const bool inside = !part.IsEmptyArea() && part.X >= 0 && part.Y >= 0 &&
                        part.Width <= m_pixels.Width() - part.X &&
                        part.Height <= m_pixels.Height() - part.Y;
    if (!inside || !formats::IsKnown(format)) {
        Fail(InvalidParameter);
        return nullptr;
    }
    const bool whole = part.Width == m_pixels.Width() && part.Height == m_pixels.Height();
    // False only if the source has alpha and the new format has none. The pixels must then be made
    // opaque, so even a whole copy takes the longer path below.
    const bool keepsAlpha = formats::HasAlpha(format) || !formats::HasAlpha(m_format);
    if (whole && keepsAlpha) {
        return new Bitmap(m_pixels, format);
    }
    // The buffer can start uninitialized because the loop below writes each pixel. The area is not
    // empty, so an empty span means the allocation failed.
    PixelBuffer pixels = PixelBuffer::CreateUninitialized(part.Width, part.Height);
    const std::span<RGBQUAD> out = pixels.MutablePixels();
    if (out.empty()) {
        Fail(OutOfMemory);
        return nullptr;
    }
    for (int y = 0; y < part.Height; ++y) {
        const RGBQUAD* row = m_pixels.Row(part.Y + y) + part.X;
        std::copy(row, row + part.Width, out.begin() + static_cast<std::ptrdiff_t>(y) * part.Width);
    }
    if (!formats::HasAlpha(format)) {
        formats::MakeOpaque(out);
    }
    return new Bitmap(std::move(pixels), format);
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
    if (!color || x < 0 || y < 0 || x >= m_pixels.Width() || y >= m_pixels.Height()) {
        return Fail(InvalidParameter);
    }
    const RGBQUAD pixel = m_pixels.Row(y)[x];
    *color = Color(pixel.rgbReserved, pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue);
    return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
    if (x < 0 || y < 0 || x >= m_pixels.Width() || y >= m_pixels.Height()) {
        return Fail(InvalidParameter);
    }
    const std::span<RGBQUAD> pixels = m_pixels.MutablePixels();
    if (pixels.empty()) {
        return Fail(OutOfMemory);
    }
    // Formats without alpha store 255 whatever the caller's colour says.
    const BYTE alpha = formats::HasAlpha(m_format) ? color.GetA() : BYTE{255};
    pixels[static_cast<std::size_t>(y) * m_pixels.Width() + x] = {color.GetB(), color.GetG(),
                                                                  color.GetR(), alpha};
    return Ok;
}

}  // namespace Gdiplus

namespace tessarine {

PixelBuffer PixelsOf(const Gdiplus::Image& image) {
    return image.m_pixels;
}

void SetPixels(Gdiplus::Bitmap& bitmap, PixelBuffer pixels) {
    bitmap.m_pixels = std::move(pixels);
    // Comes before the alpha test below, which depends on the format.
    if (bitmap.m_format == Gdiplus::PixelFormatUndefined) {
        bitmap.m_format = Gdiplus::PixelFormat32bppARGB;
    }
    if (!pixel_formats::HasAlpha(bitmap.m_format) && !bitmap.m_pixels.IsOpaque()) {
        pixel_formats::MakeOpaque(bitmap.m_pixels.MutablePixels());
    }
    // Replaces an earlier failure, so a bitmap that could not be loaded becomes `Ok` once it is
    // given pixels.
    bitmap.m_status = bitmap.m_pixels.IsEmpty() ? Gdiplus::OutOfMemory : Gdiplus::Ok;
}

// An empty buffer still gives an object, with the status `OutOfMemory`, so callers must look at
// the status and not at the pointer.
std::unique_ptr<Gdiplus::Bitmap> MakeBitmap(PixelBuffer pixels) {
    return std::unique_ptr<Gdiplus::Bitmap>(
        new Gdiplus::Bitmap(std::move(pixels), Gdiplus::PixelFormat32bppARGB));
}

}  // namespace tessarine
