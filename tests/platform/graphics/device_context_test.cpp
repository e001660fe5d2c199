/*
 * Draws through memory device contexts and reads the results straight from DIB section memory, so
 * row order and alpha bytes are checked as stored. DibContext ties a section to a context for the
 * length of a test: it selects the bitmap when built and takes it out before deleting it. Some
 * tests also select CBitmap and CFont objects, and check what the context reports and which calls
 * it refuses.
 */
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/graphics.h>

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace {

/// A memory device context with a 32-bit DIB section selected into it.
struct DibContext {
    // The sign of rows sets the layout: positive gives a bottom-up section, negative a top-down
    // one. At 32 bits a pixel fills a whole DWORD, so rows have no padding and At can step by
    // width alone.
    DibContext(int columns, int rows) : width(columns) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), columns, rows, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* memory = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &memory, nullptr, 0);
        bits = static_cast<DWORD*>(memory);
        dc.CreateCompatibleDC(nullptr);
        previous = SelectObject(dc, bitmap);
    }
    // The bitmap has to leave the context first, because DeleteObject refuses one that is still
    // selected. The body runs before the member dc is destroyed, so the context is still there to
    // select into.
    ~DibContext() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
    }

    // Counts rows in storage order, not from the top of the picture. In a bottom-up section of
    // four rows, y 0 is memory row 3. Nothing checks the range.
    DWORD& At(int x, int memoryRow) { return bits[memoryRow * width + x]; }

    int width;
    HBITMAP bitmap = nullptr;
    DWORD* bits = nullptr;
    CDC dc;
    HGDIOBJ previous = nullptr;
};

TEST(DibSection, BottomUpRowsReachTheirPlaces) {
    DibContext bottomUp(3, 2);
    DibContext topDown(3, -2);
    ASSERT_NE(bottomUp.bits, nullptr);
    bottomUp.At(0, 0) = 0x11223344;  // memory row 0 is the bottom row
    ASSERT_TRUE(topDown.dc.BitBlt(0, 0, 3, 2, &bottomUp.dc, 0, 0, SRCCOPY));
    // The bottom row is the second of two, hence memory row 1 in the top-down target. The top byte
    // 0x11 arrives too: SRCCOPY moves the whole DWORD, not just the colour.
    EXPECT_EQ(topDown.At(0, 1), 0x11223344u);
    EXPECT_EQ(topDown.At(0, 0), 0u);

    bottomUp.dc.FillSolidRect(1, 0, 2, 1, RGB(10, 20, 30));  // the top row
    // RGB puts red in the low byte, while the section stores blue there, so 10, 20, 30 becomes
    // 0x0A141E. The fill also sets the alpha byte to 0xFF.
    EXPECT_EQ(bottomUp.At(2, 1), 0xFF0A141Eu);
    EXPECT_EQ(bottomUp.At(0, 1), 0u);
    EXPECT_EQ(bottomUp.At(2, 0), 0u);
}

TEST(DibSection, RefusesOtherLayouts) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Starts out non-null, so the null check below proves that the refused call cleared it.
    void* bits = &info;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info.bmiHeader.biBitCount = 32;
    // With the depth now 32, the width is what is left to refuse.
    info.bmiHeader.biWidth = 40000;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(DeviceContext, GraphicsOnADibShowsAtFlush) {
    DibContext target(4, 4);
    Gdiplus::Graphics graphics(target.dc.GetSafeHdc());
    const Gdiplus::SolidBrush red(Gdiplus::Color(255, 255, 0, 0));
    ASSERT_EQ(graphics.FillRectangle(&red, 0, 0, 2, 1), Gdiplus::Ok);
    // The fill succeeded, yet the section's memory is unchanged until Flush. Row 3 is the top row,
    // as the section is bottom-up.
    EXPECT_EQ(target.At(0, 3), 0u);
    graphics.Flush();
    EXPECT_EQ(target.At(0, 3), 0xFFFF0000u);
    EXPECT_EQ(target.At(2, 3), 0u);
}

TEST(DeviceContext, SelectsAndDeletesObjects) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 96);
    CBitmap first;
    CBitmap second;
    ASSERT_TRUE(first.CreateCompatibleBitmap(&dc, 5, 3));
    ASSERT_TRUE(second.CreateBitmap(2, 2, 1, 32, nullptr));
    // SelectObject returns what was selected before; a new memory context already holds a bitmap,
    // so this is not null.
    CBitmap* initial = dc.SelectObject(&first);
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 5);
    EXPECT_EQ(dc.SelectObject(&second)->GetSafeHandle(), first.GetSafeHandle());
    EXPECT_FALSE(DeleteObject(second.GetSafeHandle()));  // selected
    // Selecting the first bitmap again releases the second, which can then be deleted.
    dc.SelectObject(&first);
    EXPECT_TRUE(second.DeleteObject());
    // A bitmap already held stays when another is asked for.
    EXPECT_FALSE(first.CreateBitmap(9, 9, 1, 32, nullptr));
    EXPECT_FALSE(first.CreateCompatibleBitmap(&dc, 9, 9));
    BITMAP info{};
    EXPECT_EQ(first.GetBitmap(&info), int(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidth, 5);
    EXPECT_EQ(info.bmHeight, 3);
}

TEST(DeviceContext, StretchCopiesNearestPixels) {
    DibContext source(2, -1);
    DibContext target(4, -2);
    source.At(0, 0) = 0xFF000001;
    source.At(1, 0) = 0xFF000002;
    // Doubling both ways maps target column x to source column x / 2, giving 1, 1, 2, 2, and
    // repeats the single source row.
    ASSERT_TRUE(target.dc.StretchBlt(0, 0, 4, 2, &source.dc, 0, 0, 2, 1, SRCCOPY));
    const DWORD expected[] = {1, 1, 2, 2, 1, 1, 2, 2};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(target.bits[i], 0xFF000000 | expected[i]) << i;
    }
}

TEST(DeviceContext, DrawStateCopiesAKeptBitmap) {
    const DWORD band[] = {0xFF000007, 0xFF000008};
    CBitmap kept;
    ASSERT_TRUE(kept.CreateBitmap(2, 1, 1, 32, band));
    DibContext target(4, -2);
    ASSERT_TRUE(target.dc.DrawState(CPoint(1, 1), CSize(2, 1), &kept, DSS_NORMAL));
    // Position (1, 1) in rows of four is index 1 * 4 + 1 = 5, so the band fills entries 5 and 6.
    const DWORD expected[] = {0, 0, 0, 0, 0, 0xFF000007, 0xFF000008, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(target.bits[i], expected[i]) << i;
    }
}

TEST(DeviceContext, TextMeasuresAndPaintsItsBackground) {
    LOGFONTW logFont{};
    // A negative height asks for the character height without internal leading, which is why the
    // metrics below must differ by exactly 20.
    logFont.lfHeight = -20;
    logFont.lfWeight = FW_NORMAL;
    std::wcscpy(logFont.lfFaceName, L"Liberation Sans");
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    DibContext target(200, -40);
    target.dc.SelectObject(&font);
    TEXTMETRICW metrics{};
    ASSERT_TRUE(target.dc.GetTextMetrics(&metrics));
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 20);

    RECT measured{0, 0, 0, 0};
    // DT_CALCRECT only measures: it writes the size into the rectangle and paints nothing, so the
    // bitmap is still blank for the counts below.
    EXPECT_GT(target.dc.DrawText(L"Page", -1, &measured, DT_CALCRECT), 0);
    RECT longer{0, 0, 0, 0};
    target.dc.DrawText(L"Page Page", -1, &longer, DT_CALCRECT);
    EXPECT_GT(longer.right, measured.right);
    EXPECT_EQ(target.dc.GetTextExtent(L"Page", 4).cx, measured.right);

    const auto countOf = [&](DWORD value) {
        int count = 0;
        for (int i = 0; i < 200 * 40; ++i) {
            count += target.bits[i] == value;
        }
        return count;
    };
    target.dc.SetBkColor(RGB(0, 255, 0));
    target.dc.SetBkMode(TRANSPARENT);
    target.dc.TextOut(4, 4, L"Page", 4);
    EXPECT_EQ(countOf(0xFF00FF00), 0);
    // Black ink is told from untouched pixels by its alpha: ink is 0xFF000000, an untouched pixel
    // 0.
    EXPECT_GT(countOf(0xFF000000), 20);  // ink
    target.dc.SetBkMode(OPAQUE);
    target.dc.TextOut(100, 4, L"Page", 4);
    EXPECT_GT(countOf(0xFF00FF00), 100);
    target.dc.SelectStockObject(SYSTEM_FIXED_FONT);
}

}  // namespace
