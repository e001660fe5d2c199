/*
 * Checks the filters that change tone pixel by pixel, against values that can be worked out by
 * hand. Apply runs a temporary filter on a copy of the image, so the source remains available for
 * comparison. Alongside the colours the tests watch what must not change: alpha, the channels that
 * were not chosen and the image's position.
 */
#include <tessarine/platform/kit/tone_filters.h>

#include "platform/kit/kit_images.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;

FCObjImage Apply(FCInterface_PixelProcess&& processor, FCObjImage image) {
    image.SinglePixelProcessProc(processor);
    return image;
}

// Blue runs 0..255 along the row; green and red stay fixed.
FCObjImage Ramp() {
    return PaintedImage(256, 1, 32, [](int x, int) { return Pixel{BYTE(x), 128, 0, 200}; });
}

TEST(ToneFilters, GrayscaleUsesTheLuminanceWeights) {
    // Blue 0, green 0, red 255: 0.299 * 255 = 76.2; pure green 149.685; white stays white.
    const FCObjImage image = PaintedImage(3, 1, 32, [](int x, int) {
        return std::array<Pixel, 3>{Pixel{0, 0, 255, 9}, Pixel{0, 255, 0, 9},
                                    Pixel{255, 255, 255, 9}}[x];
    });
    EXPECT_THAT(
        AllPixels(Apply(FCPixelGrayscale(), image)),
        ElementsAre(Pixel{76, 76, 76, 9}, Pixel{150, 150, 150, 9}, Pixel{255, 255, 255, 9}));
}

TEST(ToneFilters, InvertTurnsTheChosenChannels) {
    const FCObjImage image = FlatImage(1, 1, 32, {10, 20, 30, 40});
    EXPECT_EQ(PixelAt(Apply(FCPixelInvert(), image), 0, 0), (Pixel{245, 235, 225, 40}));
    // Only the third byte, red, turns: 255 - 30 = 225.
    EXPECT_EQ(PixelAt(Apply(FCPixelInvert(CHANNEL_RED), image), 0, 0), (Pixel{10, 20, 225, 40}));
}

TEST(ToneFilters, PosterizeKeepsTheGivenNumberOfEvenlySpreadLevels) {
    struct Case {
        int levels;
        std::set<int> values;
    };
    // The levels lie 255 / (levels - 1) apart, so 6 levels give steps of 51. A single level would
    // make that divisor zero; the expected result is the same as for 2 levels.
    for (const Case& c : {Case{2, {0, 255}}, Case{4, {0, 85, 170, 255}}, Case{1, {0, 255}},
                          Case{6, {0, 51, 102, 153, 204, 255}}}) {
        const FCObjImage result = Apply(FCPixelPosterize(c.levels, CHANNEL_BLUE), Ramp());
        std::set<int> values;
        for (const Pixel& pixel : AllPixels(result)) {
            values.insert(pixel[0]);
            EXPECT_EQ(pixel[1], 128);
        }
        EXPECT_EQ(values, c.values) << c.levels;
        // Four levels cut 0..255 into bands of 64.
        if (c.levels == 4) {
            EXPECT_EQ(PixelAt(result, 63, 0)[0], 0);
            EXPECT_EQ(PixelAt(result, 64, 0)[0], 85);
            EXPECT_EQ(PixelAt(result, 191, 0)[0], 170);
            EXPECT_EQ(PixelAt(result, 192, 0)[0], 255);
        }
    }
    const FCObjImage ramp = Ramp();
    // With 256 levels every value is its own level, so nothing moves.
    EXPECT_EQ(AllPixels(Apply(FCPixelPosterize(256), ramp)), AllPixels(ramp));
}

TEST(ToneFilters, AutoContrastStretchesTheCommonRange) {
    // Channel values from 50 to 150 over the visible pixels; the transparent one does not count.
    const FCObjImage image = PaintedImage(3, 1, 32, [](int x, int) {
        return std::array<Pixel, 3>{Pixel{50, 100, 150, 255}, Pixel{75, 75, 75, 128},
                                    Pixel{0, 255, 0, 0}}[x];
    });
    // (v - 50) * 255 / 100, rounded: 100 gives 127.5, rounded up; 75 gives 63.75.
    EXPECT_THAT(AllPixels(Apply(FCPixelAutoContrast(), image)),
                ElementsAre(Pixel{0, 128, 255, 255}, Pixel{64, 64, 64, 128}, Pixel{0, 255, 0, 0}));
    // Lowest and highest value coincide here, leaving no range to divide by, and the image must
    // stay as it is.
    const FCObjImage flat = FlatImage(2, 2, 24, {90, 90, 90});
    EXPECT_EQ(AllPixels(Apply(FCPixelAutoContrast(), flat)), AllPixels(flat));
}

TEST(ToneFilters, ConvertTo8BitGrayKeepsTheLuminance) {
    FCObjImage image = PaintedImage(2, 1, 32, [](int x, int) {
        // The red pixel is fully transparent but still becomes 76: its alpha plays no part in the
        // grey value.
        return x == 0 ? Pixel{0, 0, 255, 0} : Pixel{255, 255, 255, 255};
    });
    // The position must survive the change from 32 to 8 bits.
    image.SetPosition({3, 3});
    const FCObjImage gray = Apply(FCPixelConvertTo8BitGray(), image);
    ASSERT_EQ(gray.ColorBits(), 8);
    EXPECT_THAT(AllPixels(gray), ElementsAre(Pixel{76}, Pixel{255}));
    EXPECT_EQ(gray.GetPosition(), CPoint(3, 3));
    EXPECT_EQ(AllPixels(Apply(FCPixelConvertTo8BitGray(), gray)), AllPixels(gray));
}

}  // namespace
}  // namespace tessarine::test
