#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/types.h>

#include <algorithm>
#include <span>

namespace tessarine::codecs {

inline constexpr BYTE kOpaqueAlpha = 0xFF;

constexpr RGBQUAD Opaque(BYTE red, BYTE green, BYTE blue) {
    return {blue, green, red, kOpaqueAlpha};
}

constexpr RGBQUAD Grey(BYTE level, BYTE alpha = kOpaqueAlpha) {
    return {level, level, level, alpha};
}

/// Widens a channel of `bits` bits (1 to 8) to eight, so that the largest value becomes 255.
constexpr BYTE WidenChannel(unsigned value, unsigned bits) {
    const unsigned largest = (1U << bits) - 1;
    return static_cast<BYTE>((value * 255U + largest / 2) / largest);
}

/// A row of `pixels` for writing; the buffer must be writable already.
inline std::span<RGBQUAD> MutableRow(std::span<RGBQUAD> pixels, int width, int y) {
    return pixels.subspan(static_cast<std::size_t>(y) * width, width);
}

/// Whether every alpha of `pixels` is zero: a writer that left the channel unused.
inline bool AlphaIsUnused(std::span<const RGBQUAD> pixels) {
    for (const RGBQUAD& pixel : pixels) {
        if (pixel.rgbReserved != 0) {
            return false;
        }
    }
    return true;
}

/// Divides each colour by its alpha; a pixel with none becomes transparent black.
inline void Unpremultiply(std::span<RGBQUAD> pixels) {
    for (RGBQUAD& pixel : pixels) {
        const unsigned alpha = pixel.rgbReserved;
        if (alpha != kOpaqueAlpha) {
            const auto straight = [&](BYTE channel) {
                return alpha == 0 ? BYTE{0}
                                  : static_cast<BYTE>(
                                        std::min(255U, (channel * 255U + alpha / 2) / alpha));
            };
            pixel = {straight(pixel.rgbBlue), straight(pixel.rgbGreen), straight(pixel.rgbRed),
                     pixel.rgbReserved};
        }
    }
}

inline void MakeOpaque(std::span<RGBQUAD> pixels) {
    for (RGBQUAD& pixel : pixels) {
        pixel.rgbReserved = kOpaqueAlpha;
    }
}

}  // namespace tessarine::codecs
