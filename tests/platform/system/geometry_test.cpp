/*
 * Checks rectangle and point arithmetic, narrowing of numbers to int and byte, the bitmap size
 * limit and the packing of colours. Most cases sit right at a boundary, where overflow or an
 * off-by-one would show.
 */
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/limits.h>
#include <tessarine/platform/system/numeric.h>

#include "support/printers.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(GeometryTest, ArithmeticSaturatesInsteadOfOverflowing) {
    // The true width is 2^32 - 1, which int cannot hold.
    const CRect huge(kMin, -10, kMax, 10);
    EXPECT_EQ(huge.Width(), kMax);
    // The centre is the left edge plus half the clamped width, -2147483648 + 1073741823, and so
    // not the true middle.
    EXPECT_EQ(huge.CenterPoint(), CPoint(kMin + kMax / 2, 0));
    CRect moved(0, 0, 10, 10);
    moved.OffsetRect(kMax, kMin);
    // Each edge stops on its own, so the moved rectangle loses its width of 10 at the right end.
    EXPECT_EQ(moved, CRect(kMax, kMin, kMax, kMin + 10));
    CPoint point(kMax - 1, kMin + 1);
    point.Offset(5, -5);
    EXPECT_EQ(point, CPoint(kMax, kMin));
    EXPECT_EQ(CPoint(kMin, 0) - CPoint(1, 0), CSize(kMin, 0));
}

TEST(GeometryTest, RectangleOperations) {
    const CRect a(0, 0, 10, 10);
    EXPECT_EQ(a & CRect(5, 5, 20, 20), CRect(5, 5, 10, 10));
    // Rectangles that only share an edge do not overlap.
    EXPECT_EQ(a & CRect(10, 0, 20, 10), CRect());
    EXPECT_EQ(a | CRect(20, 20, 30, 25), CRect(0, 0, 30, 25));
    // An empty rectangle adds nothing to a union, wherever it lies.
    EXPECT_EQ(a | CRect(50, 50, 50, 60), a);
    EXPECT_TRUE(a.PtInRect(CPoint(0, 9)));
    // The right and bottom edges lie outside the rectangle.
    EXPECT_FALSE(a.PtInRect(CPoint(10, 5)));
    CRect flipped(10, 20, 0, 5);
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(0, 5, 10, 20));
    CRect inflated = a;
    inflated.InflateRect(1, 2, 3, 4);
    EXPECT_EQ(inflated, CRect(-1, -2, 13, 14));
    inflated.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(inflated, a);
    inflated.MoveToXY(-5, 7);
    EXPECT_EQ(inflated, CRect(-5, 7, 5, 17));
}

TEST(GeometryTest, NarrowingStopsAtTheEndsOfInt) {
    EXPECT_EQ(tessarine::Truncate(-2.9), -2);
    EXPECT_EQ(tessarine::Truncate(3e10), kMax);
    EXPECT_EQ(tessarine::Truncate(-3e10), kMin);
    EXPECT_EQ(tessarine::Truncate(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(tessarine::Truncate(-std::numeric_limits<double>::infinity()), kMin);
    EXPECT_EQ(tessarine::Saturate(std::int64_t{1} << 40), kMax);
    EXPECT_EQ(tessarine::ClampToByte(-3), 0);
    EXPECT_EQ(tessarine::ClampToByte(300), 255);
    // Area counts as well as side length: 32767 by 8192 passes and one more row does not.
    EXPECT_TRUE(tessarine::IsBitmapSizeAllowed(32767, 8192));
    EXPECT_FALSE(tessarine::IsBitmapSizeAllowed(32767, 8193));
    EXPECT_FALSE(tessarine::IsBitmapSizeAllowed(32768, 1));
    EXPECT_FALSE(tessarine::IsBitmapSizeAllowed(0, 1));
}

TEST(GeometryTest, ColoursKeepRedInTheLowestByte) {
    const COLORREF colour = RGB(300, 2, 3);
    // 300 is 0x12C, and only its low byte 0x2C, or 44, is kept; the value wraps instead of
    // stopping at 255.
    EXPECT_EQ(colour, 0x0003022Cu);
    EXPECT_EQ(GetRValue(colour), 44);
    EXPECT_EQ(GetGValue(colour), 2);
    EXPECT_EQ(GetBValue(colour), 3);
}

}  // namespace
