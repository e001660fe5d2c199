#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include "projectfile/format/project_fixture.h"

namespace tessarine::test {
namespace {

using Format3ReadTest = ProjectTest;

// Written by hand from the format's description; every value differs from its default.
constexpr std::string_view kHandWritten = R"(<?xml version="1.0" encoding="UTF-8" ?>
<Info Version="3" Product="Corvana" Company="Quillmoor Soft" IsBackupRes="0" />
<SceneGraph Image="" Type="0" ImageType="2" ColorFillType="1" BackTextureBrushZoomFactor="2.5"
    FillColor="33023" FillColor2="255" ImageSizeX="297.000000" ImageSizeY="210.000000"
    Landscape="2" BackDPI="x" BackUnitType="1" BackDescription="A4 &amp; more">
    <SceneObject Version="3" Type="1" Angle="15" BoundingBoxLeft="10" BoundingBoxTop="20"
        BoundingBoxRight="210" BoundingBoxBottom="120" Visible="0" Transparent="0.250000"
        TextScaleX="1.500000" TextScaleY="2.000000" TextString="Hello &#x0A;there"
        lfFaceName="Liberation Serif" lfCharSet="1" lfWeight="700" lfItalic="1" lfUnderline="0"
        fcolor="255" bcolor="65280" opacity="0.500000" r_radius="300" align="2" b_outline="1"
        b_bold="1" EnableShadow="1" ShadowPrecise="3" ShadowColorR="0" ShadowColorG="0"
        ShadowColorB="255" ShadowAlpha="50" ShadowSmooth="7" ShadowOffsetX="-4"
        ShadowOffsetY="9" />
    <SceneObject Version="3" Type="9" BoundingBoxRight="50" BoundingBoxBottom="50" />
    <Other Version="3" Type="3" BoundingBoxLeft="300" BoundingBoxTop="40" BoundingBoxRight="500"
        BoundingBoxBottom="200" CalendarDaysInMonth="31" CalendarYear="2024" CalendarMonth="2"
        CalendarShowWeekNumber="1" CalendarFontName="Liberation Sans" CalendarAlignType="65537"
        CalendarBackgroundType="1" CalendarFillColor="1193046" />
    <SceneObject Version="3" Type="4" Angle="-30" BoundingBoxLeft="50" BoundingBoxTop="300"
        BoundingBoxRight="150" BoundingBoxBottom="400" ShapePatternType="0"
        ShapePatternColorFillType="1" ShapeFillType="2" ShapePatternFillColor="16711680"
        ShapePatternTextureBrushZoomFactor="0" ShapeLineWidth="2.500000" ShapeLineUnit="1"
        ShapeType="4" ShapeLineType="2" ShapeLineColor="65535" />
    <SceneObject Version="3" Type="2" Image="" BoundingBoxLeft="90" BoundingBoxTop="90"
        BoundingBoxRight="80" BoundingBoxBottom="95" />
</SceneGraph>
)";

TEST_F(Format3ReadTest, AHandWrittenProjectReadsAsDescribed) {
    Write("trip.tpx", kHandWritten);
    ASSERT_TRUE(page.Serialize(false, Path("trip.tpx")));
    EXPECT_TRUE(host.messages.empty());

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

    ASSERT_EQ(page.GetSceneObjectCount(), 4);
    STextObject* text = page.GetSceneObject(0)->CheckTextType();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_rcBoundingBox, CRect(10, 20, 210, 120));
    EXPECT_EQ(text->m_iAngle, 15);
    EXPECT_FALSE(text->m_bVisible);
    EXPECT_DOUBLE_EQ(text->m_dTransparent, 0.25);
    EXPECT_FLOAT_EQ(text->m_fTextScaleX, 1.5f);
    EXPECT_FLOAT_EQ(text->m_fTextScaleY, 2.0f);
    const tagCxTextInfo& info = text->m_TextInfo;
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
    EXPECT_EQ(data.DaysInMonth, 31);
    EXPECT_EQ(data.DaysInPreviousMonth, 30);
    EXPECT_EQ(data.Year, 2024);
    EXPECT_EQ(data.Month, 2);
    EXPECT_TRUE(data.ShowWeekNumber);
    EXPECT_EQ(data.Language, CALENDAR_ENGLISH);
    EXPECT_STREQ(data.FontName, L"Liberation Sans");
    EXPECT_EQ(data.AlignType, 1);
    EXPECT_EQ(data.BackgroundType, CALENDAR_BACKGROUND_COLOR);
    EXPECT_EQ(data.FillColor, 0x123456u);

    SShapeObject* shape = page.GetSceneObject(2)->CheckShapeType();
    ASSERT_NE(shape, nullptr);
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
    EXPECT_EQ(clipart->m_rcBoundingBox, CRect(0, 0, 0, 0));
}

TEST_F(Format3ReadTest, ARootElementHoldsTheParts) {
    Write("rooted.tpx",
          "<root><Info Version='3' IsBackupRes='1'/><SceneGraph BackDPI='72'>"
          "<SceneObject Type='4' BoundingBoxRight='9' BoundingBoxBottom='9'/></SceneGraph></root>"
          "<SceneGraph BackDPI='1'/>");
    g_BackupProjectRes = false;
    ASSERT_TRUE(page.Serialize(false, Path("rooted.tpx")));
    EXPECT_TRUE(g_BackupProjectRes);
    EXPECT_EQ(page.GetPageObject()->m_iDPI, 72);
    EXPECT_EQ(page.GetSceneObjectCount(), 1);
}

}  // namespace
}  // namespace tessarine::test
