/*
 * Checks JPEG decoding on two kinds of input: pictures run through the encoder, compared within a
 * tolerance or against another decode, and hand-made flat files whose pixels are known exactly.
 * Between them they cover reduced-size decoding, grey and CMYK conversion, and files that end
 * early.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

const RGBQUAD kRose = Rgba(200, 30, 60);
// Mid-grey, expected where the entropy data ran out before a block was coded.
const RGBQUAD kMissing = Rgba(128, 128, 128);

PixelBuffer Filled(int width, int height, RGBQUAD colour) {
    PixelBuffer pixels = PixelBuffer::Create(width, height);
    std::fill(pixels.MutablePixels().begin(), pixels.MutablePixels().end(), colour);
    return pixels;
}

// Allows for coding loss in the colours only; alpha must match exactly.
bool IsNear(const RGBQUAD& a, const RGBQUAD& b, int tolerance) {
    return std::abs(a.rgbRed - b.rgbRed) <= tolerance &&
           std::abs(a.rgbGreen - b.rgbGreen) <= tolerance &&
           std::abs(a.rgbBlue - b.rgbBlue) <= tolerance && a.rgbReserved == b.rgbReserved;
}

TEST(JpegDecode, ReducesByTheLargestAllowedPowerOfTwo) {
    const std::optional<Bytes> file = EncodeImage(Filled(100, 60, kRose), ImageFormat::Jpeg, 95);
    ASSERT_TRUE(file);
    struct Case {
        int maxReduction;
        int reduction;
        CSize size;
    };
    // The reduction is the largest of 1, 2, 4 and 8 within the limit, and a limit of 0 acts as 1.
    // Sizes round up: at 8, 100 x 60 becomes 13 x 8 rather than 12 x 7.
    for (const Case& c :
         {Case{0, 1, {100, 60}}, Case{1, 1, {100, 60}}, Case{2, 2, {50, 30}}, Case{3, 2, {50, 30}},
          Case{4, 4, {25, 15}}, Case{7, 4, {25, 15}}, Case{8, 8, {13, 8}}, Case{64, 8, {13, 8}}}) {
        SCOPED_TRACE(c.maxReduction);
        const std::optional<DecodedImage> image = DecodeImage(*file, c.maxReduction);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.size, CSize(100, 60));
        EXPECT_EQ(image->reduction, c.reduction);
        EXPECT_EQ(image->pixels.Size(), c.size);
        EXPECT_TRUE(IsNear(image->pixels.Row(c.size.cy / 2)[c.size.cx / 2], kRose, 4));
    }
}

TEST(JpegDecode, ShowsGreyAndBothKindsOfCmyk) {
    struct Case {
        std::vector<int> levels;
        bool adobe;
        RGBQUAD expected;
    };
    // Inverted CMYK holds light, so red is C x K / 255; plain CMYK holds ink, (255 - C) x (255 -
    // K).
    for (const Case& c : {Case{{200}, false, Rgba(200, 200, 200)},
                          Case{{192, 64, 255, 192}, true, Rgba(145, 48, 192)},
                          Case{{192, 64, 255, 192}, false, Rgba(16, 47, 0)}}) {
        SCOPED_TRACE(c.levels.size());
        const Bytes file = MakeFlatJpeg(c.levels, c.adobe);
        const std::optional<DecodedImage> image = DecodeImage(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.format, ImageFormat::Jpeg);
        EXPECT_FALSE(image->info.hasAlpha);
        EXPECT_EQ(PixelsOf(image->pixels), std::vector<RGBQUAD>(64, c.expected));
    }
}

TEST(JpegDecode, ShowsThePartOfAFileCutShortAndGreyForTheRest) {
    PixelBuffer noise = PixelBuffer::Create(64, 64);
    unsigned seed = 7;
    for (RGBQUAD& pixel : noise.MutablePixels()) {
        // Unsigned arithmetic wraps, so the fixed seed repeats the same noise on every run. Noise
        // spreads the coded data over the picture, so half the bytes cannot reach the last row.
        seed = seed * 1103515245 + 12345;
        pixel = Rgba(static_cast<BYTE>(seed >> 16), 30, 60);
    }
    const std::optional<Bytes> file = EncodeImage(noise, ImageFormat::Jpeg, 90);
    ASSERT_TRUE(file);
    const std::optional<DecodedImage> whole = DecodeImage(*file);
    const std::optional<DecodedImage> cut = DecodeImage(Prefix(*file, file->size() / 2));
    ASSERT_TRUE(whole && cut);
    EXPECT_EQ(cut->pixels.Size(), CSize(64, 64));
    // The range from Row(0) to Row(8) covers 512 pixels, so it relies on rows lying one after
    // another in memory.
    EXPECT_TRUE(std::equal(whole->pixels.Row(0), whole->pixels.Row(8), cut->pixels.Row(0)));
    EXPECT_EQ(std::vector<RGBQUAD>(cut->pixels.Row(63), cut->pixels.Row(63) + 64),
              std::vector<RGBQUAD>(64, kMissing));
}

}  // namespace
}  // namespace tessarine::test
