#include <tessarine/page/imaging/processors/artistic_effects.h>

#include "page/imaging/processors/pixels.h"

#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test::processors {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Grey columns 10, 20 and 30; the alpha tells the columns apart.
FCObjImage Ramp() {
    const std::vector<Bgra> row{Grey(10, 1), Grey(20, 2), Grey(30, 3)};
    return ImageOf({row, row, row});
}

TEST(Emboss, ReliefOfTheLuminanceLitFromTheAngle) {
    // Lit from 0 degrees the kernel is (0.71, 0, -0.71), (1, 0, -1), (0.71, 0, -0.71): a rise of
    // 10 across the edge columns gives -24.1, of 20 across the middle one -48.3.
    EXPECT_THAT(Pixels(Processed(FCPixelEmboss(0), Ramp())),
                ElementsAre(Grey(104, 1), Grey(80, 2), Grey(104, 3), Grey(104, 1), Grey(80, 2),
                            Grey(104, 3), Grey(104, 1), Grey(80, 2), Grey(104, 3)));
    const FCObjImage opposite = Processed(FCPixelEmboss(180), Ramp());
    EXPECT_EQ(At(opposite, 0, 0), Grey(152, 1));
    EXPECT_EQ(At(opposite, 1, 2), Grey(176, 2));
    // Lit from above, a ramp across has no relief.
    EXPECT_THAT(Pixels(Processed(FCPixelEmboss(90), Ramp())),
                ElementsAre(Grey(128, 1), Grey(128, 2), Grey(128, 3), Grey(128, 1), Grey(128, 2),
                            Grey(128, 3), Grey(128, 1), Grey(128, 2), Grey(128, 3)));
}

TEST(Emboss, AFlatColourBecomesMidGrey) {
    const FCObjImage result = Processed(FCPixelEmboss(37), FlatImage(4, 3, Rgb(200, 30, 90, 44)));
    EXPECT_THAT(Pixels(result), Each(Grey(128, 44)));
}

TEST(OilPaint, TakesTheColourThatFirstReachedTheHighestCount) {
    const Bgra red = Rgb(255, 0, 0, 9);  // grey 76
    const FCObjImage image = ImageOf({
        {Grey(10), Grey(20), Grey(20)},
        {Grey(10), Grey(30), red},
        {Grey(40), Grey(40), Grey(50)},
    });
    // Radius 0 works as 1. In the middle 10, 20 and 40 each count 2 and 20 got there first;
    // at the bottom right, 50 counts 4 with the repeated edge.
    EXPECT_THAT(Pixels(Processed(FCPixelOilPaint(0), image)),
                ElementsAre(Grey(10), Grey(20), Grey(20), Grey(10), Grey(20), Rgb(20, 20, 20, 9),
                            Grey(40), Grey(40), Grey(50)));
    EXPECT_EQ(At(Processed(FCPixelOilPaint(1), ImageOf({{red}})), 0, 0), red);
}

TEST(OilPaint, AHugeRadiusIsBounded) {
    // The edges repeat so often that each pixel's own level outnumbers the rest.
    const FCObjImage image = ImageOf({{Grey(10), Rgb(90, 10, 200)}, {Grey(30), Grey(40, 7)}});
    EXPECT_EQ(Pixels(Processed(FCPixelOilPaint(INT_MAX), image)), Pixels(image));
}

TEST(Sharp, LiftsThePixelAboveItsNeighbours) {
    std::vector<Bgra> edge(3, Grey(100, 5));
    const FCObjImage image = ImageOf({edge, {Grey(100, 5), Grey(120, 6), Grey(100, 5)}, edge});
    // (16 x 120 - 8 x 100) / 8 = 140; at the rim (16 x 100 - 7 x 100 - 120) / 8 = 97.5.
    EXPECT_THAT(Pixels(Processed(FCPixelSharp(8), image)),
                ElementsAre(Grey(97, 5), Grey(97, 5), Grey(97, 5), Grey(97, 5), Grey(140, 6),
                            Grey(97, 5), Grey(97, 5), Grey(97, 5), Grey(97, 5)));
    // The largest strength: 120 + 160 / s and 100 - 20 / s, truncated.
    const FCObjImage faint = Processed(FCPixelSharp(INT_MAX), image);
    EXPECT_EQ(At(faint, 1, 1), Grey(120, 6));
    EXPECT_EQ(At(faint, 0, 0), Grey(99, 5));
}

}  // namespace
}  // namespace tessarine::test::processors
