#include <tessarine/page/imaging/color_border.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/pen.h>

#include "page/imaging/texture_bitmaps.h"

#include <climits>
#include <cmath>
#include <memory>

using tessarine::texture::kArgb;

namespace {

constexpr int kRedByte = 2;
constexpr int kAlphaByte = 3;
constexpr int kBytesPerPixel = 4;
constexpr BYTE kOpaque = 255;

/// The picture's part of a photo's cache, inside the smoothing margin.
Gdiplus::Rect InnerArea(const Gdiplus::Bitmap& cache) {
    const int margin = tessarine::texture::SmoothingMargin();
    return {margin, margin, static_cast<Gdiplus::INT>(cache.GetWidth()) - 2 * margin,
            static_cast<Gdiplus::INT>(cache.GetHeight()) - 2 * margin};
}

std::unique_ptr<Gdiplus::Bitmap> ScaledTo(Gdiplus::Bitmap& image, const Gdiplus::Rect& area) {
    if (area.IsEmptyArea()) {
        return nullptr;
    }
    return std::unique_ptr<Gdiplus::Bitmap>(TextureObject::ScaleBitmap(
        &image, static_cast<unsigned int>(area.Width), static_cast<unsigned int>(area.Height),
        kArgb, nullptr, Gdiplus::InterpolationModeHighQualityBicubic));
}

BYTE* PixelAt(const Gdiplus::BitmapData& data, int x, int y) {
    return static_cast<BYTE*>(data.Scan0) + static_cast<std::ptrdiff_t>(y) * data.Stride +
           static_cast<std::ptrdiff_t>(x) * kBytesPerPixel;
}

int PenWidth(const SColorBorderProp& border, float zoom, int referenceLength) {
    double width = 0;
    switch (border.m_iBorderUnit) {
        case SColorBorderProp::kPercentOfHalfReference:
            width = border.m_iBorderWidth / 100.0 * 0.5 * referenceLength * zoom;
            break;
        case SColorBorderProp::kPixels:
            width = static_cast<double>(border.m_iBorderWidth) * zoom;
            break;
        default:
            break;
    }
    // Compared before the cast, so that no width leaves the range of an int.
    const double truncated = std::trunc(width);
    const int pen = truncated >= 1 && truncated <= INT_MAX / 4 ? static_cast<int>(truncated) : 0;
    return pen == 0 ? 1 : pen;
}

}  // namespace

void TextureObject::AddOverlyImage(Gdiplus::Bitmap& image) {
    if (!m_pThumbnail) {
        return;
    }
    const Gdiplus::Rect area = InnerArea(*m_pThumbnail);
    const auto scaled = ScaledTo(image, area);
    if (!scaled) {
        return;
    }
    Gdiplus::Graphics graphics(m_pThumbnail);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.DrawImage(scaled.get(), area, 0, 0, area.Width, area.Height, Gdiplus::UnitPixel);
}

void TextureObject::AddOverlayColorRect(const SColorBorderProp& border, float zoom,
                                        int referenceLength) {
    if (!m_pThumbnail) {
        return;
    }
    const int pen = PenWidth(border, zoom, referenceLength);
    const int half = pen / 2;
    const int margin = tessarine::texture::SmoothingMargin();
    Gdiplus::Color color;
    color.SetFromCOLORREF(border.m_crBorderColor);
    const Gdiplus::Pen outline(color, static_cast<float>(pen));
    Gdiplus::Graphics graphics(m_pThumbnail);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.DrawRectangle(
        &outline, margin + half, margin + half,
        static_cast<Gdiplus::INT>(m_pThumbnail->GetWidth()) - 2 * margin - 2 * half,
        static_cast<Gdiplus::INT>(m_pThumbnail->GetHeight()) - 2 * margin - 2 * half);
}

void TextureObject::SetAlphaFromBitmap(Gdiplus::Bitmap& mask) {
    if (!m_pThumbnail) {
        return;
    }
    const Gdiplus::Rect area = InnerArea(*m_pThumbnail);
    const auto scaled = ScaledTo(mask, area);
    Gdiplus::BitmapData target;
    Gdiplus::BitmapData source;
    if (scaled &&
        m_pThumbnail->LockBits(&area, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                               kArgb, &target) == Gdiplus::Ok) {
        if (scaled->LockBits(nullptr, Gdiplus::ImageLockModeRead, kArgb, &source) == Gdiplus::Ok) {
            for (int y = 0; y < area.Height; ++y) {
                for (int x = 0; x < area.Width; ++x) {
                    PixelAt(target, x, y)[kAlphaByte] = PixelAt(source, x, y)[kRedByte];
                }
            }
            scaled->UnlockBits(&source);
        }
        m_pThumbnail->UnlockBits(&target);
    }
    m_bHasMask = true;
}

void TextureObject::ClearAlpha() {
    if (!m_pThumbnail || !m_bHasMask) {
        return;
    }
    Gdiplus::BitmapData data;
    if (m_pThumbnail->LockBits(nullptr, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite,
                               kArgb, &data) == Gdiplus::Ok) {
        for (UINT y = 0; y < data.Height; ++y) {
            for (UINT x = 0; x < data.Width; ++x) {
                PixelAt(data, static_cast<int>(x), static_cast<int>(y))[kAlphaByte] = kOpaque;
            }
        }
        m_pThumbnail->UnlockBits(&data);
    }
    ForceUpdate();
    m_bHasMask = false;
}
