/*
 * Checks the mirror, flip and quarter-turn processors on a small painted image at 8, 24 and 32
 * bits. One test compares every pixel with the source position it should come from, another chains
 * processors that must cancel out or equal one another, and the last covers an empty image.
 */
#include <tessarine/platform/kit/geometry_filters.h>

#include "platform/kit/kit_images.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

// The image is taken by value, so the caller's source stays unchanged and can be used for several
// processors or nested calls.
template <typename Processor>
FCObjImage Apply(FCObjImage image) {
    Processor processor;
    image.SinglePixelProcessProc(processor);
    return image;
}

class GeometryFilters : public ::testing::TestWithParam<int> {
protected:
    FCObjImage Source() const {
        // Unequal sides show whether a turn exchanges width and height, and a position other than
        // zero shows whether it is kept.
        FCObjImage image = PaintedImage(3, 2, GetParam(), Distinct);
        image.SetPosition({4, -2});
        return image;
    }
};

TEST_P(GeometryFilters, MoveEachPixelWhereItsNameSays) {
    const FCObjImage source = Source();
    const FCObjImage mirrored = Apply<FCPixelMirror>(source);
    const FCObjImage flipped = Apply<FCPixelFlip>(source);
    const FCObjImage right = Apply<FCPixelRotate90>(source);
    const FCObjImage left = Apply<FCPixelRotate270>(source);
    ASSERT_EQ(right.Width(), 2);
    ASSERT_EQ(right.Height(), 3);
    ASSERT_EQ(left.Width(), 2);
    ASSERT_EQ(left.Height(), 3);
    // Distinct fills four bytes, but PixelAt gives 0 for those beyond the depth. The mask clears
    // the same bytes in the expected pixel, so 8 bits compare only the first.
    const Pixel mask = GetParam() == 8    ? Pixel{255}
                       : GetParam() == 24 ? Pixel{255, 255, 255}
                                          : Pixel{255, 255, 255, 255};
    const auto sourceAt = [&](int x, int y) {
        Pixel pixel = Distinct(x, y);
        for (int i = 0; i < 4; ++i) {
            pixel[i] &= mask[i];
        }
        return pixel;
    };
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(PixelAt(mirrored, x, y), sourceAt(2 - x, y));
            EXPECT_EQ(PixelAt(flipped, x, y), sourceAt(x, 1 - y));
        }
    }
    // A clockwise turn brings the bottom-left corner to the top-left.
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 2; ++x) {
            // For the clockwise turn (0, 0) comes from source (0, 1), the bottom-left. For the
            // other turn it comes from (2, 0), the top-right.
            EXPECT_EQ(PixelAt(right, x, y), sourceAt(y, 1 - x));
            EXPECT_EQ(PixelAt(left, x, y), sourceAt(2 - y, x));
        }
    }
    for (const FCObjImage* result : {&mirrored, &flipped, &right, &left}) {
        EXPECT_EQ(result->ColorBits(), GetParam());
        EXPECT_EQ(result->GetPosition(), CPoint(4, -2));
    }
}

TEST_P(GeometryFilters, ComposeToTheIdentity) {
    const FCObjImage source = Source();
    const std::vector<Pixel> before = AllPixels(source);
    EXPECT_EQ(AllPixels(Apply<FCPixelRotate270>(Apply<FCPixelRotate90>(source))), before);
    EXPECT_EQ(AllPixels(Apply<FCPixelMirror>(Apply<FCPixelMirror>(source))), before);
    EXPECT_EQ(AllPixels(Apply<FCPixelFlip>(Apply<FCPixelFlip>(source))), before);
    FCObjImage turned = source;
    // Width and height change places on each turn, so the image has its first shape again only
    // after an even number of them.
    for (int turn = 0; turn < 4; ++turn) {
        turned = Apply<FCPixelRotate90>(turned);
    }
    EXPECT_EQ(AllPixels(turned), before);
    // A half turn is a mirror and a flip.
    EXPECT_EQ(AllPixels(Apply<FCPixelRotate90>(Apply<FCPixelRotate90>(source))),
              AllPixels(Apply<FCPixelFlip>(Apply<FCPixelMirror>(source))));
}

INSTANTIATE_TEST_SUITE_P(Depths, GeometryFilters, ::testing::Values(8, 24, 32));

TEST(GeometryFilters, LeaveAnEmptyImageAlone) {
    FCObjImage empty;
    FCPixelRotate90 rotate;
    // The processor refuses an empty image when asked, and running it all the same must leave the
    // image empty.
    EXPECT_FALSE(rotate.AcceptsImage(empty));
    empty.SinglePixelProcessProc(rotate);
    EXPECT_FALSE(empty.IsValidImage());
}

}  // namespace
}  // namespace tessarine::test
