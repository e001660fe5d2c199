#pragma once

#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

#include <cstdint>
#include <span>

// Photos decoded from their files, shared by everyone who asks for the same file in the same
// way: copies of the pixels cost nothing until one is written. A file is known by its stamp (its
// place, size and times), so a file that changed on disk is decoded again. A JPEG decodes at the
// smallest eighth of its size that still shows what the full decode would after scaling.
// All of this may be used from any thread, and is shared with the layers above; exported for the
// tests and the benchmark.

namespace tessarine::photos {

/// What `TextureObject::LoadImageW` shows of a file: upright when the preferences ask for it,
/// shrunk with bicubic into `limit` when that is not empty and the picture is larger. Empty when
/// the file is missing or does not decode.
TESSARINE_API PixelBuffer LoadWorking(const CString& path, const CRect& limit);

/// A file's picture for a print: upright as `LoadWorking` makes it, then turned clockwise by
/// `angle` (0, 90, 180 or 270), decoded large enough to be drawn `needed` pixels a side as well as
/// from the full decode. Empty when the file is missing or does not decode.
TESSARINE_API PixelBuffer Reopen(const CString& path, int angle, CSize needed);

/// One decode that an operation will ask for.
struct Request {
    enum class Kind { Working, Reopened };
    Kind kind = Kind::Working;
    CString path;
    CRect limit;    ///< of a working load
    int angle = 0;  ///< of a reopened picture
    CSize needed;   ///< of a reopened picture
};

/// Decodes the distinct requests on all cores, and returns when all are done. What they give is
/// kept while a `Hold` lives.
TESSARINE_API void Prefetch(std::span<const Request> requests);

/// While one lives, every decoded photo is kept, so that an operation decodes each file once.
/// Otherwise only photos that someone still holds are kept, and a few recent ones beside them.
class TESSARINE_API Hold {
public:
    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();
};

/// Forgets every decoded photo and every size read; photos in use stay with their users.
TESSARINE_API void Clear();

/// How the photos asked for since the program started were served: from a decode that was kept
/// or under way, or by a decode of their own.
struct Lookups {
    std::uint64_t found = 0;
    std::uint64_t decoded = 0;
};
TESSARINE_API Lookups CountLookups();

/// The EXIF orientation of a JPEG file, 1 to 8; 0 for none.
int ReadExifOrientation(const CString& path);

}  // namespace tessarine::photos
