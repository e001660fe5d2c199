/*
 * Covers how project files differ between format versions, in writing and in reading. SaveScene is
 * given a version and a template flag, and the tests search the resulting text for attributes that
 * must or must not be there. Handwritten version 1 and 2 files then show which attributes the
 * reader heeds for each version. The rest follows image files into the folder beside the project,
 * templates through saving and reopening, and the conversion of a template to version 4.
 */
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/system/code_page.h>

#include "projectfile/format/project_fixture.h"

#include <cwchar>
#include <string>
#include <vector>

namespace tessarine::test {
namespace {

// Saves one small page in many formats and searches the text of the file.
class FormatVersionsTest : public ProjectTest {
protected:
    // A shape and a text, with a red fill colour and a blue shadow.
    void BuildPage() {
        // Pure red and pure blue are easy to tell apart in both notations: red is 255 as a channel
        // and as a whole number, blue is 255 as a channel but 255 * 65536 = 16711680 as a whole
        // number.
        static_cast<Background&>(*page.GetPageObject()).m_Fill.m_crSolidColor = RGB(255, 0, 0);
        CRect box(10, 10, 110, 60);
        page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE);
        STextObject* text =
            page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_TEXT)->CheckTextType();
        tagCxTextInfo info = Preferences::m_DefaultFont;
        info.lf.lfHeight = -16;
        text->SetTextFormat(info);
        text->m_dwShadowColor = RGB(0, 0, 255);
    }

    // Each call writes to the same path, so the text returned is that of the latest save only.
    std::string Saved(bool isTemplate, int version) {
        EXPECT_TRUE(XMLLoader::SaveScene(&page, Path("saved.tpx"), isTemplate, version));
        return Read("saved.tpx");
    }

    // The leading space and the equals sign make the name match as a whole: "FillColor" is sought
    // as " FillColor=", which neither FillColorR nor ShapePatternFillColor contains.
    static bool Holds(const std::string& file, const std::string& attribute) {
        // An attribute given with its value must hold that value.
        const bool withValue = attribute.find('=') != std::string::npos;
        return file.find(" " + attribute + (withValue ? "" : "=")) != std::string::npos;
    }
};

// A name without a value in the absent list means that the attribute must not occur with whatever
// value.
TEST_F(FormatVersionsTest, EachVersionWritesItsOwnAttributes) {
    struct Case {
        bool isTemplate;
        int version;
        std::string header;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    BuildPage();
    // The text works its point size out itself; the file keeps it.
    const std::string pointSize =
        "fontSize=\"" +
        std::to_string(page.GetSceneObject(1)->CheckTextType()->m_TextInfo.fontSize) + "\"";
    // The number in the header does not settle the attributes alone. A template saved as 3 carries
    // that number but splits its colours into channels, and so does the unknown version 7. A
    // version 3 project joins the fill colour but still splits the shadow colour; version 4 joins
    // both.
    const std::vector<Case> cases{
        {false,
         1,
         "Version=\"1\"",
         {"FillColorR=\"255\"", "ShadowColorB=\"255\""},
         {"FillColor", "ShapeFillType", "fontSize"}},
        {true,
         3,
         "Version=\"3\"",
         {"FillColorR=\"255\"", "ShapePatternImage"},
         {"FillColor", "ShapeFillType"}},
        {false,
         2,
         "Version=\"2\"",
         {"FillColorR=\"255\"", "ShapeFillType"},
         {"ShapePatternImage", "ShapePatternType", "FillColor"}},
        {false,
         3,
         "Version=\"3\"",
         {"FillColor=\"255\"", "ShapeFillType", "ShadowColorB=\"255\""},
         {"FillColorR", "fontSize", "ShadowColor"}},
        {false,
         4,
         "Version=\"4\"",
         {"FillColor=\"255\"", "ShadowColor=\"16711680\"", pointSize},
         {"FillColorR", "ShadowColorB"}},
        {false, 7, "Version=\"7\"", {"FillColorR=\"255\""}, {"FillColor"}},
    };
    for (const Case& c : cases) {
        const std::string file = Saved(c.isTemplate, c.version);
        EXPECT_NE(file.find(c.header), std::string::npos) << c.version;
        for (const std::string& attribute : c.present) {
            EXPECT_TRUE(Holds(file, attribute)) << c.version << " " << attribute;
        }
        for (const std::string& attribute : c.absent) {
            EXPECT_FALSE(Holds(file, attribute)) << c.version << " " << attribute;
        }
    }
}

TEST_F(FormatVersionsTest, OlderFormatsReadTheirOwnAttributes) {
    // Each element also carries attributes of other versions, which must have no effect. In
    // version 1 the channels win over FillColor: 300 is cut to a byte, 300 - 256 = 44, and the
    // absent blue counts as 0.
    Write("one.tpx",
          "<Info Version='1'/><SceneGraph FillColorR='300' FillColorG='1' FillColor='7'>"
          "<SceneObject Type='4' ShapePatternColorFillType='1' ShapeFillType='2'/></SceneGraph>");
    ASSERT_TRUE(page.Serialize(false, Path("one.tpx")));
    EXPECT_EQ(
        page.GetPageObject() ? static_cast<Background&>(*page.GetPageObject()).GetSolidColor() : 0,
        RGB(44, 1, 0));
    // The gradient comes from ShapePatternColorFillType, not from ShapeFillType, which would have
    // made it horizontal.
    EXPECT_EQ(page.GetSceneObject(0)->CheckShapeType()->m_ShapeData.m_FillPattern.m_eColorFillType,
              FILL_COLOR_VERTICAL_GRADIENT);

    Write("two.tpx",
          "<Info Version='2'/><SceneGraph>"
          "<SceneObject Type='4' ShapePatternType='1' ShapeFillType='2'/></SceneGraph>");
    // Reads into the same page again. Object 0 must now be the one from this file, so loading
    // replaces what the page held.
    ASSERT_TRUE(page.Serialize(false, Path("two.tpx")));
    const FillPattern& fill = page.GetSceneObject(0)->CheckShapeType()->m_ShapeData.m_FillPattern;
    // Version 2 turns this round: ShapePatternType is ignored and ShapeFillType gives the
    // gradient.
    EXPECT_EQ(fill.m_eFillType, FILL_COLOR);
    EXPECT_EQ(fill.m_eColorFillType, FILL_COLOR_HORIZONTAL_GRADIENT);
}

TEST_F(FormatVersionsTest, AVersionFourProjectCopiesItsImagesAndIsRefusedOnOpening) {
    BuildPage();
    Picture("pics/a.png", 4, 4, Gdiplus::Color(255, 0, 0, 255));
    CRect box(0, 0, 10, 10);
    page.CreateSceneObject(Path("pics/a.png"), box, SCENE_OBJECT_CLIPART);
    const std::string file = Saved(false, 4);
    // Copied whatever the preference says, which the header records.
    EXPECT_NE(file.find("IsBackupRes=\"0\""), std::string::npos);
    // The folder is named after the project file with -KV added, and has a subfolder for cliparts.
    EXPECT_TRUE(Exists("saved-KV/clipart/a.png"));

    SceneGraph refused;
    EXPECT_FALSE(refused.Serialize(false, Path("saved.tpx")));

    // A refused file must not leave some of its objects on the page.
    EXPECT_EQ(refused.GetSceneObjectCount(), 0);
}

TEST_F(FormatVersionsTest, ATemplateReopensWithEmptySlotsAndItsTexts) {
    // The code page has é but no Ω, so one text shows both a character that is kept and one that
    // is lost.
    ASSERT_TRUE(SetAnsiCodePage(1252));
    BuildPage();
    STextObject* text = page.GetSceneObject(1)->CheckTextType();
    tagCxTextInfo info = text->m_TextInfo;
    std::wcscpy(info.text, L"Café Ωmega");
    text->SetTextFormat(info);
    EditProfile::GetInstance()->SetModifyFlag(true);
    ASSERT_TRUE(page.SerializeAsTemplate(true, Path("card.tpl")));

    SceneGraph reopened;
    ASSERT_TRUE(reopened.SerializeAsTemplate(false, Path("card.tpl")));
    // Neither saving nor opening a template clears the modified flag, unlike saving a project.
    EXPECT_TRUE(Modified());
    ASSERT_EQ(reopened.GetSceneObjectCount(), 2);
    // Format 1 keeps its texts in the code page, which has no omega.
    EXPECT_STREQ(reopened.GetSceneObject(1)->CheckTextType()->m_TextInfo.text, L"Café ?mega");
    EXPECT_EQ(static_cast<Background&>(*reopened.GetPageObject()).GetSolidColor(), RGB(255, 0, 0));
    SetAnsiCodePage(kUtf8CodePage);
}

TEST_F(FormatVersionsTest, AVersionTwoProjectKeepsItsImagesInItsFolder) {
    CRect box(0, 0, 10, 10);
    page.CreateSceneObject(Picture("pics/a.png", 4, 4, Gdiplus::Color(255, 0, 0, 255)), box,
                           SCENE_OBJECT_CLIPART);
    // The stored path is relative to the project's image folder and begins with a backslash;
    // reopening puts the folder in front again.
    EXPECT_NE(Saved(false, 2).find("Image=\"\\clipart\\a.png\""), std::string::npos);

    // Cleared first, so that a true left from before cannot account for the resolved path.
    g_BackupProjectRes = false;
    SceneGraph reopened;
    ASSERT_TRUE(reopened.Serialize(false, Path("saved.tpx")));
    EXPECT_EQ(reopened.GetSceneObject(0)->CheckClipartType()->m_strImagePath,
              Path("saved-KV/clipart/a.png"));
}

TEST_F(FormatVersionsTest, ATemplateConvertsToVersionFour) {
    BuildPage();
    ASSERT_TRUE(page.SerializeAsTemplate(true, Path("card.tpl")));
    EXPECT_TRUE(XMLLoader::ConvertFormat3ToFormat4(Path("card.tpl"), Path("card4.tpl")));
    const std::string converted = Read("card4.tpl");
    EXPECT_NE(converted.find("Version=\"4\""), std::string::npos);
    // The template holds this red as separate channels, so finding it as one number shows that the
    // attributes were converted and not just the version.
    EXPECT_TRUE(Holds(converted, "FillColor=\"255\""));
    EXPECT_TRUE(Holds(converted, "ShadowColor=\"16711680\""));
    // A missing source path is reported as a failure.
    EXPECT_FALSE(XMLLoader::ConvertFormat3ToFormat4(nullptr, Path("card4.tpl")));
}

}  // namespace
}  // namespace tessarine::test
