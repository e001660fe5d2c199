/*
 * Saves pages with photos or a background to a project file, loads them again and checks which
 * crops, sizes and paths survive. The photo tests save to one fixed name, which Reopened reads
 * back, so the save has to come first. Crops are set in pixels of the working bitmap but stored in
 * pixels of the image file, so the expected numbers follow from the ratio of the two.
 */
#include "projectfile/format/project_fixture.h"

#include <filesystem>
#include <memory>

namespace tessarine::test {
namespace {

class PhotoStorageTest : public ProjectTest {
protected:
    // A failed load is recorded but does not stop the test, so the result may be null and callers
    // assert on it before use.
    SPhotoObject* Reopened(SceneGraph& reopened) {
        EXPECT_TRUE(reopened.Serialize(false, Path("trip.tpx")));
        return PhotoAt(reopened, 0);
    }

    const Gdiplus::Color kRed{255, 255, 0, 0};
};

TEST_F(PhotoStorageTest, AThumbnailCropIsStoredInThePixelsOfTheFile) {
    const CString file = Picture("pics/wide.png", 400, 200, kRed);
    SPhotoObject* photo = AddPhoto(page, file, {0, 0, 200, 100});
    Gdiplus::Bitmap thumbnail(100, 50, Gdiplus::PixelFormat32bppARGB);
    photo->SetLinkedImage(&thumbnail, false);
    // The file is 4 times as wide and high as the linked bitmap, so 10, 5, 60, 30 is stored as 40,
    // 20, 240, 120.
    photo->SetCropRect(CRect(10, 5, 60, 30));
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
    // The page belongs to the fixture and outlives the local bitmap, so the photo linked to that
    // bitmap is cleared while it still exists.
    page.ClearAllPhotos();

    SceneGraph reopened;
    SPhotoObject* read = Reopened(reopened);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_rcCrop, CRect(40, 20, 240, 120));
}

TEST_F(PhotoStorageTest, APendingAutomaticCropIsSettledBeforeItIsStored) {
    SPhotoObject* photo =
        AddPhoto(page, Picture("pics/square.png", 400, 400, kRed), {0, 0, 200, 100});
    // The 2 : 1 box takes the full width of 400 and a height of 200 from the square picture,
    // centred from row 100 to row 300.
    photo->m_bPendingAutoCrop = true;
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));

    SceneGraph reopened;
    SPhotoObject* read = Reopened(reopened);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_rcCrop, CRect(0, 100, 400, 300));
}

TEST_F(PhotoStorageTest, PhotosLoadForTheSizeOfThePageThatTheFileDescribes) {
    Preferences::m_bAutoResizeLargePhoto = false;
    SceneGraph small;
    small.GetPageObject()->SetSize(200.0f, 200.0f);
    small.GetPageObject()->RefreshActualSize();
    SPhotoObject* photo =
        AddPhoto(small, Picture("pics/big.png", 400, 400, kRed), {0, 0, 100, 100});
    ASSERT_EQ(photo->m_Texture.GetBitmapWidth(), 200);
    photo->SetCropRect(CRect(0, 0, 100, 100));
    ASSERT_TRUE(small.Serialize(true, Path("trip.tpx")));

    // The fixture's page starts at 800 x 600. A working width of 200 shows that the stored 200 x
    // 200 page size took effect before the photo was loaded.
    SPhotoObject* read = Reopened(page);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_Texture.GetBitmapWidth(), 200);
    EXPECT_EQ(read->m_rcCrop, CRect(0, 0, 100, 100));
}

TEST_F(PhotoStorageTest, AnEmptySlotReopensEmptyAndIsNotCopied) {
    Preferences::m_bBackupProjectResource = true;
    AddPhoto(page, L"", {0, 0, 100, 100});
    ASSERT_TRUE(page.IsLazyLoad() || PhotoAt(page, 0)->IsNullPhoto());
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
    // The placeholder picture that stands in for an empty slot must not leak into the project,
    // neither as a path nor as a copy.
    EXPECT_EQ(Read("trip.tpx").find("blankphoto"), std::string::npos);
    EXPECT_TRUE(List("trip-KV/photo").empty());

    SceneGraph reopened;
    SPhotoObject* read = Reopened(reopened);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsNullPhoto());
}

TEST_F(PhotoStorageTest, AMissingBackgroundImageLeavesNoneOfThePreviousOne) {
    Background& background = static_cast<Background&>(*page.GetPageObject());
    ASSERT_TRUE(background.SetBitmap(Picture("pics/back.png", 5, 5, kRed)));
    // The sandbox root is T:\, so the stored path is a full one to a file that does not exist. The
    // load still succeeds and keeps that path, but the width of 5 from the earlier image must drop
    // to 0.
    Write("other.tpx", "<Info Version='3' IsBackupRes='0'/><SceneGraph Image='T:\\gone.png'/>");
    ASSERT_TRUE(page.Serialize(false, Path("other.tpx")));
    EXPECT_EQ(background.m_Fill.m_strImagePath, Path("gone.png"));
    EXPECT_EQ(background.GetImageWidth(), 0);
}

}  // namespace
}  // namespace tessarine::test
