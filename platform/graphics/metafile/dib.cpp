/*
 * Turns the bitmaps embedded in metafile records into GDI+ bitmaps by rebuilding a BMP file in
 * memory and handing it to the general image decoder. DecodePackedDib works out where the header
 * and colour table end, splits the bytes there and passes both halves to DecodeDib, which also
 * takes them from separate places. Damaged input yields a Dib without a bitmap.
 */
#include "platform/graphics/metafile/dib.h"

#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/byte_reader.h"

#include <vector>

namespace tessarine::metafile {

namespace {

using codecs::ByteReader;

constexpr std::size_t kFileHeaderBytes = 14;
constexpr DWORD kCoreHeaderBytes = 12;
constexpr DWORD kInfoHeaderBytes = 40;
constexpr DWORD kBitFields = 3;
constexpr DWORD kAlphaBitFields = 6;
constexpr std::size_t kCoreEntryBytes = 3;
constexpr std::size_t kEntryBytes = 4;
constexpr WORD kMaxIndexedBits = 8;

/// The bytes of the header and its colour table at the start of `packed`; 0 when damaged.
std::size_t InfoBytes(std::span<const BYTE> packed) {
    ByteReader reader(packed);
    const DWORD headerBytes = reader.U32();
    if (!reader.Ok() || headerBytes < kCoreHeaderBytes || headerBytes > packed.size()) {
        return 0;
    }
    if (headerBytes == kCoreHeaderBytes) {
        reader.Skip(6);
        const WORD bits = reader.U16();
        const std::size_t entries = bits <= kMaxIndexedBits ? std::size_t{1} << bits : 0;
        // Colour entries take three bytes after the 12-byte header, so 8 bits per pixel gives 12 +
        // 256 * 3 = 780.
        return kCoreHeaderBytes + entries * kCoreEntryBytes;
    }
    if (headerBytes < kInfoHeaderBytes) {
        return 0;
    }
    reader.Skip(10);
    const WORD bits = reader.U16();
    const DWORD compression = reader.U32();
    reader.Skip(12);
    const DWORD used = reader.U32();
    // A count of zero means the full table for the depth: a 40-byte header at 4 bits gives 40 + 16
    // * 4 = 104 bytes. Above 8 bits it means no table.
    std::size_t entries = used != 0 ? used : (bits <= kMaxIndexedBits ? std::size_t{1} << bits : 0);
    std::size_t masks = 0;
    // Only a 40-byte header is followed by separate colour masks; longer headers hold them within
    // their own size.
    if (headerBytes == kInfoHeaderBytes && compression == kBitFields) {
        masks = 3 * kEntryBytes;
    } else if (headerBytes == kInfoHeaderBytes && compression == kAlphaBitFields) {
        masks = 4 * kEntryBytes;
    }
    if (!reader.Ok() || entries > packed.size() / kEntryBytes) {
        return 0;
    }
    return headerBytes + masks + entries * kEntryBytes;
}

/// Whether the rows can hold the pixels that the header claims. Run-length rows hold at most 255
/// pixels in two bytes, so that a small record cannot ask for a large bitmap.
bool FitsItsRows(std::span<const BYTE> info, std::size_t rowBytes) {
    constexpr std::uint64_t kMaxPixelsPerByte = 128;
    ByteReader header(info);
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (header.U32() == kCoreHeaderBytes) {
        width = header.U16();
        height = header.U16();
    } else {
        width = header.I32();
        height = header.I32();
    }
    // Both sides were widened to 64 bits, so negating the lowest 32-bit height and multiplying the
    // two cannot overflow.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width < 0 ? -width : width) *
                                 static_cast<std::uint64_t>(height < 0 ? -height : height);
    return header.Ok() && pixels <= kMaxPixelsPerByte * rowBytes;
}

bool StartsAtBottom(std::span<const BYTE> info) {
    ByteReader header(info);
    if (header.U32() == kCoreHeaderBytes) {
        return true;
    }
    // Skips the width. A negative height marks rows stored from the top, while the 12-byte header
    // has an unsigned height and so no way to say this.
    header.Skip(4);
    return header.I32() > 0;
}

}  // namespace

Dib DecodeDib(std::span<const BYTE> info, std::span<const BYTE> bits) {
    if (info.empty() || bits.empty() || !FitsItsRows(info, bits.size())) {
        return {};
    }
    std::vector<BYTE> file(kFileHeaderBytes);
    const std::uint64_t total = std::uint64_t{kFileHeaderBytes} + info.size() + bits.size();
    // Checked before the copies below, so an oversized record costs no large allocation.
    if (total > kMaxFileBytes) {
        return {};
    }
    const auto put32 = [&file](std::size_t at, std::uint64_t value) {
        for (std::size_t i = 0; i < 4; ++i) {
            file[at + i] = static_cast<BYTE>(value >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, total);
    // The offset from the start of the file to the rows; with 104 bytes of header and table it is
    // 14 + 104 = 118.
    put32(10, kFileHeaderBytes + info.size());
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), bits.begin(), bits.end());
    std::optional<DecodedImage> decoded = DecodeImage(file);
    if (!decoded || decoded->pixels.IsEmpty()) {
        return {};
    }
    Dib dib;
    dib.bottomUp = StartsAtBottom(info);
    dib.bitmap = MakeBitmap(std::move(decoded->pixels));
    return dib;
}

Dib DecodePackedDib(std::span<const BYTE> packed) {
    const std::size_t infoBytes = InfoBytes(packed);
    // InfoBytes may return more than the record holds, so this test must come before the split; it
    // also rejects a record with no bytes left for rows.
    if (infoBytes == 0 || infoBytes >= packed.size()) {
        return {};
    }
    return DecodeDib(packed.first(infoBytes), packed.subspan(infoBytes));
}

}  // namespace tessarine::metafile
