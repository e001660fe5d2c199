#pragma once

#include <tessarine/platform/system/numeric.h>

// Measured lengths come as floats of any size, and stored scales may be anything a file held:
// they reach pixels through saturating truncation.

/// The far edge of a side that starts at `start` and is `length` times `scale` long.
inline int ScaledEnd(int start, float length, float scale) {
    return tessarine::SaturatingAdd(start, tessarine::Truncate(length * scale));
}

/// A measured length as a bitmap side: truncated, and 0 when negative.
inline unsigned PixelSide(float length) {
    const int side = tessarine::Truncate(length);
    return side > 0 ? static_cast<unsigned>(side) : 0u;
}
