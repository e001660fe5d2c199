#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/kit/image.h>

namespace tessarine::kit {

/// The image as straight BGRA pixels; grey and 24 bits become opaque. Empty for an image that is
/// not valid or when memory runs out.
PixelBuffer ToPixelBuffer(const FCObjImage& image);

/// An image of `colorBits` (24 or 32) from straight BGRA pixels; at 24 bits alpha is dropped.
/// False, with `image` as it was, for an empty buffer or when memory runs out.
bool FromPixelBuffer(const PixelBuffer& pixels, int colorBits, FCObjImage& image);

}  // namespace tessarine::kit
