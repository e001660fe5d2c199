/*
 * Checks that page sizes, margins and single unit values keep pixels, millimetres and inches in
 * step through the resolution. The tests change a unit, a size or the resolution, then read the
 * value in the current unit next to the lengths held for the other units and the text shown to the
 * user. One case takes the size object out of a scene graph, because the graph cuts pixels down
 * where the text rounds them. The list of predefined pages is static, so the fixture empties it
 * after each test.
 */
#include <tessarine/page/scene/page_size.h>
#include <tessarine/page/scene/scene_graph.h>

#include "support/sandbox.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class PageSizeTest : public Sandbox {
protected:
    // Entries added by one test would otherwise still be there for the next one, and the test of
    // the predefined list starts by expecting a count of zero.
    ~PageSizeTest() override { SCollagePageSize::s_PredefinedPageArray.clear(); }
};

TEST_F(PageSizeTest, DefaultPageConvertsToInchesAndBack) {
    SCollagePageSize page;
    EXPECT_FLOAT_EQ(page.m_PixelSize.Width, 600);
    EXPECT_FLOAT_EQ(page.m_PixelSize.Height, 800);
    // At 300 DPI, 600 pixels are 2 inches or 50.8 mm, and 800 pixels are 2.667 inches or 67.733
    // mm.
    EXPECT_NEAR(page.m_MMSize.Width, 50.8, 1e-3);
    EXPECT_NEAR(page.m_MMSize.Height, 67.733, 1e-3);
    EXPECT_TRUE(page.m_bLandscape);
    EXPECT_EQ(page.GetPageSizeInfoString(), CString(L"600 x 800 px"));

    page.ConvertSizeUnit(UNIT_INCH);
    EXPECT_FLOAT_EQ(page.m_fWidth, 2.0f);
    EXPECT_FLOAT_EQ(page.m_fHeight, 800.0f / 300.0f);
    // The inch text has two decimals and a space at both ends, which the pixel text lacks.
    EXPECT_EQ(page.GetPageSizeInfoString(), CString(L" 2.00\" x 2.67\" "));
    EXPECT_EQ(page.GetPageUnitString(), CString(L"\""));

    page.ConvertSizeUnit(UNIT_PIXEL);
    EXPECT_FLOAT_EQ(page.m_fWidth, 600);
    EXPECT_FLOAT_EQ(page.m_fHeight, 800);
}

TEST_F(PageSizeTest, MillimetrePageTruncatesToWholePixelsOnThePage) {
    SceneGraph page;
    SCollagePageSize& size = *page.GetPageObject();
    // The unit has to be set before SetSize, which reads 210 and 297 in the current unit.
    size.m_iUnit = UNIT_MM;
    size.SetSize(210, 297);
    // 210 mm at 300 DPI is 210 / 25.4 * 300 pixels.
    EXPECT_NEAR(size.m_PixelSize.Width, 2480.31, 0.01);
    EXPECT_NEAR(size.m_PixelSize.Height, 3507.87, 0.01);
    EXPECT_EQ(page.GetSceneGraphWidth(), 2480);
    // The page cuts 3507.87 to 3507, while the pixel text below rounds the same value to 3508.
    EXPECT_EQ(page.GetSceneGraphHeight(), 3507);
    EXPECT_EQ(size.GetPageSizeInfoString(), CString(L"210.0 x 297.0 mm"));
    EXPECT_EQ(size.GetPageSizeInfoString(UNIT_PIXEL), CString(L"2480 x 3508 px"));
}

TEST_F(PageSizeTest, LandscapeSwapsOnlyOnChangeAndWallpaperIsAPixelPage) {
    SCollagePageSize page;
    // The flag starts out true even though the default page is taller than wide, so this call
    // changes nothing. Only the next one flips the flag and swaps the sides.
    page.SetLandscape(true);
    EXPECT_FLOAT_EQ(page.m_fWidth, 600);
    page.SetLandscape(false);
    EXPECT_FLOAT_EQ(page.m_fWidth, 800);
    EXPECT_FLOAT_EQ(page.m_fHeight, 600);
    EXPECT_FLOAT_EQ(page.m_PixelSize.Width, 800);

    // The millimetre unit shows that SetWallpaperSize sets pixels itself; otherwise 1920 would be
    // taken as millimetres.
    page.m_iUnit = UNIT_MM;
    page.SetWallpaperSize(1920, 1080);
    EXPECT_EQ(page.m_iUnit, UNIT_PIXEL);
    EXPECT_TRUE(page.m_bLandscape);
    EXPECT_EQ(page.m_strName, CString(L"Desktop Wallpaper"));
    EXPECT_FLOAT_EQ(page.m_PixelSize.Width, 1920);
    EXPECT_FLOAT_EQ(page.m_PixelSize.Height, 1080);
    EXPECT_EQ(page.m_iDPI, 300);
}

TEST_F(PageSizeTest, PredefinedListHoldsWhatTheHostAdds) {
    EXPECT_EQ(SCollagePageSize::GetPredefinedPageCount(), 0);
    EXPECT_EQ(SCollagePageSize::GetPredefinedPage(0), nullptr);

    SCollagePageSize::AddPredefinedPage(4, 6, 200, UNIT_INCH, L"4 x 6", 60, 90, false);
    ASSERT_EQ(SCollagePageSize::GetPredefinedPageCount(), 1);
    const SCollagePageSize* entry = SCollagePageSize::GetPredefinedPage(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strName, CString(L"4 x 6"));
    // 4 inches at 200 DPI are 800 pixels and 6 inches are 1200.
    EXPECT_FLOAT_EQ(entry->m_PixelSize.Width, 800);
    EXPECT_FLOAT_EQ(entry->m_PixelSize.Height, 1200);
    EXPECT_FLOAT_EQ(entry->m_EditSize.Width, 60);
    EXPECT_FALSE(entry->m_bLandscape);
    EXPECT_EQ(SCollagePageSize::GetPredefinedPage(1), nullptr);
    EXPECT_EQ(SCollagePageSize::GetPredefinedPage(-1), nullptr);
}

TEST_F(PageSizeTest, MarginsKeepTheirOwnOrder) {
    SBackMargin margin;
    // The default margin of 75 pixels is a quarter of an inch at 300 DPI.
    EXPECT_FLOAT_EQ(margin.m_PixelLT.X, 75);
    EXPECT_FLOAT_EQ(margin.m_PixelRB.Y, 75);
    EXPECT_FLOAT_EQ(margin.GetMarginLTByUnit().X, 0.25f);

    // The order is left, top, right, bottom. Four different numbers make a mixed-up side show, as
    // right gives 3 * 300 = 900 pixels and bottom 4 * 300 = 1200.
    margin.SetMargin(1, 2, 3, 4);
    EXPECT_DOUBLE_EQ(margin.m_dLeft, 1);
    EXPECT_DOUBLE_EQ(margin.m_dTop, 2);
    EXPECT_DOUBLE_EQ(margin.m_dRight, 3);
    EXPECT_DOUBLE_EQ(margin.m_dBottom, 4);
    EXPECT_FLOAT_EQ(margin.m_PixelRB.X, 900);
    EXPECT_FLOAT_EQ(margin.m_PixelRB.Y, 1200);

    margin.ConvertSizeUnit(UNIT_PIXEL);
    EXPECT_DOUBLE_EQ(margin.m_dTop, 600);
    EXPECT_FLOAT_EQ(margin.GetMarginLTByUnit().Y, 600);
}

TEST_F(PageSizeTest, UnitValueShowsItselfInItsOwnUnit) {
    SCollageUnitValue value;
    EXPECT_EQ(value.GetSizeString(), CString(L"800"));
    EXPECT_EQ(value.GetPageUnitString(), CString(L"px"));
    value.ConvertSizeUnit(UNIT_MM);
    EXPECT_NEAR(value.m_dValue, 67.733, 1e-3);
    EXPECT_EQ(value.GetSizeString(), CString(L"67.7"));
    EXPECT_NEAR(value.GetSizeByUnit(UNIT_INCH), 800.0 / 300.0, 1e-6);
    EXPECT_DOUBLE_EQ(value.GetSizeByUnit(UNIT_PIXEL), value.m_dPixel);

    // The arguments are value, resolution and unit. A unit that matches none of the known ones
    // gives empty texts.
    SCollageUnitValue unknown(5, 300, 7);
    EXPECT_EQ(unknown.GetSizeString(), CString());
    EXPECT_EQ(unknown.GetPageUnitString(), CString());
}

TEST_F(PageSizeTest, ResolutionOfZeroGivesNoEndlessLengths) {
    SCollagePageSize page;
    // Lengths come from dividing pixels by the resolution, so zero needs its own handling. Only
    // finiteness is checked, also after a change of unit, where an infinite length would spread
    // into the width and the pixel size.
    page.SetDPI(0);
    EXPECT_TRUE(std::isfinite(page.m_MMSize.Width));
    EXPECT_TRUE(std::isfinite(page.m_InchSize.Height));
    page.ConvertSizeUnit(UNIT_MM);
    EXPECT_TRUE(std::isfinite(page.m_fWidth));
    EXPECT_TRUE(std::isfinite(page.m_PixelSize.Width));

    SCollageUnitValue value(10, 0, UNIT_PIXEL);
    EXPECT_TRUE(std::isfinite(value.m_dMM));
    EXPECT_TRUE(std::isfinite(value.m_dInch));
}

}  // namespace
}  // namespace tessarine::test
