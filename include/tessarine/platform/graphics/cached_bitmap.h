#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

namespace Gdiplus {

class Bitmap;
class Graphics;

/// A bitmap made ready for drawing at its own size, as `Graphics::DrawCachedBitmap` does. It
/// shares the pixels of the bitmap as they were when it was made, and owns neither the bitmap nor
/// the graphics. A null bitmap or graphics, or an empty bitmap, gives `InvalidParameter` and no
/// pixels; drawing it then fails with `InvalidParameter`.
class TESSARINE_API CachedBitmap {
public:
    CachedBitmap(Bitmap* bitmap, Graphics* graphics);
    CachedBitmap(const CachedBitmap&) = delete;
    CachedBitmap& operator=(const CachedBitmap&) = delete;

    Status GetLastStatus() const { return m_status; }
    const tessarine::PixelBuffer& Pixels() const { return m_pixels; }

private:
    tessarine::PixelBuffer m_pixels;
    Status m_status = Ok;
};

}  // namespace Gdiplus
