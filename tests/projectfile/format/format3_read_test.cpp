/*
 * Loads version 3 projects that the library did not write itself and compares the resulting page
 * with the values expected from them. One project is a fixture file with an object of four
 * different kinds, the other a short text written by the test. Both go through Serialize with
 * false as its first argument, which reads into the page that the fixture class provides. The
 * checks then look at that page, and for the second project also at a global flag that the header
 * sets.
 */
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include "projectfile/format/project_fixture.h"

namespace tessarine::test {
namespace {

using Format3ReadTest = ProjectTest;

// The order of the objects in the file is their index on the page: text, calendar, shape, clipart.
// Each is fetched by index and turned into its own type before its members are compared.
TEST_F(Format3ReadTest, AHandWrittenProjectReadsAsDescribed) {
    // Every value in it differs from its default.
    ASSERT_TRUE(page.Serialize(false, Fixture("format3.tpx", "trip.tpx")));
    // A load that succeeds must not have shown the user anything either.
    EXPECT_TRUE(host.messages.empty());

    // The fill members belong to Background, so the page object is cast down without a check at
    // run time.
    Background& background = static_cast<Background&>(*page.GetPageObject());
    EXPECT_EQ(background.m_Fill.m_eFillType, FILL_COLOR);
    EXPECT_EQ(background.m_Fill.m_eImageType, FILL_IMAGE_STRETCH);
    EXPECT_EQ(background.m_Fill.m_eColorFillType, FILL_COLOR_VERTICAL_GRADIENT);
    EXPECT_FLOAT_EQ(background.m_Fill.m_fTextureBrushZoomFactor, 2.5f);
    EXPECT_EQ(background.GetSolidColor(), RGB(255, 128, 0));
    EXPECT_EQ(background.GetSolidColor2(), RGB(255, 0, 0));
    EXPECT_FLOAT_EQ(background.m_fWidth, 297.0f);
    EXPECT_FLOAT_EQ(background.m_fHeight, 210.0f);
    EXPECT_TRUE(background.m_bLandscape);
    EXPECT_EQ(background.m_iDPI, 0);
    EXPECT_EQ(background.m_iUnit, UNIT_MM);
    EXPECT_EQ(background.m_strName, L"A4 & more");
    // No TextureTransparent: the opacity stays.
    EXPECT_DOUBLE_EQ(background.m_Fill.m_dTextureTransparent, 1.0);

    // This has to stop the test when it fails, because the indexes 0 to 3 are used below.
    ASSERT_EQ(page.GetSceneObjectCount(), 4);
    STextObject* text = page.GetSceneObject(0)->CheckTextType();
    ASSERT_NE(text, nullptr);
    // CRect takes left, top, right and bottom, so this box is 200 wide and 100 high.
    EXPECT_EQ(text->m_rcBoundingBox, CRect(10, 20, 210, 120));
    EXPECT_EQ(text->m_iAngle, 15);
    EXPECT_FALSE(text->m_bVisible);
    EXPECT_DOUBLE_EQ(text->m_dTransparent, 0.25);
    EXPECT_FLOAT_EQ(text->m_fTextScaleX, 1.5f);
    EXPECT_FLOAT_EQ(text->m_fTextScaleY, 2.0f);
    const tagCxTextInfo& info = text->m_TextInfo;
    // The space before the line break and the break itself both have to survive the reading of the
    // attribute.
    EXPECT_STREQ(info.text, L"Hello \nthere");
    EXPECT_STREQ(info.lf.lfFaceName, L"Liberation Serif");
    EXPECT_EQ(info.lf.lfCharSet, 1);
    EXPECT_EQ(info.lf.lfWeight, 700);
    EXPECT_EQ(info.lf.lfItalic, 1);
    EXPECT_EQ(info.fcolor, RGB(255, 0, 0));
    EXPECT_EQ(info.bcolor, RGB(0, 255, 0));
    EXPECT_FLOAT_EQ(info.opacity, 0.5f);
    EXPECT_EQ(info.r_radius, 44);
    EXPECT_TRUE(info.b_bold);
    // Without lfHeight and opaque, the default font's height, box, alignment and outline stay.
    EXPECT_EQ(info.lf.lfHeight, Preferences::m_DefaultFont.lf.lfHeight);
    EXPECT_EQ(info.opaque, Preferences::m_DefaultFont.opaque);
    EXPECT_EQ(info.align, Preferences::m_DefaultFont.align);
    EXPECT_EQ(info.b_outline, Preferences::m_DefaultFont.b_outline);
    EXPECT_TRUE(text->m_bShadowEnabled);
    EXPECT_EQ(text->m_iShadowPrecise, 3);
    // A COLORREF keeps red in its lowest byte, so 0xFF0000 is pure blue, the same as RGB(0, 0,
    // 255).
    EXPECT_EQ(text->m_dwShadowColor, 0xFF0000u);
    EXPECT_EQ(text->m_iShadowAlpha, 50);
    EXPECT_EQ(text->m_iShadowSmooth, 7);
    EXPECT_EQ(text->m_iShadowOffsetX, -4);
    EXPECT_EQ(text->m_iShadowOffsetY, 9);

    SCalendarObject* calendar = page.GetSceneObject(1)->CheckCalendarType();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->m_rcBoundingBox, CRect(300, 40, 500, 200));
    EXPECT_FLOAT_EQ(calendar->m_fCalendarScaleX, 1.0f);
    EXPECT_FLOAT_EQ(calendar->m_fCalendarScaleY, 1.0f);
    const tagCalendarData& data = calendar->m_CalendarData;
    // February 2024 had 29 days and the January before it 31, so 31 and 30 cannot have been worked
    // out from the year and month: the stored counts are taken as they are.
    EXPECT_EQ(data.DaysInMonth, 31);
    EXPECT_EQ(data.DaysInPreviousMonth, 30);
    EXPECT_EQ(data.Year, 2024);
    EXPECT_EQ(data.Month, 2);
    EXPECT_TRUE(data.ShowWeekNumber);
    EXPECT_EQ(data.Language, CALENDAR_ENGLISH);
    EXPECT_STREQ(data.FontName, L"Liberation Sans");
    EXPECT_EQ(data.AlignType, 1);
    EXPECT_EQ(data.BackgroundType, CALENDAR_BACKGROUND_COLOR);
    // Read as a COLORREF this is red 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(data.FillColor, 0x123456u);

    SShapeObject* shape = page.GetSceneObject(2)->CheckShapeType();
    ASSERT_NE(shape, nullptr);
    // A negative angle stays negative and is not turned into 330.
    EXPECT_EQ(shape->m_iAngle, -30);
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_eColorFillType, FILL_COLOR_HORIZONTAL_GRADIENT);
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_crSolidColor, RGB(0, 0, 255));
    EXPECT_FLOAT_EQ(shape->m_ShapeData.m_FillPattern.m_fTextureBrushZoomFactor, 1.0f);
    EXPECT_DOUBLE_EQ(shape->m_ShapeData.m_dLineWidth, 2.5);
    EXPECT_EQ(shape->m_ShapeData.m_iLineUnit, SHAPE_LINE_UNIT_PIXEL);
    EXPECT_EQ(shape->m_ShapeData.m_eShapeType, SHAPE_ELLIPSE);
    EXPECT_EQ(shape->m_ShapeData.m_iLineType, 2);
    EXPECT_EQ(shape->m_ShapeData.m_crLineColor, RGB(255, 255, 0));

    SClipartObject* clipart = page.GetSceneObject(3)->CheckClipartType();
    ASSERT_NE(clipart, nullptr);
    // An empty box does not make the reader drop the object.
    EXPECT_EQ(clipart->m_rcBoundingBox, CRect(0, 0, 0, 0));
}

TEST_F(Format3ReadTest, ARootElementHoldsTheParts) {
    // Info and SceneGraph sit inside one root element here, while a saved project has them side by
    // side at the top level. The second SceneGraph lies outside the root and must be ignored; if
    // it were read, the DPI would be 1 and not 72.
    Write("rooted.tpx",
          "<root><Info Version='3' IsBackupRes='1'/><SceneGraph BackDPI='72'>"
          "<SceneObject Type='4' BoundingBoxRight='9' BoundingBoxBottom='9'/></SceneGraph></root>"
          "<SceneGraph BackDPI='1'/>");
    // Starts from the opposite value, so that true afterwards can only come from IsBackupRes in
    // the header.
    g_BackupProjectRes = false;
    ASSERT_TRUE(page.Serialize(false, Path("rooted.tpx")));
    EXPECT_TRUE(g_BackupProjectRes);
    EXPECT_EQ(page.GetPageObject()->m_iDPI, 72);
    EXPECT_EQ(page.GetSceneObjectCount(), 1);
}

}  // namespace
}  // namespace tessarine::test
