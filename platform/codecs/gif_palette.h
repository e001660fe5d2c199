#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>

#include <vector>

namespace tessarine::codecs {

inline constexpr int kMaxPaletteColours = 256;

/// A picture of at most 256 colours: one index a pixel, rows from the top.
struct IndexedImage {
    std::vector<RGBQUAD> palette;
    int transparentIndex = -1;  ///< the entry of pixels under half opaque; -1 when there is none
    std::vector<BYTE> indices;
};

/// Keeps the colours as they are when there are few enough, and otherwise chooses them by median
/// cut over a 15-bit histogram, each pixel taking the nearest. Alpha becomes all or nothing.
IndexedImage ReduceColours(const PixelBuffer& pixels);

}  // namespace tessarine::codecs
