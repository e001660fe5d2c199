/*
 * Runs the colour processors over images of a few known pixels and compares the exact bytes that
 * come back, so rounding, clamping and untouched channels all count. Inputs are built with the
 * helpers from pixels.h and passed through Processed, which works on a copy. Most pixels carry an
 * alpha of their own to show that it survives.
 */
#include <tessarine/page/imaging/processors/color_adjust.h>

#include "page/imaging/processors/pixels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test::processors {
namespace {

using ::testing::ElementsAre;

// For both settings 100 is the neutral value and the range is 0 to 200.
struct HueSaturationCase {
    int hue;
    int saturation;
    Bgra expected;
};

TEST(HueSaturation, TurnsAndScalesThroughByteSteps) {
    const FCObjImage orange = ImageOf({{Rgb(200, 100, 50, 77)}});
    // Even the neutral setting turns green 100 into 99 and blue 50 into 49, because the conversion
    // goes through bytes. Saturation 0 leaves the mean of the largest and smallest channel, (200 +
    // 50) / 2 = 125.
    for (const auto& [hue, saturation, expected] : {
             HueSaturationCase{100, 100, Rgb(200, 99, 49, 77)},  // byte steps of hue and saturation
             HueSaturationCase{100, 0, Rgb(125, 125, 125, 77)},
             HueSaturationCase{-5, -5, Rgb(125, 125, 125, 77)},   // clamped to 0 ...
             HueSaturationCase{200, 100, Rgb(49, 152, 200, 77)},  // half a turn
             HueSaturationCase{900, 100, Rgb(49, 152, 200, 77)},  // ... and to 200
         }) {
        const FCObjImage result = Processed(FCPixelHueSaturation(hue, saturation), orange);
        EXPECT_EQ(At(result, 0, 0), expected) << hue << ", " << saturation;
    }
}

// Grey has no saturation to scale and no hue to turn, so settings far from neutral must not tint
// it.
TEST(HueSaturation, LeavesGreyGrey) {
    const FCObjImage greys = ImageOf({{Grey(0), Grey(128, 3), Grey(255)}});
    EXPECT_EQ(Pixels(Processed(FCPixelHueSaturation(170, 180), greys)), Pixels(greys));
}

TEST(AutoColorEnhance, StretchesTheColourAboveTheSharedGrey) {
    // Inks (cyan, magenta, yellow): white has none; the others carry 100 or 50 of yellow over
    // a grey of 0 or 100. The strongest colour part goes to full strength, the weakest stays,
    // and 50 of 100 becomes half strength, 127.
    const FCObjImage image = ImageOf({
        {Rgb(255, 255, 255, 10), Rgb(155, 255, 255, 20)},
        {Rgb(205, 255, 255, 30), Rgb(105, 155, 155, 40)},
    });
    // In the last pixel the inks are 150, 100 and 100: a grey of 100 and a colour part of 50. That
    // part becomes 127, so red is 255 - 227 = 28 while green and blue keep 155.
    EXPECT_THAT(Pixels(Processed(FCPixelAutoColorEnhance(), image)),
                ElementsAre(Rgb(255, 255, 255, 10), Rgb(0, 255, 255, 20), Rgb(128, 255, 255, 30),
                            Rgb(28, 155, 155, 40)));
}

TEST(ColorLevel, StretchesTheGivenLevelsRoundingHalvesAway) {
    const FCObjImage image = ImageOf({{Grey(0, 9), Grey(60), Grey(100), Grey(200)}});
    // (c - 50) / 100 x 255: -127.5, 25.5, 127.5, 382.5.
    EXPECT_THAT(Pixels(Processed(FCPixelColorLevel(false, 50, 150, CHANNEL_RGB), image)),
                ElementsAre(Grey(0, 9), Grey(26), Grey(128), Grey(255)));
    // The same levels now move green alone; red and blue keep their input.
    EXPECT_THAT(Pixels(Processed(FCPixelColorLevel(false, 50, 150, CHANNEL_GREEN), image)),
                ElementsAre(Grey(0, 9), Rgb(60, 26, 60), Rgb(100, 128, 100), Rgb(200, 255, 200)));
}

// 256 pixels: red and green run over every level once, in opposite orders; blue is flat.
FCObjImage EvenlySpread() {
    FCObjImage image = FlatImage(16, 16, Rgb(0, 0, 90));
    for (int level = 0; level < 256; ++level) {
        // Level 35 lands in column 3 of row 2; the tests find a level again by the same division.
        BYTE* pixel = image.GetBits(level % 16, level / 16);
        pixel[2] = static_cast<BYTE>(level);
        pixel[1] = static_cast<BYTE>(255 - level);
    }
    return image;
}

TEST(ColorLevel, AutomaticLevelsCutTheEndsOfTheHistogram) {
    // Low 2 and high 253: (c - 2) / 251 x 255, rounded.
    const FCObjImage result =
        Processed(FCPixelColorLevel(true, 0, 255, CHANNEL_RGB), EvenlySpread());
    struct Case {
        int level;
        int expected;
    };
    for (const auto [level, expected] :
         {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{100, 100}, Case{128, 128},
          Case{252, 254}, Case{253, 255}, Case{255, 255}}) {
        const Bgra pixel = At(result, level % 16, level / 16);
        EXPECT_EQ(pixel[2], expected) << "red " << level;
        // Green holds 255 - level and the limits 2 and 253 mirror each other, so its result is the
        // mirror of red's. Red 3 becomes 1 while green 252 becomes 254.
        EXPECT_EQ(pixel[1], 255 - expected) << "green " << 255 - level;
        EXPECT_EQ(pixel[0], 90) << "a flat channel stays";
    }
}

// A flat channel has equal low and high levels, so stretching it would divide by zero. Black and
// white already sit at the ends and stay there.
TEST(ColorLevel, AutomaticLevelsKeepFlatAndTwoLevelChannels) {
    const FCObjImage flat = FlatImage(3, 3, Rgb(40, 150, 220, 60));
    EXPECT_EQ(Pixels(Processed(FCPixelColorLevel(true, 0, 255, CHANNEL_RGB), flat)), Pixels(flat));

    const FCObjImage blackAndWhite = ImageOf({{Grey(0), Grey(255)}, {Grey(255), Grey(0)}});
    EXPECT_EQ(Pixels(Processed(FCPixelColorLevel(true, 0, 255, CHANNEL_RGB), blackAndWhite)),
              Pixels(blackAndWhite));
}

TEST(ColorLevel, AutomaticLevelsTouchOnlyTheChosenChannels) {
    const FCObjImage result =
        Processed(FCPixelColorLevel(true, 0, 255, CHANNEL_GREEN), EvenlySpread());
    // Green 254, 253, 252, 251: (c - 2) / 251 x 255 = 256.0, 255, 253.98, 252.97.
    const std::vector<Bgra> pixels = Pixels(result);
    // Skips level 0 and takes levels 1 to 4 of the first row; red still counts up and blue is
    // still 90.
    EXPECT_THAT(std::vector<Bgra>(pixels.begin() + 1, pixels.begin() + 5),
                ElementsAre(Rgb(1, 255, 90), Rgb(2, 255, 90), Rgb(3, 254, 90), Rgb(4, 253, 90)));
}

}  // namespace
}  // namespace tessarine::test::processors
