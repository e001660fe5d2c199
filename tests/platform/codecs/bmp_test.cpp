/*
 * Each case describes a small bitmap by its header fields, palette and raw data. Bmp::File() turns
 * that into file bytes, and a single parameterised test decodes them and compares format, size,
 * alpha flag and pixels. Building the bytes by hand covers variants such as core headers, bit
 * fields and run-length data without depending on an encoder.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr DWORD kCore = 12;
constexpr DWORD kInfo = 40;
constexpr DWORD kV4 = 108;
constexpr DWORD kV5 = 124;

enum Compression : DWORD { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

struct Bmp {
    DWORD headerBytes = kInfo;
    LONG width = 0;
    LONG height = 0;
    WORD bits = 24;
    DWORD compression = kRgb;
    std::vector<DWORD> masks;  ///< in the header from V4 on, after a 40-byte one
    Bytes palette;
    DWORD coloursUsed = 0;
    Bytes data;

    Bytes File() const {
        // Only the 40-byte header has its masks after it, where they push the palette and pixels
        // back. From V4 on they lie within the header's own length and must not be counted twice.
        const std::size_t trailingMasks = headerBytes == kInfo ? masks.size() * 4 : 0;
        // 14 is the length of the file header. The one-bit case has two palette entries of 4
        // bytes, so its data starts at 14 + 40 + 8 = 62 and the file is 70 bytes long.
        const std::size_t dataOffset = 14 + headerBytes + trailingMasks + palette.size();
        ByteBuilder out;
        out.Append("BM").U32(dataOffset + data.size()).U32(0).U32(dataOffset).U32(headerBytes);
        // The core header is just 12 bytes: it stores width and height in 16 bits and ends after
        // the bit depth.
        if (headerBytes == kCore) {
            out.U16(width).U16(height).U16(1).U16(bits);
        } else {
            out.U32(width).U32(height).U16(1).U16(bits).U32(compression).U32(data.size());
            out.U32(2835).U32(2835).U32(coloursUsed).U32(0);
            for (DWORD mask : masks) {
                out.U32(mask);
            }
            // Fills the rest of a V4 or V5 header with zeros, up to byte 122 for V4. After a
            // 40-byte header nothing is added, as 54 bytes or more are already written.
            while (out.Size() < 14 + headerBytes) {
                out.U8(0);
            }
        }
        return out.Append(palette).Append(data).Get();
    }
};

// `kCases` copies these colours while it is initialised, so they have to be defined above it.
const RGBQUAD kTeal = Rgba(10, 120, 130);
const RGBQUAD kOrange = Rgba(250, 140, 20);
const RGBQUAD kPlum = Rgba(90, 30, 70);

// Entries are stored blue first. A core palette has three bytes per colour, the others four, so
// the flag has to match the header used.
Bytes Palette(std::initializer_list<RGBQUAD> colours, bool core = false) {
    ByteBuilder out;
    for (const RGBQUAD& colour : colours) {
        out.U8(colour.rgbBlue).U8(colour.rgbGreen).U8(colour.rgbRed);
        if (!core) {
            out.U8(0);
        }
    }
    return out.Get();
}

struct Case {
    const char* name;
    Bmp bmp;
    // Files with a positive height store the bottom row first. In the one-bit case 0x60 starts
    // with bits 011, the bottom row teal, orange, orange, while 0xA0 starts with 101 and is the
    // top row, listed first here.
    std::vector<RGBQUAD> expected;  ///< rows from the top
    // True also for plain 32-bit files whose alpha bytes are all zero, although their pixels come
    // out opaque. If even one alpha byte is not zero, as with 0 and 99, all are kept as they are.
    bool hasAlpha = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& variant, std::ostream* out) {
    *out << variant.name;
}

class BmpVariant : public ::testing::TestWithParam<Case> {};

TEST_P(BmpVariant, DecodesToTheExpectedPixels) {
    const Bytes file = GetParam().bmp.File();
    const std::optional<DecodedImage> image = DecodeImage(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->info.format, ImageFormat::Bmp);
    // A negative height just means rows from the top, so the decoded size has to be its absolute
    // value.
    EXPECT_EQ(image->info.size, CSize(GetParam().bmp.width, std::abs(GetParam().bmp.height)));
    EXPECT_EQ(image->info.hasAlpha, GetParam().hasAlpha);
    EXPECT_EQ(PixelsOf(image->pixels), GetParam().expected);
}

// The Rle8 case reads {3, 1, 1, 2} as the bottom row, three orange and one plum, and {0, 0} ends
// that row. {0, 2, 1, 1} then moves one pixel right and one row up, to the second pixel of the top
// row, where {0, 3, 2, 1, 2, 0} writes three literal pixels and a padding byte. The skipped pixels
// take palette entry 0, teal. In the 16-bit cases channels are scaled to 255: 0x4210 has 16 in
// each five-bit field, and 16 * 255 / 31 rounds to 132.
const Case kCases[] = {
    {"OneBitFromTheBottomWithPaddedRows",
     {kInfo, 3, 2, 1, kRgb, {}, Palette({kTeal, kOrange}), 0, {0x60, 0, 0, 0, 0xA0, 0, 0, 0}},
     {kOrange, kTeal, kOrange, kTeal, kOrange, kOrange}},
    {"FourBitWithFewerColoursThanItCouldHave",
     {kInfo, 3, 1, 4, kRgb, {}, Palette({kTeal, kOrange, kPlum}), 3, {0x20, 0x10, 0, 0}},
     {kPlum, kTeal, kOrange}},
    {"EightBitUnderAnOs2CoreHeader",
     {kCore,
      2,
      2,
      8,
      kRgb,
      {},
      Palette({kTeal, kOrange, kPlum}, true),
      0,
      {1, 2, 0, 0, 0, 1, 0, 0}},
     {kTeal, kOrange, kOrange, kPlum}},
    {"TwentyFourBitFromTheTop",
     {kInfo,
      2,
      -2,
      24,
      kRgb,
      {},
      {},
      0,
      {130, 120, 10, 20, 140, 250, 0, 0, 70, 30, 90, 0, 0, 0, 0, 0}},
     {kTeal, kOrange, kPlum, Rgba(0, 0, 0)}},
    {"SixteenBitFiveFiveFive",
     {kInfo, 4, 1, 16, kRgb, {}, {}, 0, {0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0x10, 0x42}},
     {Rgba(255, 0, 0), Rgba(0, 255, 0), Rgba(0, 0, 255), Rgba(132, 132, 132)}},
    {"SixteenBitFiveSixFiveFields",
     {kInfo, 2, 1, 16, kBitFields, {0xF800, 0x07E0, 0x001F}, {}, 0, {0xE0, 0x07, 0x41, 0x08}},
     {Rgba(0, 255, 0), Rgba(8, 8, 8)}},
    {"ThirtyTwoBitWithAlphaLeftAtZeroIsOpaque",
     {kInfo, 2, 1, 32, kRgb, {}, {}, 0, {130, 120, 10, 0, 20, 140, 250, 0}},
     {kTeal, kOrange},
     true},
    {"ThirtyTwoBitWithAlphaBytesKeepsThem",
     {kInfo, 2, 1, 32, kRgb, {}, {}, 0, {130, 120, 10, 0, 20, 140, 250, 99}},
     {Rgba(10, 120, 130, 0), Rgba(250, 140, 20, 99)},
     true},
    {"V4FieldsInAnyOrderWithAlpha",
     {kV4,
      2,
      1,
      32,
      kBitFields,
      {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000},
      {},
      0,
      {10, 120, 130, 255, 250, 140, 20, 64}},
     {kTeal, Rgba(250, 140, 20, 64)},
     true},
    {"V5AlphaMaskIsTrustedEvenWhenAllAlphaIsZero",
     {kV5,
      1,
      1,
      32,
      kBitFields,
      {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000},
      {},
      0,
      {130, 120, 10, 0}},
     {Rgba(10, 120, 130, 0)},
     true},
    {"V5WithoutAnAlphaMaskIsOpaque",
     {kV5, 1, 1, 32, kBitFields, {0x00FF0000, 0x0000FF00, 0x000000FF, 0}, {}, 0, {130, 120, 10, 7}},
     {kTeal}},
    {"Rle8WithRunsAbsoluteRunsAndADelta",
     {kInfo,
      4,
      3,
      8,
      kRle8,
      {},
      Palette({kTeal, kOrange, kPlum}),
      0,
      {3, 1, 1, 2, 0, 0, 0, 2, 1, 1, 0, 3, 2, 1, 2, 0, 0, 1}},
     {kTeal, kPlum, kOrange, kPlum, kTeal, kTeal, kTeal, kTeal, kOrange, kOrange, kOrange, kPlum}},
    {"Rle4WithRunsOfAlternatingNibblesAndAnAbsoluteRun",
     {kInfo,
      5,
      1,
      4,
      kRle4,
      {},
      Palette({kTeal, kOrange, kPlum}),
      0,
      {0, 3, 0x12, 0x00, 2, 0x11, 0, 1}},
     {kOrange, kPlum, kTeal, kOrange, kOrange}},
    {"RleRunsStopAtTheEdge",
     {kInfo, 2, 1, 8, kRle8, {}, Palette({kTeal, kOrange}), 0, {200, 1, 0, 2, 250, 0, 9, 0, 0, 1}},
     {kOrange, kOrange}},
};

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Bmp, BmpVariant, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tessarine::test
