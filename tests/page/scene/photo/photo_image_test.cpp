/*
 * Checks how a photo takes in a picture, from a file, from a linked bitmap or from another photo,
 * and which state survives the change. A new picture resets the rotation and marks the decoration
 * for repainting, while the choice of decoration stays. When a file cannot be used, the photo
 * falls back to the placeholder, and without that it is left empty but still usable.
 */
#include "photo_fixture.h"

#include <filesystem>

namespace tessarine::test {
namespace {

using PhotoImageTest = PhotoTest;

TEST_F(PhotoImageTest, FilesThatDoNotLoadShowThePlaceholderUnturnedAndUncropped) {
    Write("photos/note.txt", "just words");
    // The extension promises a picture, so this case gets past a check of the name and fails at
    // decoding.
    Write("photos/words.jpg", "not a picture");
    struct Case {
        const char* name;
        CString path;
        bool loaded;
        CRect crop;
    };
    const Case cases[] = {
        {"picture", quarters, true, {0, 0, 400, 300}},
        {"text file", Path("photos/note.txt"), false, {0, 0, 40, 30}},
        {"missing file", Path("photos/gone.jpg"), false, {0, 0, 40, 30}},
        {"picture that does not decode", Path("photos/words.jpg"), false, {0, 0, 40, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPhotoObject photo(&page);
        // A stale rotation from an earlier picture. It must be reset even when the load fails and
        // the placeholder comes in.
        photo.m_iRotateAngle = 90;
        EXPECT_EQ(photo.LoadImageW(c.path, true), c.loaded);
        EXPECT_EQ(photo.IsNullPhoto(), !c.loaded);
        // After a failure the photo holds the placeholder's path, so the path that was asked for
        // can no longer be read from it.
        EXPECT_EQ(photo.m_strImagePath, c.loaded ? c.path : placeholder);
        EXPECT_EQ(photo.m_iRotateAngle, 0);
        EXPECT_EQ(photo.m_rcCrop, c.crop);
        EXPECT_EQ(photo.m_Texture.GetCropRect(), c.crop);
        EXPECT_EQ(photo.GetImageWidth(), c.crop.Width());
    }
}

TEST_F(PhotoImageTest, AHostWithoutThePlaceholderGetsAnEmptyPhoto) {
    // The fixture's constructor wrote this file, so it has to be removed before the first load.
    std::filesystem::remove(ToNativePath(placeholder));
    SPhotoObject photo(&page);
    EXPECT_FALSE(photo.LoadImageW(Path("photos/gone.png"), true));
    EXPECT_TRUE(photo.IsNullPhoto());
    EXPECT_EQ(photo.GetImageWidth(), 0);
    // Clearing normally brings in the placeholder; with no such file the photo simply stays empty.
    photo.ClearImage();
    EXPECT_EQ(photo.GetImageWidth(), 0);
    CRect box(10, 10, 110, 110);
    photo.SetBoundingBox(box);
    photo.m_dRenderZoom = 1.0;
    photo.UpdateRenderRectByBoundingBox();
    // The picture measures 0 x 0, so cropping, the zoom ratio and drawing must all cope with a
    // size they cannot divide by.
    photo.AutoCropRect();
    EXPECT_FLOAT_EQ(photo.GetImageZoomRatio(), 0.0f);
    const auto canvas = Draw(photo);
    EXPECT_EQ(PixelAt(*canvas, 60, 60).GetA(), 0);
}

TEST_F(PhotoImageTest, LargePicturesAreCappedOnlyWhenAskedAndOnAPage) {
    const CString large = Path("photos/large.png");
    WritePicture(large, 1600, 1000, [](int x, int y) { return Quarter(x, y, 1600, 1000); });
    struct Case {
        const char* name;
        bool onPage;
        bool limit;
        bool preference;
        CSize size;
    };
    // The picture is shrunk to fit inside the limit with its ratio kept. The page gives min(800 /
    // 1600, 600 / 1000) = 0.5 and so 800 x 500; the preferences give min(400 / 1600, 200 / 1000) =
    // 0.2 and so 320 x 200.
    const Case cases[] = {
        {"no limit asked", true, false, false, {1600, 1000}},
        {"no page", false, true, false, {1600, 1000}},
        {"the page's size", true, true, false, {800, 500}},
        {"the preferences' size", true, true, true, {320, 200}},
    };
    Preferences::m_iAutoResizeLargePhoto_Width = 400;
    Preferences::m_iAutoResizeLargePhoto_Height = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::m_bAutoResizeLargePhoto = c.preference;
        SPhotoObject photo(c.onPage ? &page : nullptr);
        EXPECT_TRUE(photo.LoadImageW(large, c.limit));
        // The bitmap itself has been reduced, so crops are counted in the smaller picture's
        // pixels.
        EXPECT_EQ(CSize(photo.m_Texture.GetBitmapWidth(), photo.m_Texture.GetBitmapHeight()),
                  c.size);
        EXPECT_EQ(photo.m_rcCrop, CRect(CPoint(0, 0), c.size));
    }
}

TEST_F(PhotoImageTest, NewPicturesStandUprightAndKeepTheirDecoration) {
    // Declared before the photo, which keeps a pointer to it and is destroyed first.
    Gdiplus::Bitmap linked(120, 80, Gdiplus::PixelFormat32bppARGB);
    auto photo = Photo(CRect(0, 0, 200, 150));
    photo->ApplyBorder(L"navy", false);
    // Makes the photo look turned and already painted, so that the resets checked after each
    // change can be told from leftovers.
    const auto takeTurn = [&] {
        photo->m_iRotateAngle = 270;
        photo->m_bBorderDirty = false;
    };

    takeTurn();
    EXPECT_TRUE(photo->SetLinkedImage(&linked, true));
    EXPECT_EQ(photo->m_Texture.GetRenderBitmap(), &linked);
    EXPECT_EQ(photo->m_iRotateAngle, 0);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 120, 80));
    EXPECT_TRUE(photo->m_bBorderDirty);

    takeTurn();
    // Linking null counts as success and keeps the bitmap in place, but the rotation is reset all
    // the same.
    EXPECT_TRUE(photo->SetLinkedImage(nullptr, false));
    EXPECT_EQ(photo->m_Texture.GetRenderBitmap(), &linked);
    EXPECT_EQ(photo->m_iRotateAngle, 0);

    takeTurn();
    photo->ClearImage();
    EXPECT_TRUE(photo->IsNullPhoto());
    EXPECT_EQ(photo->m_iRotateAngle, 0);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 40, 30));
    EXPECT_TRUE(photo->IsComplexBorderEnabled());
    EXPECT_EQ(photo->m_strBorderName, L"navy");

    photo->EnalbeAlphaMask(true, L"half");
    // Cleared by hand to show that the load itself asks for the mask to be painted onto the new
    // picture.
    photo->m_bAlphaMaskDirty = false;
    EXPECT_TRUE(photo->LoadImageW(quarters, false));
    EXPECT_TRUE(photo->m_bAlphaMaskDirty);
    EXPECT_TRUE(photo->AlphaMaskEnabled());
}

TEST_F(PhotoImageTest, UpdatingTheResourceLoadsThePathAndSwitchesTheMaskOn) {
    SPhotoObject photo(&page);
    photo.ApplyColorBorder(SColorBorderProp(), false);
    photo.SetImagePath(quarters);
    // Setting the path loads nothing; the picture arrives with UpdateSceneObjectResource.
    EXPECT_EQ(photo.GetImageWidth(), 0);
    // Set directly, so the mask has a name but is not on. The update enables it by that name, and
    // the colour border gives way.
    photo.m_strAlphaMaskName = L"half";
    EXPECT_TRUE(photo.UpdateSceneObjectResource());
    EXPECT_EQ(photo.GetImageWidth(), 400);
    EXPECT_TRUE(photo.AlphaMaskEnabled());
    EXPECT_FALSE(photo.BoarderEnabled());
}

TEST_F(PhotoImageTest, CopiesTakeTheDecorationAndKeepTheirOwnLoaderState) {
    auto source = Photo(CRect(10, 20, 210, 170));
    source->SetCropRect(CRect(50, 50, 250, 200));
    source->m_iRotateAngle = 180;
    SColorBorderProp border;
    border.m_crBorderColor = RGB(1, 2, 3);
    source->ApplyColorBorder(border, false);
    source->m_bPendingAutoCrop = true;

    SPhotoObject copy(&page);
    // A fit still waiting on the target. Assignment must neither drop it nor bring over the
    // source's pending crop, because pending work belongs to the object it was queued on.
    copy.m_rcPendingFit = CRect(1, 1, 5, 5);
    copy.m_bPendingFit = true;
    copy = *source;
    EXPECT_EQ(copy.m_strImagePath, quarters);
    EXPECT_EQ(copy.m_rcCrop, CRect(50, 50, 250, 200));
    EXPECT_EQ(copy.m_iRotateAngle, 180);
    EXPECT_TRUE(copy.IsColorBorderEnabled());
    EXPECT_EQ(copy.m_ColorBorder.m_crBorderColor, RGB(1, 2, 3));
    // The copy has to paint the border for itself.
    EXPECT_TRUE(copy.m_bBorderDirty);
    EXPECT_EQ(copy.GetBoundingBox(), CRect(10, 20, 210, 170));
    EXPECT_FALSE(copy.m_bPendingAutoCrop);
    EXPECT_TRUE(copy.m_bPendingFit);
    EXPECT_EQ(copy.m_rcPendingFit, CRect(1, 1, 5, 5));

    // This also takes the colour border off the source, which is why the constructed copy has
    // none.
    source->EnalbeAlphaMask(true, L"half");
    const SPhotoObject constructed(*source);
    EXPECT_EQ(constructed.m_pSceneGraph, &page);
    EXPECT_TRUE(constructed.AlphaMaskEnabled());
    EXPECT_TRUE(constructed.m_bAlphaMaskDirty);
    EXPECT_FALSE(constructed.BoarderEnabled());
    EXPECT_EQ(constructed.GetObjectType(), SCENE_OBJECT_PHOTO);
}

}  // namespace
}  // namespace tessarine::test
