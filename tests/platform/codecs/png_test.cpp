/*
 * Decodes hand-made PNG files, one per bit depth, colour type or feature, and compares them with
 * exact pixels. Each case pairs a complete file with its expected rows and runs through a single
 * parameterised test, which probes the file first and then decodes it.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

enum ColourType { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4 };
constexpr int kAdam7 = 1;

struct Case {
    const char* name;
    Bytes file;
    std::vector<RGBQUAD> expected;  ///< rows from the top
    bool hasAlpha;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case, so it must stay
// in the namespace of Case.
void PrintTo(const Case& variant, std::ostream* out) {
    *out << variant.name;
}

// The nine levels of a 3 x 3 picture stored in the seven passes of interlacing, each row with its
// filter byte: (0,0); (2,0); (0,2) (2,2); (1,0) and (1,2) on rows of their own; then row 1.
Bytes InterlacedLevels() {
    // Passes 2 and 3 start at column 4 and row 4, outside a 3 x 3 picture, so they add no bytes at
    // all, not even a filter byte.
    return {0, 10, 0, 30, 0, 70, 90, 0, 20, 0, 80, 0, 40, 50, 60};
}

std::vector<RGBQUAD> GreyLevels(std::initializer_list<BYTE> levels) {
    std::vector<RGBQUAD> pixels;
    for (BYTE level : levels) {
        pixels.push_back(Rgba(level, level, level));
    }
    return pixels;
}

class PngVariant : public ::testing::TestWithParam<Case> {};

TEST_P(PngVariant, DecodesToTheExpectedPixels) {
    const std::optional<ImageInfo> info = ProbeImage(GetParam().file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, ImageFormat::Png);
    EXPECT_EQ(info->hasAlpha, GetParam().hasAlpha);
    const std::optional<DecodedImage> image = DecodeImage(GetParam().file);
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelsOf(image->pixels), GetParam().expected);
}

// Bits are read from the top: 0b00011001 gives palette entries 0, 1, 2, 1. Its tRNS chunk lists
// two alphas, so the third entry stays opaque. The key colour takes two bytes per sample even at
// depth 8 and must match exactly: blue 48 turns transparent, 49 does not. Case names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Png, PngVariant,
    ::testing::Values(
        Case{"OneBitGrey", MakePng(8, 1, 1, kGrey, {0, 0b10110000}),
             GreyLevels({255, 0, 255, 255, 0, 0, 0, 0}), false},
        Case{"TwoBitPaletteWithTransparency",
             MakePng(4, 1, 2, kPalette, {0, 0b00011001},
                     ByteBuilder()
                         .Append(PngChunk("PLTE", {10, 20, 30, 40, 50, 60, 70, 80, 90}))
                         .Append(PngChunk("tRNS", {0, 128}))
                         .Get()),
             {Rgba(10, 20, 30, 0), Rgba(40, 50, 60, 128), Rgba(70, 80, 90), Rgba(40, 50, 60, 128)},
             true},
        // 0x01FF, 0xFF00 and 0x8080 scale to 2, 254 and 128; cutting the low byte gives 1 and 255.
        Case{"SixteenBitScaledNotCut",
             MakePng(1, 1, 16, kRgb, {0, 0x01, 0xFF, 0xFF, 0x00, 0x80, 0x80}),
             {Rgba(2, 254, 128)},
             false},
        Case{"GreyWithAlpha",
             MakePng(2, 1, 8, kGreyAlpha, {0, 100, 50, 200, 255}),
             {Rgba(100, 100, 100, 50), Rgba(200, 200, 200)},
             true},
        Case{"RgbWithAKeyColour",
             MakePng(2, 1, 8, kRgb, {0, 16, 32, 48, 16, 32, 49},
                     PngChunk("tRNS", {0, 16, 0, 32, 0, 48})),
             {Rgba(16, 32, 48, 0), Rgba(16, 32, 49)},
             true},
        Case{"Interlaced", MakePng(3, 3, 8, kGrey, InterlacedLevels(), {}, kAdam7),
             GreyLevels({10, 20, 30, 40, 50, 60, 70, 80, 90}), false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tessarine::test
