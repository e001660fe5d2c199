/*
 * Paints a texture's photo from copies made for the size shown, so that the full bitmap is not
 * resampled at each paint. `RefreshCache` crops or scales `m_pRenderBitmap` into `m_pThumbnail`
 * when the size changes, and `MakeCachedBitmap` can turn that into a device copy in
 * `m_pCachedBitmap`. `Draw` may refresh first, while `DrawPhoto` paints what is there.
 */
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/cached_bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/image_attributes.h>

#include "page/imaging/texture_bitmaps.h"

using tessarine::texture::kArgb;

namespace {

/// The identity, but for alpha, which is scaled by `opacity`.
Gdiplus::ImageAttributes OpacityAttributes(double opacity) {
    Gdiplus::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i) {
        matrix.m[i][i] = 1.0f;
    }
    // Row and column 3 are alpha: an opacity of 0.5 turns an alpha of 200 into 100, and the
    // colours stay as they are.
    matrix.m[3][3] = static_cast<float>(opacity);
    Gdiplus::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault,
                              Gdiplus::ColorAdjustTypeBitmap);
    return attributes;
}

void DrawWhole(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* image, const Gdiplus::Rect& target,
               const Gdiplus::ImageAttributes* attributes) {
    graphics.DrawImage(image, target, 0, 0, static_cast<Gdiplus::INT>(image->GetWidth()),
                       static_cast<Gdiplus::INT>(image->GetHeight()), Gdiplus::UnitPixel,
                       attributes);
}

}  // namespace

void TextureObject::MakeCachedBitmap(Gdiplus::Graphics* graphics) {
    if (!m_bRenderCached || !graphics) {
        return;
    }
    delete m_pCachedBitmap;
    m_pCachedBitmap = m_pThumbnail ? new Gdiplus::CachedBitmap(m_pThumbnail, graphics) : nullptr;
}

bool TextureObject::RefreshCache(Gdiplus::Graphics* graphics, const CRect& rect) {
    const CSize size = rect.Size();
    // Only the size is compared: a new crop or bitmap at the same size does not rebuild the
    // thumbnail unless `m_CachedSize` is changed too.
    if (size == m_CachedSize || !m_pRenderBitmap) {
        return false;
    }
    delete m_pThumbnail;
    m_pThumbnail = nullptr;
    auto width = static_cast<unsigned int>(size.cx);
    auto height = static_cast<unsigned int>(size.cy);
    // When both sides exceed the bitmap, its own size is used: for 800 by 600, a rectangle of 1000
    // by 700 gives 800 by 600, stretched when drawn, but one of 1000 by 500 is made as asked.
    if (width > m_pRenderBitmap->GetWidth() && height > m_pRenderBitmap->GetHeight()) {
        width = m_pRenderBitmap->GetWidth();
        height = m_pRenderBitmap->GetHeight();
    }
    m_pThumbnail = m_bCropEnabled ? CropBitmap(m_pRenderBitmap, width, height, m_rcCropRect, kArgb)
                                  : ScaleBitmap(m_pRenderBitmap, width, height, kArgb, nullptr,
                                                Gdiplus::InterpolationModeHighQualityBicubic);
    MakeCachedBitmap(graphics);
    // This is the size asked for, not the reduced one, so that the same rectangle matches next
    // time.
    m_CachedSize = size;
    m_bCacheFromFile = false;
    return true;
}

void TextureObject::Draw(Gdiplus::Graphics& graphics, const CRect& rect, bool noRefresh) {
    if (!m_pRenderBitmap) {
        return;
    }
    if (!noRefresh) {
        RefreshCache(&graphics, rect);
    }
    if (m_bRenderCached && m_pCachedBitmap) {
        // `DrawCachedBitmap` takes only a position, so neither the size of `rect` nor the opacity
        // applies here.
        graphics.DrawCachedBitmap(m_pCachedBitmap, rect.left, rect.top);
    } else if (m_pThumbnail) {
        // `m_dTransparency` works as an opacity: 1 draws the photo in full, 0 not at all.
        const Gdiplus::ImageAttributes attributes = OpacityAttributes(m_dTransparency);
        DrawWhole(graphics, m_pThumbnail, {rect.left, rect.top, rect.Width(), rect.Height()},
                  &attributes);
    }
}

void TextureObject::DrawPhoto(SPhotoObject* /*photo*/, Gdiplus::Graphics& graphics,
                              const CRect& frameRect, bool /*resizing*/) {
    if (!m_pRenderBitmap) {
        return;
    }
    if (m_bRenderCached) {
        if (m_pCachedBitmap) {
            graphics.DrawCachedBitmap(m_pCachedBitmap, frameRect.left, frameRect.top);
        } else if (m_pThumbnail) {
            DrawWhole(graphics, m_pThumbnail,
                      {frameRect.left, frameRect.top, frameRect.Width(), frameRect.Height()},
                      nullptr);
        }
        return;
    }
    if (m_pThumbnail) {
        // The thumbnail is drawn over the frame and a margin around it: with a margin of 2, a
        // frame of 100 by 80 at 10, 10 becomes 104 by 84 at 8, 8.
        const int margin = tessarine::texture::SmoothingMargin();
        const Gdiplus::ImageAttributes attributes = OpacityAttributes(m_dTransparency);
        DrawWhole(graphics, m_pThumbnail,
                  {frameRect.left - margin, frameRect.top - margin, frameRect.Width() + 2 * margin,
                   frameRect.Height() + 2 * margin},
                  &attributes);
    }
}
