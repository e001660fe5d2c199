#pragma once

#include <cstdint>

// The engine's size limits, in one place. Sizes come from files that may be damaged or hostile,
// so every allocation of pixels and every whole-file read is checked against these first: a
// request beyond them fails as an empty image or no content before any memory is taken, and
// leaves whatever was there as it was. Only a metafile is drawn smaller instead.

namespace tessarine {

/// The longest side of a bitmap, in pixels.
inline constexpr int kMaxBitmapSide = 32767;
/// The most pixels of one bitmap: 1 GiB of BGRA.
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
