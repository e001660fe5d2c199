/*
 * Reads sample projects of formats 1, 2 and 4 and checks values that the formats treat
 * differently, such as text encoding, where images are looked for, quarter turns, fills and font
 * heights. Formats 1 and 2 open through Serialize; format 4 is refused there, so its test parses
 * the XML itself and hands the SceneGraph element to ReadSceneGraph4. Pictures whose loaded size
 * is checked have to be in the sandbox before the load. The last test feeds small XML texts
 * straight to the readers of formats 3 and 4 to compare how each settles the font height.
 */
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/system/code_page.h>

#include "projectfile/format/project_fixture.h"

#include <memory>
#include <string>

#include <tinyxml.h>

namespace tessarine::test {
namespace {

// The files of tests/projectfile/files, written by hand from the description of each format.
class OlderAndNewerFormatsTest : public ProjectTest {
protected:
    // The cast is unchecked and relies on the page object being a Background.
    Background& BackgroundOf(SceneGraph& target) {
        return static_cast<Background&>(*target.GetPageObject());
    }

    // Calls the given member on the object at the index, for example &SSceneObject::CheckShapeType
    // on object 1. The result is null when there is no such object or the check itself returns
    // null, so the tests assert on it before they use it.
    template <typename Object>
    static Object* At(SceneGraph& target, int index, Object* (SSceneObject::*check)()) {
        SSceneObject* object = target.GetSceneObject(index);
        return object ? (object->*check)() : nullptr;
    }

    const Gdiplus::Color kRed{255, 255, 0, 0};
    const Gdiplus::Color kBlue{255, 0, 0, 255};
};

TEST_F(OlderAndNewerFormatsTest, FormatOneKeepsItsTextsInTheCodePage) {
    // Must be set before the load, which turns the file's bytes into wide text: in code page 1252
    // the é of Café is the single byte E9, which is not valid UTF-8 by itself.
    ASSERT_TRUE(SetAnsiCodePage(1252));
    Picture("app/background/paper.png", 4, 4, kBlue);
    Picture("app/photos/sea.png", 20, 10, kRed);
    ASSERT_TRUE(page.Serialize(false, Fixture("format1.tpx", "one/format1.tpx")));
    // The texts were converted during the load, so the checks below no longer need 1252, and an
    // ASSERT among them can end the test without leaving it set.
    SetAnsiCodePage(kUtf8CodePage);
    EXPECT_TRUE(host.messages.empty());

    Background& background = BackgroundOf(page);
    // The project lies in the folder one, yet its images are found under app, in a folder for each
    // kind.
    EXPECT_EQ(background.m_Fill.m_strImagePath, Path("app/background/paper.png"));
    // A width of 4 shows that paper.png itself was loaded, not only its path noted.
    EXPECT_EQ(background.GetImageWidth(), 4);
    EXPECT_EQ(background.m_Fill.m_eImageType, FILL_IMAGE_STRETCH);
    EXPECT_FLOAT_EQ(background.m_Fill.m_fTextureBrushZoomFactor, 3.0f);
    EXPECT_DOUBLE_EQ(background.m_Fill.m_dTextureTransparent, 0.5);
    // The split colours count, by their lowest bytes; the whole one is not this format's.
    EXPECT_EQ(background.GetSolidColor(), RGB(44, 128, 0));
    EXPECT_EQ(background.GetSolidColor2(), RGB(0, 0, 255));
    EXPECT_EQ(background.m_strName, L"Café menu");
    EXPECT_FLOAT_EQ(background.m_fWidth, 640.0f);

    ASSERT_EQ(page.GetSceneObjectCount(), 4);
    SPhotoObject* photo = PhotoAt(page, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->m_strImagePath, Path("app/photos/sea.png"));
    // No quarter turn in this format, whatever the element carries.
    EXPECT_EQ(photo->m_Texture.GetBitmapWidth(), 20);
    EXPECT_EQ(photo->m_rcCrop, CRect(2, 1, 18, 9));
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(10, 20, 110, 70));
    EXPECT_EQ(photo->m_iAngle, 5);
    EXPECT_DOUBLE_EQ(photo->m_dTransparent, 0.8);
    EXPECT_TRUE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->m_ColorBorder.m_crBorderColor, RGB(0, 0, 255));
    EXPECT_EQ(photo->m_ColorBorder.m_iBorderWidth, 4);
    EXPECT_EQ(photo->m_dwShadowColor, RGB(0, 255, 0));
    EXPECT_EQ(photo->m_iShadowOffsetY, 5);

    SShapeObject* shape = At(page, 1, &SSceneObject::CheckShapeType);
    ASSERT_NE(shape, nullptr);
    // No `ShapeFillType` in this format: the colour mode is the pattern's own.
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_eColorFillType, FILL_COLOR_VERTICAL_GRADIENT);
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_crSolidColor2, RGB(0, 255, 0));
    EXPECT_EQ(shape->m_ShapeData.m_eShapeType, 3);
    EXPECT_DOUBLE_EQ(shape->m_ShapeData.m_dLineWidth, 3.0);

    SCalendarObject* calendar = At(page, 2, &SSceneObject::CheckCalendarType);
    ASSERT_NE(calendar, nullptr);
    // The calendar's image is kept as stored, relative or not.
    EXPECT_STREQ(calendar->m_CalendarData.BackgroundImage, L"months\\july.png");
    EXPECT_STREQ(calendar->m_CalendarData.FontName, L"Café Sans");
    EXPECT_EQ(calendar->m_CalendarData.Language, CALENDAR_GERMAN);
    EXPECT_EQ(calendar->m_CalendarData.Month, 7);

    STextObject* text = At(page, 3, &SSceneObject::CheckTextType);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->m_TextInfo.text, L"Café");
    EXPECT_EQ(text->m_TextInfo.lf.lfHeight, -24);
}

TEST_F(OlderAndNewerFormatsTest, FormatTwoFindsEveryImageInTheResourceFolder) {
    Picture("two/format2-KV/background/paper.png", 4, 4, kBlue);
    Picture("two/format2-KV/photo/sea.png", 20, 10, kRed);
    Picture("two/format2-KV/clipart/star.png", 6, 6, kRed);
    Picture("two/format2-KV/shape/fill.png", 6, 6, kRed);
    // Read from the folder whatever the header says, and whatever the last file said.
    g_BackupProjectRes = true;
    ASSERT_TRUE(page.Serialize(false, Fixture("format2.tpx", "two/format2.tpx")));
    // The load has overwritten the global with false, and the image paths below still lead into
    // format2-KV.
    EXPECT_FALSE(g_BackupProjectRes);

    Background& background = BackgroundOf(page);
    EXPECT_EQ(background.m_Fill.m_strImagePath, Path("two/format2-KV/background/paper.png"));
    EXPECT_EQ(background.GetImageWidth(), 4);
    EXPECT_EQ(background.GetSolidColor(), RGB(1, 2, 3));
    EXPECT_EQ(background.GetSolidColor2(), RGB(4, 5, 6));
    EXPECT_EQ(background.m_strName, L"A4 Ω");
    EXPECT_EQ(background.m_iUnit, UNIT_MM);

    ASSERT_EQ(page.GetSceneObjectCount(), 4);
    SPhotoObject* photo = PhotoAt(page, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->m_strImagePath, Path("two/format2-KV/photo/sea.png"));
    // Turned a quarter before the crop, which is in the turned picture's pixels.
    EXPECT_EQ(photo->m_iRotateAngle, 90);
    // sea.png is 20 by 10, so a quarter turn swaps the sides. The crop's bottom of 18 fits only
    // the turned height of 20.
    EXPECT_EQ(photo->m_Texture.GetBitmapWidth(), 10);
    EXPECT_EQ(photo->m_Texture.GetBitmapHeight(), 20);
    EXPECT_EQ(photo->m_rcCrop, CRect(1, 2, 9, 18));
    EXPECT_EQ(photo->m_strAlphaMaskName, L"mäske Ω");

    SClipartObject* clipart = At(page, 1, &SSceneObject::CheckClipartType);
    ASSERT_NE(clipart, nullptr);
    EXPECT_EQ(clipart->m_strImagePath, Path("two/format2-KV/clipart/star.png"));
    EXPECT_EQ(clipart->GetImageWidth(), 6);
    EXPECT_EQ(clipart->m_iAngle, 45);

    SShapeObject* shape = At(page, 2, &SSceneObject::CheckShapeType);
    ASSERT_NE(shape, nullptr);
    // This format has no image fill: the pattern attributes are not read.
    const FillPattern& fill = shape->m_ShapeData.m_FillPattern;
    // A fill.png does exist in the shape folder, so a plain colour here is not the result of a
    // missing picture.
    EXPECT_EQ(fill.m_eFillType, FILL_COLOR);
    EXPECT_TRUE(fill.m_strImagePath.IsEmpty());
    EXPECT_EQ(fill.m_eColorFillType, FILL_COLOR_HORIZONTAL_GRADIENT);
    EXPECT_EQ(fill.m_crSolidColor, RGB(255, 0, 0));
    EXPECT_EQ(shape->m_ShapeData.m_crLineColor, RGB(0, 0, 255));

    SCalendarObject* calendar = At(page, 3, &SSceneObject::CheckCalendarType);
    ASSERT_NE(calendar, nullptr);
    // This test makes no july.png: the path is formed from folder and name, without the picture
    // having to exist.
    EXPECT_STREQ(calendar->m_CalendarData.BackgroundImage,
                 Path("two/format2-KV/calendar/july.png"));
}

// Format 4 is refused on opening; its reader serves direct calls.
TEST_F(OlderAndNewerFormatsTest, FormatFourIsReadByItsOwnReader) {
    Picture("four/format4-KV/background/paper.png", 4, 4, kBlue);
    Picture("four/format4-KV/photo/sea.png", 20, 10, kRed);
    Picture("four/format4-KV/shape/fill.png", 6, 6, kRed);
    const CString path = Fixture("format4.tpx", "four/format4.tpx");
    EXPECT_FALSE(page.Serialize(false, path));
    // The refusal must leave the page empty, or the four objects counted later could not be put
    // down to the direct call.
    EXPECT_EQ(page.GetSceneObjectCount(), 0);

    TiXmlDocument document;
    ASSERT_TRUE(document.LoadFile(Native("four/format4.tpx").c_str(), TIXML_ENCODING_UTF8));
    // The document owns this element, so it has to live until the reader is done with it.
    TiXmlElement* scene = document.FirstChildElement("SceneGraph");
    ASSERT_NE(scene, nullptr);
    // Set by hand so that the result does not depend on an earlier load. The images are still
    // expected in format4-KV, so this reader looks there with the flag off.
    g_BackupProjectRes = false;
    // The path tells the reader where the images are: four/format4.tpx leads to four/format4-KV.
    EXPECT_TRUE(XMLLoader::ReadSceneGraph4(path, scene, &page, false));

    Background& background = BackgroundOf(page);
    EXPECT_EQ(background.m_Fill.m_strImagePath, Path("four/format4-KV/background/paper.png"));
    EXPECT_EQ(background.GetImageWidth(), 4);
    EXPECT_EQ(background.GetSolidColor(), RGB(255, 128, 0));
    EXPECT_EQ(background.m_strName, L"Wide Ω");

    ASSERT_EQ(page.GetSceneObjectCount(), 4);
    SPhotoObject* photo = PhotoAt(page, 0);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->m_strImagePath, Path("four/format4-KV/photo/sea.png"));
    EXPECT_EQ(photo->m_rcCrop, CRect(2, 1, 18, 9));
    // No `BorderType`: the new photo's colour border stays, with the colour stored whole.
    EXPECT_EQ(photo->m_iBorderType, SPhotoObject::BORDER_COLOR);
    EXPECT_EQ(photo->m_ColorBorder.m_crBorderColor, RGB(0, 0, 255));
    EXPECT_EQ(photo->m_ColorBorder.m_iBorderWidth, 6);
    EXPECT_EQ(photo->m_dwShadowColor, RGB(255, 0, 0));

    STextObject* text = At(page, 1, &SSceneObject::CheckTextType);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->m_TextInfo.text, L"Grüße Ω");
    // 12 points on a screen of 96 dots per inch, over the stored height.
    EXPECT_EQ(text->m_TextInfo.lf.lfHeight, -16);
    EXPECT_EQ(text->m_TextInfo.lf.lfWeight, 700);
    EXPECT_EQ(text->m_dwShadowColor, RGB(0, 0, 255));

    SCalendarObject* calendar = At(page, 2, &SSceneObject::CheckCalendarType);
    ASSERT_NE(calendar, nullptr);
    // The second scale is read without the first.
    EXPECT_FLOAT_EQ(calendar->m_fCalendarScaleX, 1.0f);
    EXPECT_FLOAT_EQ(calendar->m_fCalendarScaleY, 1.5f);
    EXPECT_STREQ(calendar->m_CalendarData.BackgroundImage,
                 Path("four/format4-KV/calendar/july.png"));

    SShapeObject* shape = At(page, 3, &SSceneObject::CheckShapeType);
    ASSERT_NE(shape, nullptr);
    // Unlike format 2, this format reads the image fill.
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_eFillType, FILL_IMAGE);
    EXPECT_EQ(shape->m_ShapeData.m_FillPattern.m_strImagePath,
              Path("four/format4-KV/shape/fill.png"));
    EXPECT_TRUE(shape->m_bVisible);
}

TEST_F(OlderAndNewerFormatsTest, OnlyFormatFourTakesThePointSize) {
    // Pairs a format and its font attributes with the height expected from them. Format 4 lets
    // fontSize win over lfHeight, while format 3 ignores fontSize. When no attribute counts, the
    // default font's height stays.
    struct Case {
        int format;
        const char* attributes;
        LONG height;
    };
    // Read from Preferences and not written as a number, so the rows hold for whatever default
    // font is set.
    const LONG defaultHeight = Preferences::m_DefaultFont.lf.lfHeight;
    for (const Case& c : {
             // Points become pixels by 96 / 72: 12 points give 16 and 24 points give 32. The minus
             // sign is the LOGFONT way of asking for character height rather than cell height.
             Case{4, "lfHeight='-40' fontSize='12'", -16},
             Case{4, "fontSize='24'", -32},
             Case{4, "lfHeight='-40'", -40},
             Case{4, "", defaultHeight},
             Case{3, "lfHeight='-40' fontSize='12'", -40},
             Case{3, "fontSize='12'", defaultHeight},
         }) {
        const std::string text = std::string(
                                     "<SceneGraph><SceneObject Type='1' BoundingBoxRight='99' "
                                     "BoundingBoxBottom='99' lfFaceName='Liberation Sans' ") +
                                 c.attributes + "/></SceneGraph>";
        TiXmlDocument document;
        document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        ASSERT_FALSE(document.Error()) << text;
        // A new graph for each row, so the count of 1 and index 0 mean this row's object.
        SceneGraph read;
        TiXmlElement* scene = document.FirstChildElement("SceneGraph");
        if (c.format == 4) {
            XMLLoader::ReadSceneGraph4(Path("t.tpx"), scene, &read, false);
        } else {
            XMLLoader::ReadSceneGraph3(Path("t.tpx"), scene, &read, false);
        }
        ASSERT_EQ(read.GetSceneObjectCount(), 1) << text;
        // The reference points into read and is valid only within this pass.
        const tagCxTextInfo& info = read.GetSceneObject(0)->CheckTextType()->m_TextInfo;
        EXPECT_EQ(info.lf.lfHeight, c.height) << c.format << " " << c.attributes;
    }
}

}  // namespace
}  // namespace tessarine::test
