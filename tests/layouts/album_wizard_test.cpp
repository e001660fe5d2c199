/*
 * Runs the album wizard over a page of seven photo cells with three photos, so that the photos
 * have to repeat. Two ways of filling are compared with the same predicted order: Regenerate loads
 * from the files, while Regenerate_LinkedImage hands out the bitmaps of a cache that
 * LoadAllPhotosToCache must have filled first. Tests that predict the order set the global random
 * seed directly before the fill. The remaining tests cover progress reports, who deletes a page,
 * copying a wizard, and saving and reopening a filled page.
 */
#include <tessarine/foundation/progress.h>
#include <tessarine/layouts/album_wizard.h>
#include <tessarine/page/scene/text_object.h>

#include "layouts/mosaic_fixture.h"

#include <utility>

namespace tessarine::test {
namespace {

// The progress callback takes no arguments, so it leaves its records in this global; a test clears
// it before installing the callback.
std::vector<std::pair<int, CString>> g_reported;

// Reads the state back from the progress manager at the moment of the notification, so one entry
// stands for one report, in order.
void RecordProgress() {
    ProgressManager* progress = ProgressManager::GetInstance();
    g_reported.emplace_back(progress->GetProcProgress(PROGRESS_ALBUM_PAGE),
                            progress->GetProcessMsg());
}

/// A page that says when it is deleted.
class WatchedPage : public SceneGraph {
public:
    // The flag is held by reference and must outlive the page, since the destructor writes to it.
    explicit WatchedPage(bool& deleted) : m_deleted(deleted) {}
    ~WatchedPage() override { m_deleted = true; }

private:
    bool& m_deleted;
};

/// An album page of 600 x 400 with seven photo cells in a row, held by the wizard, and three
/// photos of one colour each.
class AlbumWizardTest : public GeneratorTest {
protected:
    // The members below are initialised before this body runs, so the wizard, the page and the
    // photo files already exist here. Cell i starts at x = 80 * i + 10 and is 70 wide; the last
    // one ends at 560, inside the page.
    AlbumWizardTest() {
        page->GetPageObject()->SetSize(600.0f, 400.0f);
        for (int i = 0; i < 7; ++i) {
            CRect cell(i * 80 + 10, 100, i * 80 + 80, 300);
            page->CreateSceneObject(L"", cell, SCENE_OBJECT_PHOTO);
        }
        // From here on the wizard owns the page, which is why the fixture does not delete it.
        wizard.ConstructSceneGraph(page);
        for (const CString& path : photos) {
            wizard.AddPhotoList(path);
        }
    }
    ~AlbumWizardTest() override {
        // The callback is global and would otherwise stay installed for the next test.
        UpdateProgressCtrlFunc = nullptr;
        AlbumWizard::StaticDestroy();
    }

    AlbumWizard& wizard = *AlbumWizard::GetInstance();
    SceneGraph* page = new SceneGraph;
    // The three widths differ, so a test can tell by the width alone which photo a thumbnail came
    // from.
    const CString photos[3] = {
        SolidFile("photos/red.png", kRed, 90, 60),
        SolidFile("photos/green.png", kGreen, 40, 80),
        Save(*Picture(120, 60, [](int x, int) { return x < 60 ? kBlue : kWhite; }),
             "photos/blue-white.png"),
    };
};

TEST_F(AlbumWizardTest, ThePhotosAreLoadedInTurnInTheShuffledOrder) {
    MRandomLCG::setGlobalRandSeed(99);
    wizard.Regenerate();
    // Works out the expected order from the same seed that the wizard started with.
    const std::vector<int> order = DealtOrder(99, 3);
    for (int j = 0; j < 7; ++j) {
        SPhotoObject* photo = PhotoAt(*page, j);
        // The order is used again from its start after three cells: cells 0, 3 and 6 share its
        // first photo, cells 1 and 4 its second.
        EXPECT_EQ(photo->m_strImagePath, photos[order[static_cast<std::size_t>(j % 3)]]) << j;
        EXPECT_TRUE(photo->m_bPendingAutoCrop) << j;
        // Loaded from the file: the object owns a bitmap of the photo's own size.
        EXPECT_NE(Shown(*page, j), nullptr);
    }
    EXPECT_EQ(PhotoAt(*page, 0)->m_strImagePath, PhotoAt(*page, 3)->m_strImagePath);
    EXPECT_EQ(PhotoAt(*page, 0)->m_strImagePath, PhotoAt(*page, 6)->m_strImagePath);
}

TEST_F(AlbumWizardTest, LinkedThumbnailsCarryTheirPathsAndANonPhotoUsesUpItsTurn) {
    CRect box(0, 0, 50, 50);
    STextObject* text = page->CreateSceneObject(L"", box, SCENE_OBJECT_TEXT)->CheckTextType();
    // Brings the text to a known place: the bottom is index 0, and two single steps forward make
    // it index 2. The assertion below confirms that.
    page->SendToBottom(text);
    page->BringToFront(text);
    page->BringToFront(text);
    ASSERT_EQ(page->GetSceneObject(2), text);
    wizard.LoadAllPhotosToCache(true, 300, 300);
    ASSERT_EQ(wizard.m_PhotoCache.size(), 3u);
    MRandomLCG::setGlobalRandSeed(7);
    wizard.Regenerate_LinkedImage();
    const std::vector<int> order = DealtOrder(7, 3);
    for (int j = 0; j < 8; ++j) {
        if (j == 2) {
            continue;
        }
        // The index counts the text as well. Cell 3 therefore gets the first photo of the order
        // again, and the third one, whose turn fell on the text, first appears in cell 5.
        const int photo = order[static_cast<std::size_t>(j % 3)];
        // The pointers are equal: the cell shows the cache's own bitmap, not a copy.
        EXPECT_EQ(Shown(*page, j), wizard.m_PhotoCache[static_cast<std::size_t>(photo)]) << j;
        EXPECT_EQ(PhotoAt(*page, j)->m_strImagePath, photos[photo]) << j;
        EXPECT_TRUE(PhotoAt(*page, j)->m_bPendingAutoCrop) << j;
    }
}

TEST_F(AlbumWizardTest, ProgressStartsEmptyThenCountsTheObjects) {
    // Four objects make the percentages whole: 0, 25, 50, 75.
    while (page->GetSceneObjectCount() > 4) {
        page->DeleteSceneObject(page->GetSceneObject(0));
    }
    g_reported.clear();
    UpdateProgressCtrlFunc = RecordProgress;
    wizard.Regenerate();
    // The first entry comes from the reset, with an empty message. The others carry the share of
    // objects finished before the current one, so the list ends at 75.
    const std::vector<std::pair<int, CString>> expected = {{0, L""},
                                                           {0, L"Generating collage.."},
                                                           {25, L"Generating collage.."},
                                                           {50, L"Generating collage.."},
                                                           {75, L"Generating collage.."}};
    EXPECT_EQ(g_reported, expected);
}

TEST_F(AlbumWizardTest, WithoutPathsOrThumbnailsNothingIsFilled) {
    wizard.Regenerate_LinkedImage();  // no cache yet
    wizard.LoadAllPhotosToCache(true, 300, 300);
    wizard.ClearPhotoList();
    wizard.Regenerate_LinkedImage();  // no paths, though the cache holds three
    wizard.Regenerate();
    for (int j = 0; j < 7; ++j) {
        EXPECT_TRUE(PhotoAt(*page, j)->IsNullPhoto()) << j;
        EXPECT_FALSE(PhotoAt(*page, j)->m_bPendingAutoCrop) << j;
    }
}

TEST_F(AlbumWizardTest, ACacheShorterThanTheListFillsOnlyWhatItHolds) {
    wizard.m_PhotoPathList = {photos[0]};
    wizard.LoadAllPhotosToCache(true, 300, 300);
    // The list grows to four paths without a new load, so the cache still holds one thumbnail. The
    // order now covers indices 0 to 3, and just index 0 has an image behind it.
    wizard.m_PhotoPathList = {photos[0], photos[1], photos[2], Path("photos/missing.png")};
    wizard.Regenerate_LinkedImage();
    for (int j = 0; j < 7; ++j) {
        SPhotoObject* photo = PhotoAt(*page, j);
        // A cell whose turn fell on an index beyond the cache is left empty.
        if (photo->IsNullPhoto()) {
            continue;
        }
        EXPECT_EQ(photo->m_strImagePath, photos[0]) << j;
        EXPECT_EQ(Shown(*page, j), wizard.m_PhotoCache[0]) << j;
    }
}

TEST_F(AlbumWizardTest, TheWizardDeletesThePagesItHoldsButNotOneItForgot) {
    bool firstDeleted = false;
    bool secondDeleted = false;
    auto* first = new WatchedPage(firstDeleted);
    auto* second = new WatchedPage(secondDeleted);
    // Taking a new page deletes the one held before, here the fixture's own, so the page member
    // must not be used after this.
    wizard.ConstructSceneGraph(first);
    // Handing over the page already held must not delete it.
    wizard.ConstructSceneGraph(first);
    EXPECT_FALSE(firstDeleted);
    wizard.ConstructSceneGraph(second);
    EXPECT_TRUE(firstDeleted);
    EXPECT_EQ(wizard.GetSceneGraph(), second);
    wizard.GetTemplatePath() = L"T:\\template\\a.tpl";
    wizard.SetCategory(L"travel");
    // Forgets the page without deleting it and clears the photo paths and the template path, but
    // keeps the category.
    wizard.ResetData();
    EXPECT_FALSE(secondDeleted);
    EXPECT_EQ(wizard.GetSceneGraph(), nullptr);
    EXPECT_EQ(wizard.GetPhotoPathListCount(), 0);
    EXPECT_EQ(wizard.GetTemplatePath(), L"");
    EXPECT_EQ(wizard.GetCategory(), L"travel");
    // After the reset the page belongs to the test again.
    delete second;

    bool thirdDeleted = false;
    wizard.ConstructSceneGraph(new WatchedPage(thirdDeleted));
    // Unlike ResetData, this deletes the page as well as letting go of it.
    wizard.DestroySceneGraph();
    EXPECT_TRUE(thirdDeleted);
    EXPECT_EQ(wizard.GetSceneGraph(), nullptr);
}

TEST_F(AlbumWizardTest, ACopyOwnsThumbnailsOfItsOwnAndNoPage) {
    wizard.LoadAllPhotosToCache(true, 300, 300);
    {
        AlbumWizard copy(wizard);
        EXPECT_EQ(copy.GetSceneGraph(), nullptr);
        ASSERT_EQ(copy.m_PhotoCache.size(), 3u);
        // Different pointers show that the thumbnails were duplicated; sharing them would have
        // both wizards delete the same bitmaps.
        EXPECT_NE(copy.m_PhotoCache[0], wizard.m_PhotoCache[0]);
        // The photo is 90 wide and the limit 300, so the thumbnail was not enlarged.
        EXPECT_EQ(copy.m_PhotoCache[0]->GetWidth(), 90u);
        // Assigns over a copy that already has thumbnails, so the old ones have to be released on
        // the way.
        copy = wizard;
        EXPECT_EQ(copy.GetPhotoPathListCount(), 3);
    }
    // The original's thumbnails outlive the copy.
    EXPECT_EQ(wizard.m_PhotoCache[2]->GetWidth(), 120u);
    EXPECT_EQ(wizard.GetSceneGraph(), page);
}

TEST_F(AlbumWizardTest, AFilledPageSavesReopensAndExportsAsItWasShown) {
    wizard.LoadAllPhotosToCache(true, 300, 300);
    wizard.Regenerate_LinkedImage();
    // Exported before saving, as the reference for the reopened page.
    auto shown = Export(*page, "out/shown.png");
    ASSERT_EQ(shown->GetWidth(), 600u);

    SceneGraph reopened;
    SaveAndReopen(*page, reopened);
    ASSERT_EQ(reopened.GetSceneObjectCount(), 7);
    for (int j = 0; j < 7; ++j) {
        EXPECT_FALSE(PhotoAt(reopened, j)->IsNullPhoto()) << j;
    }
    auto again = Export(reopened, "out/reopened.png");
    // The two exports may differ slightly, by at most 2.
    EXPECT_LE(LargestDifference(*shown, *again), 2);
    // A cell shows its photo, not the white placeholder.
    const CRect cell = page->GetSceneObject(0)->GetBoundingBox();
    EXPECT_NE(PixelAt(*again, cell.CenterPoint().x, cell.CenterPoint().y).GetValue(),
              kWhite.GetValue());
}

}  // namespace
}  // namespace tessarine::test
