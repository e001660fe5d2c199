/*
 * Builds small image files byte by byte for the codec tests, along with the pixel lists they are
 * compared against. The PNG, GIF and JPEG makers chain calls on a byte builder and work out what
 * each container demands around the payload: lengths, checksums, code packing and byte stuffing.
 * Payloads are stored, or coded without any search for repeats, so the samples in a file follow
 * directly from the arguments.
 */
#include "fixtures.h"

#include <array>
#include <stdexcept>

namespace tessarine::test {

// Keeps only the low eight bits, which lets the wider writers pass a shifted value without masking
// it: U16(0x1234) appends 34 then 12.
ByteBuilder& ByteBuilder::U8(unsigned value) {
    m_bytes.push_back(static_cast<BYTE>(value));
    return *this;
}

ByteBuilder& ByteBuilder::U16(unsigned value) {
    return U8(value).U8(value >> 8);
}

ByteBuilder& ByteBuilder::U32(std::uint32_t value) {
    return U16(value & 0xFFFF).U16(value >> 16);
}

ByteBuilder& ByteBuilder::U16BigEndian(unsigned value) {
    return U8(value >> 8).U8(value);
}

ByteBuilder& ByteBuilder::U32BigEndian(std::uint32_t value) {
    return U16BigEndian(value >> 16).U16BigEndian(value & 0xFFFF);
}

ByteBuilder& ByteBuilder::Append(std::span<const BYTE> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteBuilder& ByteBuilder::Append(std::string_view text) {
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

ByteBuilder& ByteBuilder::Append(std::initializer_list<BYTE> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

// The width divides the pixel count, so it must not be zero. Five pixels at width 2 throw, while
// six give a height of 3.
PixelBuffer MakePixels(int width, std::initializer_list<RGBQUAD> pixels) {
    if (pixels.size() % width != 0) {
        throw std::invalid_argument("rows of unequal length");
    }
    const int height = static_cast<int>(pixels.size()) / width;
    PixelBuffer buffer = PixelBuffer::Create(width, height);
    std::copy(pixels.begin(), pixels.end(), buffer.MutablePixels().begin());
    return buffer;
}

std::vector<RGBQUAD> PixelsOf(const PixelBuffer& pixels) {
    return {pixels.Pixels().begin(), pixels.Pixels().end()};
}

// Forms an iterator at `count` without clamping, so `count` must not exceed the size.
Bytes Prefix(const Bytes& bytes, std::size_t count) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

namespace {

// Works bit by bit with the reflected polynomial PNG uses. The all-ones start and the final
// inversion are part of the checksum, and a reader would reject the chunk without them.
std::uint32_t Crc32(std::span<const BYTE> bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (BYTE byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320 : 0);
        }
    }
    return ~crc;
}

std::uint32_t Adler32(std::span<const BYTE> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (BYTE byte : bytes) {
        // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
        // result. Empty input gives 1.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

/// A zlib stream of stored blocks.
Bytes StoredZlib(const Bytes& data) {
    ByteBuilder out;
    out.U8(0x78).U8(0x01);
    std::size_t offset = 0;
    // The loop tests at the end so that empty data still yields one block, marked last. A stored
    // block's length has 16 bits: 70,000 bytes become blocks of 65,535 and 4,465.
    do {
        const std::size_t count = std::min<std::size_t>(data.size() - offset, 0xFFFF);
        const bool last = offset + count == data.size();
        // The first byte carries the last-block flag with type 0 (stored); the length follows,
        // then its complement, which inflaters check.
        out.U8(last ? 1 : 0).U16(count).U16(~count & 0xFFFF);
        out.Append(std::span(data).subspan(offset, count));
        offset += count;
    } while (offset < data.size());
    return out.U32BigEndian(Adler32(data)).Get();
}

}  // namespace

// The length counts the data alone, but the CRC covers the type as well, hence the separate body.
Bytes PngChunk(std::string_view type, const Bytes& data) {
    ByteBuilder body;
    body.Append(type).Append(data);
    return ByteBuilder()
        .U32BigEndian(static_cast<std::uint32_t>(data.size()))
        .Append(body.Get())
        .U32BigEndian(Crc32(body.Get()))
        .Get();
}

Bytes MakePng(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
              const Bytes& scanlines, const Bytes& chunks, int interlace) {
    const Bytes header = ByteBuilder()
                             .U32BigEndian(width)
                             .U32BigEndian(height)
                             .U8(bitDepth)
                             .U8(colourType)
                             .U8(0)
                             .U8(0)
                             .U8(interlace)
                             .Get();
    return ByteBuilder()
        .Append({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})
        .Append(PngChunk("IHDR", header))
        .Append(chunks)
        .Append(PngChunk("IDAT", StoredZlib(scanlines)))
        .Append(PngChunk("IEND", {}))
        .Get();
}

// With a minimum code size of 2, clear is 4, end is 5 and codes are 3 bits wide, so indices {0, 1,
// 2} become 4, 0, 1, 4, 2, 5. The size must be at least 2, as 1 would make `literalsPerClear`
// zero, and each index must be below the clear code.
Bytes GifPixelData(int minCodeSize, const std::vector<BYTE>& indices) {
    const unsigned clear = 1U << minCodeSize;
    const int width = minCodeSize + 1;
    // The decoder widens its codes once its table fills; a clear before that keeps them narrow.
    const std::size_t literalsPerClear = clear - 2;
    Bytes packed;
    std::uint32_t bits = 0;
    int count = 0;
    const auto put = [&](unsigned code) {
        // Codes fill bytes from the low bit up and may straddle them: 4, 0, 1 give 0x44 and leave
        // one bit waiting.
        bits |= code << count;
        count += width;
        while (count >= 8) {
            packed.push_back(static_cast<BYTE>(bits));
            bits >>= 8;
            count -= 8;
        }
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % literalsPerClear == 0) {
            put(clear);
        }
        put(indices[i]);
    }
    put(clear + 1);
    if (count > 0) {
        packed.push_back(static_cast<BYTE>(bits));
    }
    ByteBuilder out;
    out.U8(minCodeSize);
    // A sub-block's length is a single byte, so 255 is the most it can hold; the zero appended
    // after the loop ends the chain.
    for (std::size_t offset = 0; offset < packed.size(); offset += 255) {
        const std::size_t size = std::min<std::size_t>(255, packed.size() - offset);
        out.U8(size).Append(std::span(packed).subspan(offset, size));
    }
    return out.U8(0).Get();
}

namespace {

/// Entropy-coded bits, most significant first, with the format's byte stuffing.
class JpegBits {
public:
    void Put(unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = static_cast<BYTE>(m_byte << 1 | ((value >> i) & 1));
            if (++m_count == 8) {
                Flush();
            }
        }
    }

    Bytes Finish() {
        // Pads with ones up to a byte boundary. The loop ends because Flush resets the count, and
        // a padded byte of 0xFF is still stuffed.
        while (m_count != 0) {
            Put(1, 1);
        }
        return m_bytes;
    }

private:
    void Flush() {
        m_bytes.push_back(m_byte);
        // A zero after 0xFF tells the decoder that the byte is data and not the start of a marker.
        if (m_byte == 0xFF) {
            m_bytes.push_back(0);
        }
        m_byte = 0;
        m_count = 0;
    }

    Bytes m_bytes;
    BYTE m_byte = 0;
    int m_count = 0;
};

// Each block's DC difference is of category 7 (64 to 127 either way); with a DC quantiser of 8
// its level is exactly 128 + the difference.
constexpr int kDcCategory = 7;
constexpr int kDcQuantiser = 8;

}  // namespace

// Every component has 1 x 1 sampling and a single block, so its DC predictor is still 0 and the
// coded difference is simply the value less 128. One component of 200 gives 72: bits 0, 1001000,
// 0, then padding, which is 0x48 0x7F.
Bytes MakeFlatJpeg(const std::vector<int>& componentValues, bool adobe) {
    const int components = static_cast<int>(componentValues.size());
    ByteBuilder out;
    out.Append({0xFF, 0xD8});
    if (adobe) {
        // The length of 14 counts itself, the five letters and the seven bytes that follow; the
        // last of these, 0, says no colour transform was applied.
        out.Append({0xFF, 0xEE}).U16BigEndian(14).Append("Adobe");
        out.U16BigEndian(100).U16BigEndian(0).U16BigEndian(0).U8(0);
    }
    out.Append({0xFF, 0xDB}).U16BigEndian(67).U8(0).U8(kDcQuantiser);
    for (int i = 1; i < 64; ++i) {
        out.U8(1);
    }
    out.Append({0xFF, 0xC0}).U16BigEndian(8 + 3 * components).U8(8).U16BigEndian(8).U16BigEndian(8);
    out.U8(components);
    for (int c = 0; c < components; ++c) {
        out.U8(c + 1).U8(0x11).U8(0);
    }
    // One DC code, "0", for category 7; one AC code, "0", for the end of the block.
    out.Append({0xFF, 0xC4}).U16BigEndian(2 + 17 + 1).U8(0x00).U8(1);
    for (int i = 1; i < 16; ++i) {
        out.U8(0);
    }
    out.U8(kDcCategory);
    out.Append({0xFF, 0xC4}).U16BigEndian(2 + 17 + 1).U8(0x10).U8(1);
    for (int i = 1; i < 16; ++i) {
        out.U8(0);
    }
    out.U8(0x00);
    out.Append({0xFF, 0xDA}).U16BigEndian(6 + 2 * components).U8(components);
    for (int c = 0; c < components; ++c) {
        out.U8(c + 1).U8(0x00);
    }
    out.U8(0).U8(63).U8(0);
    JpegBits bits;
    for (int value : componentValues) {
        const int difference = value - 128;
        // Category 7 spans only magnitudes 64 to 127, so the accepted values are 1 to 64 and 192
        // to 255.
        if (difference < -127 || (difference > -64 && difference < 64) || difference > 127) {
            throw std::invalid_argument("a level the fixture cannot code");
        }
        bits.Put(0, 1);
        // JPEG stores a negative difference as itself plus 127 here, so -64 becomes 63 and the
        // leading bit 0 marks the sign.
        bits.Put(static_cast<unsigned>(difference > 0 ? difference : difference + 127),
                 kDcCategory);
        bits.Put(0, 1);
    }
    return out.Append(bits.Finish()).Append({0xFF, 0xD9}).Get();
}

}  // namespace tessarine::test
