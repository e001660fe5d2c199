/*
 * Checks that the mosaic generator rebuilds a target picture from the photos of its list. Generate
 * gives the page the target's size, cuts it into 40 x 40 tiles and links the photo nearest in
 * colour to object row * 40 + column, creating objects as needed and hiding those beyond 1600.
 * Regenerate_LinkedImage deals the photos out again without regard to colour. Both report through
 * global progress state, which the tests set and read directly.
 */
#include <tessarine/foundation/progress.h>
#include <tessarine/layouts/mosaic_collage.h>
#include <tessarine/page/scene/text_object.h>

#include "layouts/mosaic_fixture.h"

namespace tessarine::test {
namespace {

std::vector<int> g_reported;

// The progress callback takes no arguments, so the percentage is read from the manager at the
// moment of the call; a plain function can keep it only in a global.
void RecordProgress() {
    g_reported.push_back(ProgressManager::GetInstance()->GetProcProgress(PROGRESS_AUTO_COLLAGE));
}

/// A mosaic of red, green and blue photos.
class MosaicGenerateTest : public GeneratorTest {
protected:
    MosaicGenerateTest() {
        mosaic.AddPhotoList(red);
        mosaic.AddPhotoList(green);
        mosaic.AddPhotoList(blue);
    }
    ~MosaicGenerateTest() override {
        UpdateProgressCtrlFunc = nullptr;
        // The tiles link bitmaps owned by the generator, and `page` as a member would outlive
        // StaticDestroy; it lets go of them first.
        page.ClearAllPhotos();
        MosaicCollage::StaticDestroy();
    }

    /// Left third red, middle third green, right third blue.
    static std::unique_ptr<Gdiplus::Bitmap> Stripes(int width, int height) {
        return Picture(width, height, [width](int x, int) {
            return x < width / 3 ? kRed : x < 2 * width / 3 ? kGreen : kBlue;
        });
    }

    MosaicCollage& mosaic = *MosaicCollage::GetInstance();
    const CString red = SolidFile("photos/red.png", kRed);
    const CString green = SolidFile("photos/green.png", kGreen);
    const CString blue = SolidFile("photos/blue.png", kBlue);
    SceneGraph page;
};

TEST_F(MosaicGenerateTest, TheTargetIsCutIntoFortyByFortyTilesFromTheTopLeft) {
    auto target = Stripes(1010, 805);
    ASSERT_TRUE(mosaic.Generate(target.get(), &page));
    EXPECT_EQ(mosaic.m_pSceneGraph, &page);
    EXPECT_EQ(page.GetPageObject()->m_iUnit, UNIT_PIXEL);
    EXPECT_EQ(page.GetSceneGraphWidth(), 1010);
    EXPECT_EQ(page.GetSceneGraphHeight(), 805);
    ASSERT_EQ(page.GetSceneObjectCount(), 1600);
    // Tiles of 25 x 20: the right 10 and the bottom 5 pixels belong to none.
    EXPECT_EQ(page.GetSceneObject(0)->GetBoundingBox(), CRect(0, 0, 25, 20));
    EXPECT_EQ(page.GetSceneObject(39)->GetBoundingBox(), CRect(975, 0, 1000, 20));
    EXPECT_EQ(page.GetSceneObject(41)->GetBoundingBox(), CRect(25, 20, 50, 40));
    EXPECT_EQ(page.GetSceneObject(1599)->GetBoundingBox(), CRect(975, 780, 1000, 800));
}

TEST_F(MosaicGenerateTest, EachTileLinksTheCachedPhotoNearestInColour) {
    auto target = Stripes(400, 200);
    ASSERT_TRUE(mosaic.Generate(target.get(), &page));
    // Tiles of 10 pixels: columns 0 to 12 lie in red, 14 to 25 in green, 27 to 39 in blue.
    struct Case {
        int column;
        int photo;
    };
    // Columns 13 (x 130 to 139) and 26 (260 to 269) are left out: the stripes change at x = 133
    // and 266, so these tiles mix two colours.
    for (const Case c :
         {Case{0, 0}, Case{12, 0}, Case{14, 1}, Case{25, 1}, Case{27, 2}, Case{39, 2}}) {
        for (int row : {0, 39}) {
            SPhotoObject* photo = PhotoAt(page, row * 40 + c.column);
            ASSERT_NE(photo, nullptr);
            EXPECT_EQ(photo->m_strImagePath, mosaic.GetPhotoPathFromList(c.photo)) << c.column;
            EXPECT_EQ(photo->m_Texture.GetRenderBitmap(), mosaic.GetPhotoCache(c.photo))
                << c.column;
            // A tile of 10 x 5 is wider in shape than a photo of 60 x 40; the crop is only marked
            // as pending here.
            EXPECT_TRUE(photo->m_bPendingAutoCrop);
            EXPECT_TRUE(photo->IsVisible());
        }
    }
}

TEST_F(MosaicGenerateTest, ProgressRisesTileByTileAndEndsAtAHundredTwice) {
    g_reported.clear();
    UpdateProgressCtrlFunc = RecordProgress;
    g_iProgressValue = 55;
    g_ProgressType = PROGRESS_ALBUM_PAGE;
    auto target = Stripes(80, 80);
    ASSERT_TRUE(mosaic.Generate(target.get(), &page));
    EXPECT_EQ(g_iProgressValue, 0);
    EXPECT_EQ(g_ProgressType, PROGRESS_AUTO_COLLAGE);
    ASSERT_EQ(g_reported.size(), 1601u);
    // The figure is (tile + 1) * 100 / 1600, rounded down: 1500 / 1600 gives 0 for tile 14, 1600 /
    // 1600 gives 1 for tile 15, and tile 1598 still gives 99. One more report follows the last
    // tile.
    for (int tile = 0; tile < 15; ++tile) {
        EXPECT_EQ(g_reported[static_cast<std::size_t>(tile)], 0) << tile;
    }
    EXPECT_EQ(g_reported[15], 1);
    EXPECT_EQ(g_reported[1598], 99);
    EXPECT_EQ(g_reported[1599], 100);
    EXPECT_EQ(g_reported[1600], 100);
}

TEST_F(MosaicGenerateTest, ObjectsAlreadyOnThePageAreReusedAndTheSurplusHidden) {
    for (int i = 0; i < 2000; ++i) {
        CRect box(0, 0, 5, 5);
        page.CreateSceneObject(L"", box, i == 3 ? SCENE_OBJECT_TEXT : SCENE_OBJECT_PHOTO);
    }
    SSceneObject* text = page.GetSceneObject(3);
    text->SetAngle(20);
    page.SetObjectVisible(7, false);
    auto target = Stripes(400, 400);
    ASSERT_TRUE(mosaic.Generate(target.get(), &page));
    ASSERT_EQ(page.GetSceneObjectCount(), 2000);
    // A text object takes a tile's place without being replaced: it gets the box of column 3 and
    // keeps its angle.
    EXPECT_EQ(page.GetSceneObject(3), text);
    EXPECT_EQ(text->GetBoundingBox(), CRect(30, 0, 40, 10));
    EXPECT_EQ(text->m_iAngle, 20);
    EXPECT_TRUE(page.IsObjectVisible(7));
    EXPECT_EQ(Shown(page, 7), mosaic.GetPhotoCache(0));
    for (int i : {1599, 1600, 1999}) {
        EXPECT_EQ(page.IsObjectVisible(i), i < 1600) << i;
    }
}

TEST_F(MosaicGenerateTest, ATargetTooSmallOrNothingToMatchGivesFalse) {
    page.GetPageObject()->SetSize(300.0f, 200.0f);
    // 39 pixels over 40 tiles would give tiles of width or height 0. The page is left as it was.
    auto narrow = Stripes(39, 100);
    auto low = Stripes(100, 39);
    EXPECT_FALSE(mosaic.Generate(nullptr, &page));
    EXPECT_FALSE(mosaic.Generate(narrow.get(), nullptr));
    EXPECT_FALSE(mosaic.Generate(narrow.get(), &page));
    EXPECT_FALSE(mosaic.Generate(low.get(), &page));
    EXPECT_EQ(page.GetSceneGraphWidth(), 300);
    EXPECT_EQ(page.GetSceneObjectCount(), 0);

    // A list whose photos cannot be shown is as good as none: the page takes the size alone.
    mosaic.ClearPhotoList();
    mosaic.AddPhotoList(Write("photos/broken.jpg", "not a picture"));
    auto target = Stripes(120, 80);
    EXPECT_FALSE(mosaic.Generate(target.get(), &page));
    // The size is set before the search for a photo fails, so false does not mean an untouched
    // page here.
    EXPECT_EQ(page.GetSceneGraphWidth(), 120);
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
}

TEST_F(MosaicGenerateTest, AnUnreadablePhotoIsSkippedAndTheOthersStillMatch) {
    mosaic.ClearPhotoList();
    // The unreadable photo has colour 0, the same as the black target, and comes first in the
    // list, so it would win if it were not skipped.
    mosaic.AddPhotoList(Write("photos/broken.png", "not a picture"));
    mosaic.AddPhotoList(blue);
    auto black = Solid(80, 80, kBlack);
    ASSERT_TRUE(mosaic.Generate(black.get(), &page));
    for (int k : {0, 800, 1599}) {
        EXPECT_EQ(PhotoAt(page, k)->m_strImagePath, blue) << k;
    }
}

TEST_F(MosaicGenerateTest, DealingAgainGivesEveryObjectThePhotosInTurnInANewOrder) {
    auto target = Stripes(80, 80);
    ASSERT_TRUE(mosaic.Generate(target.get(), &page));
    page.SetObjectVisible(5, false);
    g_ProgressType = PROGRESS_ALBUM_PAGE;
    g_iProgressValue = 40;
    // Seeded right before the call, so that DealtOrder can repeat the same six draws, two for each
    // of the three photos.
    MRandomLCG::setGlobalRandSeed(4242);
    mosaic.Regenerate_LinkedImage(&page);
    EXPECT_EQ(g_iProgressValue, 0);
    const std::vector<int> order = DealtOrder(4242, 3);
    for (int j : {0, 1, 2, 5, 1000, 1599}) {
        const int photo = order[static_cast<std::size_t>(j % 3)];
        EXPECT_EQ(PhotoAt(page, j)->m_strImagePath, mosaic.GetPhotoPathFromList(photo)) << j;
        EXPECT_EQ(Shown(page, j), mosaic.GetPhotoCache(photo)) << j;
    }
    // Dealing gives a hidden object its photo too, but does not show it.
    EXPECT_FALSE(page.IsObjectVisible(5));

    // Without a cache there is nothing to deal.
    mosaic.ClearAllPhotosToCache();
    SPhotoObject* first = PhotoAt(page, 0);
    // A copy, since a reference would follow the object and compare equal whatever the call did.
    const CString before = first->m_strImagePath;
    mosaic.Regenerate_LinkedImage(&page);
    EXPECT_EQ(first->m_strImagePath, before);
}

}  // namespace
}  // namespace tessarine::test
