#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

#include <optional>

namespace tessarine::photos {

/// The eighths of `full` a side to decode so that scaling the result to `target` shows what
/// scaling the full decode would: the smallest that is a third larger than `target` both ways.
TESSARINE_API int EighthsFor(CSize full, CSize target);

/// `LoadWorking` without the cache; `upright` follows the EXIF orientation.
PixelBuffer DecodeWorking(const CString& path, const CRect& limit, bool upright);

/// The size of the picture in `path` once upright (when `upright` asks for it); none when the
/// codecs do not know the file, which is then decoded whole whatever the size needed.
std::optional<CSize> UprightSizeOf(const CString& path, bool upright);

/// The eighths at which `DecodeReopened` decodes a picture `uprightSize` large: the decode
/// depends on nothing else but the file, `upright` and `angle`.
int ReopenedEighths(CSize uprightSize, int angle, CSize needed);

/// `Reopen` without the cache.
PixelBuffer DecodeReopened(const CString& path, bool upright, int angle, CSize needed);

}  // namespace tessarine::photos
