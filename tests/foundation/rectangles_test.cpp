/*
 * Pins down the integer results of the rectangle helpers and the defaults of a text record. Sizes
 * are cut down to whole units and centring halves with integer division, so the expected
 * rectangles include odd sizes where a different rounding would shift an edge. The fitting
 * functions return a rectangle and take a scale by reference; the tests preset that scale to a
 * marker value to tell whether it was written. InitTextInfo gets the same treatment, with its
 * record filled with a byte pattern first.
 */
#include <tessarine/foundation/rectangles.h>
#include <tessarine/foundation/text_info.h>

#include "support/printers.h"

#include <cstring>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// One fitting example: src is placed in dst. The scale is what the caller's variable must hold
// afterwards, which for CalcBestClip is its starting value.
struct FitCase {
    CRect src;
    CRect dst;
    CRect expected;
    float scale;
};

TEST(ResizeRect, FitsWithoutEnlargingAndCentres) {
    // Just the size of the source counts, not its position. In the third case 7 x 3 fits 300 x 100
    // unscaled, and the offsets (300 - 7) / 2 = 146 and (100 - 3) / 2 = 48 give the corner 156,
    // 58. In the fourth, 1000 x 100 shrinks by 0.1 to 100 x 10.
    const FitCase cases[] = {
        {{0, 0, 100, 50}, {0, 0, 400, 400}, {150, 175, 250, 225}, 1.0F},
        {{0, 0, 400, 200}, {0, 0, 100, 100}, {0, 25, 100, 75}, 0.25F},
        {{0, 0, 7, 3}, {10, 10, 310, 110}, {156, 58, 163, 61}, 1.0F},
        {{5, 5, 1005, 105}, {-50, 0, 50, 300}, {-50, 145, 50, 155}, 0.1F},
    };
    for (const FitCase& c : cases) {
        // No fit yields a negative scale, so a scale left unwritten would show.
        float scale = -1.0F;
        EXPECT_EQ(ResizeRect(c.src, c.dst, scale), c.expected) << c.src << " in " << c.dst;
        EXPECT_EQ(scale, c.scale);
    }
}

TEST(ZoomRect, ScalesBothWaysInEitherPrecision) {
    // The smaller of the two ratios wins. In the third case these are 300 / 7 and 100 / 3, so the
    // width is 7 * 33.33 cut to 233, and the left edge is 10 + (300 - 233) / 2 = 43.
    const FitCase cases[] = {
        {{0, 0, 100, 50}, {0, 0, 400, 400}, {0, 100, 400, 300}, 4.0F},
        {{0, 0, 400, 200}, {0, 0, 100, 100}, {0, 25, 100, 75}, 0.25F},
        {{0, 0, 7, 3}, {10, 10, 310, 110}, {43, 10, 276, 110}, 100.0F / 3.0F},
    };
    for (const FitCase& c : cases) {
        float single = -1.0F;
        double wide = -1.0;
        EXPECT_EQ(ZoomRect(c.src, c.dst, single), c.expected) << c.src << " in " << c.dst;
        EXPECT_EQ(ZoomRect(c.src, c.dst, wide), c.expected) << c.src << " in " << c.dst;
        EXPECT_EQ(single, c.scale);
        // The expected scale is held in single precision, so the double result can match it only
        // approximately.
        EXPECT_NEAR(wide, c.scale, 1e-5);
    }
}

TEST(ZoomRect, DoublePrecisionTruncatesItsOwnProduct) {
    // 49 times 1/49 rounds to 1 in single precision and stays below 1 in double precision;
    // 41 times 1/41 is the other way round.
    float single = 0.0F;
    double wide = 0.0;
    // The size is cut to an integer, so a product just below 1 becomes 0 and the rectangle
    // collapses.
    EXPECT_EQ(ZoomRect({0, 0, 49, 49}, {0, 0, 1, 1}, single), CRect(0, 0, 1, 1));
    EXPECT_EQ(ZoomRect({0, 0, 49, 49}, {0, 0, 1, 1}, wide), CRect(0, 0, 0, 0));
    EXPECT_EQ(ZoomRect({0, 0, 41, 41}, {0, 0, 1, 1}, single), CRect(0, 0, 0, 0));
    EXPECT_EQ(ZoomRect({0, 0, 41, 41}, {0, 0, 1, 1}, wide), CRect(0, 0, 1, 1));
}

TEST(FitFunctions, EmptyRectanglesGiveNothingAndLeaveTheScale) {
    // Zero width, zero height and a right edge left of the left one all count as empty.
    const CRect empties[] = {{0, 0, 0, 10}, {0, 0, 10, 0}, {10, 10, 5, 20}};
    for (const CRect& empty : empties) {
        float single = 7.0F;
        double wide = 7.0;
        EXPECT_EQ(ResizeRect(empty, {0, 0, 10, 10}, single), CRect());
        EXPECT_EQ(ResizeRect({0, 0, 10, 10}, empty, single), CRect());
        EXPECT_EQ(ZoomRect(empty, {0, 0, 10, 10}, single), CRect());
        EXPECT_EQ(ZoomRect({0, 0, 10, 10}, empty, wide), CRect());
        EXPECT_EQ(CalcBestClip(empty, {0, 0, 10, 10}, single), CRect());
        EXPECT_EQ(CalcBestClip({0, 0, 10, 10}, empty, single), CRect());
        EXPECT_EQ(single, 7.0F);
        EXPECT_EQ(wide, 7.0);
    }
}

TEST(CalcBestClip, CoversTheTargetFromItsCorner) {
    // Here the larger ratio wins, so the result covers the target and may stick out to the right
    // or below. For 30 x 30 over 20 x 40 the ratio is 40 / 30, which gives 40 x 40 from the corner
    // -5, -5.
    const FitCase cases[] = {
        {{0, 0, 100, 50}, {10, 10, 110, 110}, {10, 10, 210, 110}, 5.0F},
        {{0, 0, 50, 100}, {0, 0, 100, 100}, {0, 0, 100, 200}, 5.0F},
        {{0, 0, 30, 30}, {-5, -5, 15, 35}, {-5, -5, 35, 35}, 5.0F},
        {{0, 0, 200, 100}, {0, 0, 100, 50}, {0, 0, 100, 50}, 5.0F},
    };
    for (const FitCase& c : cases) {
        float untouched = 5.0F;
        const CRect cover = CalcBestClip(c.src, c.dst, untouched);
        EXPECT_EQ(cover, c.expected) << c.src << " over " << c.dst;
        EXPECT_TRUE(IsRectInRect(c.dst, cover));
        // Even a successful call leaves the scale argument as it was.
        EXPECT_EQ(untouched, c.scale);
    }
}

TEST(RestrictRect, CorrectsLeftAndTopFirst) {
    // A rectangle wider than its bounds shows the order: 200 wide, it first moves right to 0..200,
    // then left by 100 to -100..100. It ends flush with the right edge and keeps its size.
    EXPECT_EQ(RestrictRect({-10, 5, 190, 25}, {0, 0, 100, 100}), CRect(-100, 5, 100, 25));
    EXPECT_EQ(RestrictRect({-10, -20, 40, 30}, {0, 0, 100, 100}), CRect(0, 0, 50, 50));
    // Each axis moves by its own overshoot: 20 to the left and 30 upwards.
    EXPECT_EQ(RestrictRect({80, 90, 120, 130}, {0, 0, 100, 100}), CRect(60, 60, 100, 100));
    EXPECT_EQ(RestrictRect({10, 10, 20, 20}, {0, 0, 100, 100}), CRect(10, 10, 20, 20));
}

TEST(CenterRect, HalvesTheSizeAroundTheTargetCentre) {
    // Half of 5 is 2, taken on both sides of the centre 5, so an odd size loses one unit: 3..7 is
    // 4 wide.
    EXPECT_EQ(CenterRect({0, 0, 5, 5}, {0, 0, 10, 10}), CRect(3, 3, 7, 7));
    EXPECT_EQ(CenterRect({7, 7, 11, 13}, {10, 20, 30, 60}), CRect(18, 37, 22, 43));
}

TEST(RectangleSizes, GrowToTheirMinimum) {
    CRect small(10, 10, 11, 30);
    CheckSize(small);
    // The right edge moves to make the width 4; the left edge and the sufficient height stay.
    EXPECT_EQ(small, CRect(10, 10, 14, 30));
    EXPECT_TRUE(IsSizeValid(small));
    EXPECT_FALSE(IsSizeValid({0, 0, 3, 10}));

    // The bottom lies above the top, a height of -1. It is set to top + 2 = 7, not merely
    // increased by 2.
    CRect flat(5, 5, 20, 4);
    CheckShadowRect(flat);
    EXPECT_EQ(flat, CRect(5, 5, 20, 7));

    CRect fine(0, 0, 5, 5);
    // The return value tells whether the rectangle had to be changed.
    EXPECT_FALSE(ValidateRectangle(fine));
    EXPECT_EQ(fine, CRect(0, 0, 5, 5));
    CRect thin(0, 0, 1, 5);
    EXPECT_TRUE(ValidateRectangle(thin));
    EXPECT_EQ(thin, CRect(0, 0, 2, 5));
}

TEST(IsRectInRect, CountsTouchingEdgesAsInside) {
    // The inner rectangle is the first argument and the outer one the second.
    const CRect outer(0, 0, 10, 10);
    EXPECT_TRUE(IsRectInRect(outer, outer));
    EXPECT_TRUE(IsRectInRect({2, 2, 8, 8}, outer));
    EXPECT_FALSE(IsRectInRect({2, 2, 11, 8}, outer));
    EXPECT_FALSE(IsRectInRect({-1, 2, 8, 8}, outer));
}

TEST(ConstructBoundingRect, TakesTheExtremesOfFourPoints) {
    const Gdiplus::Point points[4] = {{5, -3}, {-2, 8}, {9, 1}, {0, 0}};
    // The left and right edges come from different points than the top and bottom: x runs from -2
    // to 9, y from -3 to 8.
    EXPECT_EQ(ConstructBoundingRect(points), CRect(-2, -3, 9, 8));
}

TEST(InitTextInfo, GivesTheTextDefaultsAndZeroesTheRest) {
    tagCxTextInfo info;
    // With non-zero bytes everywhere beforehand, a field that InitTextInfo skipped could not pass
    // as zero.
    std::memset(&info, 0xAB, sizeof info);
    InitTextInfo(&info);
    EXPECT_EQ(std::wstring_view(info.text), L"Add text here");
    EXPECT_EQ(info.text[kMaxTextInfoChars - 1], L'\0');
    EXPECT_EQ(std::wstring_view(info.lf.lfFaceName), L"Tahoma");
    // In a LOGFONT a negative height asks for a character height rather than a cell height.
    EXPECT_EQ(info.lf.lfHeight, -35);
    EXPECT_EQ(info.lf.lfWidth, 0);
    EXPECT_EQ(info.lf.lfWeight, 400);
    EXPECT_EQ(info.lf.lfItalic, 0);
    EXPECT_EQ(info.lf.lfCharSet, 0);
    EXPECT_EQ(info.lf.lfOutPrecision, 3);
    EXPECT_EQ(info.lf.lfClipPrecision, 2);
    EXPECT_EQ(info.lf.lfQuality, 1);
    EXPECT_EQ(info.lf.lfPitchAndFamily, 2);
    EXPECT_EQ(info.fontSize, 0);
    EXPECT_EQ(info.fcolor, 0U);
    EXPECT_EQ(info.align, 1);
    EXPECT_FALSE(info.opaque);
    EXPECT_EQ(info.bcolor, 0xC0C0C0U);
    EXPECT_EQ(info.opacity, 0.0F);
    EXPECT_FALSE(info.b_outline);
    EXPECT_EQ(info.r_radius, 0);
    EXPECT_FALSE(info.b_bold);
    EXPECT_FALSE(info.b_vertical);
    // The default text has 13 characters, so position 20 lies well past its terminator: the rest
    // of the buffer is cleared too.
    EXPECT_EQ(info.text[20], L'\0');
}

}  // namespace
