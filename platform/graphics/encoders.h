#pragma once

#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>

#include <optional>
#include <span>

namespace tessarine::encoders {

/// The encoders that `Image::Save` offers, in the order that the list gives them.
std::span<const Gdiplus::ImageCodecInfo> All();

/// The format that the encoder `clsid` writes; nothing for an unknown encoder.
std::optional<ImageFormat> FormatOf(const CLSID& clsid);

}  // namespace tessarine::encoders
