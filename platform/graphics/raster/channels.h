#pragma once

#include <tessarine/platform/system/types.h>

#include <cstdint>
#include <cstring>

namespace tessarine::raster {

// The compiler's own vectors: one operation works on every lane, in whatever instructions the
// function is built for.

/// The four channels of a pixel in memory order: blue, green, red, alpha.
using Channels = float __attribute__((vector_size(16)));

using PixelBytes = std::uint8_t __attribute__((vector_size(4)));

inline Channels ChannelsOf(const RGBQUAD& pixel) {
    PixelBytes bytes;
    std::memcpy(&bytes, &pixel, sizeof bytes);
    return __builtin_convertvector(bytes, Channels);
}

inline Channels LoadChannels(const BYTE* bytes) {
    PixelBytes pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return __builtin_convertvector(pixel, Channels);
}

inline Channels LoadChannels(const float* floats) {
    Channels channels;
    std::memcpy(&channels, floats, sizeof channels);
    return channels;
}

inline constexpr int kBlue = 0;
inline constexpr int kGreen = 1;
inline constexpr int kRed = 2;
inline constexpr int kAlpha = 3;
inline constexpr int kChannelCount = 4;

}  // namespace tessarine::raster
