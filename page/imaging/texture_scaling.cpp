#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/kit/geometry_filters.h>
#include <tessarine/platform/kit/image.h>

#include "page/imaging/texture_bitmaps.h"

#include <algorithm>
#include <climits>

using tessarine::texture::NewBitmap;

namespace {

enum QuarterTurn : int {
    kQuarter = 90,
    kHalf = 180,
    kThreeQuarters = 270,
};

Gdiplus::Rect AreaOf(const CRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

void DrawArea(Gdiplus::Bitmap& target, Gdiplus::Bitmap& source, const Gdiplus::Rect& area,
              const Gdiplus::Rect& destination) {
    Gdiplus::Graphics graphics(&target);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics.DrawImage(&source, destination, area.X, area.Y, area.Width, area.Height,
                       Gdiplus::UnitPixel);
}

}  // namespace

Gdiplus::Bitmap* TextureObject::CropBitmap(Gdiplus::Bitmap* source, unsigned int width,
                                           unsigned int height, const CRect& crop,
                                           unsigned int pixelFormat) {
    if (!source) {
        return nullptr;
    }
    if (Preferences::m_bAutoResizeLargeThumbnail &&
        (width > source->GetWidth() || height > source->GetHeight())) {
        float scale = 1.0f;
        const CRect shrunk =
            ResizeRect(CRect(0, 0, static_cast<int>(std::min<unsigned int>(width, INT_MAX)),
                             static_cast<int>(std::min<unsigned int>(height, INT_MAX))),
                       CRect(0, 0, static_cast<int>(source->GetWidth()),
                             static_cast<int>(source->GetHeight())),
                       scale);
        if (!shrunk.IsRectNull()) {
            // A very thin request keeps one pixel across.
            width = static_cast<unsigned int>(std::max(1, shrunk.Width()));
            height = static_cast<unsigned int>(std::max(1, shrunk.Height()));
        }
    }
    auto bitmap = NewBitmap(width, height, pixelFormat);
    if (bitmap && width > 0 && height > 0) {
        DrawArea(*bitmap, *source, AreaOf(crop),
                 {0, 0, static_cast<Gdiplus::INT>(width), static_cast<Gdiplus::INT>(height)});
    }
    return bitmap.release();
}

Gdiplus::Bitmap* TextureObject::CropPhotoBitmap(Gdiplus::Bitmap* source, const CRect& photoRect,
                                                const CRect& frameRect, const CRect& crop,
                                                unsigned int pixelFormat) {
    if (!source) {
        return nullptr;
    }
    const int margin = tessarine::texture::SmoothingMargin();
    const int width = std::max(0, frameRect.Width() + 2 * margin);
    const int height = std::max(0, frameRect.Height() + 2 * margin);
    auto bitmap =
        NewBitmap(static_cast<unsigned int>(width), static_cast<unsigned int>(height), pixelFormat);
    if (bitmap && width > 0 && height > 0) {
        DrawArea(*bitmap, *source, AreaOf(crop),
                 {photoRect.left - frameRect.left + margin, photoRect.top - frameRect.top + margin,
                  photoRect.Width(), photoRect.Height()});
    }
    return bitmap.release();
}

Gdiplus::Bitmap* TextureObject::ScaleBitmap(Gdiplus::Bitmap* source, unsigned int width,
                                            unsigned int height, unsigned int pixelFormat,
                                            const Gdiplus::Color* background,
                                            Gdiplus::InterpolationMode mode) {
    return ScaleBitmap(source, width, height, 0, 0, width, height, pixelFormat, background, mode);
}

Gdiplus::Bitmap* TextureObject::ScaleBitmap(Gdiplus::Bitmap* source, unsigned int width,
                                            unsigned int height, unsigned int x, unsigned int y,
                                            unsigned int drawWidth, unsigned int drawHeight,
                                            unsigned int pixelFormat,
                                            const Gdiplus::Color* background,
                                            Gdiplus::InterpolationMode mode) {
    if (!source) {
        return nullptr;
    }
    auto bitmap = NewBitmap(width, height, pixelFormat);
    if (!bitmap || width == 0 || height == 0) {
        return bitmap.release();
    }
    Gdiplus::Graphics graphics(bitmap.get());
    if (background) {
        const Gdiplus::SolidBrush brush(*background);
        graphics.FillRectangle(&brush, 0, 0, static_cast<Gdiplus::INT>(width),
                               static_cast<Gdiplus::INT>(height));
    }
    graphics.SetInterpolationMode(mode);
    graphics.DrawImage(
        source,
        Gdiplus::Rect(static_cast<Gdiplus::INT>(x), static_cast<Gdiplus::INT>(y),
                      static_cast<Gdiplus::INT>(drawWidth), static_cast<Gdiplus::INT>(drawHeight)),
        0, 0, static_cast<Gdiplus::INT>(source->GetWidth()),
        static_cast<Gdiplus::INT>(source->GetHeight()), Gdiplus::UnitPixel);
    return bitmap.release();
}

Gdiplus::Bitmap* TextureObject::ApplyRotation(int angle, Gdiplus::Bitmap* source) {
    if (!source || (angle != kQuarter && angle != kHalf && angle != kThreeQuarters)) {
        return nullptr;
    }
    FCObjImage image;
    if (!image.FromBitmap(*source)) {
        return nullptr;
    }
    if (angle == kThreeQuarters) {
        FCPixelRotate270 turn;
        image.SinglePixelProcessProc(turn);
    } else {
        for (int turns = angle / kQuarter; turns > 0; --turns) {
            FCPixelRotate90 turn;
            image.SinglePixelProcessProc(turn);
        }
    }
    return image.CreateBitmap().release();
}
