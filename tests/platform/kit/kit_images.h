#pragma once

#include <tessarine/platform/kit/image.h>

#include <array>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {

/// The bytes of one pixel, as many as the depth has (grey uses the first).
using Pixel = std::array<BYTE, 4>;

/// An image of `colorBits` whose pixel (x, y) is `paint(x, y)`.
inline FCObjImage PaintedImage(int width, int height, int colorBits,
                               const std::function<Pixel(int, int)>& paint) {
    FCObjImage image;
    EXPECT_TRUE(image.Create(width, height, colorBits));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = paint(x, y);
            std::copy_n(pixel.begin(), image.BytesPerPixel(), image.GetBits(x, y));
        }
    }
    return image;
}

inline FCObjImage FlatImage(int width, int height, int colorBits, Pixel pixel) {
    return PaintedImage(width, height, colorBits, [pixel](int, int) { return pixel; });
}

/// Pixel (x, y) of an image, the bytes beyond its depth 0.
inline Pixel PixelAt(const FCObjImage& image, int x, int y) {
    Pixel pixel{};
    std::copy_n(image.GetBits(x, y), image.BytesPerPixel(), pixel.begin());
    return pixel;
}

/// Every pixel, row by row from the top.
inline std::vector<Pixel> AllPixels(const FCObjImage& image) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            pixels.push_back(PixelAt(image, x, y));
        }
    }
    return pixels;
}

/// A pixel that no other pixel of an image up to 16 x 16 repeats, in its first byte too.
inline Pixel Distinct(int x, int y) {
    return {static_cast<BYTE>(16 * y + x), static_cast<BYTE>(x), static_cast<BYTE>(y),
            static_cast<BYTE>(200 + x)};
}

}  // namespace tessarine::test
