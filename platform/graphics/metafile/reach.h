#pragma once

#include <tessarine/platform/graphics/graphics_path.h>

// Output coordinates stay within a reach that drawing handles without overflow; a picture is far
// smaller than it, so only figures that run off far beyond its edges change shape.

namespace tessarine::metafile {

inline constexpr Gdiplus::REAL kMaxReach = 1 << 22;

/// Whether a point or length lies within the reach.
bool IsWithinReach(Gdiplus::REAL value);

/// `path` with each coordinate brought within the reach; the same path when all are.
Gdiplus::GraphicsPath WithinReach(const Gdiplus::GraphicsPath& path);

}  // namespace tessarine::metafile
