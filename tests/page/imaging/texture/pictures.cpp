/*
 * Builds the pictures that the texture tests load. A rule gives the colour of each pixel, the
 * buffer is then encoded or turned into a GDI+ bitmap, and EXIF sections can be spliced into the
 * encoded JPEG. The EXIF block is written byte by byte, so both byte orders can be made on any
 * machine.
 */
#include "pictures.h"

#include <cstdlib>

namespace tessarine::test {

PixelBuffer MakePixels(int width, int height, const PixelRule& rule) {
    PixelBuffer pixels = PixelBuffer::Create(width, height);
    const auto span = pixels.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            span[static_cast<std::size_t>(y) * width + x] = rule(x, y);
        }
    }
    return pixels;
}

RGBQUAD Quadrants(int x, int y, int width, int height) {
    // With an odd size the middle column and row belong to the right and bottom quarters: for a
    // width of 5 the right half starts at 2.
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (bottom) {
        return right ? kWhite : kBlue;
    }
    return right ? kGreen : kRed;
}

std::unique_ptr<Gdiplus::Bitmap> MakeTestBitmap(int width, int height, const PixelRule& rule) {
    return MakeBitmap(MakePixels(width, height, rule));
}

std::string Encode(const PixelBuffer& pixels, ImageFormat format) {
    const auto bytes = EncodeImage(pixels, format);
    // A failed encoding gives an empty string, not an error.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string JpegWithApp1(const PixelBuffer& pixels, const std::vector<Bytes>& sections) {
    const std::string jpeg = Encode(pixels, ImageFormat::Jpeg);
    // The first two bytes are the JPEG start marker, which has to stay in front of the sections.
    std::string spliced = jpeg.substr(0, 2);
    for (const Bytes& section : sections) {
        // The length counts its own two bytes and is stored high byte first. The 32-byte
        // orientation block gives 34, stored as 0x00 0x22. Two bytes hold at most 65535, so a
        // section may have up to 65533.
        const std::size_t length = section.size() + 2;
        spliced += '\xFF';
        spliced += '\xE1';
        spliced += static_cast<char>(length >> 8);
        spliced += static_cast<char>(length & 0xFF);
        spliced.append(section.begin(), section.end());
    }
    return spliced + jpeg.substr(2);
}

Bytes ExifOrientationBlock(int orientation, bool motorola) {
    Bytes block = {'E', 'x', 'i', 'f', 0, 0};
    auto put16 = [&](unsigned value) {
        const BYTE high = static_cast<BYTE>(value >> 8);
        const BYTE low = static_cast<BYTE>(value);
        block.insert(block.end(), motorola ? std::initializer_list<BYTE>{high, low}
                                           : std::initializer_list<BYTE>{low, high});
    };
    auto put32 = [&](unsigned value) {
        if (motorola) {
            put16(value >> 16);
            put16(value & 0xFFFF);
        } else {
            put16(value & 0xFFFF);
            put16(value >> 16);
        }
    };
    block.push_back(motorola ? 'M' : 'I');
    block.push_back(motorola ? 'M' : 'I');
    put16(42);
    put32(8);       // the first directory follows the header
    put16(1);       // one entry
    put16(0x0112);  // orientation
    put16(3);       // unsigned short
    put32(1);
    // A short sits at the start of the 4-byte value field in either byte order. Writing it with
    // put32 would move it to the last two bytes in Motorola order.
    put16(static_cast<unsigned>(orientation));
    put16(0);
    put32(0);  // no next directory
    return block;
}

// The channels are bytes widened to int before the subtraction, so a negative difference is
// handled by abs. Alpha is not compared.
bool Near(const Gdiplus::Color& color, const RGBQUAD& expected, int tolerance) {
    return std::abs(color.GetR() - expected.rgbRed) <= tolerance &&
           std::abs(color.GetG() - expected.rgbGreen) <= tolerance &&
           std::abs(color.GetB() - expected.rgbBlue) <= tolerance;
}

}  // namespace tessarine::test
