#include <tessarine/page/imaging/processors/motion_blurs.h>

#include "page/imaging/processors/pixels.h"

#include <climits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test::processors {
namespace {

using ::testing::ElementsAre;

// Blue 16 (x + 4 y), green 255 minus that, red half of it; (2, 0) is a third opaque.
FCObjImage Board() {
    FCObjImage image = FlatImage(4, 4, Grey(0));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int level = 16 * (x + 4 * y);
            const Bgra pixel = Rgb(level / 2, 255 - level, level, x == 2 && y == 0 ? 85 : 255);
            std::copy(pixel.begin(), pixel.end(), image.GetBits(x, y));
        }
    }
    return image;
}

class RecordedProgress : public FCObjProgress {
public:
    void SetProgress(int percent) override { percents.push_back(percent); }

    std::vector<int> percents;
};

TEST(MotionBlurs, NoLengthOrAngleKeepsTheImage) {
    const FCObjImage board = Board();
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Zoom(0), board)), Pixels(board));
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Zoom(-7), board)), Pixels(board));
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Radial(0), board)), Pixels(board));
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Radial(720), board)), Pixels(board));
}

TEST(ZoomBlur, AveragesTowardsTheEdgeWeightedByAlpha) {
    // Three samples at scales 1, 1.02 and 1.04 about (2, 2): columns and rows 0 and 1 both land
    // on 0 after the first sample, 2 and 3 stay.
    const FCObjImage result = Processed(FCPixelBlur_Zoom(3), Board());
    // (1, 1) and twice (0, 0): blue (80 + 0) / 3, green (175 + 2 x 255) / 3.
    EXPECT_EQ(At(result, 1, 1), Rgb(13, 228, 26, 255));
    // (3, 1) and twice (3, 0): blue (112 + 2 x 48) / 3 = 69.3, green (143 + 2 x 207) / 3.
    EXPECT_EQ(At(result, 3, 1), Rgb(34, 185, 69, 255));
    // (2, 1) and twice (2, 0), which weighs a third: blue (96 x 255 + 2 x 32 x 85) / 425 = 70.4,
    // green (159 x 255 + 2 x 223 x 85) / 425 = 184.6.
    EXPECT_EQ(At(result, 2, 1), Rgb(35, 184, 70, 141));
    EXPECT_EQ(At(result, 2, 2), At(Board(), 2, 2));
    EXPECT_EQ(At(result, 3, 3), At(Board(), 3, 3));
}

TEST(ZoomBlur, AnyLengthEndsAndKeepsTheCentre) {
    FCObjImage image = Board();
    RecordedProgress progress;
    FCPixelBlur_Zoom blur(INT_MAX);
    image.SinglePixelProcessProc(blur, &progress);
    EXPECT_EQ(At(image, 2, 2), At(Board(), 2, 2));
    EXPECT_THAT(progress.percents, ElementsAre(25, 50, 75, 100));
}

TEST(RadialBlur, AveragesAlongTheCircleAboutTheCentre) {
    // 10 degrees over a reach of 2 gives two samples, at -5 and +5 degrees.
    const FCObjImage result = Processed(FCPixelBlur_Radial(10), Board());
    // (1, 0) turns onto (0, 0) and itself.
    EXPECT_EQ(At(result, 1, 0), Rgb(4, 247, 8, 255));
    // (2, 0) onto (1, 0) and itself, a third opaque: blue (16 x 255 + 32 x 85) / 340 = 20.
    EXPECT_EQ(At(result, 2, 0), Rgb(10, 235, 20, 170));
    // (3, 0) onto (2, 0) and itself: blue (32 x 85 + 48 x 255) / 340 = 44.
    EXPECT_EQ(At(result, 3, 0), Rgb(22, 211, 44, 170));
    // (3, 3) onto (3, 2) and (2, 3), not itself.
    EXPECT_EQ(At(result, 3, 3), Rgb(100, 55, 200, 255));
    EXPECT_EQ(At(result, 0, 0), At(Board(), 0, 0));
    EXPECT_EQ(At(result, 2, 2), At(Board(), 2, 2));
}

TEST(RadialBlur, TheAngleCountsBySizeAndTurns) {
    const std::vector<Bgra> ten = Pixels(Processed(FCPixelBlur_Radial(10), Board()));
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Radial(-10), Board())), ten);
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Radial(370), Board())), ten);
    EXPECT_EQ(Pixels(Processed(FCPixelBlur_Radial(INT_MIN), Board())),
              Pixels(Processed(FCPixelBlur_Radial(128), Board())));  // 2^31 = 128 mod 360

    FCObjImage image = Board();
    RecordedProgress progress;
    FCPixelBlur_Radial blur(359);
    image.SinglePixelProcessProc(blur, &progress);
    EXPECT_THAT(progress.percents, ElementsAre(25, 50, 75, 100));
}

}  // namespace
}  // namespace tessarine::test::processors
