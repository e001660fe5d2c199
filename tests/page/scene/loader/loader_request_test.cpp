/*
 * Follows load requests from the call to the state that the loader leaves: path, crop, box, frame,
 * mask and repaints. Requests come from the page's factory or straight from LazySetResource. Where
 * a loader runs, TerminateThread comes before the checks of its results; despite its name it lets
 * the load finish and then returns. A pending fit is a rectangle and a flag that the loader uses
 * up once it knows the size of the picture.
 */
#include "page/scene/loader/loader_fixture.h"

namespace tessarine::test {
namespace {

TEST_F(LoaderTest, AFactoryPhotoIsFittedIntoItsCellAndRepainted) {
    SPhotoObject* photo = Create(quarters, CRect(100, 100, 300, 300));
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->TerminateThread());

    EXPECT_FALSE(photo->IsUpdateThreadRunning());
    EXPECT_FALSE(photo->m_bPendingFit);
    // 400 x 300 into 200 x 200: half the size, 25 pixels from the cell's top and bottom.
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(100, 125, 300, 275));
    EXPECT_EQ(photo->m_strImagePath, quarters);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 400, 300));
    EXPECT_FALSE(photo->AlphaMaskEnabled());
    EXPECT_GT(photo->m_uUpdateThreadId, 0U);
    EXPECT_EQ(repaints.viewRepaints, 1);
    EXPECT_EQ(repaints.frameRepaints, 1);
    EXPECT_EQ(repaints.strayRepaints, 0);
}

TEST_F(LoaderTest, APhotoPaintedBeforeItsFitShowsAtTheNextPaint) {
    page.SetLazyLoad(false);
    CRect none;
    SPhotoObject* photo = page.CreateSceneObject(L"", none, SCENE_OBJECT_PHOTO)->CheckPhotoType();
    // This paint meets a photo that has no picture yet; nothing it leaves behind may hide the
    // picture from the second paint.
    PaintPage();

    // The fit is in place before the request, because the loader reads it on its own thread and
    // could otherwise finish without it.
    photo->m_rcPendingFit = CRect(100, 100, 500, 400);
    photo->m_bPendingFit = true;
    photo->LazySetResource(quarters, L"masknull");
    photo->TerminateThread();

    const auto canvas = PaintPage();
    // The 400 x 300 picture fills its box unscaled, so its quarters meet at (300, 250). The first
    // three points lie in different quarters and the last one outside the photo, on the page.
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 150), kRed));
    EXPECT_TRUE(Near(PixelAt(*canvas, 450, 150), kGreen));
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 350), kBlue));
    EXPECT_TRUE(Near(PixelAt(*canvas, 50, 50), kWhite));
}

TEST_F(LoaderTest, ARequestForWhatIsHeldLoadsNothingButStillFitsAndRepaints) {
    SPhotoObject photo(&page);
    photo.LoadImageW(quarters, false);
    photo.EnalbeAlphaMask(true, L"half");
    // The crop is set after the load, which would reset it.
    photo.SetCropRect(CRect(10, 10, 50, 50));
    photo.m_rcPendingFit = CRect(0, 0, 200, 100);
    photo.m_bPendingFit = true;

    photo.LazySetResource(quarters, L"half");
    photo.TerminateThread();

    // The path and the mask name both match what the photo holds, so neither part is loaded again.
    EXPECT_FALSE(photo.m_bImageChanged);
    EXPECT_FALSE(photo.m_bMaskChanged);
    // A load would have reset the crop to the whole picture.
    EXPECT_EQ(photo.m_rcCrop, CRect(10, 10, 50, 50));
    EXPECT_TRUE(photo.AlphaMaskEnabled());
    // The fit goes by the crop and not by the whole picture: 40 x 40 grows by 2.5 to 100 x 100,
    // which leaves 50 pixels on each side of the 200 wide cell.
    EXPECT_EQ(photo.m_rcBoundingBox, CRect(50, 0, 150, 100));
    EXPECT_EQ(repaints.viewRepaints, 1);
}

TEST_F(LoaderTest, TwoRequestsInARowRunOneAfterTheOther) {
    const CString tall = Path("photos/tall.png");
    WritePicture(tall, 40, 80, [](int, int) { return kGreen; });
    SPhotoObject* photo = Create(quarters, CRect(100, 100, 300, 300));
    const unsigned int first = photo->m_uUpdateThreadId;

    // The second request waits until the first loader is through, so both never write to the photo
    // at once, and the later picture is the one that stays.
    photo->LazySetResource(tall, L"masknull");
    photo->TerminateThread();

    // The id rises by one for each loader started, so this also shows that the second request was
    // not dropped.
    EXPECT_EQ(photo->m_uUpdateThreadId, first + 1);
    EXPECT_EQ(photo->m_strImagePath, tall);
    EXPECT_EQ(photo->GetImageWidth(), 40);
    EXPECT_EQ(photo->GetImageHeight(), 80);
    // The first loader fitted the cell; the second had nothing left to fit.
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(100, 125, 300, 275));
    EXPECT_EQ(repaints.viewRepaints, 2);
}

// A frame and a mask exclude each other, and the one chosen last wins. The name "masknull" is no
// choice at all: it neither removes a frame nor turns a mask on.
TEST_F(LoaderTest, TheRequestedMaskMeetsFramesInTheOrderTheyWereChosen) {
    struct Case {
        const char* name;
        bool frameBefore;
        const wchar_t* mask;
        bool frameAfter;
        bool frameOn;
        bool maskOn;
    };
    const Case cases[] = {
        {"no mask keeps an earlier frame", true, L"masknull", false, true, false},
        {"a mask replaces an earlier frame", true, L"half", false, false, true},
        {"a later frame replaces the mask", false, L"half", true, true, false},
        {"no mask switches nothing on", false, L"masknull", false, false, false},
    };
    const CString tall = Path("photos/tall.png");
    WritePicture(tall, 40, 80, [](int, int) { return kGreen; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SPhotoObject photo(&page);
        photo.LoadImageW(quarters, false);
        if (c.frameBefore) {
            photo.ApplyBorder(L"navy", false);
        }
        // The path differs from the picture already held, so each case goes through a real load.
        photo.LazySetResource(tall, c.mask);
        // This call may come while the loader is still running. The mask requested earlier must
        // not undo the frame when the load ends.
        if (c.frameAfter) {
            photo.ApplyBorder(L"navy", false);
        }
        photo.TerminateThread();
        EXPECT_EQ(photo.IsComplexBorderEnabled(), c.frameOn);
        EXPECT_EQ(photo.AlphaMaskEnabled(), c.maskOn);
        EXPECT_EQ(photo.m_strImagePath, tall);
    }
}

TEST_F(LoaderTest, TheDefaultFrameSurvivesTheLoad) {
    // The preferences are static and shared with the other tests, so they are put back at the end.
    // The checks between are EXPECTs, which carry on after a failure; an ASSERT would return early
    // and skip the restoring.
    const bool savedOn = Preferences::m_bDefaultEnableBoarder;
    const int savedType = Preferences::m_iDefaultBorderType;
    const CString savedName = Preferences::m_strDefaultBoarderName;
    Preferences::m_bDefaultEnableBoarder = true;
    Preferences::m_iDefaultBorderType = SPhotoObject::BORDER_FRAME;
    Preferences::m_strDefaultBoarderName = L"navy";

    // The defaults have to be set before the photo is created for it to start with the frame.
    SPhotoObject* photo = Create(quarters, CRect(0, 0, 400, 300));
    photo->TerminateThread();
    EXPECT_TRUE(photo->IsComplexBorderEnabled());
    EXPECT_EQ(photo->m_strBorderName, L"navy");
    EXPECT_FALSE(photo->AlphaMaskEnabled());

    Preferences::m_bDefaultEnableBoarder = savedOn;
    Preferences::m_iDefaultBorderType = savedType;
    Preferences::m_strDefaultBoarderName = savedName;
}

// Without a loader there is no picture to measure, so the box is the whole cell and no fit may
// stay pending for a later load. There is also nothing to wait for before the checks.
TEST_F(LoaderTest, AMissingFileStartsNoLoaderAndKeepsItsCell) {
    SPhotoObject* photo = Create(Path("photos/missing.jpg"), CRect(10, 20, 110, 220));
    EXPECT_FALSE(photo->m_hUpdateThread.joinable());
    EXPECT_FALSE(photo->IsUpdateThreadRunning());
    EXPECT_TRUE(photo->IsNullPhoto());
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(10, 20, 110, 220));
    EXPECT_FALSE(photo->m_bPendingFit);
    EXPECT_EQ(repaints.viewRepaints, 0);
}

TEST_F(LoaderTest, AFileThatDoesNotDecodeLoadsThePlaceholder) {
    // The file exists, so a loader does start, unlike for a missing path, and the failure shows
    // only in decoding.
    SPhotoObject* photo = Create(Write("photos/notes.jpg", "not a picture"), CRect(0, 0, 200, 200));
    photo->TerminateThread();
    // The photo still counts as empty although the placeholder gives it a size: 40 x 30 grows by 5
    // to 200 x 150, 25 pixels down.
    EXPECT_TRUE(photo->IsNullPhoto());
    // The 40 x 30 placeholder fitted into the cell.
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(0, 25, 200, 175));
    EXPECT_EQ(repaints.viewRepaints, 1);
}

}  // namespace
}  // namespace tessarine::test
