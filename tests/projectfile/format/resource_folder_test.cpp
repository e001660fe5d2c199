/*
 * Checks how saving a project copies its images into a folder beside it, named after the project
 * with "-KV" added, and how loading finds them there. Pages are filled with objects whose images
 * lie elsewhere in the sandbox, saved with the backup preference on, and reopened in a second
 * scene graph. Each kind of object has its own subfolder, and the reopened objects point to the
 * copies. Two tests call the path helpers of XMLLoader directly.
 */
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>

#include "projectfile/format/project_fixture.h"

#include <cstring>
#include <cwchar>
#include <filesystem>

namespace tessarine::test {
namespace {

namespace fs = std::filesystem;

class ResourceFolderTest : public ProjectTest {
protected:
    // The base constructor has already run and switched the preference off, so setting it here
    // makes the copies happen in each test of this class.
    ResourceFolderTest() { Preferences::m_bBackupProjectResource = true; }

    SClipartObject* AddClipart(SceneGraph& target, const CString& path) {
        CRect box(10, 10, 60, 60);
        return target.CreateSceneObject(path, box, SCENE_OBJECT_CLIPART)->CheckClipartType();
    }

    // The object is used without a null check, so the index has to be one that the page holds.
    static SClipartObject* ClipartAt(SceneGraph& target, int index) {
        return target.GetSceneObject(index)->CheckClipartType();
    }

    const Gdiplus::Color kRed{255, 255, 0, 0};
    const Gdiplus::Color kBlue{255, 0, 0, 255};
};

TEST_F(ResourceFolderTest, AMovedProjectFindsItsImagesInItsOwnFolder) {
    ASSERT_TRUE(static_cast<Background&>(*page.GetPageObject())
                    .SetBitmap(Picture("src/back.png", 4, 4, kBlue)));
    AddClipart(page, Picture("src/clip.png", 4, 4, kRed));
    CRect box(100, 100, 200, 200);
    SCalendarObject* calendar =
        page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_CALENDAR)->CheckCalendarType();
    // A calendar and a shape carry their image in their own data, not in the path passed at
    // creation, so each is set separately before saving.
    std::wcscpy(calendar->m_CalendarData.BackgroundImage, Picture("src/month.png", 4, 4, kRed));
    SShapeObject* shape =
        page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE)->CheckShapeType();
    shape->m_ShapeData.m_FillPattern.m_strImagePath = Picture("src/fill.png", 4, 4, kBlue);
    fs::create_directories(Native("old"));
    ASSERT_TRUE(page.Serialize(true, Path("old/trip.tpx")));
    for (const char* kind : {"background", "clipart", "calendar", "shape"}) {
        EXPECT_EQ(List(std::string("old/trip-KV/") + kind).size(), 1u) << kind;
    }

    // Project and folder move together and the sources are deleted, so the images can load only if
    // they are looked up relative to the project's new place.
    fs::create_directories(Native("new"));
    fs::rename(Native("old/trip.tpx"), Native("new/trip.tpx"));
    fs::rename(Native("old/trip-KV"), Native("new/trip-KV"));
    fs::remove_all(Native("src"));

    SceneGraph reopened;
    ASSERT_TRUE(reopened.Serialize(false, Path("new/trip.tpx")));
    const Background& background = static_cast<Background&>(*reopened.GetPageObject());
    EXPECT_EQ(background.m_Fill.m_strImagePath, Path("new/trip-KV/background/back.png"));
    EXPECT_EQ(background.GetImageWidth(), 4);
    EXPECT_EQ(ClipartAt(reopened, 0)->m_strImagePath, Path("new/trip-KV/clipart/clip.png"));
    EXPECT_EQ(ClipartAt(reopened, 0)->GetImageWidth(), 4);
    // Objects keep their order of creation through the file: clipart 0, calendar 1, shape 2.
    EXPECT_STREQ(reopened.GetSceneObject(1)->CheckCalendarType()->m_CalendarData.BackgroundImage,
                 Path("new/trip-KV/calendar/month.png"));
    EXPECT_EQ(
        reopened.GetSceneObject(2)->CheckShapeType()->m_ShapeData.m_FillPattern.m_strImagePath,
        Path("new/trip-KV/shape/fill.png"));
}

TEST_F(ResourceFolderTest, TwoImagesOfOneNameKeepTheirOwnCopies) {
    AddClipart(page, Picture("a/img.png", 4, 4, kRed));
    AddClipart(page, Picture("b/img.png", 6, 6, kBlue));
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
    // Saving again copies nothing more.
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
    // The second picture has different bytes under the same name, so it gets a number. The widths
    // 4 and 6 below prove that each object refers to its own copy and not just that two files
    // exist.
    EXPECT_EQ(List("trip-KV/clipart"), (std::vector<std::string>{"img.png", "img1.png"}));

    SceneGraph reopened;
    ASSERT_TRUE(reopened.Serialize(false, Path("trip.tpx")));
    EXPECT_EQ(ClipartAt(reopened, 0)->GetImageWidth(), 4);
    EXPECT_EQ(ClipartAt(reopened, 1)->GetImageWidth(), 6);
}

TEST_F(ResourceFolderTest, ACopyOfOtherBytesIsNeverReplaced) {
    // The name is taken by a file with other content before the first save, so the copy has to
    // move on to img1.png.
    Write("trip-KV/clipart/img.png", "not the picture");
    AddClipart(page, Picture("a/img.png", 4, 4, kRed));
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
    EXPECT_EQ(Read("trip-KV/clipart/img.png"), "not the picture");
    EXPECT_EQ(Read("trip-KV/clipart/img1.png"), Read("a/img.png"));
}

TEST_F(ResourceFolderTest, RelativeAndSlashedProjectPathsAreMadeFull) {
    AddClipart(page, Picture("a/img.png", 4, 4, kRed));
    // An image path as a host may hold it, relative to the current folder.
    AddClipart(page, Picture("b/other.png", 4, 4, kBlue))->m_strImagePath = L"b/other.png";
    // A bare name is resolved against the current folder, here the sandbox root, and the resource
    // folder must land beside the project there.
    ASSERT_TRUE(page.Serialize(true, L"bare.tpx"));
    EXPECT_TRUE(Exists("bare-KV/clipart/img.png"));
    EXPECT_EQ(Read("bare-KV/clipart/other.png"), Read("b/other.png"));
    // Forward slashes must work too when the folder name is derived from the project path.
    ASSERT_TRUE(page.Serialize(true, L"T:/slashed.tpx"));
    EXPECT_TRUE(Exists("slashed-KV/clipart/img.png"));

    SceneGraph reopened;
    ASSERT_TRUE(reopened.Serialize(false, L"bare.tpx"));
    EXPECT_EQ(ClipartAt(reopened, 0)->m_strImagePath, Path("bare-KV/clipart/img.png"));
}

TEST_F(ResourceFolderTest, AStoredPathOutOfTheFolderCountsAsMissing) {
    // From trip-KV, both stored paths climb to this file. Because it exists, getting the
    // placeholder shows that the path was refused and not merely that nothing was found.
    Picture("secret.png", 4, 4, kRed);
    for (const char* stored : {"\\clipart\\..\\..\\secret.png", "/clipart/../../secret.png"}) {
        Write("trip.tpx", std::string("<Info Version='3' IsBackupRes='1'/><SceneGraph>"
                                      "<SceneObject Type='2' Image='") +
                              stored +
                              "' BoundingBoxRight='9' BoundingBoxBottom='9'/></SceneGraph>");
        ASSERT_TRUE(page.Serialize(false, Path("trip.tpx")));
        EXPECT_EQ(ClipartAt(page, 0)->m_strImagePath, Path("app/data/blankphoto.jpg")) << stored;
    }
    // Two dots inside a file name are no step to the parent folder, so this path is accepted. The
    // file need not exist for the path to be built.
    EXPECT_EQ(XMLLoader::DealOpenPath(Path("trip.tpx"), L"\\photo\\a..b.png"),
              Path("trip-KV/photo/a..b.png"));
}

TEST_F(ResourceFolderTest, OnlyRegularImageFilesAreCopied) {
    // One source for each reason not to copy: a file that is no image, a folder with an image's
    // extension, and a name that does not exist.
    Write("notes.txt", "text");
    fs::create_directories(Native("folder.png"));
    for (const char* source : {"notes.txt", "folder.png", "gone.png"}) {
        const CString copy =
            XMLLoader::DealSaveImage(Path("trip.tpx"), Path(source), XMLLoader::IMAGE_PHOTO, L"");
        // The target path is returned even when nothing was copied, so a caller cannot take it as
        // proof of a copy. Widening character by character is enough because the names are plain
        // ASCII.
        EXPECT_EQ(copy, Path("trip-KV/photo/") +
                            CString(std::wstring(source, source + std::strlen(source))));
    }
    EXPECT_TRUE(List("trip-KV/photo").empty());
}

}  // namespace
}  // namespace tessarine::test
