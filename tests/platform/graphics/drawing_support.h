#pragma once

#include <tessarine/platform/graphics/bitmap.h>

#include <string>

namespace tessarine::test {

inline Gdiplus::Color PixelOf(const Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color color;
    bitmap.GetPixel(x, y, &color);
    return color;
}

/// One character per pixel of a row: '#' where alpha is at least 128, '.' elsewhere.
inline std::string RowOf(const Gdiplus::Bitmap& bitmap, int y, int from, int to) {
    std::string row;
    for (int x = from; x < to; ++x) {
        row += PixelOf(bitmap, x, y).GetA() >= 128 ? '#' : '.';
    }
    return row;
}

/// The number of pixels with any alpha, and the rectangle that holds them.
struct Ink {
    int count = 0;
    int left = 1 << 30;
    int top = 1 << 30;
    int right = -1;
    int bottom = -1;
};

inline Ink InkOf(const Gdiplus::Bitmap& bitmap) {
    Ink ink;
    for (int y = 0; y < int(bitmap.GetHeight()); ++y) {
        for (int x = 0; x < int(bitmap.GetWidth()); ++x) {
            if (PixelOf(bitmap, x, y).GetA() > 0) {
                ++ink.count;
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
        }
    }
    return ink;
}

}  // namespace tessarine::test
