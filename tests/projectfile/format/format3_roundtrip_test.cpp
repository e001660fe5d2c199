/*
 * Saves pages as version 3 projects and checks them from both sides: what a second SceneGraph
 * reads back, and which bytes are in the file. BuildPage fills the fixture's page with one object
 * of every kind, and the first test compares the reopened page with those values, or with the
 * original page where an object works out its own geometry. The second test fixes the complete
 * text of a small file, and the third covers a path with a character outside ASCII under a
 * single-byte code page.
 */
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/system/code_page.h>

#include "projectfile/format/project_fixture.h"

#include <cstring>
#include <filesystem>

namespace tessarine::test {
namespace {

// Holds the page builder and the few values that both the builder and the checks need.
class Format3RoundTripTest : public ProjectTest {
protected:
    // A page with one object of each kind, each with values other than its defaults.
    void BuildPage() {
        // Fill colours, zoom, opacity and DPI each get a distinct value, so that two attributes
        // swapped in writing or reading would show.
        Background& background = static_cast<Background&>(*page.GetPageObject());
        background.m_Fill.m_eFillType = FILL_COLOR;
        background.m_Fill.m_eColorFillType = FILL_COLOR_HORIZONTAL_GRADIENT;
        background.m_Fill.m_crSolidColor = RGB(1, 2, 3);
        background.m_Fill.m_crSolidColor2 = RGB(4, 5, 6);
        background.m_Fill.m_fTextureBrushZoomFactor = 0.5f;
        background.m_Fill.m_dTextureTransparent = 0.75;
        background.m_iDPI = 150;
        // Quotes and angle brackets would end the attribute or open a tag if they were written
        // unescaped.
        background.m_strName = L"Wide \"page\" <one>";

        // The objects are created in the order photo, clipart, text, calendar, shape. The checks
        // find them again by the indexes 0 to 4, so a new object belongs at the end.
        SPhotoObject* photo =
            AddPhoto(page, Picture("pics/red.png", 40, 20, kRed), {20, 30, 220, 130});
        photo->m_iAngle = 33;
        photo->m_dTransparent = 0.5;
        // The crop lies within the 40 by 20 picture and is 32 by 16, which has the same 2:1 shape
        // as the 200 by 100 box.
        photo->SetCropRect(CRect(4, 2, 36, 18));
        photo->ApplyColorBorder(border, false);
        photo->EnableShadow(true);
        photo->ApplyShadowData(5, 6, 40, 3, RGB(10, 20, 30));

        CRect clipBox(300, 10, 400, 110);
        // Picture makes the image file and returns its path, which becomes the source of the
        // clipart.
        page.CreateSceneObject(Picture("pics/green.png", 10, 10, kGreen), clipBox,
                               SCENE_OBJECT_CLIPART)
            ->m_iAngle = 90;

        CRect textBox(10, 400, 300, 500);
        // Objects without an image file are created with the text "NULL" in place of a path.
        STextObject* text =
            page.CreateSceneObject(L"NULL", textBox, SCENE_OBJECT_TEXT)->CheckTextType();
        // Starts from the default font, so the members not set below keep valid values.
        tagCxTextInfo info = Preferences::m_DefaultFont;
        // The text is copied into the structure's own buffer, which has to hold these 14
        // characters and the terminating zero.
        std::wcscpy(info.text, L"Été & \"quotes\"");
        // A negative lfHeight asks for a character height of 28 rather than a cell height.
        info.lf.lfHeight = -28;
        info.opaque = true;
        info.bcolor = RGB(200, 100, 50);
        info.r_radius = 20;
        info.opacity = 0.25f;
        text->SetTextFormat(info);
        // Set after SetTextFormat, so that the stretch stays at 1.25 whatever the format call does
        // to the scale.
        text->m_fTextScaleX = 1.25f;

        CRect calendarBox(400, 300, 700, 550);
        SCalendarObject* calendar =
            page.CreateSceneObject(L"NULL", calendarBox, SCENE_OBJECT_CALENDAR)
                ->CheckCalendarType();
        tagCalendarData data;
        data.Year = 2030;
        data.Month = 12;
        data.Language = CALENDAR_GERMAN;
        data.FontColor = RGB(9, 8, 7);
        calendar->SetCalendar(data);
        // Hidden, because a visible object would not show whether the flag is stored.
        calendar->m_bVisible = false;

        CRect shapeBox(600, 20, 700, 120);
        SShapeObject* shape =
            page.CreateSceneObject(L"NULL", shapeBox, SCENE_OBJECT_SHAPE)->CheckShapeType();
        shape->m_ShapeData.m_eShapeType = SHAPE_HEXAGON;
        shape->m_ShapeData.m_dLineWidth = 2.5;
        shape->m_ShapeData.m_FillPattern.m_fTextureBrushZoomFactor = 3.0f;
        shape->m_ShapeData.m_FillPattern.m_eColorFillType = FILL_COLOR_VERTICAL_GRADIENT;
    }

    // Gdiplus::Color takes alpha first, then red, green and blue, so both colours are opaque.
    const Gdiplus::Color kRed{255, 255, 0, 0};
    const Gdiplus::Color kGreen{255, 0, 255, 0};
    // Built by a lambda that is called at once. The border is a member so that the check after
    // reopening compares with the very value that was applied.
    SColorBorderProp border = [] {
        SColorBorderProp red;
        red.m_crBorderColor = RGB(255, 0, 0);
        red.m_iBorderWidth = 5;
        red.m_iBorderUnit = SColorBorderProp::kPixels;
        return red;
    }();
};

TEST_F(Format3RoundTripTest, APageOfEveryKindReopensWithItsValues) {
    BuildPage();
    // The project goes into a folder of its own while its pictures stay in pics, so the image
    // paths must lead out of the project's folder.
    std::filesystem::create_directories(Native("album"));
    // Raised before saving, as otherwise the check below could not tell that a successful save
    // clears it.
    EditProfile::GetInstance()->SetModifyFlag(true);
    ASSERT_TRUE(page.Serialize(true, Path("album/trip.tpx")));
    EXPECT_FALSE(Modified());

    SceneGraph reopened;
    // The stored geometry wins over what a background load would choose.
    reopened.SetLazyLoad(true);
    ASSERT_TRUE(reopened.Serialize(false, Path("album/trip.tpx")));
    // The objects are fetched by index from here on, so a wrong count ends the test.
    ASSERT_EQ(reopened.GetSceneObjectCount(), 5);
    const Background& background = static_cast<Background&>(*reopened.GetPageObject());
    EXPECT_EQ(background.m_Fill.m_eFillType, FILL_COLOR);
    EXPECT_EQ(background.m_Fill.m_eColorFillType, FILL_COLOR_HORIZONTAL_GRADIENT);
    EXPECT_EQ(background.GetSolidColor(), RGB(1, 2, 3));
    EXPECT_EQ(background.GetSolidColor2(), RGB(4, 5, 6));
    EXPECT_FLOAT_EQ(background.m_Fill.m_fTextureBrushZoomFactor, 0.5f);
    EXPECT_DOUBLE_EQ(background.m_Fill.m_dTextureTransparent, 0.75);
    // BuildPage leaves the page size alone; 800 is the width that a new page has, as the file
    // layout in the next test shows too.
    EXPECT_FLOAT_EQ(background.m_fWidth, 800.0f);
    EXPECT_EQ(background.m_iDPI, 150);
    EXPECT_EQ(background.m_strName, L"Wide \"page\" <one>");

    SPhotoObject* photo = PhotoAt(reopened, 0);
    ASSERT_NE(photo, nullptr);
    // The full path comes back and points to the original picture, not to a copy beside the
    // project.
    EXPECT_EQ(photo->m_strImagePath, Path("pics/red.png"));
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(20, 30, 220, 130));
    EXPECT_EQ(photo->m_iAngle, 33);
    EXPECT_DOUBLE_EQ(photo->m_dTransparent, 0.5);
    EXPECT_EQ(photo->m_rcCrop, CRect(4, 2, 36, 18));
    EXPECT_TRUE(photo->m_bBorderEnabled);
    EXPECT_TRUE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->m_ColorBorder, border);
    EXPECT_TRUE(photo->m_bShadowEnabled);
    // ApplyShadowData was given 5, 6, 40, 3 and the colour; 5 is the horizontal offset and 40 the
    // alpha.
    EXPECT_EQ(photo->m_dwShadowColor, RGB(10, 20, 30));
    EXPECT_EQ(photo->m_iShadowOffsetX, 5);
    EXPECT_EQ(photo->m_iShadowAlpha, 40);

    SClipartObject* clipart = reopened.GetSceneObject(1)->CheckClipartType();
    ASSERT_NE(clipart, nullptr);
    EXPECT_EQ(clipart->m_strImagePath, Path("pics/green.png"));
    EXPECT_EQ(clipart->m_iAngle, 90);
    EXPECT_EQ(clipart->m_rcBoundingBox, CRect(300, 10, 400, 110));

    // The saved page is still open and serves as the reference for values that the text may have
    // adjusted itself.
    const STextObject* original = page.GetSceneObject(2)->CheckTextType();
    STextObject* text = reopened.GetSceneObject(2)->CheckTextType();
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->m_TextInfo.text, L"Été & \"quotes\"");
    EXPECT_EQ(text->m_TextInfo.lf.lfHeight, -28);
    EXPECT_TRUE(text->m_TextInfo.opaque);
    EXPECT_EQ(text->m_TextInfo.bcolor, RGB(200, 100, 50));
    EXPECT_EQ(text->m_TextInfo.r_radius, 20);
    EXPECT_FLOAT_EQ(text->m_TextInfo.opacity, 0.25f);
    // Compared with the original object and not with the box passed at creation, since the text
    // may have fitted its box to its content.
    EXPECT_EQ(text->m_rcBoundingBox, original->m_rcBoundingBox);
    EXPECT_FLOAT_EQ(text->m_fTextScaleX, 1.25f);
    EXPECT_FLOAT_EQ(text->m_fTextScaleY, original->m_fTextScaleY);

    SCalendarObject* calendar = reopened.GetSceneObject(3)->CheckCalendarType();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->m_CalendarData.Year, 2030);
    EXPECT_EQ(calendar->m_CalendarData.Month, 12);
    EXPECT_EQ(calendar->m_CalendarData.Language, CALENDAR_GERMAN);
    EXPECT_EQ(calendar->m_CalendarData.FontColor, RGB(9, 8, 7));
    EXPECT_FALSE(calendar->m_bVisible);
    // As with the text, the saved object's box is the measure, not the one it was created with.
    EXPECT_EQ(calendar->m_rcBoundingBox, page.GetSceneObject(3)->m_rcBoundingBox);

    SShapeObject* shape = reopened.GetSceneObject(4)->CheckShapeType();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_ShapeData.m_eShapeType, SHAPE_HEXAGON);
    EXPECT_DOUBLE_EQ(shape->m_ShapeData.m_dLineWidth, 2.5);
    EXPECT_FLOAT_EQ(shape->m_ShapeData.m_FillPattern.m_fTextureBrushZoomFactor, 3.0f);
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_eColorFillType, FILL_COLOR_VERTICAL_GRADIENT);
    EXPECT_EQ(shape->m_rcBoundingBox, CRect(600, 20, 700, 120));
}

// Compares the whole file, so the order of the attributes, the indentation, the CRLF line ends and
// the number formats are all fixed. A new or moved attribute in version 3 has to be entered here
// as well.
TEST_F(Format3RoundTripTest, TheFileIsLaidOutAttributeByAttribute) {
    Background& background = static_cast<Background&>(*page.GetPageObject());
    background.m_Fill.m_eFillType = FILL_COLOR;
    background.m_Fill.m_crSolidColor = RGB(255, 128, 0);
    background.m_Fill.m_fTextureBrushZoomFactor = 2.0f;
    // Four different edges show at once if two of them are exchanged in the file.
    CRect box(1, 2, 3, 4);
    page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE);
    ASSERT_TRUE(page.Serialize(true, Path("plain.tpx")));

    // Colours are written as decimal COLORREF values: RGB(255, 128, 0) is 255 + 128 * 256 = 33023,
    // and the shape's white fill is 16777215. The zoom factors appear in short form, as 2, while
    // the sizes, opacities and the line width carry six decimals.
    EXPECT_EQ(
        Read("plain.tpx"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
        "<Info Version=\"3\" Product=\"Corvana\" Company=\"Quillmoor Soft\" "
        "IsBackupRes=\"0\" />\r\n"
        "<SceneGraph Image=\"\" Type=\"0\" ImageType=\"0\" ColorFillType=\"0\" "
        "BackTextureBrushZoomFactor=\"2\" TextureTransparent=\"1.000000\" "
        "FillColor=\"33023\" FillColor2=\"0\" ImageSizeX=\"800.000000\" "
        "ImageSizeY=\"600.000000\" Landscape=\"1\" BackDPI=\"300\" BackUnitType=\"0\" "
        "BackDescription=\"\">\r\n"
        "    <SceneObject Version=\"3\" Type=\"4\" Angle=\"0\" BoundingBoxLeft=\"1\" "
        "BoundingBoxTop=\"2\" BoundingBoxRight=\"3\" BoundingBoxBottom=\"4\" Visible=\"1\" "
        "Transparent=\"1.000000\" ShapePatternImage=\"\" ShapePatternType=\"0\" "
        "ShapePatternImageType=\"0\" ShapePatternColorFillType=\"0\" "
        "ShapePatternTextureBrushZoomFactor=\"1\" ShapePatternTextureTransparent=\"1.000000\" "
        "ShapePatternFillColor=\"16777215\" ShapePatternFillColor2=\"0\" "
        "ShapeLineWidth=\"1.000000\" ShapeLineUnit=\"0\" ShapeFillType=\"0\" ShapeType=\"2\" "
        "ShapeLineType=\"0\" ShapeLineColor=\"0\" />\r\n"
        "</SceneGraph>\r\n");
}

TEST_F(Format3RoundTripTest, ACodePagePathBeforeAClosingQuoteStillLoads) {
    // In code page 1252 é is the single byte 0xE9. In UTF-8 that byte opens a three-byte sequence,
    // so a reader that went by the encoding named in the XML header could swallow the two
    // characters after it.
    ASSERT_TRUE(SetAnsiCodePage(1252));
    const CString path = Picture("pics/café.png", 6, 6, kRed);
    AddPhoto(page, path, {0, 0, 60, 60});
    ASSERT_TRUE(page.Serialize(true, Path("cafe.tpx")));
    // Makes sure that the raw code page byte is in the file; with an UTF-8 path the reading below
    // would prove nothing.
    EXPECT_NE(Read("cafe.tpx").find("caf\xE9.png\""), std::string::npos);

    SceneGraph reopened;
    ASSERT_TRUE(reopened.Serialize(false, Path("cafe.tpx")));
    SPhotoObject* photo = PhotoAt(reopened, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->m_strImagePath, path);
    // The path was not only read back but also led to the picture.
    EXPECT_FALSE(photo->IsNullPhoto());
    // The code page is not part of the page, so it is put back for the tests that follow.
    SetAnsiCodePage(kUtf8CodePage);
}

}  // namespace
}  // namespace tessarine::test
