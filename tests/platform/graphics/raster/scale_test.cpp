/*
 * Checks Scale against values worked out by hand and against rules any resampling must keep: flat
 * areas stay flat, opaque stays opaque, clear pixels lend no colour and nothing outside the chosen
 * part is read. Most tests scale a picture from pictures.h under several filters and inspect each
 * output pixel. Requests that cannot be met must come back as an empty buffer.
 */
#include "platform/graphics/raster/pictures.h"
#include "platform/graphics/raster/raster.h"

#include <vector>

#include <gtest/gtest.h>

namespace tessarine::raster {
namespace {

using test::At;

// Red stands for the whole pixel in the grey pictures this is used on; values come row by row from
// the top.
std::vector<int> Reds(const PixelBuffer& picture) {
    std::vector<int> reds;
    for (const RGBQUAD& pixel : picture.Pixels()) {
        reds.push_back(pixel.rgbRed);
    }
    return reds;
}

struct Shrink {
    Filter filter;
    CSize size;
    // The board's size unless a case names its own.
    CSize board = {64, 48};
};

class CheckerboardShrink : public ::testing::TestWithParam<Shrink> {};

// An output pixel averages about as many black squares as white ones, so it should be 127.5 give
// or take rounding. A filter that did not widen with the shrink would pick out single squares and
// leave a pattern.
TEST_P(CheckerboardShrink, BecomesFlatGrey) {
    const CSize size = GetParam().size;
    const CSize board = GetParam().board;
    const PixelBuffer scaled =
        Scale(test::Checkerboard(board.cx, board.cy), size, GetParam().filter);
    ASSERT_EQ(scaled.Size(), size);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            // A corner repeats one colour on two sides, so it leans towards it.
            const bool corner = (x == 0 || x == size.cx - 1) && (y == 0 || y == size.cy - 1);
            const RGBQUAD pixel = At(scaled, x, y);
            EXPECT_NEAR(pixel.rgbRed, 127.5, corner ? 6 : 1) << x << "," << y;
            // Equal channels show that the result is grey and not tinted.
            EXPECT_EQ(pixel.rgbRed, pixel.rgbBlue);
            EXPECT_EQ(pixel.rgbReserved, 255);
        }
    }
}

// The sizes cover a whole ratio, 64 / 16 = 4, and broken ones such as 64 / 9 = 7.1 and 64 / 31 =
// 2.06. The last case folds 1500 / 3 = 500 rows into each output row.
INSTANTIATE_TEST_SUITE_P(Filters, CheckerboardShrink,
                         ::testing::Values(Shrink{Filter::Bicubic, {16, 12}},
                                           Shrink{Filter::Bicubic, {9, 7}},
                                           Shrink{Filter::Bicubic, {31, 23}},
                                           Shrink{Filter::Bilinear, {16, 12}},
                                           Shrink{Filter::Bilinear, {9, 7}},
                                           // Far more rows to an output row than the rest.
                                           Shrink{Filter::Bicubic, {3, 3}, {12, 1500}}));

TEST(Scale, KnownValuesOfEachFilter) {
    const PixelBuffer steps = test::Picture(4, 1, [](int x, int) {
        // A step from black to white between the second and third pixels. In the eight pixel
        // result, output 3 has its centre at 1.75: the white pixels weigh 0.2266 and -0.0234, and
        // 255 × 0.2031 = 51.8 gives 52.
        const BYTE level = x < 2 ? 0 : 255;
        return RGBQUAD{level, level, level, 255};
    });
    // Catmull-Rom at a quarter and three quarters past a step; clamped where it overshoots.
    EXPECT_EQ(Reds(Scale(steps, {8, 1}, Filter::Bicubic)),
              (std::vector<int>{0, 0, 0, 52, 203, 255, 255, 255}));
    // Halving widens the triangle to four pixels: 255 × 0.25 / 2 on either side of the step.
    EXPECT_EQ(Reds(Scale(steps, {2, 1}, Filter::Bilinear)), (std::vector<int>{32, 223}));
    // Each output centre falls on the border between two equal pixels, so either neighbour gives
    // the same answer.
    EXPECT_EQ(Reds(Scale(steps, {2, 1}, Filter::Nearest)), (std::vector<int>{0, 255}));

    const PixelBuffer pair =
        test::Picture(2, 1, [](int x, int) { return x ? test::kWhite : test::kBlack; });
    // The output centres lie at 0.25, 0.75, 1.25 and 1.75. The second is a quarter of the way from
    // black to white, 63.75; the outer two lie beyond the pixel centres and repeat the border.
    EXPECT_EQ(Reds(Scale(pair, {4, 1}, Filter::Bilinear)), (std::vector<int>{0, 64, 191, 255}));
}

TEST(Scale, SameSizeIsExact) {
    const PixelBuffer noise = test::Noise(23, 17);
    for (const Filter filter : {Filter::Nearest, Filter::Bilinear, Filter::Bicubic}) {
        const PixelBuffer copy = Scale(noise, noise.Size(), filter);
        EXPECT_TRUE(std::equal(copy.Pixels().begin(), copy.Pixels().end(), noise.Pixels().begin()));

        // A part on whole pixels goes through the filter and stays exact too.
        const PixelBuffer part = Scale(noise, {3, 2, 12, 9}, {12, 9}, filter);
        ASSERT_EQ(part.Size(), CSize(12, 9));
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 12; ++x) {
                // The part starts at (3, 2), so output (0, 0) is source (3, 2).
                ASSERT_EQ(At(part, x, y), At(noise, x + 3, y + 2)) << x << "," << y;
            }
        }
    }
}

TEST(Scale, TransparentPixelsLendNoColour) {
    // Opaque red in a field of transparent green: straight filtering would tint the rim green.
    const PixelBuffer spot = test::Picture(12, 12, [](int x, int y) {
        const bool inside = x >= 4 && x < 8 && y >= 4 && y < 8;
        return inside ? RGBQUAD{0, 0, 255, 255} : RGBQUAD{0, 255, 0, 0};
    });
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        // One size enlarges and the other shrinks, since both ways of filtering have to weight
        // colour by alpha.
        for (const CSize size : {CSize(31, 29), CSize(5, 5)}) {
            int rim = 0;
            const PixelBuffer scaled = Scale(spot, size, filter);
            for (const RGBQUAD& pixel : scaled.Pixels()) {
                if (pixel.rgbReserved == 0) {
                    // A clear result is zero in all channels, so the hidden green does not survive
                    // there either.
                    EXPECT_EQ(pixel, RGBQUAD{});
                    continue;
                }
                rim += pixel.rgbReserved < 255;
                EXPECT_EQ(pixel.rgbGreen, 0);
                EXPECT_EQ(pixel.rgbBlue, 0);
                EXPECT_EQ(pixel.rgbRed, 255);
            }
            EXPECT_GT(rim, 0);
        }
    }
}

TEST(Scale, OpaqueStaysOpaqueToItsBorder) {
    const PixelBuffer noise = test::Noise(37, 23);
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        // Larger, smaller, a single pixel, and wider but lower at once. Near the border the
        // weights must still sum to one, or alpha would drop below 255.
        for (const CSize size : {CSize(100, 61), CSize(11, 7), CSize(1, 1), CSize(80, 3)}) {
            const PixelBuffer scaled = Scale(noise, size, filter);
            ASSERT_EQ(scaled.Size(), size);
            for (const RGBQUAD& pixel : scaled.Pixels()) {
                ASSERT_EQ(pixel.rgbReserved, 255);
            }
            // The buffer's own report has to agree with its pixels.
            EXPECT_TRUE(scaled.IsOpaque());
        }
    }
}

TEST(Scale, EdgesOfThePartRepeatNotItsNeighbours) {
    // White inside the part, black around it: nothing black may bleed in.
    const PixelBuffer framed = test::Picture(10, 10, [](int x, int y) {
        return x >= 3 && x < 7 && y >= 3 && y < 7 ? test::kWhite : test::kBlack;
    });
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        // Four columns are stretched to 13 while four rows shrink to 3, so both directions meet
        // the border of the part.
        const PixelBuffer scaled = Scale(framed, {3, 3, 4, 4}, {13, 3}, filter);
        for (const RGBQUAD& pixel : scaled.Pixels()) {
            ASSERT_EQ(pixel, test::kWhite);
        }
    }
}

TEST(Scale, RefusesWhatCannotBeMade) {
    const PixelBuffer noise = test::Noise(4, 4);
    EXPECT_TRUE(Scale(noise, {0, 0}, Filter::Bicubic).IsEmpty());
    // Just 80,000 pixels, so it is the length of the side that is refused.
    EXPECT_TRUE(Scale(noise, {40000, 2}, Filter::Bicubic).IsEmpty());
    // 400 million pixels would need 1.6 billion bytes at four bytes each.
    EXPECT_TRUE(Scale(noise, {20000, 20000}, Filter::Bicubic).IsEmpty());
    // This part starts beyond the 4 x 4 picture; the next one has no width.
    EXPECT_TRUE(Scale(noise, {10, 10, 2, 2}, {4, 4}, Filter::Bicubic).IsEmpty());
    EXPECT_TRUE(Scale(noise, {0, 0, 0, 2}, {4, 4}, Filter::Bicubic).IsEmpty());
    EXPECT_TRUE(Scale(PixelBuffer(), {4, 4}, Filter::Bicubic).IsEmpty());
}

}  // namespace
}  // namespace tessarine::raster
