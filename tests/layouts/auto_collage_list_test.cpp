/*
 * Checks the bookkeeping of the generator's photo list: paths and bitmaps sit in two containers
 * that share one index, so adding, removing and clearing must change both together. Copying a
 * generator must duplicate its bitmaps, so that either one can be destroyed without the other.
 * Resetting covers the layout options and leaves the border alone.
 */
#include "collage_fixture.h"

namespace tessarine::test {
namespace {

using AutoCollageListTest = CollageFixture;

TEST_F(AutoCollageListTest, KeepsPathsAndThumbnailsParallel) {
    const CString wide = WritePicture("a.png", 600, 400, 1);
    const CString small = WritePicture("b.png", 50, 80, 2);
    collage->AddPhotoList(wide);
    collage->AddPhotoList(Path("missing.png"));
    collage->AddPhotoList(small);

    ASSERT_EQ(collage->GetPhotoListCount(), 3);
    ASSERT_EQ(collage->m_PhotoCache.size(), 3u);
    // Fitted into 300 x 300, never enlarged; a photo that cannot be opened keeps its place.
    EXPECT_EQ(collage->GetPhotoCache(0)->GetWidth(), 300u);
    EXPECT_EQ(collage->GetPhotoCache(0)->GetHeight(), 200u);
    EXPECT_EQ(collage->GetPhotoCache(1), nullptr);
    EXPECT_EQ(collage->GetPhotoCache(2)->GetWidth(), 50u);
    EXPECT_EQ(collage->GetPhotoIndexByPath(small), 2);
    EXPECT_TRUE(collage->CheckExistingFile(wide));
    // Paths are compared with regard to case: a.png is in the list, A.png is not.
    EXPECT_EQ(collage->GetPhotoIndexByPath(Path("A.png")), -1);

    collage->RemovePhotoFromList(5);
    collage->RemovePhotoFromList(-1);
    EXPECT_EQ(collage->GetPhotoListCount(), 3);
    EXPECT_EQ(collage->GetPhotoPathFromList(-1), CString());
    EXPECT_EQ(collage->GetPhotoCache(3), nullptr);

    // Removing the unreadable entry moves both the path and the thumbnail of b.png from index 2 to
    // 1.
    collage->RemovePhotoFromList(1);
    EXPECT_EQ(collage->GetPhotoPathFromList(1), small);
    EXPECT_EQ(collage->GetPhotoCache(1)->GetWidth(), 50u);

    collage->ClearAllPhotosToCache();
    // Clearing the cache keeps the paths, from which the photos load again; with these arguments
    // they come at full size, 600 wide instead of 300.
    collage->LoadAllPhotosToCache(false, 0, 0);
    EXPECT_EQ(collage->GetPhotoCache(0)->GetWidth(), 600u);
    collage->ClearPhotoList();
    EXPECT_EQ(collage->GetPhotoListCount(), 0);
    EXPECT_TRUE(collage->m_PhotoCache.empty());
}

TEST_F(AutoCollageListTest, ACopyOwnsBitmapsOfItsOwn) {
    AddPhotos(2);
    ASSERT_NE(collage->m_pBlankPhoto, nullptr);
    auto copy = std::make_unique<AutoCollage>(*collage);
    ASSERT_EQ(copy->m_PhotoCache.size(), 2u);
    EXPECT_NE(copy->m_PhotoCache[0], collage->m_PhotoCache[0]);
    EXPECT_NE(copy->m_pBlankPhoto, collage->m_pBlankPhoto);
    // The copy goes first; if it shared a bitmap, reading the original's afterwards would touch
    // freed memory.
    copy.reset();
    // The original's bitmaps are still whole.
    EXPECT_EQ(collage->GetPhotoCache(1)->GetWidth(), 160u);

    AutoCollage other(*collage);
    // A value unlike the original's 20 shows that the assignment really takes place.
    other.m_iPhotoCount = 3;
    other = *collage;
    EXPECT_EQ(other.m_iPhotoCount, collage->m_iPhotoCount);
    EXPECT_NE(other.m_PhotoCache[1], collage->m_PhotoCache[1]);
}

TEST_F(AutoCollageListTest, ResetsTheLayoutSettingsButNotTheBorder) {
    collage->m_iPhotoCount = 3;
    collage->m_bGridLayout = true;
    collage->m_iGridColumns = 7;
    collage->m_ColorBorderProp.m_iBorderWidth = 9;
    collage->ResetLayoutCollageSettings();
    EXPECT_EQ(collage->m_iPhotoCount, 20);
    EXPECT_FALSE(collage->m_bGridLayout);
    EXPECT_EQ(collage->m_iGridColumns, 3);
    EXPECT_EQ(collage->m_ColorBorderProp.m_iBorderWidth, 9);
}

}  // namespace
}  // namespace tessarine::test
