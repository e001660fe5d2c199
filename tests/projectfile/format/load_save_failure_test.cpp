/*
 * Pins down what a failed load or save leaves behind in the page, the undo history, the modified
 * flag, the file on disk and the messages shown. The fixture first gives the page marks that a
 * load would wipe: one shape, a DPI of 123, an undo step and a raised flag. Failed loads are then
 * checked by those marks, and failed saves by the old file's text. Further tests cover a table of
 * conversions and numbers at the edges of their types.
 */
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/undo.h>

#include "projectfile/format/project_fixture.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tessarine::test {
namespace {

class LoadSaveFailureTest : public ProjectTest {
protected:
    LoadSaveFailureTest() {
        CRect box(10, 10, 50, 50);
        std::vector<SSceneObject*> added{page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE)};
        page.GetPageObject()->m_iDPI = 123;
        undo.PrepareSubmit();
        undo.SubmitUndo(&page, UNDO_ADD_OBJECT, added);
        undo.EndSubmit();
        EditProfile::GetInstance()->SetModifyFlag(true);
    }

    // Bound before the constructor body runs, which already uses it. The manager comes from the
    // EditProfile instance and is not owned here.
    UndoRedoManager& undo = *EditProfile::GetInstance()->GetUndoManager();

    // The page, the modified flag and the message after a load that must fail.
    void ExpectPageKept(const char* message) {
        EXPECT_EQ(page.GetSceneObjectCount(), 1);
        EXPECT_EQ(page.GetPageObject()->m_iDPI, 123);
        EXPECT_TRUE(Modified());
        EXPECT_TRUE(undo.CanUndo());
        // The index below needs a message to be there. ASSERT leaves only this helper, not the
        // calling test.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, CString(message));
    }
};

TEST_F(LoadSaveFailureTest, AnOpeningClearsTheHistoryAndTheFlag) {
    // Without a step to undo beforehand, the check after the load would prove nothing.
    ASSERT_TRUE(undo.CanUndo());
    Write("good.tpx", "<Info Version='3'/><SceneGraph BackDPI='7'/>");
    EXPECT_TRUE(page.Serialize(false, Path("good.tpx")));
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_FALSE(Modified());
}

TEST_F(LoadSaveFailureTest, AFileThatDoesNotParseLeavesThePage) {
    // The text breaks off inside a tag, after a BackDPI of 7 has been given, so a reader that
    // applied values as it went would change the page's 123.
    Write("broken.tpx", "<Info Version='3'/><SceneGraph BackDPI='7'><SceneObject");
    EXPECT_FALSE(page.Serialize(false, Path("broken.tpx")));
    ExpectPageKept("Load XML file T:\\broken.tpx failed");
}

TEST_F(LoadSaveFailureTest, AMissingFileLeavesThePage) {
    EXPECT_FALSE(page.Serialize(false, Path("missing.tpx")));
    ExpectPageKept("Load XML file T:\\missing.tpx failed");
}

TEST_F(LoadSaveFailureTest, DeepNestingIsRefusedBeforeParsing) {
    std::string nested = "<Info Version='3'/>";
    // The tags are never closed and nest 200000 deep, about 600 kB of text; a parser that recursed
    // for each element could run out of stack on it.
    for (int level = 0; level < 200000; ++level) {
        nested += "<a>";
    }
    Write("deep.tpx", nested);
    EXPECT_FALSE(page.Serialize(false, Path("deep.tpx")));
    ExpectPageKept("Load XML file T:\\deep.tpx failed");
}

TEST_F(LoadSaveFailureTest, AHigherVersionIsRefusedAfterTheUpgradeQuestion) {
    Write("newer.tpx", "<Info Version='4'/><SceneGraph BackDPI='7'/>");
    // IDYES is the host's reply to the question, so the load goes on to a second message about a
    // URL and still returns false. ExpectPageKept does not fit here because it wants exactly one
    // message.
    host.answer = IDYES;
    EXPECT_FALSE(page.Serialize(false, Path("newer.tpx")));
    EXPECT_EQ(page.GetSceneObjectCount(), 1);
    EXPECT_EQ(page.GetPageObject()->m_iDPI, 123);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(undo.CanUndo());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].caption, CString(L"Upgrade"));
    EXPECT_EQ(host.messages[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    // Only the first 16 characters, the fixed prefix, are compared; the rest is left open.
    EXPECT_EQ(host.messages[1].text.Left(16), CString(L"Can't open URL: "));
}

TEST_F(LoadSaveFailureTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
    Write("kept.tpx", "old");
    const std::vector<std::string> before = List("");
    // The call replaces the permission bits by default, so owner_read alone remains and the write
    // bit is gone.
    std::filesystem::permissions(Native("kept.tpx"), std::filesystem::perms::owner_read);
    EXPECT_FALSE(page.Serialize(true, Path("kept.tpx")));
    EXPECT_EQ(Read("kept.tpx"), "old");
    // Nothing half written is left beside it.
    EXPECT_EQ(List("").size(), before.size());
    EXPECT_TRUE(Modified());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              CString(L"Save XML file T:\\kept.tpx failed - Failed to open file"));
}

TEST_F(LoadSaveFailureTest, AnImageThatCannotBeCopiedFailsTheSave) {
    Preferences::m_bBackupProjectResource = true;
    const CString photo = Picture("pics/a.png", 4, 4, Gdiplus::Color(255, 0, 0, 255));
    AddPhoto(page, photo, {0, 0, 40, 40});
    Write("trip.tpx", "old");
    // A file where the photo folder belongs: no copy can go there.
    Write("trip-KV/photo", "in the way");
    EXPECT_FALSE(page.Serialize(true, Path("trip.tpx")));
    // The image copy has to come before the project file is replaced: the old text is still there
    // once the copy has failed.
    EXPECT_EQ(Read("trip.tpx"), "old");
    EXPECT_TRUE(Modified());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text,
              CString(L"Save XML file T:\\trip.tpx failed - T:\\pics\\a.png"));
}

TEST_F(LoadSaveFailureTest, AnEmptyOrVanishedImageFailsNothing) {
    Preferences::m_bBackupProjectResource = true;
    const CString gone = Picture("pics/gone.png", 4, 4, Gdiplus::Color(255, 0, 0, 255));
    AddPhoto(page, gone, {0, 0, 40, 40})->m_strImagePath = gone;
    AddPhoto(page, L"", {0, 0, 40, 40});
    // The picture exists while the photo is added and goes only before the save, so the object
    // names a file that is no longer there.
    std::filesystem::remove(Native("pics/gone.png"));
    EXPECT_TRUE(page.Serialize(true, Path("trip.tpx")));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(Modified());
}

TEST_F(LoadSaveFailureTest, AConversionFailsWhenEitherStepDoes) {
    Write("card.tpl", "<Info Version='3'/><SceneGraph BackDPI='7'/>");
    Write("broken.tpl", "<SceneGraph");
    Write("newer.tpl", "<Info Version='4'/><SceneGraph/>");
    // A folder takes the destination's name, so no file can be opened there. is_regular_file is
    // false for it, as the table expects of a failed conversion.
    std::filesystem::create_directories(Native("taken.tpl"));
    struct Case {
        const char* source;
        const char* destination;
        bool converts;
        const wchar_t* message;  ///< the last one shown
    };
    for (const Case& c : {
             Case{"card.tpl", "card4.tpl", true, nullptr},
             Case{"broken.tpl", "broken4.tpl", false, L"Load XML file T:\\broken.tpl failed"},
             Case{"missing.tpl", "missing4.tpl", false, L"Load XML file T:\\missing.tpl failed"},
             Case{"newer.tpl", "newer4.tpl", false, nullptr},
             Case{"card.tpl", "taken.tpl", false,
                  L"Save XML file T:\\taken.tpl failed - Failed to open file"},
         }) {
        // Messages pile up in the host, and back() below must belong to this case.
        host.messages.clear();
        EXPECT_EQ(XMLLoader::ConvertFormat3ToFormat4(Path(c.source), Path(c.destination)),
                  c.converts)
            << c.source << " " << c.destination;
        // A source that does not load leaves no empty page behind.
        EXPECT_EQ(std::filesystem::is_regular_file(Native(c.destination)), c.converts)
            << c.destination;
        // A null message skips the comparison; it does not demand silence.
        if (c.message) {
            ASSERT_FALSE(host.messages.empty()) << c.source;
            EXPECT_EQ(host.messages.back().text, CString(c.message));
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(Native("taken.tpl")));
}

TEST_F(LoadSaveFailureTest, HostileNumbersLoadAndRender) {
    // The box of the first object alone spans 2147483647 - (-2147483648) = 4294967295, more than a
    // 32-bit int holds, so plain width arithmetic would overflow.
    Write("hostile.tpx",
          "<Info Version='3'/><SceneGraph ImageSizeX='1e300' ImageSizeY='-5' BackDPI='2147483647' "
          "BackTextureBrushZoomFactor='-3' TextureTransparent='1e308'>"
          "<SceneObject Type='1' BoundingBoxLeft='-2147483648' BoundingBoxRight='2147483647' "
          "BoundingBoxBottom='2147483647' lfHeight='-2147483647' TextScaleX='1e40' "
          "EnableShadow='1' ShadowSmooth='2147483647' ShadowOffsetX='-2147483648'/>"
          "<SceneObject Type='3' BoundingBoxRight='100' BoundingBoxBottom='100' "
          "CalendarDaysInMonth='2147483647' CalendarDayOffset='-2147483648' "
          "CalendarScaleX='nan' CalendarMonth='99'/>"
          "<SceneObject Type='4' BoundingBoxRight='2147483647' BoundingBoxBottom='100' "
          "ShapeLineWidth='1e300' ShapeLineUnit='1' Transparent='-1e300'/>"
          "<SceneObject Type='2' BoundingBoxRight='100000' BoundingBoxBottom='100000'/>"
          "</SceneGraph>");
    ASSERT_TRUE(page.Serialize(false, Path("hostile.tpx")));
    EXPECT_EQ(page.GetSceneObjectCount(), 4);
    // Kept as read, within the range of their members.
    const Background& background = static_cast<Background&>(*page.GetPageObject());
    EXPECT_EQ(background.m_iDPI, 2147483647);
    // 1e300 is far above the largest float, about 3.4e38, and is expected to end at that limit,
    // not at infinity.
    EXPECT_FLOAT_EQ(background.m_fWidth, std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(background.m_Fill.m_fTextureBrushZoomFactor, 1.0f);
    // Nothing is asserted about the picture; the point is that rendering these values returns.
    std::unique_ptr<Gdiplus::Bitmap> thumbnail(page.GenerateSceneThumbImage(64, 64));
}

}  // namespace
}  // namespace tessarine::test
