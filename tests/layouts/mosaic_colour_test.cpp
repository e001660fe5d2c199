/*
 * Checks how the mosaic generator reduces pictures to colours and picks photos by them.
 * CalcBlockColor averages a rectangle of pixels into a 0x00RRGGBB colour and a brightness from 0
 * to 1. AddPhotoList keeps such a pair for a photo it can read, and MatchPhoto returns the list
 * index of the nearest one or -1. The generator is a singleton, destroyed after each test so that
 * no photo list carries over.
 */
#include <tessarine/layouts/mosaic_collage.h>

#include "layouts/mosaic_fixture.h"

#include <cstring>

namespace tessarine::test {
namespace {

class MosaicColourTest : public GeneratorTest {
protected:
    ~MosaicColourTest() override { MosaicCollage::StaticDestroy(); }

    MosaicCollage& mosaic = *MosaicCollage::GetInstance();
};

TEST_F(MosaicColourTest, ARectangleAveragesItsChannelsAndItsBrightestChannel) {
    // Left half (r 10, g 20, b 30), right half (r 50, g 60, b 200).
    auto halves = Picture(4, 2, [](int x, int) {
        return x < 2 ? Gdiplus::Color(255, 10, 20, 30) : Gdiplus::Color(255, 50, 60, 200);
    });
    struct Case {
        int x, y, width, height;
        DWORD colour;
        float brightness;
    };
    // First case by hand: r (10 + 50) / 2 = 30 = 0x1E, g (20 + 60) / 2 = 40 = 0x28, b (30 + 200) /
    // 2 = 115 = 0x73. Brightness averages the largest channel of each pixel, here 30 on the left
    // and 200 on the right.
    const Case cases[] = {
        {0, 0, 4, 2, 0x001E2873, (30.0f + 200.0f) / 2.0f / 255.0f},
        {2, 0, 2, 2, 0x00323CC8, 200.0f / 255.0f},
        {0, 1, 1, 1, 0x000A141E, 30.0f / 255.0f},
    };
    for (const Case& c : cases) {
        // Start values that no case expects, so an output left unwritten shows up.
        DWORD colour = 0xDEADBEEF;
        float brightness = -1.0f;
        EXPECT_TRUE(
            mosaic.CalcBlockColor(halves.get(), c.x, c.y, c.width, c.height, colour, brightness));
        EXPECT_EQ(colour, c.colour) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(brightness, c.brightness) << c.x << "," << c.y;
    }
}

TEST_F(MosaicColourTest, NothingToAverageGivesFalseAndWritesNothing) {
    auto grey = Solid(10, 10, Gdiplus::Color(255, 90, 90, 90));
    DWORD colour = 7;
    float brightness = 0.5f;
    EXPECT_FALSE(mosaic.CalcBlockColor(nullptr, 0, 0, 10, 10, colour, brightness));
    EXPECT_FALSE(mosaic.CalcBlockColor(grey.get(), 0, 0, 0, 10, colour, brightness));
    EXPECT_FALSE(mosaic.CalcBlockColor(grey.get(), 0, 0, 10, -3, colour, brightness));
    EXPECT_EQ(colour, 7u);
    EXPECT_EQ(brightness, 0.5f);
}

TEST_F(MosaicColourTest, ARectangleThatCannotBeLockedCountsAsBlack) {
    auto grey = Solid(10, 10, Gdiplus::Color(255, 90, 90, 90));
    DWORD colour = 7;
    float brightness = 0.5f;
    // The rectangle runs to 15 in a bitmap of 10 x 10. The call still reports true, so a caller
    // cannot tell this from a block that is really black.
    EXPECT_TRUE(mosaic.CalcBlockColor(grey.get(), 5, 5, 10, 10, colour, brightness));
    EXPECT_EQ(colour, 0u);
    EXPECT_EQ(brightness, 0.0f);
}

TEST_F(MosaicColourTest, TheSumsOfALargeBitmapDoNotOverflow) {
    // 5000 x 4000 white pixels add up to 5.1e9 in each channel, beyond 32 bits.
    Gdiplus::Bitmap large(5000, 4000, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::BitmapData locked;
    const Gdiplus::Rect all(0, 0, 5000, 4000);
    ASSERT_EQ(
        large.LockBits(&all, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB, &locked),
        Gdiplus::Ok);
    // Rows are filled one at a time, at offsets of Stride bytes, since a row may take more room
    // than its pixels.
    for (UINT y = 0; y < locked.Height; ++y) {
        std::memset(
            static_cast<BYTE*>(locked.Scan0) + static_cast<std::ptrdiff_t>(locked.Stride) * y, 0xFF,
            locked.Width * 4);
    }
    // Must come before the measurement, which locks the bitmap itself; a failed lock would count
    // as black.
    large.UnlockBits(&locked);
    DWORD colour = 0;
    float brightness = 0.0f;
    ASSERT_TRUE(mosaic.CalcBlockColor(&large, 0, 0, 5000, 4000, colour, brightness));
    EXPECT_EQ(colour, 0x00FFFFFFu);
    EXPECT_FLOAT_EQ(brightness, 1.0f);
}

TEST_F(MosaicColourTest, EachPhotoIsMeasuredOverItsWholeThumbnail) {
    mosaic.AddPhotoList(Save(*Picture(600, 300, [](int x, int) { return x < 300 ? kRed : kBlue; }),
                             "photos/split.png"));
    ASSERT_EQ(mosaic.GetPhotoListCount(), 1);
    Gdiplus::Bitmap* thumbnail = mosaic.GetPhotoCache(0);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->GetWidth(), 300u);
    EXPECT_EQ(thumbnail->GetHeight(), 150u);
    const SMosaicPhotoInfo& info = mosaic.m_PhotoList[0];
    EXPECT_TRUE(info.m_bHasColor);
    // Half red, half blue: about 127 of each, within what the scaling blends at the seam.
    EXPECT_NEAR(static_cast<int>((info.m_dwColor >> 16) & 0xFF), 127, 2);
    EXPECT_EQ((info.m_dwColor >> 8) & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>(info.m_dwColor & 0xFF), 127, 2);
    // Away from the seam a pixel is pure red or pure blue, so its largest channel is 255 and the
    // mean is about 1, although the averaged colour has only about 127 in each.
    EXPECT_NEAR(info.m_fBrightness, 1.0f, 0.01f);
}

TEST_F(MosaicColourTest, TheNearestPhotoInHueSaturationAndValueIsChosenTheFirstOnATie) {
    mosaic.AddPhotoList(SolidFile("photos/red.png", kRed));
    mosaic.AddPhotoList(SolidFile("photos/blue.png", kBlue));
    mosaic.AddPhotoList(SolidFile("photos/dark-red.png", Gdiplus::Color(255, 120, 0, 0)));
    mosaic.AddPhotoList(SolidFile("photos/red-again.png", kRed));
    // Only the value differs among the reds here: 255 - 240 = 15 for the bright ones against 240 -
    // 120 = 120 for the dark one. The equal red at index 3 must not replace index 0.
    EXPECT_EQ(mosaic.MatchPhoto(0x00F00000, 0.0f), 0);  // bright red: the first of two reds
    EXPECT_EQ(mosaic.MatchPhoto(0x000000F0, 0.0f), 1);  // blue
    EXPECT_EQ(mosaic.MatchPhoto(0x00700000, 0.0f), 2);  // dark red
    // Black (hue 0) against red and blue taken in swapped places: blue counts as hue 0 and lies
    // nearer (510) than the dark red, which counts as a dark blue of hue 171 (546).
    EXPECT_EQ(mosaic.MatchPhoto(0x00000000, 0.0f), 1);
}

TEST_F(MosaicColourTest, APhotoWithoutPixelsIsNeverMatched) {
    mosaic.AddPhotoList(Write("photos/broken.png", "not a picture"));
    mosaic.AddPhotoList(Path("photos/missing.png"));
    // -1 also covers a list that has entries, none of them with a colour.
    EXPECT_EQ(mosaic.MatchPhoto(0, 0.0f), -1);
    mosaic.AddPhotoList(SolidFile("photos/white.png", kWhite));
    ASSERT_EQ(mosaic.GetPhotoListCount(), 3);
    EXPECT_FALSE(mosaic.m_PhotoList[0].m_bHasColor);
    EXPECT_FALSE(mosaic.m_PhotoList[1].m_bHasColor);
    // Black lies nearer to the broken photos' colour 0 than to white, but only white can be shown.
    EXPECT_EQ(mosaic.MatchPhoto(0, 0.0f), 2);
}

TEST_F(MosaicColourTest, AnEmptyListMatchesNothing) {
    EXPECT_EQ(mosaic.MatchPhoto(0x00123456, 0.5f), -1);
}

}  // namespace
}  // namespace tessarine::test
