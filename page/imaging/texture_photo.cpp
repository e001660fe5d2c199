#include <tessarine/page/imaging/exif.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "page/imaging/texture_bitmaps.h"

#include <memory>

using tessarine::texture::kArgb;

namespace {

/// `crop` in the pixels of a source `scale` times as wide as the working bitmap.
CRect ScaleCrop(const CRect& crop, float scale) {
    auto scaled = [scale](LONG value) {
        return static_cast<LONG>(static_cast<double>(value) * static_cast<double>(scale));
    };
    return {scaled(crop.left), scaled(crop.top), scaled(crop.right), scaled(crop.bottom)};
}

/// The full-resolution picture of `file` turned by `angle`; null when it does not decode.
std::unique_ptr<Gdiplus::Bitmap> Reopen(const CString& file, int angle) {
    std::unique_ptr<Gdiplus::Bitmap> source(CheckExifOrientation(file));
    if (!tessarine::texture::HoldsPixels(source.get())) {
        return nullptr;
    }
    if (angle != 0) {
        if (Gdiplus::Bitmap* turned = TextureObject::ApplyRotation(angle, source.get())) {
            source.reset(turned);
        }
    }
    return source;
}

}  // namespace

bool TextureObject::RebuildPhotoCache(Gdiplus::Graphics* graphics, const CRect& photoRect,
                                      const CRect& frameRect, const CString* file, int angle) {
    const bool fromFile = file != nullptr;
    if ((frameRect.Size() == m_CachedSize && fromFile == m_bCacheFromFile) || !m_pRenderBitmap) {
        return false;
    }
    delete m_pThumbnail;
    m_pThumbnail = nullptr;

    std::unique_ptr<Gdiplus::Bitmap> reopened = fromFile ? Reopen(*file, angle) : nullptr;
    Gdiplus::Bitmap* source = reopened ? reopened.get() : m_pRenderBitmap;
    CRect crop = m_rcCropRect;
    if (reopened) {
        const auto scale = static_cast<float>(static_cast<double>(reopened->GetWidth()) /
                                              static_cast<double>(m_pRenderBitmap->GetWidth()));
        crop = ScaleCrop(crop, scale);
    }
    m_pThumbnail = m_bCropEnabled
                       ? CropPhotoBitmap(source, photoRect, frameRect, crop, kArgb)
                       : ScaleBitmap(source, static_cast<unsigned int>(photoRect.Width()),
                                     static_cast<unsigned int>(photoRect.Height()), kArgb, nullptr,
                                     Gdiplus::InterpolationModeHighQualityBicubic);
    MakeCachedBitmap(graphics);
    m_CachedSize = frameRect.Size();
    m_bCacheFromFile = fromFile;
    return true;
}
