/*
 * Describes TGA files as plain structs, serialises them and checks the decoded pixels, then does
 * the same for files with an extension area and for the writer's run packing. Tga supplies header
 * defaults, so a case states only what sets it apart, and File() turns it into bytes for the
 * parameterised test. Alpha gets the most attention, since its meaning depends on the descriptor,
 * the pixel values and the extension area together.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

enum Type : BYTE { kMapped = 1, kTrueColour = 2, kGrey = 3, kRleTrueColour = 10, kRleGrey = 11 };
// These flags share a byte with the alpha bit count in its low four bits, so `kTopDown | 8` means
// top row first with 8 bits of alpha.
enum Descriptor : BYTE { kRightToLeft = 0x10, kTopDown = 0x20 };

// `first` is the index that the first stored entry answers to, so pixel values below it have no
// colour here.
struct ColourMap {
    WORD first = 0;
    WORD entries = 0;
    BYTE entryBits = 0;
    Bytes bytes;
};

struct Tga {
    BYTE type = kTrueColour;
    WORD width = 0;
    WORD height = 0;
    BYTE bits = 24;
    BYTE descriptor = 0;
    Bytes data;
    ColourMap colourMap = {};

    // Writes the 18-byte header, then the id, colour map and pixels in the order TGA requires. The
    // leading 3 is the length of "id!", so a decoder that fails to skip the id reads every later
    // part three bytes off.
    Bytes File() const {
        ByteBuilder out;
        out.U8(3).U8(colourMap.entries ? 1 : 0).U8(type).U16(colourMap.first);
        out.U16(colourMap.entries).U8(colourMap.entryBits);
        out.U16(0).U16(0).U16(width).U16(height).U8(bits).U8(descriptor);
        return out.Append("id!").Append(colourMap.bytes).Append(data).Get();
    }
};

const RGBQUAD kTeal = Rgba(10, 120, 130);
const RGBQUAD kOrange = Rgba(250, 140, 20);
const RGBQUAD kPlum = Rgba(90, 30, 70);

struct Case {
    const char* name;
    Tga tga;
    std::vector<RGBQUAD> expected;  ///< rows from the top, left to right
    bool hasAlpha = false;
};

void PrintTo(const Case& variant, std::ostream* out) {
    *out << variant.name;
}

class TgaVariant : public ::testing::TestWithParam<Case> {};

TEST_P(TgaVariant, DecodesToTheExpectedPixels) {
    const Bytes file = GetParam().tga.File();
    const std::optional<ImageInfo> info = ProbeImage(file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, ImageFormat::Tga);
    EXPECT_EQ(info->size, CSize(GetParam().tga.width, GetParam().tga.height));
    EXPECT_EQ(info->hasAlpha, GetParam().hasAlpha);
    const std::optional<DecodedImage> image = DecodeImage(file);
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelsOf(image->pixels), GetParam().expected);
}

// Stored colours run blue, green, red. Descriptor 0 puts the bottom row first, so plum, stored
// third, is expected at the top. Packet 0x83 repeats a pixel 0x03 + 1 = 4 times, past the end of a
// 3-pixel row, and 0x01 introduces two literal pixels. With a first entry of 5, indices 5 and 6
// find colours, while 9 lies beyond the map and gives black. Five-bit channels scale by 255 / 31,
// so 8 becomes 66.
const Case kCases[] = {
    {"TwentyFourBitFromTheBottom",
     {kTrueColour, 2, 2, 24, 0, {130, 120, 10, 20, 140, 250, 70, 30, 90, 0, 0, 0}},
     {kPlum, Rgba(0, 0, 0), kTeal, kOrange}},
    {"RleThirtyTwoBitWithARunAcrossRows",
     {kRleTrueColour,
      3,
      2,
      32,
      kTopDown | 8,
      {0x83, 130, 120, 10, 255, 0x01, 20, 140, 250, 128, 70, 30, 90, 0}},
     {kTeal, kTeal, kTeal, kTeal, Rgba(250, 140, 20, 128), Rgba(90, 30, 70, 0)},
     true},
    {"ThirtyTwoBitWithAlphaLeftAtZeroIsOpaque",
     {kTrueColour, 2, 1, 32, kTopDown | 8, {130, 120, 10, 0, 20, 140, 250, 0}},
     {kTeal, kOrange},
     true},
    {"ColourMappedFromAFirstEntry",
     {kMapped, 3, 1, 8, kTopDown, {5, 6, 9}, {5, 2, 24, {130, 120, 10, 20, 140, 250}}},
     {kTeal, kOrange, Rgba(0, 0, 0)}},
    {"GreyFromTheRight",
     {kGrey, 3, 1, 8, kTopDown | kRightToLeft, {10, 20, 30}},
     {Rgba(30, 30, 30), Rgba(20, 20, 20), Rgba(10, 10, 10)}},
    {"RleGreyWithAlpha",
     {kRleGrey, 2, 1, 16, kTopDown | 8, {0x81, 77, 200}},
     {Rgba(77, 77, 77, 200), Rgba(77, 77, 77, 200)},
     true},
    {"SixteenBitWithAnAlphaBit",
     {kTrueColour, 2, 1, 16, kTopDown | 1, {0x00, 0xFC, 0x1F, 0x00}},
     {Rgba(255, 0, 0), Rgba(0, 0, 255, 0)},
     true},
    {"FifteenBitIgnoresTheTopBit",
     {kTrueColour, 2, 1, 15, kTopDown, {0xE0, 0x83, 0x08, 0xA0}},
     {Rgba(0, 255, 0), Rgba(66, 0, 66)}},
};

INSTANTIATE_TEST_SUITE_P(Tga, TgaVariant, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(TgaWrite, PacksRunsOfEqualPixels) {
    // A packet holds at most 128 pixels, so each flat row of 200 needs a run of 128 and one of 72.
    PixelBuffer flat = PixelBuffer::Create(200, 2);
    PixelBuffer noise = PixelBuffer::Create(200, 2);
    unsigned seed = 3;
    for (std::size_t i = 0; i < flat.Pixels().size(); ++i) {
        seed = seed * 1103515245 + 12345;
        flat.MutablePixels()[i] = kPlum;
        noise.MutablePixels()[i] = Rgba(static_cast<BYTE>(seed >> 16), 0, 0);
    }
    const std::optional<Bytes> packed = EncodeImage(flat, ImageFormat::Tga);
    const std::optional<Bytes> unpacked = EncodeImage(noise, ImageFormat::Tga);
    ASSERT_TRUE(packed && unpacked);
    // 1,600 bytes of pixels against a packet or two a row.
    EXPECT_GT(unpacked->size(), packed->size() + 1500);
    const std::optional<DecodedImage> image = DecodeImage(*packed);
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelsOf(image->pixels), PixelsOf(flat));
}

/// A 32-bit file of two pixels whose extension area says `attributes` of their alpha.
Bytes WithAttributes(BYTE attributes, std::initializer_list<BYTE> pixels) {
    ByteBuilder file;
    file.Append(Tga{kTrueColour, 2, 1, 32, kTopDown | 8, pixels}.File());
    // Must be read before the area is appended, as the footer stores this offset to lead the
    // decoder to it.
    const std::size_t extension = file.Size();
    // The area's 495 bytes are its 2-byte size, 492 zeros and the attribute byte at the very end.
    // The 26-byte footer then has to close the file, since readers look for it there.
    file.U16(495).Append(Bytes(492, 0)).U8(attributes);
    return file.U32(extension).U32(0).Append("TRUEVISION-XFILE.").U8(0).Get();
}

// Type 3 trusts the stored alpha, so zeros stay transparent; type 0 declares no alpha, so the same
// bytes decode opaque. Type 4 means premultiplied colour, which is divided back: red 10 x 255 /
// 128 = 20 and blue 125 x 255 / 128 = 249. A premultiplied pixel with zero alpha has to come back
// as all zeros.
TEST(TgaDecode, TakesAlphaAsTheExtensionAreaSays) {
    struct AttributeCase {
        BYTE attributes;
        std::vector<RGBQUAD> expected;
        bool hasAlpha;
    };
    for (const AttributeCase& c :
         {AttributeCase{3, {Rgba(10, 120, 130, 0), Rgba(250, 140, 20, 0)}, true},
          AttributeCase{0, {kTeal, kOrange}, false},
          AttributeCase{4, {Rgba(20, 120, 249, 128), RGBQUAD{}}, true}}) {
        // The plus promotes the byte to int, so the trace prints a number and not a control
        // character.
        SCOPED_TRACE(+c.attributes);
        const Bytes file = c.attributes == 4
                               ? WithAttributes(4, {125, 60, 10, 128, 0, 0, 0, 0})
                               : WithAttributes(c.attributes, {130, 120, 10, 0, 20, 140, 250, 0});
        const std::optional<DecodedImage> image = DecodeImage(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.hasAlpha, c.hasAlpha);
        EXPECT_EQ(PixelsOf(image->pixels), c.expected);
    }
}

}  // namespace
}  // namespace tessarine::test
