#pragma once

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/dib.h"

namespace tessarine::metafile {

/// How a record counts the rows of its source rectangle.
enum class SourceRows {
    FromTop,   ///< as a device context holding the bitmap would
    AsStored,  ///< from the first row stored, the bottom one of bottom-up rows
};

/// Plays a block transfer onto the logical rectangle `dest`. `source` is in the bitmap's pixels;
/// `dib` may be empty for the operations that take no source. Operations that mix with what is
/// painted are left out.
void PlayBlt(Device& device, const Dib& dib, const Gdiplus::RectF& dest, Gdiplus::RectF source,
             DWORD rop, SourceRows rows = SourceRows::FromTop);

}  // namespace tessarine::metafile
