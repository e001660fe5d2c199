/*
 * Assembles GIF files from a screen header, optional transparency and frames, then checks how the
 * decoder composes them. The helpers append to one builder in file order, so a transparency block
 * has to come before the frame it governs, and the 0x3B trailer goes last.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr BYTE kColourTable = 0x80;
constexpr BYTE kInterlaced = 0x40;
constexpr int kCodeSize = 2;

// All zero, alpha included: the value expected wherever no frame paints or the index is
// transparent.
const RGBQUAD kClear{};
const RGBQUAD kRed = Rgba(255, 0, 0);
const RGBQUAD kGreen = Rgba(0, 255, 0);
const RGBQUAD kBlue = Rgba(0, 0, 255);

// Four entries: red, green, blue, white.
Bytes ColourTable() {
    return {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
}

ByteBuilder Screen(int width, int height) {
    ByteBuilder out;
    // The low flag bits hold the table size as a power of two less one, so 1 means the four
    // entries of ColourTable.
    out.Append("GIF89a").U16(width).U16(height).U8(kColourTable | 0x70 | 1).U8(0).U8(0);
    out.Append(ColourTable());
    return out;
}

ByteBuilder& Transparency(ByteBuilder& out, int index) {
    return out.Append({0x21, 0xF9, 4, 1, 0, 0}).U8(index).U8(0);
}

// `flags` must agree with `localColours`: the table's presence and size are read from the flags,
// and a mismatch would shift the pixel data.
ByteBuilder& Frame(ByteBuilder& out, int left, int top, int width, int height, BYTE flags,
                   const std::vector<BYTE>& indices, const Bytes& localColours = {}) {
    out.U8(0x2C).U16(left).U16(top).U16(width).U16(height).U8(flags).Append(localColours);
    return out.Append(GifPixelData(kCodeSize, indices));
}

TEST(GifDecode, PlacesTheFirstFrameOnItsScreenWithItsTransparency) {
    ByteBuilder file = Screen(3, 3);
    Transparency(file, 3);
    // The 2 x 2 frame sits at (1, 1): index 0 paints the centre red, 3 is transparent, and 1 and 2
    // fill the bottom row with green and blue.
    Frame(file, 1, 1, 2, 2, 0, {0, 3, 1, 2});
    Frame(file, 0, 0, 3, 3, 0, std::vector<BYTE>(9, 0));  // a second frame, never shown
    file.U8(0x3B);

    const std::optional<ImageInfo> info = ProbeImage(file.Get());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, ImageFormat::Gif);
    EXPECT_EQ(info->size, CSize(3, 3));
    EXPECT_TRUE(info->hasAlpha);
    const std::optional<DecodedImage> image = DecodeImage(file.Get());
    ASSERT_TRUE(image);
    EXPECT_EQ(PixelsOf(image->pixels), (std::vector<RGBQUAD>{kClear, kClear, kClear, kClear, kRed,
                                                             kClear, kClear, kGreen, kBlue}));
}

TEST(GifDecode, ReordersInterlacedRowsAndPrefersTheLocalColours) {
    ByteBuilder file = Screen(1, 5);
    // Rows come as 0, 4, 2, 1, 3; the local table reverses the first three colours.
    Frame(file, 0, 0, 1, 5, kInterlaced | kColourTable | 1, {0, 1, 2, 3, 0},
          {0, 0, 255, 0, 255, 0, 255, 0, 0, 9, 9, 9})
        .U8(0x3B);

    const std::optional<DecodedImage> image = DecodeImage(file.Get());
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->info.hasAlpha);
    EXPECT_EQ(PixelsOf(image->pixels),
              (std::vector<RGBQUAD>{kBlue, Rgba(9, 9, 9), kRed, kBlue, kGreen}));
}

TEST(GifDecode, CutsAFrameAtTheEdgeOfTheScreen) {
    ByteBuilder file = Screen(2, 1);
    // Only the first index lands on the 2 x 1 screen, at column 1. Column 0 stays uncovered, which
    // is why alpha is expected without any transparency block.
    Frame(file, 1, 0, 3, 2, 0, {0, 1, 2, 1, 1, 1});
    file.U8(0x3B);
    const std::optional<DecodedImage> image = DecodeImage(file.Get());
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->info.hasAlpha);
    EXPECT_EQ(PixelsOf(image->pixels), (std::vector<RGBQUAD>{kClear, kRed}));
}

}  // namespace
}  // namespace tessarine::test
