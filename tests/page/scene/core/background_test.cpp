/*
 * Covers the page background: its starting state, clearing, taking over a predefined page,
 * copying, and the exchange of settings with Preferences. ConstructBackground carries the static
 * preferences into a Background and FromBackground carries them back. Predefined pages sit in a
 * static array that outlives a test, so the fixture empties it.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/background.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class BackgroundTest : public Sandbox {
protected:
    // A page left in the array would take index 0, which the predefined page test reads after
    // adding its own.
    ~BackgroundTest() override { SCollagePageSize::s_PredefinedPageArray.clear(); }

    /// A PNG picture of `width` x `height` in the sandbox; its engine path.
    CString Picture(std::string_view name, int width, int height) {
        // Write puts a file at the path first; Save then replaces its content with the picture.
        const CString path = Write(name);
        Gdiplus::Bitmap bitmap(width, height);
        CLSID png;
        // The fatal ASSERT macros cannot be used in a function that returns a value, so these
        // checks are EXPECT.
        EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
        EXPECT_EQ(bitmap.Save(path, &png), Gdiplus::Ok);
        return path;
    }
};

TEST_F(BackgroundTest, NewBackgroundIsAnEmptyImageFillOnTheDefaultPage) {
    Background background;
    EXPECT_FLOAT_EQ(background.m_PixelSize.Width, 600);
    EXPECT_FLOAT_EQ(background.m_PixelSize.Height, 800);
    EXPECT_EQ(background.m_Fill.m_eFillType, FILL_IMAGE);
    EXPECT_EQ(background.GetImageWidth(), 0);

    background.SetSize(300, 200);
    // Clear turns the fill into solid white but keeps the page size, so the width is still 300.
    background.Clear();
    EXPECT_EQ(background.m_Fill.m_eFillType, FILL_COLOR);
    EXPECT_EQ(background.GetSolidColor(), RGB(255, 255, 255));
    EXPECT_FLOAT_EQ(background.m_PixelSize.Width, 300);
}

TEST_F(BackgroundTest, PredefinedPageReplacesTheSizeAndKeepsTheFill) {
    Background background;
    ASSERT_TRUE(background.SetBitmap(Picture("paper.png", 6, 4)));
    SCollagePageSize::AddPredefinedPage(100, 150, 150, UNIT_MM, L"Postcard", 30, 45, false);

    background.SetPredefinedPage(*SCollagePageSize::GetPredefinedPage(0));
    EXPECT_EQ(background.m_strName, CString(L"Postcard"));
    EXPECT_EQ(background.m_iUnit, UNIT_MM);
    EXPECT_EQ(background.m_iDPI, 150);
    EXPECT_FALSE(background.m_bLandscape);
    EXPECT_FLOAT_EQ(background.m_EditSize.Height, 45);
    // The 6 pixel wide picture set before is still there, since the page brings only its name and
    // its measures.
    EXPECT_EQ(background.GetImageWidth(), 6);

    Background copy;
    // Assignment carries the picture along with its path, so the copy knows the height of 4
    // itself.
    copy = background;
    EXPECT_EQ(copy.m_strName, CString(L"Postcard"));
    EXPECT_EQ(copy.GetImageHeight(), 4);
    EXPECT_EQ(CString(copy.GetImagePath()), CString(background.GetImagePath()));
}

TEST_F(BackgroundTest, PreferencesGoIntoABackgroundAndBack) {
    Preferences::m_BackgroundType = FILL_COLOR;
    Preferences::m_BackgroundColorFillType = FILL_COLOR_VERTICAL_GRADIENT;
    Preferences::m_BackgroundImageType = FILL_IMAGE_COVER;
    Preferences::m_fTextureBrushZoomFactor = 1.5f;
    Preferences::m_BackgroundWidth = 800;
    Preferences::m_BackgroundHeight = 600;
    Preferences::m_bBackgroundLandscape = false;
    Preferences::m_iBackUnitType = UNIT_PIXEL;
    Preferences::m_strBackDescription = L"Screen";
    Preferences::m_iBackDPI = 600;
    Preferences::m_FillColorR = 255;
    Preferences::m_FillColorG = 0;
    Preferences::m_FillColorB = 0;
    Preferences::m_FillColor2R = 1;
    Preferences::m_FillColor2G = 2;
    Preferences::m_FillColor2B = 3;
    Preferences::m_BackgroundImagePath = Path("missing.png");

    Background background;
    // The background gets 72 while the preference holds 600. Each side keeps its own value through
    // both conversions, so the resolution is not part of the exchange.
    background.SetDPI(72);
    Preferences::ConstructBackground(&background);
    // A COLORREF has red in its lowest byte: (255, 0, 0) is 0x0000FF and (1, 2, 3) is 0x030201.
    EXPECT_EQ(background.GetSolidColor(), 0x0000FFu);
    EXPECT_EQ(background.GetSolidColor2(), 0x030201u);
    EXPECT_EQ(background.m_Fill.m_eColorFillType, FILL_COLOR_VERTICAL_GRADIENT);
    EXPECT_EQ(background.m_Fill.m_eImageType, FILL_IMAGE_COVER);
    EXPECT_FLOAT_EQ(background.GetTextureBrushZoomFactor(), 1.5f);
    EXPECT_EQ(background.m_iDPI, 72);
    EXPECT_FLOAT_EQ(background.m_fWidth, 800);
    EXPECT_FALSE(background.m_bLandscape);
    EXPECT_FLOAT_EQ(background.m_PixelSize.Width, 800);
    EXPECT_EQ(background.m_strName, CString(L"Screen"));
    // The path is kept although there is no such file; only the image width of 0 shows that
    // nothing was loaded.
    EXPECT_EQ(CString(background.GetImagePath()), Path("missing.png"));
    EXPECT_EQ(background.GetImageWidth(), 0);

    // These preferences are changed so that the values expected below can only come from the
    // background.
    Preferences::m_FillColorR = 9;
    Preferences::m_BackgroundImagePath = L"";
    Preferences::m_BackgroundWidth = 1;
    Preferences::FromBackground(&background);
    EXPECT_EQ(Preferences::m_FillColorR, 255);
    EXPECT_EQ(Preferences::m_FillColorG, 0);
    EXPECT_EQ(Preferences::m_FillColorB, 0);
    EXPECT_EQ(Preferences::m_FillColor2B, 3);
    EXPECT_FLOAT_EQ(Preferences::m_BackgroundWidth, 800);
    EXPECT_EQ(Preferences::m_BackgroundImagePath, Path("missing.png"));
    EXPECT_EQ(Preferences::m_iBackDPI, 600);

    // Both conversions have to accept null; the test passes here if neither crashes.
    Preferences::ConstructBackground(nullptr);
    Preferences::FromBackground(nullptr);
}

}  // namespace
}  // namespace tessarine::test
