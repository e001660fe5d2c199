/*
 * Runs the brightness and contrast processors over a 256-pixel row holding each grey level once
 * and compares chosen pixels with worked-out results. The x of a pixel is its input level, so
 * reading the result at x gives the mapped level directly. Alpha 77 is carried through the
 * comparisons, which shows that the processors leave it alone.
 */
#include <tessarine/page/imaging/processors/tone_tables.h>

#include "page/imaging/processors/pixels.h"

#include <map>

#include <gtest/gtest.h>

namespace tessarine::test::processors {
namespace {

// Every level once, in blue, green and red, at alpha 77.
FCObjImage AllLevels() {
    FCObjImage image = FlatImage(256, 1, Grey(0, 77));
    // Three bytes are filled per pixel, so the fourth keeps the alpha given by FlatImage.
    for (int level = 0; level < 256; ++level) {
        std::fill_n(image.GetBits(level, 0), 3, static_cast<BYTE>(level));
    }
    return image;
}

void ExpectLevels(FCInterface_PixelProcess&& processor, const std::map<int, int>& expected) {
    const FCObjImage result = Processed(std::move(processor), AllLevels());
    for (const auto& [level, mapped] : expected) {
        EXPECT_EQ(At(result, level, 0), Grey(mapped, 77)) << level;
    }
}

TEST(Brightness, MovesLevelsTowardsWhiteOrBlack) {
    // At 150 a level moves a quarter of its distance to white, cut to an integer: 100 + 155 / 4
    // gives 138.
    ExpectLevels(FCPixelBrightness(150, CHANNEL_RGB), {{0, 63}, {100, 138}, {255, 255}});
    ExpectLevels(FCPixelBrightness(50, CHANNEL_RGB), {{0, 0}, {100, 75}, {255, 192}});
    // At the ends of the setting, halfway: 100 + 155 / 2 and 255 - 255 / 2.
    ExpectLevels(FCPixelBrightness(400, CHANNEL_RGB), {{0, 127}, {100, 177}, {255, 255}});
    ExpectLevels(FCPixelBrightness(-3, CHANNEL_RGB), {{0, 0}, {100, 50}, {255, 128}});
}

TEST(Contrast, BendsLevelsAboutTheMiddle) {
    ExpectLevels(FCPixelContrast(150, CHANNEL_RGB),
                 {{0, 0}, {64, 32}, {128, 128}, {192, 223}, {255, 255}});
    // The steepest bend parts the neighbours 127 and 128 by 100 levels, while setting 0 below
    // brings the sampled levels together at 127.
    ExpectLevels(FCPixelContrast(200, CHANNEL_RGB), {{127, 77}, {128, 177}});
    ExpectLevels(FCPixelContrast(0, CHANNEL_RGB), {{0, 127}, {128, 127}, {255, 127}});
}

TEST(ToneTables, TheNeutralSettingKeepsEveryLevel) {
    const FCObjImage levels = AllLevels();
    EXPECT_EQ(Pixels(Processed(FCPixelBrightness(100, CHANNEL_RGB), levels)), Pixels(levels));
    EXPECT_EQ(Pixels(Processed(FCPixelContrast(100, CHANNEL_RGB), levels)), Pixels(levels));
}

TEST(ToneTables, MapOnlyTheChosenChannels) {
    const FCObjImage result = Processed(FCPixelBrightness(150, CHANNEL_BLUE), AllLevels());
    EXPECT_EQ(At(result, 100, 0), (Bgra{{138, 100, 100, 77}}));
    const FCObjImage contrast =
        Processed(FCPixelContrast(150, CHANNEL_RED | CHANNEL_GREEN), AllLevels());
    EXPECT_EQ(At(contrast, 64, 0), (Bgra{{64, 32, 32, 77}}));
}

}  // namespace
}  // namespace tessarine::test::processors
