#pragma once

#include <tessarine/platform/system/types.h>

#include <cstdint>
#include <cstring>

namespace tessarine::raster {

// The compiler's own vectors: one operation works on every lane, in whatever instructions the
// function is built for.

inline constexpr int kBlue = 0;
inline constexpr int kGreen = 1;
inline constexpr int kRed = 2;
inline constexpr int kAlpha = 3;
inline constexpr int kChannelCount = 4;

/// Builds a function for wider instructions too; the loader picks what the processor has. The
/// thread sanitizer's run time is not ready when the loader asks, so its builds keep one variant.
#if defined(__SANITIZE_THREAD__)
#define TESSARINE_WIDE_VARIANTS
#else
#define TESSARINE_WIDE_VARIANTS __attribute__((target_clones("avx2", "default")))
#endif

/// The four channels of a pixel in memory order: blue, green, red, alpha.
using Channels = float __attribute__((vector_size(16)));

using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Integers = std::int32_t __attribute__((vector_size(16)));

/// Four bytes widened to four floats. A shuffle with zeros widens them in one instruction where
/// the processor has one; a plain conversion of bytes would go one lane at a time.
inline Channels ChannelsOf(const void* fourBytes) {
    Bytes bytes{};
    std::memcpy(&bytes, fourBytes, kChannelCount);
    constexpr std::uint8_t kZero = 16;
    const Bytes widened =
        __builtin_shufflevector(bytes, Bytes{}, 0, kZero, kZero, kZero, 1, kZero, kZero, kZero, 2,
                                kZero, kZero, kZero, 3, kZero, kZero, kZero);
    Integers integers;
    std::memcpy(&integers, &widened, sizeof integers);
    return __builtin_convertvector(integers, Channels);
}

inline Channels ChannelsOf(const RGBQUAD& pixel) {
    return ChannelsOf(static_cast<const void*>(&pixel));
}

inline Channels LoadChannels(const float* floats) {
    Channels channels;
    std::memcpy(&channels, floats, sizeof channels);
    return channels;
}

}  // namespace tessarine::raster
