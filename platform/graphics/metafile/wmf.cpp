/*
 * Turns the bytes of a Windows metafile into pixels. ReadHeader checks the header, PlayWmf settles
 * the window and the bitmap size, and ForEachRecord then feeds the records in file order to a
 * WmfPlayer that draws on a Device. A placeable header gives window and scale; without one,
 * OwnWindow walks the records beforehand to find the window. Failure at any stage gives an empty
 * buffer.
 */
#include <tessarine/platform/graphics/bitmap.h>

#include "platform/graphics/metafile/device.h"
#include "platform/graphics/metafile/formats.h"
#include "platform/graphics/metafile/params.h"
#include "platform/graphics/metafile/wmf_player.h"

#include <cmath>
#include <optional>

namespace tessarine::metafile {

namespace {

using Gdiplus::PointF;
using Gdiplus::REAL;
using Gdiplus::RectF;
using wmf::kEof;
using wmf::kSetWindowExt;
using wmf::kSetWindowOrg;
using wmf::WmfPlayer;

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr std::size_t kPlaceableBytes = 22;
constexpr std::size_t kHeaderBytes = 18;
constexpr WORD kHeaderWords = 9;
constexpr WORD kMemoryMetafile = 1;
constexpr WORD kDiskMetafile = 2;
constexpr WORD kVersion1 = 0x0100;
constexpr WORD kVersion3 = 0x0300;
constexpr std::size_t kRecordHeaderBytes = 6;
constexpr REAL kScreenDpi = 96;
constexpr REAL kMillimetresPerInch = 25.4F;
constexpr REAL kPixelsPerMillimetre = kScreenDpi / kMillimetresPerInch;

struct Header {
    std::size_t records = 0;  ///< where the first record starts
    WORD objects = 0;
    std::optional<RectF> bounds;
    REAL unitsPerInch = 0;
};

std::optional<Header> ReadHeader(std::span<const BYTE> file) {
    Header header;
    Params reader(file);
    // The key is optional: when it is absent, nothing read here is used, and the fixed header is
    // read from offset 0 by a second reader with its own failure flag.
    if (reader.U32() == kPlaceableKey) {
        reader.Skip(2);
        const REAL left = reader.Short();
        const REAL top = reader.Short();
        const REAL right = reader.Short();
        const REAL bottom = reader.Short();
        header.unitsPerInch = static_cast<REAL>(reader.U16());
        header.bounds = RectF(left, top, right - left, bottom - top);
        header.records = kPlaceableBytes;
        // PlayWmf divides by this value. A placeable header cut off before it also reads as 0 and
        // is refused here.
        if (header.unitsPerInch == 0) {
            return std::nullopt;
        }
    }
    Params fixed(file, header.records);
    const WORD type = fixed.U16();
    const WORD words = fixed.U16();
    const WORD version = fixed.U16();
    // Passes over the file size in words, which is not relied on; ForEachRecord measures against
    // the real length of the data.
    fixed.Skip(4);
    header.objects = fixed.U16();
    const bool known = (type == kMemoryMetafile || type == kDiskMetafile) &&
                       words == kHeaderWords && (version == kVersion1 || version == kVersion3);
    if (!fixed.Ok() || !known) {
        return std::nullopt;
    }
    header.records += kHeaderBytes;
    return header;
}

/// Hands each record's function and parameters to `play` up to the end record; false when a
/// record does not fit in the file.
template <typename Play>
bool ForEachRecord(std::span<const BYTE> file, std::size_t offset, Play&& play) {
    while (offset < file.size()) {
        Params record(file, offset);
        const DWORD words = record.U32();
        const WORD function = record.U16();
        // Sizes count 16-bit words and include the record's own header, so 3 is the least. That
        // minimum makes each step move forward and keeps the parameter length from going below
        // zero, while comparing in words before doubling avoids overflow. A size of 5 means 10
        // bytes, 4 of them parameters.
        if (!record.Ok() || words < kRecordHeaderBytes / 2 || words > (file.size() - offset) / 2) {
            return false;
        }
        const std::size_t bytes = std::size_t{words} * 2;
        if (function == kEof) {
            return true;
        }
        play(function,
             Params(file.subspan(offset + kRecordHeaderBytes, bytes - kRecordHeaderBytes)));
        offset += bytes;
    }
    // Data that stops exactly at a record boundary counts as complete, even without an end record.
    return true;
}

/// The window that a metafile without a placeable header sets for itself, or else the area
/// that its records paint, taking logical units for pixels.
std::optional<RectF> OwnWindow(std::span<const BYTE> file, const Header& header) {
    std::optional<PointF> origin;
    std::optional<PointF> extent;
    // The first origin and the first extent that can be read win; later ones may belong to nested
    // drawing. The walk's result is ignored because PlayWmf walks the same records again and
    // rejects a damaged file there.
    ForEachRecord(file, header.records, [&](WORD function, Params params) {
        if ((function == kSetWindowOrg && !origin) || (function == kSetWindowExt && !extent)) {
            const PointF point = wmf::PointYX(params);
            if (params.Ok()) {
                (function == kSetWindowOrg ? origin : extent) = point;
            }
        }
    });
    // The extent may be negative, which stands for a mirrored axis. Its sign is kept for the
    // mapping, and PictureSize takes the absolute value.
    if (extent && extent->X != 0 && extent->Y != 0) {
        const PointF corner = origin.value_or(PointF());
        return RectF(corner.X, corner.Y, extent->X, extent->Y);
    }
    Gdiplus::Bitmap scratch(1, 1);
    Device device(scratch, Gdiplus::Matrix(), PointF(kPixelsPerMillimetre, kPixelsPerMillimetre));
    // Measuring has to be switched on before the player runs. The 1 by 1 bitmap is only there
    // because a Device needs a target.
    device.MeasureOnly();
    WmfPlayer player(device, header.objects);
    ForEachRecord(file, header.records,
                  [&player](WORD function, Params params) { player.Play(function, params); });
    const RectF painted = device.Painted();
    if (painted.IsEmptyArea()) {
        return std::nullopt;
    }
    // Rounds outward so that partly covered pixels stay inside: an area from 0.4 to 10.2 becomes 0
    // to 11.
    const REAL left = std::floor(painted.X);
    const REAL top = std::floor(painted.Y);
    return RectF(left, top, std::ceil(painted.GetRight()) - left,
                 std::ceil(painted.GetBottom()) - top);
}

}  // namespace

bool IsWmf(std::span<const BYTE> file) {
    return ReadHeader(file).has_value();
}

PixelBuffer PlayWmf(std::span<const BYTE> file) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return {};
    }
    std::optional<RectF> window = header->bounds;
    // Meaningful only with a placeable header: 2880 units at 1440 per inch make 192 pixels.
    // Without bounds it is replaced by 1 before use.
    REAL pixelsPerUnit = kScreenDpi / header->unitsPerInch;
    if (!window) {
        window = OwnWindow(file, *header);
        pixelsPerUnit = 1;
    }
    if (!window) {
        return {};
    }
    const std::optional<Gdiplus::Size> size =
        PictureSize(static_cast<double>(window->Width) * pixelsPerUnit,
                    static_cast<double>(window->Height) * pixelsPerUnit);
    if (!size) {
        return {};
    }
    Gdiplus::Bitmap picture(size->Width, size->Height);
    if (picture.GetLastStatus() != Gdiplus::Ok) {
        return {};
    }
    bool complete = false;
    {
        Device device(picture, Gdiplus::Matrix(),
                      PointF(kPixelsPerMillimetre, kPixelsPerMillimetre));
        DcState& state = device.State();
        // In GDI the extents have no effect in the fixed map modes, so the mode is set before
        // them. Together they stretch the window over the whole bitmap, even when PictureSize has
        // lowered the resolution.
        state.mapMode = kMapAnisotropic;
        state.windowOrg = PointF(window->X, window->Y);
        device.SetWindowExt(PointF(window->Width, window->Height));
        device.SetViewportExt(
            PointF(static_cast<REAL>(size->Width), static_cast<REAL>(size->Height)));
        WmfPlayer player(device, header->objects);
        complete = ForEachRecord(file, header->records, [&player](WORD function, Params params) {
            player.Play(function, params);
        });
    }
    // A record that does not fit discards everything drawn before it.
    return complete ? PixelsOf(picture) : PixelBuffer();
}

}  // namespace tessarine::metafile
