/*
 * Checks the border width and colour scaling helpers by value, then draws shadows on an in-memory
 * bitmap and reads single pixels back. The drawing tests share one rectangle and grey, so a shadow
 * percentage turns straight into an expected level, such as 60 per cent of 200 being 120. They
 * also compare the pixels outside the shadow area and under the rectangle with the starting grey,
 * which catches drawing in the wrong place.
 */
#include <tessarine/page/imaging/color_border.h>

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(ColorBorderTest, GivesItsWidthInPixels) {
    struct Case {
        int unit, width, reference;
        unsigned int pixels;
    };
    // The percentage applies to half the reference and the result is cut, not rounded: 3 per cent
    // of 499.5 is 14.985 and gives 14. A unit that is neither of the two named ones gives a width
    // of 0.
    const Case cases[] = {
        {SColorBorderProp::kPercentOfHalfReference, 1, 1000, 5},
        {SColorBorderProp::kPercentOfHalfReference, 3, 1000, 15},
        {SColorBorderProp::kPercentOfHalfReference, 3, 999, 14},
        {SColorBorderProp::kPixels, 3, 1000, 3},
        {2, 3, 1000, 0},
        {-1, 3, 1000, 0},
    };
    for (const Case& c : cases) {
        SColorBorderProp border;
        border.m_iBorderUnit = c.unit;
        border.m_iBorderWidth = c.width;
        EXPECT_EQ(border.GetPixelWidth(c.reference), c.pixels) << c.unit << " " << c.width;
    }
    SColorBorderProp fresh;
    EXPECT_EQ(fresh.m_crBorderColor, 0xFFFFFFu);
    EXPECT_EQ(fresh.m_iBorderWidth, 1);
    EXPECT_EQ(fresh.m_iBorderUnit, 0);
    SColorBorderProp other = fresh;
    EXPECT_TRUE(other == fresh);
    // The width and colour still match here, so the unit alone must make the two unequal.
    other.m_iBorderUnit = 1;
    EXPECT_FALSE(other == fresh);
}

TEST(ColorBorderTest, ScalesColoursByPercent) {
    // Each of the three low bytes is scaled by itself and the top byte, 0xAA here, is dropped. At
    // 50 per cent 255 becomes 127, or 0x7F. At 200 per cent 64 becomes 128, while 128 would become
    // 256 and stops at 255 instead of carrying into the next byte.
    const COLORREF colour = 0xAAFF8040;  // bytes 64, 128, 255 from the lowest
    EXPECT_EQ(ScaleColorPercent(colour, 50), 0x007F4020u);
    EXPECT_EQ(ScaleColorPercent(colour, 200), 0x00FFFF80u);
    EXPECT_EQ(ScaleColorPercent(colour, 0), 0u);
}

constexpr int kSide = 40;
constexpr BYTE kGrey = 200;

/// A device context drawing on a 40 x 40 bottom-up DIB of one grey.
class Canvas {
public:
    explicit Canvas(BYTE grey = kGrey) {
        m_bitmap = CreateDIB32(CSize(kSide, kSide), &m_bits);
        EXPECT_NE(m_bitmap, nullptr);
        for (int i = 0; i < kSide * kSide; ++i) {
            Pixels()[i] = Pixel(grey, grey, grey);
        }
        m_dc.CreateCompatibleDC(nullptr);
        // The bitmap that was selected before is kept, because the destructor has to put it back.
        m_previous = ::SelectObject(m_dc, m_bitmap);
    }
    // A copy would delete the same bitmap a second time, so copying is ruled out.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // The bitmap has to leave the context before it is deleted. The context itself goes after this
    // body, when the member is destroyed.
    ~Canvas() {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
    }

    CDC& dc() { return m_dc; }
    // Rows are stored from the bottom up, so y = 0 is read from row 39 of the memory. The mask
    // removes the top byte, which drawing may leave at another value than Pixel() does.
    DWORD At(int x, int y) const { return Pixels()[(kSide - 1 - y) * kSide + x] & 0xFFFFFF; }
    static DWORD Grey(int level) { return Pixel(level, level, level); }
    /// A DIB pixel, blue in its lowest byte.
    static DWORD Pixel(int red, int green, int blue) {
        return static_cast<DWORD>(blue | green << 8 | red << 16);
    }

private:
    DWORD* Pixels() const { return static_cast<DWORD*>(m_bits); }

    void* m_bits = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    CDC m_dc;
};

const CRect kRect(10, 10, 20, 18);  // 10 by 8
constexpr int kDepth = 4;

// The rectangle is 10 by 8, so x = 10 is the first column beside it and y = 8 the first row below
// it.
struct Probe {
    int x, y;  // from the shadow area's corner nearest the rectangle's top
    int level;
};

// Worked out from the ring layout with depth 4, from 100 per cent outside to 60 next to the
// rectangle, on grey 200.
const Probe kProbes[] = {
    {8, 8, 120},   // ring 0 of the bottom band
    {8, 11, 180},  // ring 3 of the bottom band
    {10, 8, 120},  // ring 0 of the side band
    {13, 5, 180},  // ring 3 of the side band
    {10, 7, 140},  // the side band's fading start in ring 3
    {10, 4, 200},  // and in ring 0
};

TEST(DrawShadowTest, DarkensRingsBesideAndBelowTheRectangle) {
    for (const int rightSide : {1, 0}) {
        SCOPED_TRACE(rightSide);
        Canvas canvas;
        ASSERT_EQ(DrawShadow(canvas.dc(), kRect, kDepth, 100, 60, nullptr, nullptr, kShadowNoTint,
                             rightSide),
                  1);
        // The shadow area is wider than the rectangle by the depth on one side only: columns 10 to
        // 23 for the right side, 6 to 19 for the left.
        const int areaLeft = rightSide ? kRect.left : kRect.left - kDepth;
        const int areaWidth = kRect.Width() + kDepth;
        for (const Probe& p : kProbes) {
            // The left shadow is the mirror image of the right one. Probe x = 10 becomes 14 - 1 -
            // 10 = 3, which is canvas column 9, just left of the rectangle.
            const int column = rightSide ? p.x : areaWidth - 1 - p.x;
            EXPECT_EQ(canvas.At(areaLeft + column, kRect.top + p.y), Canvas::Grey(p.level))
                << p.x << "," << p.y;
        }
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // The area begins level with the rectangle's top and ends one depth below its
                // bottom, so nothing may be drawn above it.
                const bool inArea = x >= areaLeft && x < areaLeft + areaWidth && y >= kRect.top &&
                                    y < kRect.bottom + kDepth;
                if (!inArea || kRect.PtInRect(CPoint(x, y))) {
                    ASSERT_EQ(canvas.At(x, y), Canvas::Grey(kGrey)) << x << "," << y;
                }
            }
        }
    }
}

TEST(DrawShadowTest, TintsWithTheShadowColour) {
    Canvas canvas;
    ASSERT_EQ(DrawShadow(canvas.dc(), kRect, kDepth, 100, 60, nullptr, nullptr, RGB(255, 0, 0), 1),
              1);
    // 60 per cent of 200 is 120; red mixes to (3 x 120 + 255) / 4, the others to 3 x 120 / 4.
    EXPECT_EQ(canvas.At(kRect.left + 8, kRect.top + 8), Canvas::Pixel(153, 90, 90));
}

TEST(DrawShadowTest, DrawsTheKeptBandsWithoutReadingTheScreen) {
    Canvas first;
    CBitmap bottom;
    CBitmap side;
    // The two empty bitmaps are filled by this call, and passing them again below makes the second
    // call draw from them.
    ASSERT_EQ(DrawShadow(first.dc(), kRect, kDepth, 100, 60, &bottom, &side, kShadowNoTint, 1), 1);
    ASSERT_NE(bottom.GetSafeHandle(), nullptr);
    ASSERT_NE(side.GetSafeHandle(), nullptr);

    // The other grey tells the two ways apart: darkening this canvas afresh would give 60 per cent
    // of 50, which is 30, where the kept band gives 120.
    Canvas second(50);
    ASSERT_EQ(DrawShadow(second.dc(), kRect, kDepth, 100, 60, &bottom, &side, kShadowNoTint, 1), 1);
    for (int y = kRect.top; y < kRect.bottom + kDepth; ++y) {
        for (int x = kRect.left; x < kRect.right + kDepth; ++x) {
            const DWORD expected = kRect.PtInRect(CPoint(x, y)) ? Canvas::Grey(50) : first.At(x, y);
            ASSERT_EQ(second.At(x, y), expected) << x << "," << y;
        }
    }
}

TEST(DrawShadowTest, StaysInsideItsAreaForARectangleThinnerThanTheDepth) {
    // In these rectangles the width, the height or both are smaller than the depth of 6, so the
    // rings have less room along the bands than they are deep.
    for (const CRect& thin :
         {CRect(10, 10, 12, 30), CRect(10, 10, 30, 11), CRect(10, 10, 11, 11)}) {
        for (const int rightSide : {1, 0}) {
            Canvas canvas;
            ASSERT_EQ(DrawShadow(canvas.dc(), thin, 6, 100, 40, nullptr, nullptr, kShadowNoTint,
                                 rightSide),
                      1);
            const CRect area = rightSide
                                   ? CRect(thin.left, thin.top, thin.right + 6, thin.bottom + 6)
                                   : CRect(thin.left - 6, thin.top, thin.right, thin.bottom + 6);
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    if (!area.PtInRect(CPoint(x, y)) || thin.PtInRect(CPoint(x, y))) {
                        ASSERT_EQ(canvas.At(x, y), Canvas::Grey(kGrey)) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(DrawShadowTest, DoesNothingWithoutDepthOrArea) {
    Canvas canvas;
    EXPECT_EQ(DrawShadow(canvas.dc(), kRect, 0, 100, 60, nullptr, nullptr, kShadowNoTint, 1), 1);
    // A rectangle of no width counts as success, just as a depth of 0 does, and leaves the canvas
    // untouched.
    EXPECT_EQ(DrawShadow(canvas.dc(), CRect(10, 10, 10, 20), 4, 100, 60, nullptr, nullptr,
                         kShadowNoTint, 1),
              1);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            ASSERT_EQ(canvas.At(x, y), Canvas::Grey(kGrey));
        }
    }
    // The pointer starts out non-null, so finding null afterwards proves that the failing call
    // cleared it.
    void* bits = &canvas;
    EXPECT_EQ(CreateDIB32(CSize(0, 5), &bits), nullptr);
    EXPECT_EQ(bits, nullptr);
}

}  // namespace
