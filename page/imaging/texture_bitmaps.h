#pragma once

#include <tessarine/platform/graphics/bitmap.h>

#include <memory>

// The bitmaps of a texture's caches. Shared with the layers above, one of which defines
// `SmoothingMargin`, since the margin belongs to the scene's objects.

namespace tessarine::texture {

inline constexpr Gdiplus::PixelFormat kArgb = Gdiplus::PixelFormat32bppARGB;

/// A new bitmap of that size; null when a size that is not empty could not be made. An empty size
/// gives an empty bitmap.
std::unique_ptr<Gdiplus::Bitmap> NewBitmap(unsigned int width, unsigned int height,
                                           unsigned int pixelFormat);

/// Whether a bitmap holds pixels.
bool HoldsPixels(const Gdiplus::Bitmap* bitmap);

/// The size at which `working` would be drawn for its crop (or the whole picture when
/// `cropped` is false) to fill `photoRect`: what a print asks of the file.
CSize NeededSize(const Gdiplus::Bitmap& working, const CRect& crop, bool cropped,
                 const CRect& photoRect);

/// The extra pixels on every side of a photo's display cache, read afresh at each use.
int SmoothingMargin();

}  // namespace tessarine::texture
