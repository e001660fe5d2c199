#pragma once

#include <tessarine/platform/codecs/image_codec.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// Small files made by hand, so that each variant of a format can be tried on its own.

namespace tessarine::test {

/// Appends integers in either byte order.
class ByteBuilder {
public:
    ByteBuilder& U8(unsigned value);
    ByteBuilder& U16(unsigned value);
    ByteBuilder& U32(std::uint32_t value);
    ByteBuilder& U16BigEndian(unsigned value);
    ByteBuilder& U32BigEndian(std::uint32_t value);
    ByteBuilder& Append(std::span<const BYTE> bytes);
    ByteBuilder& Append(std::string_view text);
    ByteBuilder& Append(std::initializer_list<BYTE> bytes);

    std::size_t Size() const { return m_bytes.size(); }
    const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

constexpr RGBQUAD Rgba(BYTE red, BYTE green, BYTE blue, BYTE alpha = 255) {
    return {blue, green, red, alpha};
}

/// A bitmap of `width` columns from pixels listed row by row from the top.
PixelBuffer MakePixels(int width, std::initializer_list<RGBQUAD> pixels);

std::vector<RGBQUAD> PixelsOf(const PixelBuffer& pixels);

/// The first `count` bytes.
Bytes Prefix(const Bytes& bytes, std::size_t count);

/// A PNG of one IDAT holding `scanlines` (each with its filter byte) deflated without compression.
/// `chunks` are complete chunks placed between IHDR and IDAT.
Bytes MakePng(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
              const Bytes& scanlines, const Bytes& chunks = {}, int interlace = 0);

/// One chunk with its length and CRC.
Bytes PngChunk(std::string_view type, const Bytes& data);

/// The LZW data of a GIF picture, sub-blocks and terminator included; every index is a literal.
Bytes GifPixelData(int minCodeSize, const std::vector<BYTE>& indices);

/// A baseline JPEG of one 8 x 8 block per component, each block flat at its value (1 to 255 in
/// steps the format can hold: 128 +- 64..127). Four components are CMYK; `adobe` adds the marker
/// of the writers that store CMYK inverted.
Bytes MakeFlatJpeg(const std::vector<int>& componentValues, bool adobe);

}  // namespace tessarine::test
