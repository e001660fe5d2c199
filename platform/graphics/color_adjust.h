#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/image_attributes.h>

#include <optional>

namespace tessarine::color_adjust {

/// The opacity of a matrix that changes nothing but alpha, by a factor from 0 to 1.
std::optional<float> OpacityOf(const Gdiplus::ColorMatrix& matrix);

/// A copy of `pixels` with the colour matrix of `attributes` applied; `pixels` itself when there
/// is none. Empty when memory runs out.
PixelBuffer Adjusted(const PixelBuffer& pixels, const Gdiplus::ImageAttributes& attributes);

}  // namespace tessarine::color_adjust
