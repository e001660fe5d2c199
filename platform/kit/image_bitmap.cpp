/*
 * Converts between GDI+ bitmaps and the kit's image. Reading goes through a pixel buffer and picks
 * a depth from the bitmap's format; writing takes one route for 32-bit images, through the same
 * kind of buffer, and another for grey and 24-bit ones.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/image.h>

#include "platform/kit/buffer_bridge.h"

#include <new>

namespace {

int DepthFor(Gdiplus::PixelFormat format) {
    const bool hasAlpha =
        format == Gdiplus::PixelFormat32bppARGB || format == Gdiplus::PixelFormat32bppPARGB;
    // Formats of up to 24 bits a pixel other than the two named above become 24: an 8-bit indexed
    // bitmap gives 24, while PixelFormat32bppRGB gives 32 although it has no alpha.
    return !hasAlpha && Gdiplus::GetPixelFormatSize(format) <= 24 ? 24 : 32;
}

std::unique_ptr<Gdiplus::Bitmap> MakeRgbBitmap(const FCObjImage& image) {
    // The conversion changes the object it is called on, so it works on a copy.
    FCObjImage rgb(image);
    if (!rgb.ConvertTo24Bit()) {
        return nullptr;
    }
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(
        rgb.Width(), rgb.Height(), rgb.GetPitch(), Gdiplus::PixelFormat24bppRGB, rgb.GetBits(0, 0));
    if (bitmap->GetLastStatus() != Gdiplus::Ok) {
        return nullptr;
    }
    return bitmap;
}

}  // namespace

bool FCObjImage::FromBitmap(const Gdiplus::Bitmap& bitmap) {
    return tessarine::kit::FromPixelBuffer(tessarine::PixelsOf(bitmap),
                                           DepthFor(bitmap.GetPixelFormat()), *this);
}

std::unique_ptr<Gdiplus::Bitmap> FCObjImage::CreateBitmap() const {
    if (!IsValidImage()) {
        return nullptr;
    }
    try {
        if (m_colorBits != 32) {
            return MakeRgbBitmap(*this);
        }
        std::unique_ptr<Gdiplus::Bitmap> bitmap =
            tessarine::MakeBitmap(tessarine::kit::ToPixelBuffer(*this));
        // GDI+ reports a failed construction through the status, so a bitmap that exists may still
        // be unusable.
        if (bitmap == nullptr || bitmap->GetLastStatus() != Gdiplus::Ok) {
            return nullptr;
        }
        return bitmap;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
