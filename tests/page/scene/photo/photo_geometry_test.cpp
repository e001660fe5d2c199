/*
 * Checks the rectangle arithmetic of photos: crops in picture pixels, bounding boxes in page
 * pixels and render rectangles in the view. A decoration first reduces the box to a picture area,
 * and the automatic crop then takes the part of the picture with that area's proportions. The
 * expected numbers rest on the fixture's 400 x 300 picture and its 800 x 600 page. Photos without
 * a page or a picture go through the same calls and must come out with harmless values.
 */
#include "photo_fixture.h"

namespace tessarine::test {
namespace {

using PhotoGeometryTest = PhotoTest;

SColorBorderProp Band(int width, int unit) {
    SColorBorderProp border;
    border.m_iBorderWidth = width;
    border.m_iBorderUnit = unit;
    return border;
}

TEST_F(PhotoGeometryTest, CropsAreSetMovedAndKeptInsideThePicture) {
    auto photo = Photo(CRect(0, 0, 100, 100));
    photo->SetCropRect(CRect(0, 0, 100, 100));
    // This rectangle has no width. Such a crop is ignored and the previous one stays.
    photo->SetCropRect(CRect(5, 5, 5, 50));
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 100, 100));

    // Moving does not clamp: the crop may leave the picture, and the texture follows it there.
    // Bringing it back is the job of RestrictCropRect.
    photo->MoveCropRect(-30, 500);
    EXPECT_EQ(photo->m_rcCrop, CRect(-30, 500, 70, 600));
    EXPECT_EQ(photo->m_Texture.GetCropRect(), CRect(-30, 500, 70, 600));

    photo->SetCropRect(CRect(0, 0, 100, 100));
    struct Case {
        CRect moved;
        CRect kept;
    };
    // A rectangle that sticks out is shifted back without changing its size: (350, 250, 450, 350)
    // moves by 50 both ways to end at the picture's corner (400, 300).
    for (const Case& c :
         {Case{{-10, 5, 90, 105}, {0, 5, 100, 105}}, Case{{20, -7, 120, 93}, {20, 0, 120, 100}},
          Case{{350, 250, 450, 350}, {300, 200, 400, 300}},
          Case{{-5, 260, 95, 360}, {0, 200, 100, 300}}}) {
        CRect rect = c.moved;
        // The result goes both into the argument and into the photo's own crop.
        photo->RestrictCropRect(rect);
        EXPECT_EQ(rect, c.kept) << c.moved;
        EXPECT_EQ(photo->m_rcCrop, c.kept);
    }
    // The texture still has the crop set before the loop, since RestrictCropRect does not pass its
    // result on as SetCropRect and MoveCropRect do.
    EXPECT_EQ(photo->m_Texture.GetCropRect(), CRect(0, 0, 100, 100));
}

TEST_F(PhotoGeometryTest, AutoCropsTakeTheLargestCentredPartOfThePictureArea) {
    auto photo = Photo(CRect(0, 0, 200, 100));
    photo->SetCropRect(CRect(0, 0, 10, 10));
    // The 2 : 1 box takes the full width of 400 and so a height of 200, centred with (300 - 200) /
    // 2 = 50 above it. This call merely computes; AutoCropRect stores the result.
    EXPECT_EQ(photo->GetBestFitCropRect(), CRect(0, 50, 400, 250));
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 10, 10));
    photo->AutoCropRect();
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 50, 400, 250));

    // A navy frame takes 20 of 200 pixels off the width and 10 of 100 off the height: the
    // picture area is 160 x 80, still 2 : 1.
    photo->ApplyBorder(L"navy", false);
    EXPECT_EQ(photo->CalcPhotoRenderRectByFrameParameters(photo->m_rcRender),
              CRect(20, 10, 180, 90));

    // A pending crop is carried out by the next drawing, which also clears the flag. The fixture
    // has switched the automatic crop preference off, and that does not stop it.
    photo->m_bPendingAutoCrop = true;
    photo->SetCropRect(CRect(0, 0, 10, 10));
    Draw(*photo);
    EXPECT_FALSE(photo->m_bPendingAutoCrop);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 50, 400, 250));

    // Made square, the crop keeps the centre of the part chosen, moved into the picture.
    photo->SetCropRect(CRect(200, 0, 400, 100));
    CRect square(0, 0, 100, 100);
    photo->ChangeBoundingBox(square, false);
    // The old crop's centre is (300, 50). A 300 x 300 square around it would be (150, -100, 450,
    // 200), which is shifted to (100, 0, 400, 300).
    photo->CropPhotoWhenFrameResizing();
    EXPECT_EQ(photo->m_rcCrop, CRect(100, 0, 400, 300));
    photo->SetCropRect(CRect(100, 100, 200, 150));
    // Here the centre is (150, 125): the square would start at y = -25 and is shifted down to 0.
    photo->CropPhotoWhenFrameResizing();
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 300, 300));
}

TEST_F(PhotoGeometryTest, TheDecorationDecidesThePictureArea) {
    auto photo = Photo(CRect(100, 100, 300, 200));
    const CRect frameRect(100, 100, 300, 200);
    EXPECT_EQ(photo->CalcPhotoRenderRectByFrameParameters(frameRect), frameRect);
    EXPECT_EQ(photo->CalcPhotoBoundingBoxByFrameParameters(frameRect), frameRect);

    struct Case {
        const char* name;
        SColorBorderProp border;
        float zoom;
        CRect view;  // the picture area of (100, 100, 300, 200) in the view
        CRect box;   // and of the same rectangle in page pixels
    };
    // The picture reaches 1 pixel under the band, so a band of 5 insets by 4. In the view the band
    // scales with the zoom, and the inset is at least 1: at half zoom 2.5 less 1 comes out as 1.
    // Page pixels ignore the zoom, so there the inset stays 4. A band wider than the photo leaves
    // a 4 x 4 area instead of an inverted rectangle.
    const Case cases[] = {
        {"1 pixel",
         Band(1, SColorBorderProp::kPixels),
         1.0f,
         {101, 101, 299, 199},
         {100, 100, 300, 200}},
        {"5 pixels, the picture under the band by 1",
         Band(5, SColorBorderProp::kPixels),
         1.0f,
         {104, 104, 296, 196},
         {104, 104, 296, 196}},
        {"5 pixels at half zoom",
         Band(5, SColorBorderProp::kPixels),
         0.5f,
         {101, 101, 299, 199},
         {104, 104, 296, 196}},
        // 2 % of half of (800 + 600) / 2 is 7 pixels.
        {"per cent",
         Band(2, SColorBorderProp::kPercentOfHalfReference),
         1.0f,
         {106, 106, 294, 194},
         {106, 106, 294, 194}},
        {"zoom 0",
         Band(5, SColorBorderProp::kPixels),
         0.0f,
         {101, 101, 299, 199},
         {104, 104, 296, 196}},
        {"wider than the photo",
         Band(400, SColorBorderProp::kPixels),
         1.0f,
         {199, 149, 203, 153},
         {199, 149, 203, 153}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zoom has to be in place before the view rectangle is asked for, which reads it from
        // the page.
        page.SetZoomRatio(c.zoom);
        photo->ApplyColorBorder(c.border, false);
        EXPECT_EQ(photo->CalcPhotoRenderRectByFrameParameters(frameRect), c.view);
        EXPECT_EQ(photo->CalcPhotoBoundingBoxByFrameParameters(frameRect), c.box);
    }
}

TEST_F(PhotoGeometryTest, FrameInsetsFollowTheRectangleTheyAreAskedFor) {
    auto photo = Photo(CRect(0, 0, 150, 100));
    photo->ApplyBorder(L"navy", false);
    // The 10 % margins apply to the rectangle passed in, not to the photo's own 150 x 100 box: 300
    // x 200 loses 30 and 20 on each side.
    EXPECT_EQ(photo->CalcPhotoRenderRectByFrameParameters(CRect(0, 0, 300, 200)),
              CRect(30, 20, 270, 180));
    EXPECT_EQ(photo->CalcPhotoBoundingBoxByFrameParameters(CRect(0, 0, 50, 400)),
              CRect(5, 40, 45, 360));

    // A frame the library lacks, and one whose picture does not decode, take nothing off.
    Write("frames/broken.png", "not a picture");
    BoarderManager::GetInstance()->AddComplexBoarder(L"broken", Path("frames/broken.png"), L"", L"",
                                                     L"other");
    // With a margin set, the broken frame would take something off if its margins were used
    // without a decoded picture.
    BoarderManager::GetInstance()->GetComplexBoarder(L"broken")->m_iMarginLeft = 10;
    for (const wchar_t* name : {L"unknown", L"broken"}) {
        photo->ApplyBorder(name, false);
        EXPECT_EQ(photo->CalcPhotoRenderRectByFrameParameters(CRect(0, 0, 300, 200)),
                  CRect(0, 0, 300, 200))
            << name;
    }
}

TEST_F(PhotoGeometryTest, ANewBoundingBoxCropsOnlyWhenAskedAndAllowed) {
    auto photo = Photo(CRect(0, 0, 200, 100));
    const CRect chosen(0, 0, 10, 10);
    // A square box takes the largest centred square of the 400 x 300 picture.
    const CRect centredSquare(50, 0, 350, 300);
    struct Case {
        bool preference;
        bool asked;
        CRect crop;
    };
    for (const Case& c :
         {Case{true, true, centredSquare}, Case{true, false, chosen}, Case{false, true, chosen}}) {
        Preferences::m_bAutoCropPhoto = c.preference;
        // Put back in each round, because the first case replaces the crop.
        photo->SetCropRect(chosen);
        photo->ChangeBoundingBox(CRect(0, 0, 100, 100), c.asked);
        EXPECT_EQ(photo->m_rcCrop, c.crop) << c.preference << c.asked;
        EXPECT_EQ(photo->m_rcRender, CRect(0, 0, 100, 100));
    }
}

TEST_F(PhotoGeometryTest, APhotoWithoutAPageMeasuresWithoutDividingByIt) {
    SPhotoObject photo;
    EXPECT_TRUE(photo.LoadImageW(quarters, true));
    EXPECT_EQ(photo.GetImageWidth(), 400);
    // The ratio is 0 when there is no page to measure against.
    EXPECT_FLOAT_EQ(photo.GetImageZoomRatio(), 0.0f);
    photo.ApplyColorBorder(Band(5, SColorBorderProp::kPixels), true);
    // Without a page there is no zoom: the band is 1 pixel wide in the view.
    EXPECT_EQ(photo.CalcPhotoRenderRectByFrameParameters(CRect(0, 0, 100, 100)),
              CRect(1, 1, 99, 99));
    EXPECT_EQ(photo.CalcPhotoBoundingBoxByFrameParameters(CRect(0, 0, 100, 100)),
              CRect(4, 4, 96, 96));

    SPhotoObject empty(&page);
    CRect box(10, 10, 60, 90);
    // No picture was ever loaded here, so there are no proportions to crop or restore; the box
    // must stay and the crop remain empty.
    empty.ChangeBoundingBox(box, true);
    empty.RestoreRatio();
    empty.AutoCropRect();
    EXPECT_EQ(empty.GetBoundingBox(), box);
    EXPECT_TRUE(empty.m_rcCrop.IsRectEmpty());
}

TEST(PhotoFitting, CoversAndBlendsRectangles) {
    // An arbitrary start value: it is still 7 after the three calls, so callers cannot read a
    // scale from this argument here.
    float scale = 7.0f;
    CRect wide(0, 0, 400, 200);
    CRect tall(0, 0, 100, 300);
    CRect bound(0, 0, 100, 100);
    // Covering a 100 x 100 bound with a 2 : 1 picture takes 200 x 100, centred, so 50 sticks out
    // on both sides.
    EXPECT_EQ(SPhotoObject::ExtractRect(wide, bound, scale), CRect(-50, 0, 150, 100));
    EXPECT_EQ(SPhotoObject::ExtractRect(tall, bound, scale), CRect(0, -100, 100, 200));
    CRect empty;
    EXPECT_EQ(SPhotoObject::ExtractRect(empty, bound, scale), bound);
    EXPECT_FLOAT_EQ(scale, 7.0f);

    CRect cover(0, 0, 200, 100);
    CRect fit(50, 25, 150, 75);
    // Every edge is the mean of the two, rounded down here: (0 + 25) / 2 gives 12 and (100 + 75) /
    // 2 gives 87.
    EXPECT_EQ(SPhotoObject::ComprehensiveRect(cover, fit), CRect(25, 12, 175, 87));
}

TEST_F(PhotoGeometryTest, FitsThePictureIntoItsCellByMode) {
    // The 400 x 300 quarters in a square cell of 200 at zoom 1: inside, covering, midway.
    auto photo = Photo(CRect(0, 0, 200, 200));
    struct Case {
        int mode;
        CRect box;
    };
    // Modes 0 and 7 fall back to the midway fit of mode 3. Mode 1 returns at the end to show that
    // fits do not build on each other.
    for (const Case& c :
         {Case{1, {0, 25, 200, 175}}, Case{2, {-33, 0, 233, 200}}, Case{3, {-17, 12, 216, 187}},
          Case{0, {-17, 12, 216, 187}}, Case{7, {-17, 12, 216, 187}}, Case{1, {0, 25, 200, 175}}}) {
        photo->UpdateRenderRectbyPhoto(c.mode);
        EXPECT_EQ(photo->m_rcRender, c.box) << c.mode;
        EXPECT_EQ(photo->GetBoundingBox(), c.box) << c.mode;
    }
    // The original cell is remembered although the bounding box has changed, which is what lets a
    // later mode start from it again.
    EXPECT_EQ(photo->m_rcFitCell, CRect(0, 0, 200, 200));
}

}  // namespace
}  // namespace tessarine::test
