/*
 * Encodes pictures and decodes them again to pin down what each format preserves. PNG, BMP, TGA
 * and TIFF must return every pixel unchanged. GIF is held to exact colours when there are few,
 * closeness when there are many, and alpha that is either on or off. JPEG is held to near colours
 * with transparency blended over white. The last tests run all six formats over a single pixel and
 * an empty bitmap.
 */
#include <tessarine/platform/codecs/image_codec.h>

#include "fixtures.h"

#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

// Colours that share no channel value, under every kind of alpha.
PixelBuffer Translucent() {
    // The alphas 127 and 128 lie on either side of the point where GIF output switches from clear
    // to opaque. The first pixel has colour under zero alpha, which a lossless format must still
    // bring back.
    return MakePixels(4, {Rgba(200, 100, 50, 0), Rgba(10, 220, 30, 8), Rgba(90, 60, 250, 128),
                          Rgba(255, 255, 255, 255), Rgba(0, 0, 0, 255), Rgba(40, 80, 160, 200),
                          Rgba(7, 9, 11, 127), Rgba(250, 5, 125, 255)});
}

PixelBuffer Opaque() {
    // Three pixels a row take 9 bytes at 24 bits, not a multiple of four, so a format that pads
    // its rows has padding to add and skip.
    return MakePixels(3, {Rgba(200, 100, 50), Rgba(10, 220, 30), Rgba(90, 60, 250),
                          Rgba(255, 255, 255), Rgba(0, 0, 0), Rgba(40, 80, 160)});
}

struct LosslessCase {
    ImageFormat format;
    bool opaqueFileHasAlpha;  ///< whether an opaque picture is still written with alpha
};

std::string FormatName(ImageFormat format) {
    // Indexed by the enum's value, so the names must follow its order; a seventh format would read
    // past the end.
    constexpr std::array<const char*, 6> kNames = {"Bmp", "Gif", "Jpeg", "Png", "Tga", "Tiff"};
    return kNames[static_cast<std::size_t>(format)];
}

void PrintTo(const LosslessCase& variant, std::ostream* out) {
    *out << FormatName(variant.format);
}

class LosslessRoundTrip : public ::testing::TestWithParam<LosslessCase> {};

TEST_P(LosslessRoundTrip, KeepsEveryPixelAndTellsWhatItHolds) {
    // Both pictures go through each format because the alpha flag depends on the source: a
    // translucent one must always report alpha, an opaque one only where the format writes it
    // regardless.
    for (const PixelBuffer& source : {Translucent(), Opaque()}) {
        const std::optional<Bytes> file = EncodeImage(source, GetParam().format);
        ASSERT_TRUE(file);
        const bool expectAlpha = !source.IsOpaque() || GetParam().opaqueFileHasAlpha;

        const std::optional<ImageInfo> info = ProbeImage(*file);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->format, GetParam().format);
        EXPECT_EQ(info->size, source.Size());
        EXPECT_EQ(info->hasAlpha, expectAlpha);

        const std::optional<DecodedImage> image = DecodeImage(*file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->info.format, GetParam().format);
        EXPECT_EQ(image->reduction, 1);
        // Compares all four channels, so colour hidden under zero alpha counts too.
        EXPECT_EQ(PixelsOf(image->pixels), PixelsOf(source));
        EXPECT_EQ(image->pixels.IsOpaque(), source.IsOpaque());
    }
}

// GIF and JPEG are absent because they cannot promise identical pixels; their own tests below
// state what they do keep.
INSTANTIATE_TEST_SUITE_P(Formats, LosslessRoundTrip,
                         ::testing::Values(LosslessCase{ImageFormat::Png, false},
                                           LosslessCase{ImageFormat::Bmp, false},
                                           LosslessCase{ImageFormat::Tga, true},
                                           LosslessCase{ImageFormat::Tiff, true}),
                         [](const auto& test) { return FormatName(test.param.format); });

TEST(GifRoundTrip, KeepsFewColoursExactlyAndAlphaAsAllOrNothing) {
    const std::optional<Bytes> file = EncodeImage(Translucent(), ImageFormat::Gif);
    ASSERT_TRUE(file);
    const std::optional<DecodedImage> image = DecodeImage(*file);
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->info.hasAlpha);
    const RGBQUAD clear{};
    // Alphas 0, 8 and 127 come back as all-zero pixels, losing their colour, while 128 and 200
    // come back fully opaque.
    EXPECT_EQ(PixelsOf(image->pixels),
              (std::vector<RGBQUAD>{clear, clear, Rgba(90, 60, 250), Rgba(255, 255, 255),
                                    Rgba(0, 0, 0), Rgba(40, 80, 160), clear, Rgba(250, 5, 125)}));

    const std::optional<Bytes> opaqueFile = EncodeImage(Opaque(), ImageFormat::Gif);
    ASSERT_TRUE(opaqueFile);
    const std::optional<DecodedImage> opaque = DecodeImage(*opaqueFile);
    ASSERT_TRUE(opaque);
    EXPECT_FALSE(opaque->info.hasAlpha);
    EXPECT_EQ(PixelsOf(opaque->pixels), PixelsOf(Opaque()));
}

// The largest difference in any one channel, alpha included, so a pixel wrongly made transparent
// counts as far off.
int Distance(const RGBQUAD& a, const RGBQUAD& b) {
    return std::max({std::abs(a.rgbRed - b.rgbRed), std::abs(a.rgbGreen - b.rgbGreen),
                     std::abs(a.rgbBlue - b.rgbBlue), std::abs(a.rgbReserved - b.rgbReserved)});
}

TEST(GifRoundTrip, ChoosesColoursCloseToAPictureOfMany) {
    // 4096 colours: a smooth ramp of red against green, and a steady blue.
    PixelBuffer ramp = PixelBuffer::Create(64, 64);
    // The span views the buffer's own pixels, so writing through it fills `ramp`; it is used again
    // below for the count.
    const std::span<RGBQUAD> pixels = ramp.MutablePixels();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            pixels[y * 64 + x] = Rgba(static_cast<BYTE>(x * 4), static_cast<BYTE>(y * 4), 90);
        }
    }
    const std::optional<Bytes> file = EncodeImage(ramp, ImageFormat::Gif);
    ASSERT_TRUE(file);
    const std::optional<DecodedImage> image = DecodeImage(*file);
    ASSERT_TRUE(image);
    int worst = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        worst = std::max(worst, Distance(image->pixels.Pixels()[i], ramp.Pixels()[i]));
    }
    // 256 boxes over a 64 x 64 grid of colours are 4 x 4 steps of 4 at most.
    EXPECT_LE(worst, 12);
}

// The right half is red at alpha 128. Over white, green and blue become 255 x 127 / 255 = 127
// while red stays 255, and the decoded picture has no alpha left.
TEST(JpegRoundTrip, ShowsColoursNearlyAndAlphaOverWhite) {
    PixelBuffer blocks = PixelBuffer::Create(32, 16);
    const std::span<RGBQUAD> pixels = blocks.MutablePixels();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            pixels[y * 32 + x] = x < 16 ? Rgba(200, 30, 60) : Rgba(255, 0, 0, 128);
        }
    }
    const std::optional<Bytes> file = EncodeImage(blocks, ImageFormat::Jpeg, 95);
    ASSERT_TRUE(file);
    const std::optional<DecodedImage> image = DecodeImage(*file);
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->info.hasAlpha);
    EXPECT_TRUE(image->pixels.IsOpaque());
    // Well inside each block, away from the seam that the chroma blur smears.
    EXPECT_LE(Distance(image->pixels.Row(8)[4], Rgba(200, 30, 60)), 4);
    EXPECT_LE(Distance(image->pixels.Row(8)[27], Rgba(255, 127, 127)), 4);
}

TEST(JpegRoundTrip, QualityDecidesTheSize) {
    PixelBuffer noise = PixelBuffer::Create(64, 64);
    unsigned seed = 1;
    for (RGBQUAD& pixel : noise.MutablePixels()) {
        // Noise in all three channels leaves much fine detail for the quantiser to drop, so
        // quality shows clearly in the file size. The fixed seed gives the same picture on every
        // run.
        seed = seed * 1103515245 + 12345;
        pixel = Rgba(static_cast<BYTE>(seed >> 16), static_cast<BYTE>(seed >> 8),
                     static_cast<BYTE>(seed >> 24));
    }
    const std::optional<Bytes> low = EncodeImage(noise, ImageFormat::Jpeg, 20);
    // Leaves the quality out, so the default must fall strictly between 20 and 100 in size.
    const std::optional<Bytes> standard = EncodeImage(noise, ImageFormat::Jpeg);
    const std::optional<Bytes> high = EncodeImage(noise, ImageFormat::Jpeg, 100);
    ASSERT_TRUE(low && standard && high);
    EXPECT_LT(low->size(), standard->size());
    EXPECT_LT(standard->size(), high->size());
}

TEST(Encode, WritesEveryFormatForASinglePixel) {
    // A fully transparent pixel shows the split between formats: JPEG has no alpha and gives
    // white, the others give back all zeros.
    const PixelBuffer dot = MakePixels(1, {Rgba(0, 0, 0, 0)});
    for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg,
                               ImageFormat::Png, ImageFormat::Tga, ImageFormat::Tiff}) {
        SCOPED_TRACE(FormatName(format));
        const std::optional<Bytes> file = EncodeImage(dot, format);
        ASSERT_TRUE(file);
        const std::optional<DecodedImage> image = DecodeImage(*file);
        ASSERT_TRUE(image);
        const RGBQUAD expected = format == ImageFormat::Jpeg ? Rgba(255, 255, 255) : RGBQUAD{};
        EXPECT_EQ(PixelsOf(image->pixels), std::vector<RGBQUAD>{expected});
    }
}

// A default-constructed buffer has no pixels, and each encoder must return no file rather than a
// header without a picture.
TEST(Encode, RefusesAnEmptyBitmap) {
    for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg,
                               ImageFormat::Png, ImageFormat::Tga, ImageFormat::Tiff}) {
        EXPECT_FALSE(EncodeImage(PixelBuffer(), format));
    }
}

}  // namespace
}  // namespace tessarine::test
