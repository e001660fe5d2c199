/*
 * Gives the fill tests a small drawing surface, writers for PNG files used as image fills, and
 * colour comparison with readable failures. A test draws through a Canvas's graphics and reads the
 * result back from its bitmap pixel by pixel.
 */
#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/cstring.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {

// The default background of a Canvas, so a pixel still of this colour counts as untouched.
constexpr Gdiplus::Color kGrey(255, 128, 128, 128);
constexpr Gdiplus::Color kRed(255, 255, 0, 0);
constexpr Gdiplus::Color kGreen(255, 0, 255, 0);
constexpr Gdiplus::Color kBlue(255, 0, 0, 255);
constexpr Gdiplus::Color kWhite(255, 255, 255, 255);
constexpr Gdiplus::Color kBlack(255, 0, 0, 0);
constexpr Gdiplus::Color kNothing(0, 0, 0, 0);

/// A bitmap to draw on, cleared to one colour, and a graphics on it.
struct Canvas {
    Canvas(int width, int height, Gdiplus::Color background = kGrey)
        : bitmap(width, height), graphics(&bitmap) {
        graphics.Clear(background);
    }

    Gdiplus::Color At(int x, int y) const {
        Gdiplus::Color color;
        bitmap.GetPixel(x, y, &color);
        return color;
    }

    // Must stay declared before the graphics, which is built on its address and has to be
    // destroyed first.
    Gdiplus::Bitmap bitmap;
    Gdiplus::Graphics graphics;
};

/// Writes a PNG of `width` x `height` in which `paint` gives each pixel its colour.
template <typename Paint>
void WritePng(const CString& path, int width, int height, Paint paint) {
    Gdiplus::Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, paint(x, y));
        }
    }
    CLSID png{};
    // A failed ASSERT leaves only this function; the calling test runs on with the failure
    // recorded.
    ASSERT_GE(GetEncoderClsid(L"image/png", &png), 0);
    ASSERT_EQ(image.Save(path, &png), Gdiplus::Ok);
}

inline void WriteSolidPng(const CString& path, int width, int height, Gdiplus::Color color) {
    WritePng(path, width, height, [color](int, int) { return color; });
}

// Eight digits, alpha first, so kGreen reads FF00FF00. The buffer has room for these and the final
// zero.
inline std::string Hex(Gdiplus::Color color) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(color.GetValue()));
    return text;
}

/// Whether the channels of two colours differ by at most `tolerance`.
inline ::testing::AssertionResult Near(Gdiplus::Color actual, Gdiplus::Color expected,
                                       int tolerance = 2) {
    // Each channel is judged on its own: all four may be off by 2 at once, but a single one off by
    // 3 fails.
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    if (close(actual.GetA(), expected.GetA()) && close(actual.GetR(), expected.GetR()) &&
        close(actual.GetG(), expected.GetG()) && close(actual.GetB(), expected.GetB())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << Hex(actual) << " is not within " << tolerance << " of " << Hex(expected);
}

}  // namespace tessarine::test
