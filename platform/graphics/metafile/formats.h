#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/types.h>

#include <optional>
#include <span>

namespace tessarine::metafile {

/// Whether the file starts with the header of a Windows metafile, placeable or not.
bool IsWmf(std::span<const BYTE> file);
/// Whether the file starts with the header record of an enhanced metafile.
bool IsEmf(std::span<const BYTE> file);

/// The pictures of the two kinds, as `DecodeMetafile` gives them.
PixelBuffer PlayWmf(std::span<const BYTE> file);
PixelBuffer PlayEmf(std::span<const BYTE> file);

/// The size in whole pixels of a picture that a bitmap can hold; none for one that is empty or
/// too large.
std::optional<Gdiplus::Size> PictureSize(double width, double height);

}  // namespace tessarine::metafile
