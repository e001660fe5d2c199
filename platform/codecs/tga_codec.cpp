/*
 * Reads and writes Targa pictures. Probing and decoding both start at ReadHeader, which refuses a
 * file unless its fields agree with each other, so the later steps can rely on depths and sizes.
 * Decoding then reads the pixels in stored order, turns the picture upright, and settles the alpha
 * last, because whether alpha was used at all may depend on the finished pixels. Encoding writes
 * 32-bit run-length rows from the top down, followed by the extension area and footer that
 * ReadAttributes looks for.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/byte_reader.h"
#include "platform/codecs/byte_writer.h"
#include "platform/codecs/codec.h"
#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

// The format has no signature, so a header is taken only when every field is one that a writer
// could mean. Alpha is what the extension area says it is; without one, alpha that is zero
// everywhere was left unused, and the picture is opaque.

namespace tessarine::codecs {

namespace {

enum ImageType : BYTE {
    kMapped = 1,
    kTrueColour = 2,
    kGrey = 3,
    kRleMapped = 9,
    kRleTrueColour = 10,
    kRleGrey = 11,
};
// A run-length type is its plain type with this bit added: 10 & ~8 is 2, so both kinds of true
// colour share one case in ReadHeader.
constexpr BYTE kRleFlag = 8;

enum Descriptor : BYTE {
    kAlphaBitsMask = 0x0F,
    kRightToLeft = 0x10,
    kTopDown = 0x20,
    kInterleaveMask = 0xC0,
};

// The high bit of a packet's first byte marks a run, and the low seven bits hold the count less
// one. 0x83 is one stored pixel repeated four times; 0x03 is four stored pixels.
constexpr BYTE kRunPacket = 0x80;
constexpr int kMaxPacketPixels = 128;
// The length is given because a view made from the literal alone would stop before the embedded
// zero, which is part of the signature.
constexpr std::string_view kFooterSignature{"TRUEVISION-XFILE.\0", 18};
// Two 32-bit offsets, to the extension and developer areas, and the 18 bytes of signature.
constexpr std::size_t kFooterBytes = 26;
constexpr std::size_t kExtensionBytes = 495;
constexpr std::size_t kAttributesOffset = 494;

/// What the extension area of a newer file says of the alpha channel.
enum Attributes : BYTE {
    kNoAlpha = 0,
    kUndefinedIgnorable = 1,
    kUndefinedRetained = 2,
    kAlpha = 3,
    kPremultipliedAlpha = 4,
    kAttributesUnknown = 0xFF,  // no extension area
};

/// How one stored pixel or palette entry reads.
struct PixelLayout {
    int bits = 0;
    bool grey = false;
    bool alpha = false;

    // Rounds up, so that 15 bits take two bytes.
    int Bytes() const { return (bits + 7) / 8; }

    // Reads Bytes() bytes from `p` without a check; the caller must have made sure that they are
    // there.
    RGBQUAD Read(const BYTE* p) const {
        if (grey) {
            return Grey(p[0], bits == 16 ? p[1] : kOpaqueAlpha);
        }
        switch (bits) {
            case 15:
            case 16: {
                // The word is little-endian with five bits a channel, blue lowest: 0x7C00 is pure
                // red.
                const unsigned word = p[0] | unsigned{p[1]} << 8;
                // The top bit counts only when the header declared alpha; otherwise a clear bit
                // would make the pixel vanish.
                const BYTE opacity = !alpha || (word & 0x8000) != 0 ? kOpaqueAlpha : 0;
                return {WidenChannel(word & 0x1F, 5), WidenChannel((word >> 5) & 0x1F, 5),
                        WidenChannel((word >> 10) & 0x1F, 5), opacity};
            }
            case 24:
                return Opaque(p[2], p[1], p[0]);
            default:
                // The file keeps blue, green, red, alpha, which is also the field order of
                // RGBQUAD.
                return {p[0], p[1], p[2], alpha ? p[3] : kOpaqueAlpha};
        }
    }
};

struct Header {
    BYTE type = 0;
    int width = 0;
    int height = 0;
    BYTE descriptor = 0;
    PixelLayout layout;  ///< of the pixels, or of the palette's entries when mapped
    // Width of a stored palette index; stays zero unless the picture is mapped.
    int indexBits = 0;
    std::vector<RGBQUAD> palette;
    // The stored index that means palette[0]; ReadPixel subtracts it.
    int firstEntry = 0;
    std::size_t dataOffset = 0;
    BYTE attributes = kAttributesUnknown;

    BYTE BaseType() const { return type & ~kRleFlag; }
    bool IsRle() const { return (type & kRleFlag) != 0; }
    // A mapped pixel takes the size of its index, not of the colour it stands for: an 8-bit index
    // into 24-bit entries is one byte.
    int StoredPixelBytes() const { return BaseType() == kMapped ? indexBits / 8 : layout.Bytes(); }
};

bool IsTrueColourDepth(int bits) {
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

/// Whether the alpha bits of the descriptor suit the depth they describe.
bool IsAlphaPlausible(int bits, int alphaBits) {
    switch (bits) {
        case 16:
            return alphaBits == 0 || alphaBits == 1;
        case 32:
            return alphaBits == 0 || alphaBits == 8;
        // Depths 15 and 24 must declare no alpha, so layout.alpha stays false for them.
        default:
            return alphaBits == 0;
    }
}

// A missing or broken footer or extension area does not spoil the picture; it only gives
// `kAttributesUnknown`.
BYTE ReadAttributes(std::span<const BYTE> file) {
    if (file.size() < kFooterBytes ||
        !std::equal(kFooterSignature.begin(), kFooterSignature.end(),
                    file.end() - static_cast<std::ptrdiff_t>(kFooterSignature.size()))) {
        return kAttributesUnknown;
    }
    ByteReader footer(file, file.size() - kFooterBytes);
    const std::size_t offset = footer.U32();
    ByteReader extension(file, offset);
    // The order matters: the offset is known to lie before the footer when it is subtracted, so
    // the difference cannot wrap. In a file of 1000 bytes the area may start at 479 at the latest
    // (1000 - 26 - 495). An area that states a larger size than 495 is accepted, since the
    // attributes byte keeps its place.
    if (offset == 0 || offset > file.size() - kFooterBytes ||
        file.size() - kFooterBytes - offset < kExtensionBytes ||
        extension.U16() < kExtensionBytes) {
        return kAttributesUnknown;
    }
    return file[offset + kAttributesOffset];
}

std::optional<Header> ReadHeader(std::span<const BYTE> file) {
    ByteReader reader(file);
    const BYTE idBytes = reader.U8();
    const BYTE mapType = reader.U8();
    Header header;
    header.type = reader.U8();
    header.firstEntry = reader.U16();
    const int entries = reader.U16();
    const int entryBits = reader.U8();
    reader.Skip(4);  // origin on a screen
    header.width = reader.U16();
    header.height = reader.U16();
    const int bits = reader.U8();
    header.descriptor = reader.U8();
    const int alphaBits = header.descriptor & kAlphaBitsMask;
    // Ok() is asked once for the whole run of reads above, before any field is relied on. The
    // palette's fields are judged only when there is a palette, and interleaved rows are refused
    // because ReadPixels takes rows one after another.
    if (!reader.Ok() || mapType > 1 || (header.descriptor & kInterleaveMask) != 0 ||
        !IsBitmapSizeAllowed(header.width, header.height) ||
        (mapType == 1 && (entries == 0 || !IsTrueColourDepth(entryBits)))) {
        return std::nullopt;
    }
    switch (header.BaseType()) {
        case kMapped:
            if (mapType != 1 || (bits != 8 && bits != 16) || alphaBits > 8) {
                return std::nullopt;
            }
            header.indexBits = bits;
            // The layout describes palette entries here, and only 32-bit entries carry alpha; the
            // descriptor's alpha bits play no part.
            header.layout = {entryBits, false, entryBits == 32};
            break;
        case kTrueColour:
            if (!IsTrueColourDepth(bits) || !IsAlphaPlausible(bits, alphaBits)) {
                return std::nullopt;
            }
            header.layout = {bits, false, alphaBits != 0};
            break;
        case kGrey:
            if ((bits != 8 && bits != 16) || (bits == 8 && alphaBits != 0)) {
                return std::nullopt;
            }
            // A 16-bit grey pixel is a grey byte and an alpha byte, whatever the descriptor says.
            header.layout = {bits, true, bits == 16};
            break;
        default:
            return std::nullopt;
    }

    // The identification text lies between the header and the palette. A palette is passed over
    // even when the picture is not mapped, or dataOffset would point into it.
    reader.Skip(idBytes);
    const PixelLayout entryLayout{entryBits, false, entryBits == 32};
    const std::span<const BYTE> map =
        reader.Bytes(mapType == 1 ? static_cast<std::size_t>(entries) * entryLayout.Bytes() : 0);
    if (!reader.Ok()) {
        return std::nullopt;
    }
    if (header.BaseType() == kMapped) {
        header.palette.reserve(entries);
        for (int i = 0; i < entries; ++i) {
            header.palette.push_back(entryLayout.Read(map.data() + i * entryLayout.Bytes()));
        }
    }
    header.dataOffset = reader.Offset();
    header.attributes = ReadAttributes(file);
    // Multiplied in 64 bits, as 65535 x 65535 x 4 does not fit in 32.
    const std::uint64_t rawBytes =
        std::uint64_t(header.width) * header.height * header.StoredPixelBytes();
    // The length of raw pixels is known in advance: 100 x 50 at 24 bits needs 15000 bytes. That of
    // run-length data is not, so here it must only be present, and ReadPixels finds out whether it
    // ends too soon.
    if (header.IsRle() ? reader.Remaining() == 0 : reader.Remaining() < rawBytes) {
        return std::nullopt;
    }
    return header;
}

// An unknown attribute counts as alpha here. The answer comes from the header alone, so Decode may
// still find that such alpha was unused.
bool HasAlpha(const Header& header) {
    return header.layout.alpha && header.attributes != kNoAlpha &&
           header.attributes != kUndefinedIgnorable && header.attributes != kUndefinedRetained;
}

/// Without an extension area to say so, alpha that is zero everywhere is taken for unused.
bool MayLeaveAlphaUnused(const Header& header) {
    return header.attributes == kAttributesUnknown;
}

RGBQUAD ReadPixel(const Header& header, const BYTE* p) {
    if (header.BaseType() != kMapped) {
        return header.layout.Read(p);
    }
    // With firstEntry 16, a stored 18 picks palette[2], while a stored 3 gives -13. Indices
    // outside the palette become black rather than failing the picture.
    const int index = (header.indexBits == 16 ? p[0] | p[1] << 8 : p[0]) - header.firstEntry;
    return index >= 0 && index < static_cast<int>(header.palette.size()) ? header.palette[index]
                                                                         : Opaque(0, 0, 0);
}

/// The pixels in the order they are stored; false when the data ends too soon.
bool ReadPixels(const Header& header, ByteReader& data, std::span<RGBQUAD> pixels) {
    const int bytes = header.StoredPixelBytes();
    if (!header.IsRle()) {
        // ReadHeader has already checked that this many bytes remain, which is why the loop may
        // run before Ok() is asked.
        const BYTE* p = data.Bytes(pixels.size() * bytes).data();
        for (RGBQUAD& pixel : pixels) {
            pixel = ReadPixel(header, p);
            p += bytes;
        }
        return data.Ok();
    }
    // Counts over the whole picture, not a row, so a packet may cross the end of a row.
    std::size_t done = 0;
    while (done < pixels.size()) {
        const BYTE packet = data.U8();
        const std::size_t count = (packet & ~kRunPacket) + 1U;
        // The last packet may reach past the picture. Its surplus pixels are dropped, but its
        // bytes must still be in the file.
        const std::size_t kept = std::min(count, pixels.size() - done);
        const std::span<const BYTE> stored = data.Bytes((packet & kRunPacket ? 1 : count) * bytes);
        if (!data.Ok()) {
            return false;
        }
        for (std::size_t i = 0; i < kept; ++i) {
            pixels[done + i] =
                ReadPixel(header, stored.data() + (packet & kRunPacket ? 0 : i * bytes));
        }
        done += kept;
    }
    return true;
}

// Brings the pixels to left-to-right, top-down order. A descriptor with neither flag means that
// the bottom row is stored first, so the rows are swapped when `kTopDown` is absent. With five
// rows, 0 and 4 and then 1 and 3 change places, and row 2 stays.
void Orient(const Header& header, std::span<RGBQUAD> pixels) {
    const auto row = [&](int y) { return MutableRow(pixels, header.width, y); };
    if ((header.descriptor & kRightToLeft) != 0) {
        for (int y = 0; y < header.height; ++y) {
            std::reverse(row(y).begin(), row(y).end());
        }
    }
    if ((header.descriptor & kTopDown) == 0) {
        for (int y = 0; y < header.height / 2; ++y) {
            std::swap_ranges(row(y).begin(), row(y).end(), row(header.height - 1 - y).begin());
        }
    }
}

std::optional<ImageInfo> Probe(std::span<const BYTE> file) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return std::nullopt;
    }
    return ImageInfo{ImageFormat::Tga, CSize(header->width, header->height), HasAlpha(*header)};
}

std::optional<DecodedImage> Decode(std::span<const BYTE> file, int) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return std::nullopt;
    }
    // The buffer can start uninitialized because ReadPixels either fills every pixel or the image
    // is thrown away.
    DecodedImage image{{ImageFormat::Tga, CSize(header->width, header->height), HasAlpha(*header)},
                       PixelBuffer::CreateUninitialized(header->width, header->height)};
    const std::span<RGBQUAD> pixels = image.pixels.MutablePixels();
    ByteReader data(file, header->dataOffset);
    if (pixels.empty() || !ReadPixels(*header, data, pixels)) {
        return std::nullopt;
    }
    Orient(*header, pixels);
    // Zero alpha everywhere is overruled only when no extension area was found. With `kAlpha`
    // stated, a wholly transparent picture stays transparent.
    if (!HasAlpha(*header) || (MayLeaveAlphaUnused(*header) && AlphaIsUnused(pixels))) {
        MakeOpaque(pixels);
        image.pixels.MarkOpaque();
    } else if (header->attributes == kPremultipliedAlpha) {
        Unpremultiply(pixels);
    }
    return image;
}

void WritePixel(ByteWriter& out, const RGBQUAD& pixel) {
    out.U8(pixel.rgbBlue);
    out.U8(pixel.rgbGreen);
    out.U8(pixel.rgbRed);
    out.U8(pixel.rgbReserved);
}

/// Packs a row into runs of repeated pixels and raw stretches; packets end with the row.
void WriteRleRow(ByteWriter& out, std::span<const RGBQUAD> row) {
    const std::size_t width = row.size();
    std::size_t x = 0;
    while (x < width) {
        // A row A A A B C C becomes 0x82 A, 0x00 B, 0x81 C: three packets, 15 bytes instead of 24.
        std::size_t run = 1;
        while (x + run < width && run < kMaxPacketPixels && row[x + run] == row[x]) {
            ++run;
        }
        if (run > 1) {
            out.U8(kRunPacket | (run - 1));
            WritePixel(out, row[x]);
            x += run;
            continue;
        }
        const std::size_t start = x++;
        // A raw stretch ends before two equal pixels, so that they can open a run of their own, or
        // at 128 pixels, the most that seven bits can count.
        while (x < width && x - start < kMaxPacketPixels &&
               !(x + 1 < width && row[x] == row[x + 1])) {
            ++x;
        }
        out.U8(static_cast<unsigned>(x - start - 1));
        for (std::size_t i = start; i < x; ++i) {
            WritePixel(out, row[i]);
        }
    }
}

std::optional<Bytes> Encode(const PixelBuffer& pixels, int) {
    // The header holds each side in 16 bits.
    if (pixels.Width() > UINT16_MAX || pixels.Height() > UINT16_MAX) {
        return std::nullopt;
    }
    Bytes bytes;
    ByteWriter out(bytes);
    out.U8(0);
    out.U8(0);
    out.U8(kRleTrueColour);
    out.Zeros(9);  // no palette; origin on a screen
    out.U16(static_cast<unsigned>(pixels.Width()));
    out.U16(static_cast<unsigned>(pixels.Height()));
    out.U8(32);
    // Eight alpha bits, and rows from the top, so that Orient has nothing to turn when the file is
    // read back.
    out.U8(kTopDown | 8);
    for (int y = 0; y < pixels.Height(); ++y) {
        WriteRleRow(out, std::span(pixels.Row(y), pixels.Width()));
    }
    const std::size_t extension = bytes.size();
    out.U16(kExtensionBytes);
    // The two bytes of size and these zeros put the next byte at `kAttributesOffset`, the last of
    // the area.
    out.Zeros(kAttributesOffset - 2);
    // Stating the alpha keeps a wholly transparent picture from being taken for one with unused
    // alpha on decoding.
    out.U8(kAlpha);
    out.U32(static_cast<DWORD>(extension));
    out.U32(0);  // no developer area
    // The signature must be the very end of the file, as ReadAttributes compares the last 18
    // bytes.
    bytes.insert(bytes.end(), kFooterSignature.begin(), kFooterSignature.end());
    return bytes;
}

}  // namespace

const Codec kTgaCodec = {ImageFormat::Tga, Probe, Decode, Encode};

}  // namespace tessarine::codecs
