#pragma once

#include <tessarine/platform/graphics/bitmap.h>

#include <memory>
#include <span>

// Device-independent bitmaps as metafiles embed them: an information header with its colour
// table, and the pixel rows.

namespace tessarine::metafile {

struct Dib {
    std::unique_ptr<Gdiplus::Bitmap> bitmap;  ///< top row first
    bool bottomUp = true;                     ///< whether the file's rows start at the bottom
};

/// Decodes a header with its colour table and the rows that follow elsewhere; no bitmap when
/// either is damaged.
Dib DecodeDib(std::span<const BYTE> info, std::span<const BYTE> bits);

/// Decodes a header, its colour table and its rows stored one after the other.
Dib DecodePackedDib(std::span<const BYTE> packed);

}  // namespace tessarine::metafile
