#include "page/imaging/photo_decode.h"

#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/exif.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/files.h>

#include "page/imaging/shared_photos.h"
#include "page/imaging/texture_bitmaps.h"
#include "platform/graphics/raster/raster.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace tessarine::photos {

namespace {

constexpr int kEighths = 8;
constexpr int kQuarterTurn = 90;

enum Orientation : int {
    kUpsideDown = 3,
    kTurnedLeft = 6,   // shown upright by a clockwise quarter turn
    kTurnedRight = 8,  // shown upright by a counter-clockwise quarter turn
};

/// Clockwise quarter turns that show a picture of this orientation upright.
int TurnsToUpright(int orientation) {
    switch (orientation) {
        case kUpsideDown:
            return 2;
        case kTurnedLeft:
            return 1;
        case kTurnedRight:
            return 3;
        default:
            return 0;
    }
}

/// The clockwise quarter turns of a turn by `angle` degrees; none for an angle between them.
int QuarterTurns(int angle) {
    return angle % kQuarterTurn == 0 ? angle / kQuarterTurn : 0;
}

CSize Turned(CSize size, int turns) {
    return turns % 2 ? CSize(size.cy, size.cx) : size;
}

/// The picture turned clockwise by `turns` quarters: a quarter turn puts old pixel
/// (y, height - 1 - x) at (x, y).
PixelBuffer Turn(const PixelBuffer& pixels, int turns) {
    turns = ((turns % 4) + 4) % 4;
    if (turns == 0 || pixels.IsEmpty()) {
        return pixels;
    }
    const int width = pixels.Width();
    const int height = pixels.Height();
    const CSize size = Turned(pixels.Size(), turns);
    PixelBuffer turned = PixelBuffer::CreateUninitialized(size.cx, size.cy);
    const std::span<RGBQUAD> out = turned.MutablePixels();
    if (out.empty()) {
        return {};
    }
    for (int y = 0; y < size.cy; ++y) {
        RGBQUAD* row = out.data() + static_cast<std::size_t>(y) * size.cx;
        for (int x = 0; x < size.cx; ++x) {
            switch (turns) {
                case 1:
                    row[x] = pixels.Row(height - 1 - x)[y];
                    break;
                case 2:
                    row[x] = pixels.Row(height - 1 - y)[width - 1 - x];
                    break;
                default:
                    row[x] = pixels.Row(x)[width - 1 - y];
                    break;
            }
        }
    }
    if (pixels.IsOpaque()) {
        turned.MarkOpaque();
    }
    return turned;
}

/// The size that `LoadImageW` gives a picture of `size`: shrunk into `limit` when it is larger; a
/// very thin picture keeps at least one pixel a side.
CSize TargetSize(CSize size, const CRect& limit) {
    if (limit.IsRectEmpty() || (size.cx <= limit.Width() && size.cy <= limit.Height())) {
        return size;
    }
    float scale = 1.0f;
    const CRect fitted = ResizeRect(CRect(0, 0, size.cx, size.cy), limit, scale);
    return {std::max(1, fitted.Width()), std::max(1, fitted.Height())};
}

/// The bicubic scaling that `ScaleBitmap` gives a whole picture.
PixelBuffer ScaledTo(const PixelBuffer& pixels, CSize size) {
    return raster::Scale(pixels, size, raster::Filter::Bicubic);
}

/// A file that the codecs do not know by its header, a metafile say, decoded as a bitmap.
PixelBuffer DecodeOther(const CString& path) {
    const std::unique_ptr<Gdiplus::Bitmap> bitmap(CheckExifOrientation(path));
    return texture::HoldsPixels(bitmap.get()) ? PixelsOf(*bitmap) : PixelBuffer();
}

/// The file decoded at the eighths that `choose` picks for its upright size, then upright.
template <typename Choose>
PixelBuffer DecodeUpright(const CString& path, bool upright, CSize& uprightSize, Choose choose) {
    const std::optional<Bytes> file = ReadFile(path);
    const std::optional<ImageInfo> info = file ? ProbeImage(*file) : std::nullopt;
    if (!info) {
        PixelBuffer other = file ? DecodeOther(path) : PixelBuffer();
        uprightSize = other.Size();
        return other;
    }
    const int turns = upright ? TurnsToUpright(ReadExifOrientation(path)) : 0;
    uprightSize = Turned(info->size, turns);
    std::optional<DecodedImage> decoded = DecodeImageInEighths(*file, choose(uprightSize));
    if (!decoded || decoded->pixels.IsEmpty()) {
        return {};
    }
    return Turn(decoded->pixels, turns);
}

}  // namespace

int EighthsFor(CSize full, CSize target) {
    for (int eighths = 1; eighths < kEighths; ++eighths) {
        const std::int64_t width = (std::int64_t{full.cx} * eighths + kEighths - 1) / kEighths;
        const std::int64_t height = (std::int64_t{full.cy} * eighths + kEighths - 1) / kEighths;
        if (3 * width >= 4 * std::int64_t{target.cx} && 3 * height >= 4 * std::int64_t{target.cy}) {
            return eighths;
        }
    }
    return kEighths;
}

PixelBuffer DecodeWorking(const CString& path, const CRect& limit, bool upright) {
    CSize full;
    const PixelBuffer pixels = DecodeUpright(
        path, upright, full, [&](CSize size) { return EighthsFor(size, TargetSize(size, limit)); });
    if (pixels.IsEmpty()) {
        return {};
    }
    return ScaledTo(pixels, TargetSize(full, limit));
}

std::optional<CSize> UprightSizeOf(const CString& path, bool upright) {
    const std::optional<Bytes> file = ReadFile(path);
    const std::optional<ImageInfo> info = file ? ProbeImage(*file) : std::nullopt;
    if (!info) {
        return std::nullopt;
    }
    return Turned(info->size, upright ? TurnsToUpright(ReadExifOrientation(path)) : 0);
}

int ReopenedEighths(CSize uprightSize, int angle, CSize needed) {
    return EighthsFor(Turned(uprightSize, QuarterTurns(angle)), needed);
}

PixelBuffer DecodeReopened(const CString& path, bool upright, int angle, CSize needed) {
    CSize full;
    const PixelBuffer pixels = DecodeUpright(
        path, upright, full, [&](CSize size) { return ReopenedEighths(size, angle, needed); });
    return Turn(pixels, QuarterTurns(angle));
}

}  // namespace tessarine::photos
