/*
 * Recognises enhanced metafiles and renders them to pixels. PlayEmf reads the header for the
 * picture's frame and the reference device's resolution, creates a bitmap of matching size, and
 * builds the matrix that maps the frame onto it. It then walks the records in file order, passing
 * each to an EmfPlayer that draws through a Device. A malformed record discards the whole picture
 * rather than returning a partly drawn one.
 */
#include <tessarine/platform/graphics/bitmap.h>

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/emf_player.h"
#include "platform/graphics/metafile/formats.h"
#include "platform/graphics/metafile/params.h"

#include <optional>

namespace tessarine::metafile {

namespace {

using emf::EmfPlayer;
using emf::kRecordHeaderBytes;
using Gdiplus::Matrix;
using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;

constexpr DWORD kSignature = 0x464D4520;
constexpr std::size_t kSignatureOffset = 40;
constexpr std::size_t kMinHeaderBytes = 88;
constexpr double kScreenDpi = 96;
constexpr double kHundredthsPerInch = 2540;
constexpr double kScreenPixelsPerMillimetre = kScreenDpi / 25.4;
constexpr DWORD kHeader = 1;
constexpr DWORD kEof = 14;

struct Header {
    RectF frame;  ///< in hundredths of a millimetre
    PointF pixelsPerMillimetre;
};

// Reads the fixed fields in order, the last ending at byte 88, which is why a smaller declared
// size is refused. The reads are checked together at the end, before any value is used.
std::optional<Header> ReadHeader(std::span<const BYTE> file) {
    Params reader(file);
    const DWORD type = reader.U32();
    const DWORD bytes = reader.U32();
    reader.Skip(16);
    Header header;
    header.frame = reader.Box();
    const DWORD signature = reader.U32();
    reader.Skip(28);
    const REAL devicePixelsX = reader.Long();
    const REAL devicePixelsY = reader.Long();
    const REAL millimetresX = reader.Long();
    const REAL millimetresY = reader.Long();
    if (!reader.Ok() || type != kHeader || signature != kSignature || bytes < kMinHeaderBytes ||
        bytes > file.size()) {
        return std::nullopt;
    }
    // A zero size in millimetres would make the division below infinite, so such headers fall back
    // to 96 / 25.4, about 3.78 pixels per millimetre.
    const bool known =
        devicePixelsX > 0 && devicePixelsY > 0 && millimetresX > 0 && millimetresY > 0;
    const auto screen = static_cast<REAL>(kScreenPixelsPerMillimetre);
    header.pixelsPerMillimetre =
        known ? PointF(devicePixelsX / millimetresX, devicePixelsY / millimetresY)
              : PointF(screen, screen);
    return header;
}

template <typename Play>
bool ForEachRecord(std::span<const BYTE> file, Play&& play) {
    std::size_t offset = 0;
    while (offset < file.size()) {
        Params record(file, offset);
        const DWORD type = record.U32();
        const DWORD bytes = record.U32();
        // The minimum size guarantees that the offset advances, so the walk ends. Comparing with
        // the bytes left, instead of adding to the offset, avoids overflow.
        if (!record.Ok() || bytes < kRecordHeaderBytes || bytes % 4 != 0 ||
            bytes > file.size() - offset) {
            return false;
        }
        if (type == kEof) {
            return true;
        }
        play(type, file.subspan(offset, bytes));
        offset += bytes;
    }
    // Running out of bytes exactly at a record boundary counts as complete, even without an end
    // record.
    return true;
}

}  // namespace

bool IsEmf(std::span<const BYTE> file) {
    Params reader(file, kSignatureOffset);
    return reader.U32() == kSignature && ReadHeader(file).has_value();
}

PixelBuffer PlayEmf(std::span<const BYTE> file) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return {};
    }
    const RectF& frame = header->frame;
    // The frame is in hundredths of a millimetre, so a width of 2540 is one inch and asks for 96
    // pixels.
    const std::optional<Gdiplus::Size> size =
        PictureSize(static_cast<double>(frame.Width) * kScreenDpi / kHundredthsPerInch,
                    static_cast<double>(frame.Height) * kScreenDpi / kHundredthsPerInch);
    if (!size) {
        return {};
    }
    Gdiplus::Bitmap picture(size->Width, size->Height);
    if (picture.GetLastStatus() != Gdiplus::Ok) {
        return {};
    }
    // The frame, in the reference device's pixels, fills the picture.
    constexpr REAL kHundredthsPerMillimetre = 100;
    const PointF& resolution = header->pixelsPerMillimetre;
    const REAL left = frame.X / kHundredthsPerMillimetre * resolution.X;
    const REAL top = frame.Y / kHundredthsPerMillimetre * resolution.Y;
    const REAL scaleX =
        static_cast<REAL>(size->Width) / (frame.Width / kHundredthsPerMillimetre * resolution.X);
    const REAL scaleY =
        static_cast<REAL>(size->Height) / (frame.Height / kHundredthsPerMillimetre * resolution.Y);
    // Maps x to (x - left) * scaleX, and y likewise. With a frame from 1000, 2540 wide, at 10
    // pixels per millimetre, left is 100 and the width 254; on a 96-pixel picture 100 goes to 0
    // and 354 to 96.
    const Matrix base(scaleX, 0, 0, scaleY, -left * scaleX, -top * scaleY);
    bool complete = false;
    {
        // The inner scope destroys the player, then the device it refers to, before the picture's
        // pixels are read.
        Device device(picture, base, resolution);
        EmfPlayer player(device);
        complete = ForEachRecord(file, [&player](DWORD type, std::span<const BYTE> record) {
            player.Play(type, record);
        });
    }
    return complete ? PixelsOf(picture) : PixelBuffer();
}

}  // namespace tessarine::metafile
