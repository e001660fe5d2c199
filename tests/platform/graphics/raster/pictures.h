/*
 * Builds small pictures from a function of the coordinates and reads single pixels back, for tests
 * that compare pixels. The results depend on the arguments alone, so calling a builder twice gives
 * equal pictures.
 */
#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>

#include <cstdint>
#include <functional>

namespace tessarine::test {

inline constexpr RGBQUAD kBlack{0, 0, 0, 255};
inline constexpr RGBQUAD kWhite{255, 255, 255, 255};

/// A picture whose pixel (x, y) is `paint(x, y)`.
inline PixelBuffer Picture(int width, int height, const std::function<RGBQUAD(int, int)>& paint) {
    PixelBuffer picture = PixelBuffer::Create(width, height);
    const auto pixels = picture.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows follow one another without gaps; the cast comes first so that the product is
            // not computed in int.
            pixels[static_cast<std::size_t>(y) * width + x] = paint(x, y);
        }
    }
    return picture;
}

inline PixelBuffer Filled(int width, int height, RGBQUAD colour) {
    return Picture(width, height, [&](int, int) { return colour; });
}

/// Opaque pixels that differ from their neighbours in every channel.
inline PixelBuffer Noise(int width, int height) {
    return Picture(width, height, [](int x, int y) {
        // Unsigned arithmetic wraps, so large products are well defined.
        const std::uint32_t hash =
            (std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u) * 2654435761u;
        return RGBQUAD{BYTE(hash >> 8), BYTE(hash >> 16), BYTE(hash >> 24), 255};
    });
}

inline PixelBuffer Checkerboard(int width, int height) {
    return Picture(width, height, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; });
}

// Nothing is checked here: x and y must lie inside the picture.
inline RGBQUAD At(const PixelBuffer& picture, int x, int y) {
    return picture.Row(y)[x];
}

}  // namespace tessarine::test
