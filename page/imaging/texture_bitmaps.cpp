/*
 * Makes the bitmaps of a texture's caches: null for a failure, but a bitmap without pixels for an
 * empty size, which is why `HoldsPixels` tests more than the pointer.
 */
#include "page/imaging/texture_bitmaps.h"

#include <tessarine/foundation/gdiplus_helpers.h>

#include <limits>

namespace tessarine::texture {

std::unique_ptr<Gdiplus::Bitmap> NewBitmap(unsigned int width, unsigned int height,
                                           unsigned int pixelFormat) {
    // A larger side would turn negative in the cast to `int`.
    constexpr unsigned int kLargestSide = std::numeric_limits<int>::max();
    if (width > kLargestSide || height > kLargestSide) {
        return nullptr;
    }
    std::unique_ptr<Gdiplus::Bitmap> bitmap(
        ::CreateBitmap(static_cast<int>(width), static_cast<int>(height), pixelFormat));
    const bool empty = width == 0 || height == 0;
    if (!bitmap || (!empty && bitmap->GetLastStatus() != Gdiplus::Ok)) {
        return nullptr;
    }
    return bitmap;
}

bool HoldsPixels(const Gdiplus::Bitmap* bitmap) {
    return bitmap != nullptr && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0;
}

}  // namespace tessarine::texture
