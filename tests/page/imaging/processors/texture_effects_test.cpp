/*
 * Checks the pattern, noise, splash and grid processors against results worked out by hand or
 * replayed from the random generator. The random tests share the generator's global state: they
 * seed it, process the image, seed it again with the same number and make the same draws in the
 * same order to predict each pixel. One draw more or fewer, or another order, would shift every
 * value after it.
 */
#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/platform/system/runtime_random.h>

#include "page/imaging/processors/pixels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test::processors {
namespace {

using ::testing::ElementsAre;

// A 2 x 2 pattern: mid-grey, white, black and a colour, as 32 bits so that it must be converted.
FCObjImage* NewPattern() {
    // All the pattern's alphas are 0, yet the tests expect its colours to take effect: the
    // strength comes from the processor's alpha argument, not from the pattern.
    return new FCObjImage(
        ImageOf({{Grey(128, 0), Grey(255, 0)}, {Grey(0, 0), Rgb(200, 100, 50, 0)}}));
}

TEST(FillPattern, TextureModeShiftsByThePatternsBrightness) {
    // (3 x 255 - 384) x 255 / 765 = 127; (0 - 384) x 255 / 765 = -128;
    // (350 - 384) x 255 / 765 = -11.3.
    const FCObjImage photo = FlatImage(3, 3, Rgb(100, 150, 200, 60));
    // A pattern brighter than mid-grey darkens the photo and a darker one lightens it. White takes
    // 127 away, so (100, 150, 200) becomes (0, 23, 73) with red stopped at 0; black adds 128 and
    // stops green and blue at 255.
    const FCObjImage result = Processed(FCPixelFillPattern(NewPattern(), 255, true), photo);
    const Bgra same = Rgb(100, 150, 200, 60);
    const Bgra darker = Rgb(0, 23, 73, 60);
    const Bgra lighter = Rgb(228, 255, 255, 60);
    const Bgra slightly = Rgb(111, 161, 211, 60);
    EXPECT_THAT(Pixels(result), ElementsAre(same, darker, same,          // pattern tiled from the
                                            lighter, slightly, lighter,  // top-left corner
                                            same, darker, same));

    // Half the alpha: 381 x 128 / 765 = 63.7, -384 x 128 / 765 = -64.3.
    const FCObjImage half = Processed(FCPixelFillPattern(NewPattern(), 128, true), photo);
    // The shifts lose their fraction towards zero: -63.7 takes 63 from 100 and leaves 37, and 64.3
    // adds 64.
    EXPECT_EQ(At(half, 1, 0), Rgb(37, 87, 137, 60));
    EXPECT_EQ(At(half, 0, 1), Rgb(164, 214, 255, 60));
}

TEST(FillPattern, ColourModeLaysThePatternOverThePixel) {
    struct Case {
        Bgra photo;
        int alpha;
        Bgra expected;
    };
    // The pattern pixel at (1, 1) is red 200, green 100, blue 50.
    for (const auto& [photo, alpha, expected] : {
             // Both weights are 0 here, so there is nothing to divide by; the expected result is
             // transparent white instead of the photo's colour.
             Case{Rgb(10, 20, 30, 0), 0, Rgb(255, 255, 255, 0)},  // nothing over nothing
             Case{Rgb(10, 20, 30, 90), 0, Rgb(10, 20, 30, 90)},
             Case{Rgb(10, 20, 30, 0), 70, Rgb(200, 100, 50, 70)},
             Case{Rgb(10, 20, 30, 90), 255, Rgb(200, 100, 50, 255)},
             // (50 x 32640 + 100 x 32385) / 65025 = 74.9.
             Case{Rgb(100, 100, 100, 255), 128, Rgb(150, 100, 74, 255)},
             // k1 = 32640, k2 = 12700, den = 45340: (200 k1 + 100 k2) / den = 171.99.
             Case{Rgb(100, 100, 100, 100), 128, Rgb(171, 100, 64, 177)},
         }) {
        // The image is as large as the pattern, so pixel (1, 1) falls on the pattern's coloured
        // pixel. The pattern weighs alpha x 255 and the photo its own alpha x (255 - alpha): 128 x
        // 255 = 32640 and 100 x 127 = 12700. Their sum divided by 255 gives the new alpha, 177.
        const FCObjImage image = ImageOf({{photo, photo}, {photo, photo}});
        const FCObjImage result = Processed(FCPixelFillPattern(NewPattern(), alpha, false), image);
        EXPECT_EQ(At(result, 1, 1), expected) << photo << " under " << alpha;
    }
}

// An image of 24 bits, a null pattern and an empty one must each leave the pixels as they were.
TEST(FillPattern, WantsA32BitImageAndAPattern) {
    const FCObjImage opaque = FlatImage(2, 2, Grey(90), 24);
    EXPECT_EQ(Pixels(Processed(FCPixelFillPattern(NewPattern(), 255, true), opaque)),
              Pixels(opaque));
    const FCObjImage photo = FlatImage(2, 2, Grey(90));
    EXPECT_EQ(Pixels(Processed(FCPixelFillPattern(nullptr, 255, true), photo)), Pixels(photo));
    EXPECT_EQ(Pixels(Processed(FCPixelFillPattern(new FCObjImage, 255, true), photo)),
              Pixels(photo));
}

// Repeats the processor's sum so that the test can predict it: four draws for each value, then
// truncation towards zero. At level 100 a sum of 0 gives 100 x -3.4641 x 1.27 = -439.9, so -439.
int NoiseFrom(int level) {
    int sum = 0;
    for (int draw = 0; draw < 4; ++draw) {
        sum += tessarine::Rand();
    }
    return static_cast<int>(level * (sum * 5.28596089837e-05 - 3.46410161514) * 127.0 / 100.0);
}

// The sum is made in int and limited before the cast, so 250 + 10 gives 255 instead of wrapping to
// 4.
BYTE Shifted(BYTE level, int noise) {
    return static_cast<BYTE>(std::clamp(level + noise, 0, 255));
}

TEST(Noisify, AddsOneValueToAPixelOrOneToEachChannel) {
    const FCObjImage image = ImageOf({{Rgb(0, 128, 255, 5), Rgb(30, 60, 90, 6)}});
    for (const bool perChannel : {false, true}) {
        // The level 250 must work as 100, the level used for the prediction below.
        FCPixelNoisify noisify(250, perChannel);
        tessarine::SeedRand(2024);
        const FCObjImage result = Processed(std::move(noisify), image);

        // The replay draws pixel by pixel from the left and, per channel, in the order blue,
        // green, red. In monochrome mode a single value serves all three channels.
        tessarine::SeedRand(2024);
        for (int x = 0; x < 2; ++x) {
            const Bgra before = At(image, x, 0);
            const int blue = NoiseFrom(100);
            const int green = perChannel ? NoiseFrom(100) : blue;
            const int red = perChannel ? NoiseFrom(100) : blue;
            EXPECT_EQ(At(result, x, 0), (Bgra{{Shifted(before[0], blue), Shifted(before[1], green),
                                               Shifted(before[2], red), before[3]}}))
                << x << (perChannel ? " per channel" : " monochrome");
        }
    }
}

TEST(Noisify, LevelZeroChangesNothingButDraws) {
    const FCObjImage image = FlatImage(3, 2, Rgb(1, 2, 3, 4));
    FCPixelNoisify noisify(-8, false);
    tessarine::SeedRand(99);
    const FCObjImage result = Processed(std::move(noisify), image);
    // Drawn straight after processing, this number shows how far the generator has advanced.
    const int next = tessarine::Rand();
    EXPECT_EQ(Pixels(result), Pixels(image));

    tessarine::SeedRand(99);
    // Four draws for each of the 3 x 2 pixels make 24, even though the level of -8 works as 0 and
    // adds no noise.
    for (int draw = 0; draw < 4 * 6; ++draw) {
        tessarine::Rand();
    }
    EXPECT_EQ(next, tessarine::Rand());
}

TEST(Splash, EachPixelTakesARandomNeighbourOfTheImageAsItWas) {
    FCObjImage image;
    ASSERT_TRUE(image.Create(4, 4, 32));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Red, 16 y + x, is different for each pixel, so a result taken from the wrong
            // neighbour cannot pass by chance.
            const Bgra pixel = Rgb(16 * y + x, x, y, 200 + x);
            std::copy(pixel.begin(), pixel.end(), image.GetBits(x, y));
        }
    }
    FCPixelSplash splash(1);  // raised to 3
    tessarine::SeedRand(5);
    const FCObjImage result = Processed(std::move(splash), image);

    tessarine::SeedRand(5);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // A remainder of 0 to 2 less 1 moves by -1, 0 or 1, and a step over the rim is held at
            // the rim. The two draws stand in separate statements because x must be drawn before
            // y.
            const int sourceX = std::clamp(x - 1 + tessarine::Rand() % 3, 0, 3);
            const int sourceY = std::clamp(y - 1 + tessarine::Rand() % 3, 0, 3);
            EXPECT_EQ(At(result, x, y), At(image, sourceX, sourceY)) << x << ", " << y;
        }
    }
}

TEST(Grid3D, RaisesCellsOfTheSpacing) {
    struct Case {
        int x;
        int y;
        int level;
    };
    // With a spacing of 10 and a depth of 20, the lines change 128 to 108 or 148. In each cell row
    // 1 is dark and row 8 light, while column 1 is light and column 8 dark. The outermost pixels
    // of a cell, 0 and 9, stay unchanged.
    const FCObjImage result = Processed(FCPixel3DGrid(10, 20), FlatImage(30, 30, Grey(128, 7)));
    for (const auto [x, y, level] : {
             Case{5, 1, 108}, Case{5, 21, 108},  Case{5, 8, 148},  Case{25, 18, 148},  // rows
             Case{1, 5, 148}, Case{11, 25, 148}, Case{8, 5, 108},  Case{18, 15, 108},  // columns
             Case{1, 1, 108}, Case{8, 8, 148},  // a row line wins over a column line
             Case{0, 1, 128}, Case{9, 1, 128},   Case{10, 8, 128}, Case{19, 8, 128},
             Case{1, 0, 128}, Case{1, 9, 128},   Case{8, 10, 128}, Case{8, 19, 128},
             Case{5, 5, 128}, Case{0, 0, 128},   Case{5, 2, 128},
         }) {
        EXPECT_EQ(At(result, x, y), Grey(level, 7)) << x << ", " << y;
    }
}

TEST(Grid3D, HugeDepthsSaturateAndSmallSpacingsGiveNoGrid) {
    const FCObjImage grey = FlatImage(12, 12, Grey(128));
    // Adding INT_MAX to 128 does not fit an int, so the sum has to be limited without overflowing.
    const FCObjImage deep = Processed(FCPixel3DGrid(10, INT_MAX), grey);
    EXPECT_EQ(At(deep, 5, 1), Grey(0));
    EXPECT_EQ(At(deep, 5, 8), Grey(255));
    // A negative depth swaps the light and dark lines. INT_MIN is the hardest case, as its
    // negation does not fit an int.
    const FCObjImage inverted = Processed(FCPixel3DGrid(10, INT_MIN), grey);
    EXPECT_EQ(At(inverted, 5, 1), Grey(255));
    EXPECT_EQ(At(inverted, 5, 8), Grey(0));
    EXPECT_EQ(Pixels(Processed(FCPixel3DGrid(-4, 50), grey)), Pixels(grey));
}

}  // namespace
}  // namespace tessarine::test::processors
