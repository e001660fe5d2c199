/*
 * Pixel probes for the scene object tests: they read colours, find the bounds of what was drawn,
 * compare areas and measure text. Areas are scanned pixel by pixel with the right and bottom edges
 * exclusive. Any alpha above 0 counts as ink, so the ink functions need a canvas that was not
 * cleared to an opaque colour.
 */
#pragma once

#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/geometry.h>

#include <algorithm>
#include <memory>

namespace tessarine::test {

inline Gdiplus::Color PixelAt(const Gdiplus::Bitmap& bitmap, int x, int y) {
    // Transparent black is the result if GetPixel leaves the colour unset.
    Gdiplus::Color color(0);
    bitmap.GetPixel(x, y, &color);
    return color;
}

/// The smallest rectangle holding every pixel of `area` that is not transparent; empty when all
/// are.
inline CRect InkBounds(const Gdiplus::Bitmap& bitmap, const CRect& area) {
    // Starts inside out so that the first ink pixel sets all four sides: (12, 7) alone gives (12,
    // 7, 13, 8).
    CRect ink(area.right, area.bottom, area.left, area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (PixelAt(bitmap, x, y).GetA() != 0) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
        }
    }
    // Without ink the rectangle is still inside out; callers get a plain zero one instead.
    return ink.IsRectEmpty() ? CRect() : ink;
}

inline CRect WholeBitmap(const Gdiplus::Bitmap& bitmap) {
    return {0, 0, static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight())};
}

inline bool HasInk(const Gdiplus::Bitmap& bitmap, const CRect& area) {
    return !InkBounds(bitmap, area).IsRectEmpty();
}

/// Whether two bitmaps have the same pixels within `area`.
inline bool SamePixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b, const CRect& area) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (PixelAt(a, x, y).GetValue() != PixelAt(b, x, y).GetValue()) {
                return false;
            }
        }
    }
    return true;
}

/// What a graphics on a screen measures for `text` laid out from the origin.
inline Gdiplus::RectF Measure(const wchar_t* text, const Gdiplus::Font& font,
                              const Gdiplus::StringFormat& format) {
    // The bitmap only supplies a graphics; its size does not limit the layout, which has an origin
    // but no box.
    Gdiplus::Bitmap canvas(1, 1);
    Gdiplus::Graphics graphics(&canvas);
    Gdiplus::RectF bounds;
    graphics.MeasureString(text, -1, &font, Gdiplus::PointF(0, 0), &format, &bounds);
    return bounds;
}

}  // namespace tessarine::test
