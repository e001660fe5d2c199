/*
 * Turns BMP files into 32-bit pixels and back, behind the functions that kBmpCodec exposes.
 * ReadHeader brings the several header layouts into one Header with size, depth, masks, palette
 * and pixel offset, and refuses combinations the decoders could not handle. Decode passes the
 * bytes from that offset either to DecodeUncompressed, which works row by row, or to RleDecoder,
 * which follows the commands in the data. Both rely on the checks made in ReadHeader, so a Header
 * has to come from there. Encode writes 24-bit rows for an opaque picture and 32-bit rows with an
 * alpha mask otherwise.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/codecs/bit_fields.h"
#include "platform/codecs/byte_reader.h"
#include "platform/codecs/byte_writer.h"
#include "platform/codecs/codec.h"
#include "platform/codecs/pixel_rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

// Alpha comes from an alpha mask in the header. A 32-bit file without masks keeps its fourth bytes
// as alpha unless all of them are zero: then the writer left them unused, and the picture is
// opaque. Pixels that RLE data skips take the first palette colour.

namespace tessarine::codecs {

namespace {

constexpr WORD kSignature = 'B' | 'M' << 8;
constexpr std::size_t kFileHeaderBytes = 14;

enum HeaderBytes : DWORD {
    kCoreHeader = 12,   // OS/2 1.x, 16-bit sizes and 3-byte palette entries
    kInfoHeader = 40,   // Windows 3
    kV2Header = 52,     // with colour masks
    kV3Header = 56,     // with an alpha mask
    kOs2V2Header = 64,  // OS/2 2.x; any length from 16 up to this one
    kV4Header = 108,
    kV5Header = 124,
};
constexpr DWORD kShortestOs2V2Header = 16;

enum Compression : DWORD {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

enum RleEscape : BYTE {
    kEndOfLine = 0,
    kEndOfBitmap = 1,
    kDelta = 2,
};

constexpr int kMaxPaletteBits = 8;
// With 256 entries, every value of a byte is a valid index, so RLE data and 8-bit pixels are
// looked up without a range check.
constexpr int kPaletteSize = 1 << kMaxPaletteBits;
constexpr DWORD kSrgbColourSpace = 0x73524742;  // 'sRGB'
constexpr DWORD kImageIntent = 4;
constexpr LONG kPixelsPerMetre = 3780;  // 96 dots per inch

struct Masks {
    BitField red;
    BitField green;
    BitField blue;
    BitField alpha;
};

struct Header {
    // Sixty-four bits, so that the absolute value of the lowest 32-bit height, 2147483648, can
    // still be taken and tested.
    std::int64_t width = 0;
    std::int64_t height = 0;  ///< negative for rows from the top
    int bits = 0;
    DWORD compression = kRgb;
    Masks masks;
    // False when the masks are just the defaults. DecodeRow then copies 32-bit pixels byte for
    // byte, while 16-bit pixels go through the masks either way.
    bool hasMasks = false;
    std::array<RGBQUAD, kPaletteSize> palette{};
    std::size_t dataOffset = 0;

    int Rows() const { return static_cast<int>(std::abs(height)); }
    bool TopDown() const { return height < 0; }
    bool IsRle() const { return compression == kRle8 || compression == kRle4; }
    bool HasAlpha() const { return hasMasks ? !masks.alpha.IsEmpty() : bits == 32; }
    bool MayLeaveAlphaUnused() const { return !hasMasks && bits == 32; }
};

bool IsOs2V2(DWORD headerBytes) {
    return headerBytes == kOs2V2Header ||
           (headerBytes >= kShortestOs2V2Header && headerBytes < kInfoHeader);
}

bool IsKnownHeader(DWORD headerBytes) {
    return headerBytes == kCoreHeader || IsOs2V2(headerBytes) || headerBytes == kInfoHeader ||
           headerBytes == kV2Header || headerBytes == kV3Header || headerBytes == kV4Header ||
           headerBytes == kV5Header;
}

// DecodeRow treats a depth it has no case for as 32 bits, so other depths must stop here.
// Compression numbers outside the enum, such as 4, are refused too.
bool IsValidDepth(int bits, DWORD compression) {
    switch (compression) {
        case kRgb:
            return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
        case kRle8:
            return bits == 8;
        case kRle4:
            return bits == 4;
        case kBitFields:
        case kAlphaBitFields:
            return bits == 16 || bits == 32;
        default:
            return false;
    }
}

Masks DefaultMasks(int bits) {
    if (bits == 16) {
        return {BitField(0x7C00), BitField(0x03E0), BitField(0x001F), BitField()};
    }
    return {BitField(0xFF0000), BitField(0xFF00), BitField(0xFF), BitField()};
}

// Goes on from the header length, at byte 18 of the file. The core header stores unsigned sizes,
// so its rows cannot run from the top. The size is tested here, before later steps narrow it to
// int.
bool ReadSizes(ByteReader& reader, DWORD headerBytes, Header& header) {
    if (headerBytes == kCoreHeader) {
        header.width = reader.U16();
        header.height = reader.U16();
    } else {
        header.width = reader.I32();
        header.height = reader.I32();
    }
    const WORD planes = reader.U16();
    header.bits = reader.U16();
    return reader.Ok() && planes == 1 && IsBitmapSizeAllowed(header.width, std::abs(header.height));
}

/// Reads the fields of the longer headers, zero where a short OS/2 header ends.
DWORD ReadInfoFields(std::span<const BYTE> file, DWORD headerBytes, Header& header,
                     std::array<DWORD, 4>& masks) {
    // A header shorter than 56 bytes leaves the rest of this array zero, so one fixed layout
    // serves all lengths. A 16-byte OS/2 header thus gives compression 0, which is kRgb, and a
    // colour count of 0.
    std::array<BYTE, kV3Header> fields{};
    const std::size_t present = std::min<std::size_t>(headerBytes, fields.size());
    const std::span<const BYTE> stored = file.subspan(kFileHeaderBytes, present);
    std::copy(stored.begin(), stored.end(), fields.begin());
    // Byte 16 follows the fields ReadSizes took. Skipping the image size and both resolutions
    // leads to the colour count at byte 32, and skipping the important colours leads to byte 40,
    // where masks are stored.
    ByteReader reader(fields, 16);
    header.compression = reader.U32();
    reader.Skip(12);
    const DWORD coloursUsed = reader.U32();
    reader.Skip(4);
    if (headerBytes >= kV2Header) {
        for (std::size_t i = 0; i < (headerBytes >= kV3Header ? 4U : 3U); ++i) {
            masks[i] = reader.U32();
        }
    }
    return coloursUsed;
}

std::optional<Header> ReadHeader(std::span<const BYTE> file) {
    ByteReader reader(file);
    if (reader.U16() != kSignature) {
        return std::nullopt;
    }
    reader.Skip(8);
    const DWORD dataOffset = reader.U32();
    const DWORD headerBytes = reader.U32();
    Header header;
    // A known length is at most 124, and the size test puts the whole header inside the file,
    // which the subspan in ReadInfoFields depends on.
    if (!IsKnownHeader(headerBytes) || file.size() < kFileHeaderBytes + headerBytes ||
        !ReadSizes(reader, headerBytes, header)) {
        return std::nullopt;
    }
    std::array<DWORD, 4> masks{};
    DWORD coloursUsed = 0;
    if (headerBytes != kCoreHeader) {
        coloursUsed = ReadInfoFields(file, headerBytes, header, masks);
    }
    // OS/2 2.x gives these numbers to Huffman and RLE24 coding, which nothing writes any more.
    if (IsOs2V2(headerBytes) && header.compression >= kBitFields) {
        return std::nullopt;
    }
    // IsComplete subtracts one from the row count, so a height of zero must not get through.
    // RleDecoder draws from the bottom row up and has no other direction.
    if (header.width <= 0 || header.height == 0 || !IsValidDepth(header.bits, header.compression) ||
        (header.TopDown() && header.IsRle())) {
        return std::nullopt;
    }

    ByteReader tables(file, kFileHeaderBytes + headerBytes);
    if (header.compression == kBitFields || header.compression == kAlphaBitFields) {
        // The 40-byte header keeps its masks outside, right after itself, so reading them moves
        // the start of the palette by 12 or 16 bytes. Longer headers had theirs read by
        // ReadInfoFields.
        if (headerBytes == kInfoHeader) {
            for (std::size_t i = 0; i < (header.compression == kAlphaBitFields ? 4U : 3U); ++i) {
                masks[i] = tables.U32();
            }
        }
        header.masks = {BitField(masks[0]), BitField(masks[1]), BitField(masks[2]),
                        BitField(masks[3])};
        header.hasMasks = true;
    } else {
        header.masks = DefaultMasks(header.bits);
        // An uncompressed 32-bit file may still name an alpha mask in its header. The colours then
        // stay in their default places and alpha follows the header.
        header.hasMasks = header.bits == 32 && masks[3] != 0;
        if (header.hasMasks) {
            header.masks.alpha = BitField(masks[3]);
        }
    }

    const std::size_t paletteStart = tables.Offset();
    // An offset that points into the header or the masks, or past the end, is ignored; the pixels
    // are then taken to start right after the palette.
    const bool offsetIsSound = dataOffset >= paletteStart && dataOffset < file.size();
    header.palette.fill(Opaque(0, 0, 0));
    if (header.bits <= kMaxPaletteBits) {
        const std::size_t entryBytes = headerBytes == kCoreHeader ? 3 : 4;
        // Example: 4 bits allow 16 entries, a colour count of 10 lowers that to 10, and a gap of
        // 32 bytes before the pixels lowers it to 8. Without the last limit, pixel bytes would be
        // read as colours. Entries not stored stay opaque black.
        std::size_t entries = std::size_t{1} << header.bits;
        if (coloursUsed != 0 && coloursUsed < entries) {
            entries = coloursUsed;
        }
        if (offsetIsSound) {
            entries = std::min(entries, (dataOffset - paletteStart) / entryBytes);
        }
        for (std::size_t i = 0; i < entries; ++i) {
            const BYTE blue = tables.U8();
            const BYTE green = tables.U8();
            const BYTE red = tables.U8();
            tables.Skip(entryBytes - 3);
            header.palette[i] = Opaque(red, green, blue);
        }
    }
    if (!tables.Ok()) {
        return std::nullopt;
    }
    // Either value is at most the size of the file, so Decode can take its subspan.
    header.dataOffset = offsetIsSound ? dataOffset : tables.Offset();
    return header;
}

RGBQUAD FromWord(const Masks& masks, DWORD word) {
    return {masks.blue.Extract(word), masks.green.Extract(word), masks.red.Extract(word),
            masks.alpha.IsEmpty() ? kOpaqueAlpha : masks.alpha.Extract(word)};
}

void DecodeRow(const Header& header, const BYTE* data, std::span<RGBQUAD> row) {
    const int width = static_cast<int>(row.size());
    switch (header.bits) {
        case 1:
        case 4:
        case 8: {
            const int perByte = 8 / header.bits;
            const unsigned mask = (1U << header.bits) - 1;
            for (int x = 0; x < width; ++x) {
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 takes byte 1 with
                // a shift of 0, its low half; at 1 bit, x = 10 takes byte 1 with a shift of 5.
                const int shift = (perByte - 1 - x % perByte) * header.bits;
                row[x] = header.palette[(data[x / perByte] >> shift) & mask];
            }
            break;
        }
        case 16:
            for (int x = 0; x < width; ++x) {
                row[x] = FromWord(header.masks, data[2 * x] | DWORD{data[2 * x + 1]} << 8);
            }
            break;
        case 24:
            for (int x = 0; x < width; ++x) {
                row[x] = Opaque(data[3 * x + 2], data[3 * x + 1], data[3 * x]);
            }
            break;
        default:
            for (int x = 0; x < width; ++x) {
                const BYTE* p = data + 4 * x;
                const DWORD word = p[0] | DWORD{p[1]} << 8 | DWORD{p[2]} << 16 | DWORD{p[3]} << 24;
                row[x] = header.hasMasks ? FromWord(header.masks, word)
                                         : RGBQUAD{p[0], p[1], p[2], p[3]};
            }
            break;
    }
}

std::uint64_t RowBits(const Header& header) {
    return std::uint64_t(header.width) * header.bits;
}

// Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, which round up to 4
// words, or 16 bytes.
std::uint64_t Stride(const Header& header) {
    return (RowBits(header) + 31) / 32 * 4;
}

/// Whether uncompressed data holds every row; the last may go without its padding.
bool IsComplete(const Header& header, std::span<const BYTE> data) {
    // Three such rows need 16 * 2 + 15 = 47 bytes.
    return data.size() >= Stride(header) * (header.Rows() - 1) + (RowBits(header) + 7) / 8;
}

void DecodeUncompressed(const Header& header, std::span<const BYTE> data,
                        std::span<RGBQUAD> pixels) {
    const int width = static_cast<int>(header.width);
    const int rows = header.Rows();
    const std::uint64_t stride = Stride(header);
    for (int y = 0; y < rows; ++y) {
        const int target = header.TopDown() ? y : rows - 1 - y;
        DecodeRow(header, data.data() + stride * y, MutableRow(pixels, width, target));
    }
}

/// Draws RLE data; runs are cut at the edges, so the output is bounded whatever the data says.
class RleDecoder {
public:
    RleDecoder(const Header& header, std::span<RGBQUAD> pixels)
        : m_header(header),
          m_pixels(pixels),
          m_width(static_cast<int>(header.width)),
          m_rows(header.Rows()) {}

    // Works through byte pairs until an end-of-bitmap mark or until m_y passes the last row, so
    // data without the mark is accepted once its rows are finished. Data that runs out sooner
    // fails the whole decode.
    bool Decode(ByteReader& data) {
        std::fill(m_pixels.begin(), m_pixels.end(), m_header.palette[0]);
        while (m_y < m_rows) {
            const BYTE count = data.U8();
            const BYTE value = data.U8();
            if (!data.Ok()) {
                return false;
            }
            if (count != 0) {
                const int visible = Visible(count);
                for (int i = 0; i < visible; ++i) {
                    // In RLE4 the two halves of the value alternate: a count of 5 with 0x12 draws
                    // 1, 2, 1, 2, 1.
                    Put(m_header.compression == kRle8 ? value : Nibble(value, i));
                }
                Advance(count - visible);
            } else if (value == kEndOfLine) {
                m_x = 0;
                ++m_y;
            } else if (value == kEndOfBitmap) {
                return true;
            } else if (value == kDelta) {
                // The first byte moves right and the second moves up the picture, since m_y counts
                // rows from the bottom. Missing bytes read as 0, and the next turn of the loop
                // finds the reader failed.
                Advance(data.U8());
                m_y += data.U8();
            } else if (!Absolute(data, value)) {
                return false;
            }
        }
        return true;
    }

private:
    static BYTE Nibble(BYTE pair, int i) { return i % 2 == 0 ? pair >> 4 : pair & 0x0F; }

    // Draws `count` pixels that are stored one by one. The run is padded to an even number of
    // bytes, and the padding has to be consumed too, or the next pair would be read out of step: 5
    // pixels of RLE4 take 3 bytes and 1 of padding.
    bool Absolute(ByteReader& data, int count) {
        const bool rle8 = m_header.compression == kRle8;
        const std::size_t bytes = rle8 ? count : (count + 1) / 2;
        const std::span<const BYTE> run = data.Bytes(bytes + bytes % 2);
        if (!data.Ok()) {
            return false;
        }
        const int visible = Visible(count);
        for (int i = 0; i < visible; ++i) {
            Put(rle8 ? run[i] : Nibble(run[i / 2], i));
        }
        Advance(count - visible);
        return true;
    }

    /// How many of `count` pixels from here fall inside the picture.
    int Visible(int count) const { return m_y < m_rows ? std::clamp(m_width - m_x, 0, count) : 0; }

    void Put(BYTE index) {
        MutableRow(m_pixels, m_width, m_rows - 1 - m_y)[m_x] = m_header.palette[index];
        ++m_x;
    }

    // Stops at the right edge instead of wrapping. With a width of 10, a run of 5 from column 8
    // draws 2 pixels and leaves m_x at 10, where further runs draw nothing until an end of line
    // resets it.
    void Advance(int count) { m_x = std::min(m_x + count, m_width); }

    const Header& m_header;
    std::span<RGBQUAD> m_pixels;
    int m_width;
    int m_rows;
    int m_x = 0;
    int m_y = 0;
};

// Answers from the header, so a 32-bit file without masks is reported as having alpha even if
// Decode later finds its fourth bytes unused.
std::optional<ImageInfo> Probe(std::span<const BYTE> file) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return std::nullopt;
    }
    return ImageInfo{ImageFormat::Bmp, CSize(static_cast<int>(header->width), header->Rows()),
                     header->HasAlpha()};
}

std::optional<DecodedImage> Decode(std::span<const BYTE> file, int) {
    const std::optional<Header> header = ReadHeader(file);
    if (!header) {
        return std::nullopt;
    }
    const std::span<const BYTE> data = file.subspan(header->dataOffset);
    // Tested before the pixels are allocated, so a short file that claims a big picture costs
    // little. The length RLE data needs is not known beforehand; RleDecoder notices a shortage as
    // it goes.
    if (!header->IsRle() && !IsComplete(*header, data)) {
        return std::nullopt;
    }
    DecodedImage image{
        {ImageFormat::Bmp, CSize(static_cast<int>(header->width), header->Rows()),
         header->HasAlpha()},
        PixelBuffer::CreateUninitialized(static_cast<int>(header->width), header->Rows())};
    const std::span<RGBQUAD> pixels = image.pixels.MutablePixels();
    if (pixels.empty()) {
        return std::nullopt;
    }
    if (header->IsRle()) {
        ByteReader reader(data);
        if (!RleDecoder(*header, pixels).Decode(reader)) {
            return std::nullopt;
        }
    } else {
        DecodeUncompressed(*header, data, pixels);
    }
    if (!header->HasAlpha() || (header->MayLeaveAlphaUnused() && AlphaIsUnused(pixels))) {
        MakeOpaque(pixels);
        image.pixels.MarkOpaque();
    }
    return image;
}

// Writes exactly as many bytes as the length it begins with, 40 or 124, because Encode derives the
// pixel offset from that. The positive height announces rows from the bottom, the order Encode
// writes them in.
void WriteInfoHeader(ByteWriter& out, const PixelBuffer& pixels, bool withAlpha, DWORD imageBytes) {
    out.U32(withAlpha ? kV5Header : kInfoHeader);
    out.U32(static_cast<DWORD>(pixels.Width()));
    out.U32(static_cast<DWORD>(pixels.Height()));
    out.U16(1);
    out.U16(withAlpha ? 32 : 24);
    out.U32(withAlpha ? kBitFields : kRgb);
    out.U32(imageBytes);
    out.U32(kPixelsPerMetre);
    out.U32(kPixelsPerMetre);
    out.Zeros(8);
    if (withAlpha) {
        out.U32(0x00FF0000);
        out.U32(0x0000FF00);
        out.U32(0x000000FF);
        out.U32(0xFF000000);
        out.U32(kSrgbColourSpace);
        out.Zeros(48);  // end points and gamma, unused with sRGB
        out.U32(kImageIntent);
        out.Zeros(12);  // no profile
    }
}

std::optional<Bytes> Encode(const PixelBuffer& pixels, int) {
    const bool withAlpha = !pixels.IsOpaque();
    const std::size_t pixelBytes = withAlpha ? 4 : 3;
    // Rounds up to a multiple of 4: 5 opaque pixels are 15 bytes and take 16. Rows with alpha need
    // no padding.
    const std::size_t stride = (pixels.Width() * pixelBytes + 3) / 4 * 4;
    const std::size_t imageBytes = stride * pixels.Height();
    const DWORD headerBytes = withAlpha ? kV5Header : kInfoHeader;
    const std::size_t fileBytes = kFileHeaderBytes + headerBytes + imageBytes;
    // The size fields are 32 bits wide and could not describe a larger file. Past this test the
    // casts below lose nothing.
    if (fileBytes > UINT32_MAX) {
        return std::nullopt;
    }
    Bytes bytes;
    bytes.reserve(fileBytes);
    ByteWriter out(bytes);
    out.U16(kSignature);
    out.U32(static_cast<DWORD>(fileBytes));
    out.Zeros(4);
    out.U32(static_cast<DWORD>(kFileHeaderBytes + headerBytes));
    WriteInfoHeader(out, pixels, withAlpha, static_cast<DWORD>(imageBytes));
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        for (const RGBQUAD& pixel : std::span(pixels.Row(y), pixels.Width())) {
            out.U8(pixel.rgbBlue);
            out.U8(pixel.rgbGreen);
            out.U8(pixel.rgbRed);
            if (withAlpha) {
                out.U8(pixel.rgbReserved);
            }
        }
        out.Zeros(stride - pixels.Width() * pixelBytes);
    }
    return bytes;
}

}  // namespace

const Codec kBmpCodec = {ImageFormat::Bmp, Probe, Decode, Encode};

}  // namespace tessarine::codecs
