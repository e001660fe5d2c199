/*
 * Checks how the collage deals its photos to the cells of a page and how Shuffle exchanges them
 * afterwards. A deal links cells to bitmaps of the collage's cache, so most checks compare bitmap
 * pointers and look up a cell's path in the photo list. Seed comes before a deal or shuffle that
 * has to be repeatable, and the same seed must give the same page. Shuffle works on what an
 * earlier deal left on the page and must keep image, path and edited state together.
 */
#include <tessarine/page/scene/text_object.h>

#include "collage_fixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace tessarine::test {
namespace {

class AutoCollageDealTest : public CollageFixture {
protected:
    /// `count` empty photos on the page.
    void AddCells(int count) {
        // The cells overlap, which does not matter here: just their number and their order on the
        // page count. New cells go behind the objects already there.
        for (int i = 0; i < count; ++i) {
            CRect rect(10 * i, 0, 10 * i + 100, 100);
            page.CreateSceneObject(L"", rect, SCENE_OBJECT_PHOTO);
        }
    }

    /// The images shown by the first `count` objects, each with the number of objects showing it.
    std::map<Gdiplus::Bitmap*, int> ImagesShown(int count) {
        // Keyed by pointer, so two cells count as showing the same image when they share one
        // bitmap.
        std::map<Gdiplus::Bitmap*, int> shown;
        for (int i = 0; i < count; ++i) {
            ++shown[page.GetSceneObject(i)->m_Texture.GetRenderBitmap()];
        }
        return shown;
    }
};

TEST_F(AutoCollageDealTest, DealsEveryPhotoWithItsPathAndRepeatsForASeed) {
    struct Case {
        int photos;
        int count;
        bool useAll;
        int cells;
        int dealt;     // objects that get a photo
        int distinct;  // photos among them
    };
    // The number dealt is limited by the cells as well as by the wanted count: 4 of 6 cells in the
    // first case, all 7 in the second with 3 photos repeating, and 5 in the third, where 12 photos
    // are more than the page can take.
    for (const Case& c :
         {Case{10, 4, false, 6, 4, 4}, Case{3, 7, false, 7, 7, 3}, Case{12, 20, true, 5, 5, 5}}) {
        SCOPED_TRACE(c.photos);
        // The collage and the page both carry over from one case to the next, so both are emptied
        // first.
        collage->ClearPhotoList();
        page.ClearAllPhotos();
        AddPhotos(c.photos);
        AddCells(c.cells);
        collage->m_iPhotoCount = c.count;
        collage->m_bUseAllPhotos = c.useAll;
        Seed(7);
        collage->Regenerate_LinkedImage(&page);
        const auto first = WhatIsShown(page);
        std::set<int> used;
        for (int i = 0; i < c.cells; ++i) {
            const int index = collage->GetPhotoIndexByPath(PhotoAt(page, i)->m_strImagePath);
            if (i >= c.dealt) {
                // A cell that was dealt nothing has no path from the list, and the lookup answers
                // -1.
                EXPECT_EQ(index, -1);
                continue;
            }
            ASSERT_GE(index, 0);
            // The path and the bitmap must belong to the same photo.
            EXPECT_EQ(first[static_cast<size_t>(i)].bitmap, collage->GetPhotoCache(index));
            EXPECT_TRUE(PhotoAt(page, i)->m_bPendingAutoCrop);
            used.insert(index);
        }
        EXPECT_EQ(static_cast<int>(used.size()), c.distinct);
        // Dealing again on the already filled page must give the same result, so the outcome
        // depends on the seed and not on what the cells showed before.
        Seed(7);
        collage->Regenerate_LinkedImage(&page);
        EXPECT_EQ(WhatIsShown(page), first);
    }
}

TEST_F(AutoCollageDealTest, MakesTheDrawsInOrder) {
    AddPhotos(10);
    AddCells(4);
    collage->m_iPhotoCount = 4;
    Seed(3);
    collage->Regenerate_LinkedImage(&page);
    // Four rand() draws for the choice, eight gRandGen draws for the mixing.
    const int randNext = Rand();
    const unsigned lcgNext = gRandGen.randI();
    Seed(3);
    for (int i = 0; i < 4; ++i) {
        Rand();
    }
    for (int i = 0; i < 8; ++i) {
        gRandGen.randI(0, 3);
    }
    EXPECT_EQ(Rand(), randNext);
    EXPECT_EQ(gRandGen.randI(), lcgNext);
}

TEST_F(AutoCollageDealTest, LeavesOtherObjectsAndReadsNoFurtherThanTheCache) {
    AddPhotos(3);
    // The page ends up with photos at 0 and 1, the text at 2 and photos at 3 and 4.
    AddCells(2);
    CRect box(0, 0, 50, 50);
    page.CreateSceneObject(L"", box, SCENE_OBJECT_TEXT);
    AddCells(2);
    collage->m_iPhotoCount = 5;
    collage->RemovePhotosFromCache(2);  // the cache is now shorter than the list
    collage->Regenerate_LinkedImage(&page);
    EXPECT_EQ(page.GetSceneObject(2)->CheckPhotoType(), nullptr);
    for (const int i : {0, 1, 3, 4}) {
        const int index = collage->GetPhotoIndexByPath(PhotoAt(page, i)->m_strImagePath);
        // Index 2 is still in the path list but has no thumbnail, so no cell may be given it.
        EXPECT_TRUE(index == 0 || index == 1) << i;
    }
}

TEST_F(AutoCollageDealTest, ShuffleLosesNoImageWithFewerPhotosThanCells) {
    AddPhotos(3);
    AddCells(7);
    collage->m_iPhotoCount = 7;
    Seed(11);
    collage->Regenerate_LinkedImage(&page);
    // Seven cells share three images, so the number of cells per image has to survive as well as
    // the set of images.
    const auto before = ImagesShown(7);
    for (const int seed : {1, 2, 3, 4, 5}) {
        Seed(seed);
        // The shuffles build on one another: each starts from the arrangement the previous one
        // left.
        collage->Shuffle(&page);
        EXPECT_EQ(ImagesShown(7), before) << seed;
    }
    // Paths travel with their images.
    for (int i = 0; i < 7; ++i) {
        const int index = collage->GetPhotoIndexByPath(PhotoAt(page, i)->m_strImagePath);
        EXPECT_EQ(page.GetSceneObject(i)->m_Texture.GetRenderBitmap(),
                  collage->GetPhotoCache(index));
    }
}

TEST_F(AutoCollageDealTest, ShuffleHandsAPhotosOwnImageOverWhole) {
    AddPhotos(4);
    AddCells(4);
    collage->m_iPhotoCount = 4;
    collage->Regenerate_LinkedImage(&page);
    // An effect gave photo 1 a bitmap of its own.
    SPhotoObject* edited = PhotoAt(page, 1);
    // This bitmap is not in the cache. It belongs to the photo's texture once set there, so the
    // test does not delete it.
    auto* own = new Gdiplus::Bitmap(20, 10);
    // The temporary Graphics is gone at the end of the statement, before the texture gets the
    // bitmap.
    Gdiplus::Graphics(own).Clear(Gdiplus::Color(255, 1, 2, 3));
    edited->m_Texture.SetRenderBitmap(own);
    edited->m_Texture.MarkEdited();
    const CString editedPath = edited->m_strImagePath;

    for (const int seed : {1, 2, 3}) {
        Seed(seed);
        collage->Shuffle(&page);
        int holders = 0;
        for (int i = 0; i < 4; ++i) {
            TextureObject& texture = page.GetSceneObject(i)->m_Texture;
            Gdiplus::Bitmap* bitmap = texture.GetRenderBitmap();
            // A bitmap that is not in the cache can only be the edited one.
            const bool cached =
                std::find(collage->m_PhotoCache.begin(), collage->m_PhotoCache.end(), bitmap) !=
                collage->m_PhotoCache.end();
            if (cached) {
                continue;
            }
            ++holders;
            Gdiplus::Color color;
            bitmap->GetPixel(5, 5, &color);
            EXPECT_EQ(color.GetValue(), Gdiplus::Color(255, 1, 2, 3).GetValue());
            // The edited mark has to move with the bitmap, along with the path checked below.
            EXPECT_TRUE(texture.IsEdited());
            EXPECT_EQ(PhotoAt(page, i)->m_strImagePath, editedPath);
        }
        // Exactly one cell holds it: with none the edit would be lost, and with two the same
        // bitmap would have two owners.
        EXPECT_EQ(holders, 1) << seed;
    }
    // Every photo is destroyed with its own image, and no other one refers to it.
    page.ClearAllPhotos();
}

}  // namespace
}  // namespace tessarine::test
