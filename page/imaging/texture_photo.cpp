#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "page/imaging/shared_drawings.h"
#include "page/imaging/shared_photos.h"
#include "page/imaging/texture_bitmaps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <utility>

using tessarine::texture::kArgb;
using tessarine::texture::NeededSize;

namespace tessarine::texture {

CSize NeededSize(const Gdiplus::Bitmap& working, const CRect& crop, bool cropped,
                 const CRect& photoRect) {
    const double width = working.GetWidth();
    const double height = working.GetHeight();
    const double across = cropped ? crop.Width() : width;
    const double down = cropped ? crop.Height() : height;
    if (across <= 0 || down <= 0) {
        return {};
    }
    const double zoom = std::max(photoRect.Width() / across, photoRect.Height() / down);
    return {static_cast<int>(std::min(std::ceil(width * zoom), double{INT_MAX})),
            static_cast<int>(std::min(std::ceil(height * zoom), double{INT_MAX}))};
}

}  // namespace tessarine::texture

namespace {

/// `crop` in the pixels of a source `scale` times as wide as the working bitmap.
CRect ScaleCrop(const CRect& crop, float scale) {
    auto scaled = [scale](LONG value) {
        return static_cast<LONG>(static_cast<double>(value) * static_cast<double>(scale));
    };
    return {scaled(crop.left), scaled(crop.top), scaled(crop.right), scaled(crop.bottom)};
}

/// The picture of `file` turned by `angle`, no smaller than a print of `needed` can show; null
/// when it does not decode.
std::unique_ptr<Gdiplus::Bitmap> Reopen(const CString& file, int angle, CSize needed) {
    tessarine::PixelBuffer pixels = tessarine::photos::Reopen(file, angle, needed);
    if (pixels.IsEmpty()) {
        return nullptr;
    }
    return tessarine::MakeBitmap(std::move(pixels));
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

    std::unique_ptr<Gdiplus::Bitmap> reopened =
        fromFile ? Reopen(*file, angle,
                          NeededSize(*m_pRenderBitmap, m_rcCropRect, m_bCropEnabled, photoRect))
                 : nullptr;
    Gdiplus::Bitmap* source = reopened ? reopened.get() : m_pRenderBitmap;
    CRect crop = m_rcCropRect;
    if (reopened) {
        const auto scale = static_cast<float>(static_cast<double>(reopened->GetWidth()) /
                                              static_cast<double>(m_pRenderBitmap->GetWidth()));
        crop = ScaleCrop(crop, scale);
    }
    // Photos that show the same pixels in frames of one size share their drawing.
    const int margin = tessarine::texture::SmoothingMargin();
    const CRect whole(0, 0, static_cast<int>(source->GetWidth()),
                      static_cast<int>(source->GetHeight()));
    const tessarine::texture::DrawingPlan plan =
        m_bCropEnabled
            ? tessarine::texture::DrawingPlan{crop,
                                              CRect(CPoint(photoRect.left - frameRect.left + margin,
                                                           photoRect.top - frameRect.top + margin),
                                                    photoRect.Size()),
                                              CSize(frameRect.Width() + 2 * margin,
                                                    frameRect.Height() + 2 * margin)}
            : tessarine::texture::DrawingPlan{whole, CRect(CPoint(), photoRect.Size()),
                                              photoRect.Size()};
    m_pThumbnail =
        tessarine::texture::SharedDrawing(*source, plan, [&] {
            return std::unique_ptr<Gdiplus::Bitmap>(
                m_bCropEnabled
                    ? CropPhotoBitmap(source, photoRect, frameRect, crop, kArgb)
                    : ScaleBitmap(source, static_cast<unsigned int>(photoRect.Width()),
                                  static_cast<unsigned int>(photoRect.Height()), kArgb, nullptr,
                                  Gdiplus::InterpolationModeHighQualityBicubic));
        }).release();
    MakeCachedBitmap(graphics);
    m_CachedSize = frameRect.Size();
    m_bCacheFromFile = fromFile;
    return true;
}
