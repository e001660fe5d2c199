#pragma once

#include <tessarine/platform/graphics/bitmap.h>

namespace tessarine {

/// The pixels of an image, for the drawing code that writes them in place.
struct ImageAccess {
    static PixelBuffer& Pixels(Gdiplus::Image& image) { return image.m_pixels; }
    static const PixelBuffer& Pixels(const Gdiplus::Image& image) { return image.m_pixels; }
    static void Fail(const Gdiplus::Image& image, Gdiplus::Status status) { image.Fail(status); }
};

}  // namespace tessarine
