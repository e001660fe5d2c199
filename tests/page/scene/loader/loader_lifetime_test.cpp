/*
 * Sets loaders working on pictures and then deletes, copies, exports, paints and edits the photos
 * while decoding may still be under way. The large picture keeps a loader busy long enough for the
 * next call to overlap it. Only the last test waits for its loaders itself; the others rely on the
 * wait inside the call they check. The host's repaint count shows whether a loader got to its end.
 */
#include <tessarine/platform/graphics/brush.h>

#include "page/scene/loader/loader_fixture.h"

#include <algorithm>
#include <vector>

namespace tessarine::test {
namespace {

/// A picture of quarters large enough that its decoding takes a while: 1600 x 1200.
CString WriteLargeQuarters(const CString& path) {
    constexpr int kWidth = 1600;
    constexpr int kHeight = 1200;
    Gdiplus::Bitmap bitmap(kWidth, kHeight, Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&bitmap);
        const Gdiplus::Color colors[] = {kRed, kGreen, kBlue, kYellow};
        for (int i = 0; i < 4; ++i) {
            const Gdiplus::SolidBrush brush(colors[i]);
            // The product is taken before the halving, so the offsets are 0 or 800 across and 0 or
            // 600 down; i = 3 puts yellow at (800, 600).
            g.FillRectangle(&brush, (i % 2) * kWidth / 2, (i / 2) * kHeight / 2, kWidth / 2,
                            kHeight / 2);
        }
    }
    std::filesystem::create_directories(ToNativePath(path).parent_path());
    CLSID encoder{};
    // These are EXPECTs because an ASSERT returns without a value, which a function that returns a
    // CString cannot do.
    EXPECT_GE(GetEncoderClsid(L"image/png", &encoder), 0);
    EXPECT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok);
    return path;
}

class LoaderLifetimeTest : public LoaderTest {
protected:
    const CString large = WriteLargeQuarters(Path("photos/large.png"));
};

TEST_F(LoaderLifetimeTest, ADeletedPhotoWaitsForItsLoader) {
    SPhotoObject* photo = Create(large, CRect(0, 0, 400, 300));
    // The pointer dangles from here on, so the checks read only the host and the page.
    ASSERT_TRUE(page.DeleteSceneObject(photo));
    // The loader had asked for its repaint, its last step, before the photo went.
    EXPECT_EQ(repaints.viewRepaints, 1);
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
}

TEST_F(LoaderLifetimeTest, CopiesAndExportsOfALoadingPhotoTakeTheLoadedPicture) {
    SPhotoObject* copied = Create(large, CRect(0, 0, 400, 300));
    const SPhotoObject copy(*copied);
    EXPECT_EQ(copy.m_strImagePath, large);
    // Scaled into the page's 800 x 600 when it was loaded.
    EXPECT_EQ(copy.GetImageWidth(), 800);
    // The crop counts pixels of the scaled picture, not of the 1600 x 1200 file.
    EXPECT_EQ(copy.m_rcCrop, CRect(0, 0, 800, 600));

    SPhotoObject* exported = Create(large, CRect(0, 0, 400, 300));
    ASSERT_TRUE(exported->FastSaveToPicture(nullptr, Path("photo.png")));
    const std::unique_ptr<Gdiplus::Bitmap> written(Gdiplus::Bitmap::FromFile(Path("photo.png")));
    ASSERT_TRUE(written && written->GetLastStatus() == Gdiplus::Ok);
    EXPECT_EQ(written->GetWidth(), 800U);
    EXPECT_TRUE(Near(PixelAt(*written, 100, 100), kRed));
    EXPECT_TRUE(Near(PixelAt(*written, 700, 500), kYellow));
}

TEST_F(LoaderLifetimeTest, TwoHundredPhotosLoadWhilePaintedEditedCopiedAndDeleted) {
    constexpr int kPhotos = 200;
    constexpr int kColumns = 20;
    constexpr int kCellWidth = 40;
    constexpr int kCellHeight = 60;
    std::vector<SPhotoObject*> photos;
    int loads = 0;
    // Twenty columns and ten rows of cells fill the 800 x 600 page exactly; i = 37 lands in column
    // 17 of row 1, at (680, 60).
    for (int i = 0; i < kPhotos; ++i) {
        const int left = (i % kColumns) * kCellWidth;
        const int top = (i / kColumns) * kCellHeight;
        photos.push_back(Create(i % 2 ? quarters : large,
                                CRect(left, top, left + kCellWidth, top + kCellHeight)));
        ++loads;
        SPhotoObject* earlier = photos[photos.size() / 2];
        if (i % 10 == 0) {
            PaintPage();
        }
        if (i % 7 == 0) {
            earlier->ApplyColorBorder(SColorBorderProp(), false);
        }
        // A copy is not counted in `loads`: it must arrive with its picture and ask for no repaint
        // of its own.
        if (i % 13 == 0) {
            photos.push_back(page.AddExistSceneObject(earlier)->CheckPhotoType());
        }
        // The pointer leaves the list before the photo goes, since the list is walked after the
        // loop. At i = 0 all four steps hit the same photo, and only its copy stays.
        if (i % 17 == 0) {
            photos.erase(std::find(photos.begin(), photos.end(), earlier));
            ASSERT_TRUE(page.DeleteSceneObject(earlier));
        }
    }
    // Every load must be over before the last paint and before the counters are compared.
    for (SPhotoObject* photo : photos) {
        photo->TerminateThread();
    }
    const auto canvas = PaintPage();

    EXPECT_EQ(repaints.viewRepaints, loads);
    // That is 200 created, 16 copied (i = 0, 13 to 195) and 12 deleted (i = 0, 17 to 187), which
    // leaves 204.
    ASSERT_EQ(page.GetSceneObjectCount(), static_cast<int>(photos.size()));
    for (SPhotoObject* photo : photos) {
        const CRect box = photo->m_rcBoundingBox;
        // 4:3 pictures in 40 x 60 cells: 40 x 30, 15 pixels down.
        ASSERT_EQ(box.Size(), CSize(40, 30));
        EXPECT_EQ(box.top % kCellHeight, 15);
        EXPECT_FALSE(photo->IsNullPhoto());
        // A border may cover the sampled pixel, so bordered photos are left out.
        if (!photo->BoarderEnabled()) {
            EXPECT_TRUE(Near(PixelAt(*canvas, box.left + 5, box.top + 5), kRed));
        }
    }
}

}  // namespace
}  // namespace tessarine::test
