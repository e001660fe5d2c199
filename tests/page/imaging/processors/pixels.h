/*
 * Builds small images from literal pixels, runs a processor over them and reads the result back as
 * values that GoogleTest can compare and print. Bgra mirrors the bytes in image memory, so pixels
 * are copied in and out without conversion.
 */
#pragma once

#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/kit/pixel_process.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test::processors {

/// The bytes of a pixel: blue, green, red and alpha.
struct Bgra {
    // Blue comes first, as in the image's memory; the copies below depend on this order.
    std::array<BYTE, 4> bytes{};

    BYTE* begin() { return bytes.data(); }
    const BYTE* begin() const { return bytes.data(); }
    const BYTE* end() const { return bytes.data() + bytes.size(); }
    BYTE operator[](int index) const { return bytes[index]; }
    bool operator==(const Bgra&) const = default;
};

// The unary plus promotes each byte to int; without it the stream would print characters instead
// of numbers.
inline std::ostream& operator<<(std::ostream& out, const Bgra& pixel) {
    return out << "bgra(" << +pixel[0] << ", " << +pixel[1] << ", " << +pixel[2] << ", "
               << +pixel[3] << ')';
}

inline Bgra Grey(int level, int alpha = 255) {
    const auto byte = static_cast<BYTE>(level);
    return {{byte, byte, byte, static_cast<BYTE>(alpha)}};
}

// Takes red first but stores blue first. Values outside 0 to 255 wrap, so 256 becomes 0.
inline Bgra Rgb(int red, int green, int blue, int alpha = 255) {
    return {{static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red),
             static_cast<BYTE>(alpha)}};
}

/// A 32-bit image of these rows of pixels, from the top.
inline FCObjImage ImageOf(std::initializer_list<std::vector<Bgra>> rows) {
    FCObjImage image;
    const auto height = static_cast<int>(rows.size());
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    const auto width = static_cast<int>(rows.begin()->size());
    // EXPECT is used because ASSERT can only return from a void function.
    EXPECT_TRUE(image.Create(width, height, 32));
    int y = 0;
    for (const std::vector<Bgra>& row : rows) {
        for (int x = 0; x < width; ++x) {
            std::copy(row[x].begin(), row[x].end(), image.GetBits(x, y));
        }
        ++y;
    }
    return image;
}

inline FCObjImage FlatImage(int width, int height, Bgra pixel, int colorBits = 32) {
    FCObjImage image;
    EXPECT_TRUE(image.Create(width, height, colorBits));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At 24 bits only three bytes are copied and the alpha is dropped.
            std::copy_n(pixel.begin(), image.BytesPerPixel(), image.GetBits(x, y));
        }
    }
    return image;
}

/// Pixel (x, y); alpha 0 in an image without one.
inline Bgra At(const FCObjImage& image, int x, int y) {
    Bgra pixel{};
    std::copy_n(image.GetBits(x, y), image.BytesPerPixel(), pixel.begin());
    return pixel;
}

// Row by row from the top, the order in which the tests list their expected pixels.
inline std::vector<Bgra> Pixels(const FCObjImage& image) {
    std::vector<Bgra> pixels;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            pixels.push_back(At(image, x, y));
        }
    }
    return pixels;
}

// The image is taken by value and changed in place, so the caller's own image keeps its pixels for
// comparison.
inline FCObjImage Processed(FCInterface_PixelProcess&& processor, FCObjImage image) {
    image.SinglePixelProcessProc(processor);
    return image;
}

}  // namespace tessarine::test::processors
