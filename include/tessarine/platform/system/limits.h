#pragma once

#include <cstdint>

namespace tessarine {

inline constexpr int kMaxBitmapSide = 32767;
inline constexpr std::int64_t kMaxBitmapPixels = std::int64_t{1} << 28;
/// A metafile names its own size; a larger picture is drawn smaller, to this many pixels.
inline constexpr std::int64_t kMaxMetafilePixels = std::int64_t{1} << 24;

/// The largest file that is read into memory whole.
inline constexpr std::uint64_t kMaxFileBytes = std::uint64_t{3} << 29;

/// Whether a bitmap of this size may exist. Asked before any pixel memory is allocated.
constexpr bool IsBitmapSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

}  // namespace tessarine
