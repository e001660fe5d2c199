#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/types.h>

#include <span>

// Windows metafiles (placeable or not) and enhanced metafiles, played into pictures. The bytes may
// be anyone's: every length and index is checked, and a damaged file gives no picture.
// Shared with the layers above, which open metafiles as images.

namespace tessarine::metafile {

/// Whether the bytes start as a Windows or an enhanced metafile.
bool IsMetafile(std::span<const BYTE> file);

/// The picture of a metafile at 96 dots per inch, transparent where nothing is painted; empty
/// when the file is damaged or its picture would exceed the limits of a bitmap.
PixelBuffer DecodeMetafile(std::span<const BYTE> file);

}  // namespace tessarine::metafile
