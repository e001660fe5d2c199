/*
 * Moves, resizes, turns and fits objects the way keys and the mouse do, and checks both rectangles
 * of an object: `m_rcRender` in view pixels and the bounding box in page pixels. Moves and resizes
 * arrive in view pixels, change the drawn rectangle and are mapped back through origin and zoom to
 * give the box. Fitting works from the page size instead. The tests also fix which commands carry
 * the rest of the selection along and which input is refused.
 */
#include "editing_fixture.h"

namespace tessarine::test {
namespace {

using MoveTest = EditingTest;

TEST_F(MoveTest, KeyMovesShiftTheViewRectangleAndMapTheBoxBack) {
    ShowAt(0.5, CPoint(10, 20));
    SSceneObject* photo = AddPhoto(CRect(100, 60, 300, 260));
    SSceneObject* other = AddPhoto(CRect(500, 300, 600, 400));
    page.SelectAllSceneObject();
    ASSERT_EQ(page.GetPhotoDrawRect(photo), CRect(60, 50, 160, 150));

    page.MoveSceneObjcet(photo, 3, -2);
    EXPECT_EQ(photo->m_rcRender, CRect(63, 48, 163, 148));
    // Mapping back takes off the origin and divides by the zoom: (63 - 10) / 0.5 = 106 and (48 -
    // 20) / 0.5 = 56. The other photo is selected too but stays, unlike in a drag.
    EXPECT_EQ(photo->GetBoundingBox(), CRect(106, 56, 306, 256));
    EXPECT_EQ(other->GetBoundingBox(), CRect(500, 300, 600, 400));
    EXPECT_TRUE(Modified());

    page.MoveSceneObjcet(nullptr, 3, 3);
}

TEST_F(MoveTest, DragsCarryTheOtherSelectedObjectsAlongWithoutSnapping) {
    ShowAt(0.5, CPoint(10, 20));
    SSceneObject* photo = AddPhoto(CRect(100, 28, 300, 128));
    SSceneObject* text = AddText(CRect(400, 300, 500, 400));
    SSceneObject* second = AddPhoto(CRect(0, 400, 100, 500));
    page.SelectAllSceneObject();
    ASSERT_EQ(page.GetPhotoDrawRect(photo), CRect(60, 34, 160, 84));

    // Grabbed 5, 5 inside and dragged by (30, -12): the top comes 2 view pixels from the page's,
    // yet three selected objects never snap.
    page.MoveSceneObjcet(photo, CPoint(5, 5), CPoint(95, 27));
    EXPECT_EQ(photo->m_rcRender, CRect(90, 22, 190, 72));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(160, 4, 360, 104));
    // The followers get the same shift in view pixels: the text was drawn at (210, 170), and
    // adding (30, -12) gives (240, 158).
    EXPECT_EQ(text->m_rcRender, CRect(240, 158, 290, 208));
    EXPECT_EQ(text->GetBoundingBox(), CRect(460, 276, 560, 376));
    EXPECT_EQ(second->m_rcRender, CRect(40, 208, 90, 258));
    EXPECT_EQ(second->GetBoundingBox(), CRect(60, 376, 160, 476));
    EXPECT_TRUE(Modified());
}

TEST_F(MoveTest, ResizesTakeOnlyRectanglesOfFourByFourAndUp) {
    SSceneObject* photo = AddPhoto(CRect(100, 100, 200, 200));
    ClearModified();
    // The first rectangle is 3 wide and the second has its right edge left of its left one. Both
    // are dropped whole, without touching the flag.
    page.ResizeSceneObjcet(photo, CRect(300, 300, 303, 310), false);
    page.ResizeSceneObjcet(photo, CRect(300, 300, 290, 310), false);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(100, 100, 200, 200));
    EXPECT_FALSE(Modified());

    page.ResizeSceneObjcet(photo, CRect(300, 300, 304, 304), false);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(300, 300, 304, 304));
    EXPECT_TRUE(Modified());
}

TEST_F(MoveTest, ResizesKeepATurnedObjectsCentreAndMoveTheOtherSelectedEdgesAlike) {
    SSceneObject* turned = AddPhoto(CRect(100, 100, 200, 200));
    turned->SetAngle(30);
    page.ResizeSceneObjcet(turned, CRect(100, 100, 301, 200), false);
    // The new width is 201, and half of it, cut to 100, is laid off from the old centre: 150 - 100
    // = 50. Keeping the left edge at 100 instead would shift the centre of a turned object.
    EXPECT_EQ(turned->m_rcRender, CRect(50, 100, 251, 200));
    EXPECT_EQ(turned->GetCenterPoint(), CPoint(150, 150));

    SSceneObject* photo = AddPhoto(CRect(100, 300, 200, 400));
    SSceneObject* follower = AddPhoto(CRect(300, 300, 400, 400));
    SSceneObject* tiny = AddPhoto(CRect(500, 500, 512, 512));
    page.SelectSceneObject(photo);
    page.SelectSceneObject(follower);
    page.SelectSceneObject(tiny);
    page.ResizeSceneObjcet(photo, CRect(110, 290, 200, 420), false);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(110, 290, 200, 420));
    // Each edge moves by what the same edge of the resized photo did: left +10, top -10, right 0,
    // bottom +20.
    EXPECT_EQ(follower->GetBoundingBox(), CRect(310, 290, 400, 420));
    // Its left edge would go to 510 with the right one at 512, only 2 wide, so it keeps its old
    // box altogether, height included.
    EXPECT_EQ(tiny->GetBoundingBox(), CRect(500, 500, 512, 512));
}

TEST_F(MoveTest, RotationsStayWithinAFullTurnAndTurnTheSelectionByTheSameChange) {
    SSceneObject* photo = AddPhoto(CRect(0, 0, 10, 10));
    SSceneObject* other = AddPhoto(CRect(0, 0, 10, 10));
    photo->SetAngle(350);
    other->SetAngle(100);
    page.SelectAllSceneObject();
    page.RotateSceneObjcet(photo, 20);
    EXPECT_EQ(photo->m_iAngle, 10);
    // The change passed on is taken after wrapping: 350 + 20 becomes 10, a change of -340, and 100
    // - 340 = -240.
    EXPECT_EQ(other->m_iAngle, -240);
    EXPECT_TRUE(Modified());

    page.InvalidateCurSelect();
    page.RotateSceneObjcet(photo, -20);
    EXPECT_EQ(photo->m_iAngle, 350);
    EXPECT_EQ(other->m_iAngle, -240);
}

TEST_F(MoveTest, FittingToThePageGivesExactlyThePageAtEveryZoom) {
    for (const CRect view : {CRect(0, 0, 800, 600), CRect(0, 0, 333, 333), CRect(5, 7, 250, 250),
                             CRect(3, 0, 1203, 1000), CRect(0, 0, 97, 61)}) {
        page.CalculateBestFitZoomRatio(view);
        SSceneObject* photo = AddPhoto(CRect(10, 10, 50, 50));
        photo->SetAngle(15);
        ClearModified();
        page.MakePhotoFitPage(photo);
        // The box can't come from the drawn rectangle here: in the 97 x 61 view the page is drawn
        // 81 pixels wide at a zoom of 61 / 600, which maps back to less than 797.
        EXPECT_EQ(photo->GetBoundingBox(), CRect(0, 0, 800, 600)) << view;
        EXPECT_EQ(photo->m_rcRender, page.GetBackGroundDrawRect()) << view;
        EXPECT_EQ(photo->m_iAngle, 15);
        EXPECT_TRUE(Modified());
    }
}

TEST_F(MoveTest, FittingAPhotoToThePageCropsItToThePagesProportions) {
    auto* photo = AddPicture(CRect(0, 0, 100, 100), 400, 400)->CheckPhotoType();
    ASSERT_NE(photo, nullptr);
    page.MakePhotoFitPage(photo);
    // The page is 4:3, so the square picture keeps its width and loses 50 rows at top and bottom.
    // This happens although automatic crops are off.
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 50, 400, 350));
}

TEST_F(MoveTest, RestrictingInThePageFitsTheBoxKeepingItsProportions) {
    ShowAt(0.5, CPoint(10, 20));
    SSceneObject* wide = AddPhoto(CRect(900, 900, 1000, 950));
    page.RestrictSceneObjcetInGraph(wide);
    // The smaller factor counts: 800 / 100 = 8 against 600 / 50 = 12. The box becomes 800 x 400,
    // centred with 100 above and below.
    EXPECT_EQ(wide->GetBoundingBox(), CRect(0, 100, 800, 500));
    EXPECT_EQ(wide->m_rcRender, CRect(10, 70, 410, 270));
    EXPECT_TRUE(Modified());

    // Outside the page is allowed: nothing pulls an object back in.
    SSceneObject* outside = AddPhoto(CRect(-500, -500, -400, -400));
    page.RestrictSceneObjcet(outside);
    page.RestrictAllSceneObjcet();
    EXPECT_EQ(outside->GetBoundingBox(), CRect(-500, -500, -400, -400));
}

TEST_F(MoveTest, AZoomOfZeroOrAPageWithoutSizeLeavesBoxesFinite) {
    SSceneObject* photo = AddPhoto(CRect(100, 100, 200, 200));
    page.SelectSceneObject(photo);
    // Mapping a view rectangle back would divide by this zoom, so moves and resizes have to leave
    // the box alone.
    page.SetZoomRatio(0.0f);
    page.MoveSceneObjcet(photo, 5, 5);
    page.MoveSceneObjcet(photo, CPoint(1, 1), CPoint(3, 3));
    page.ResizeSceneObjcet(photo, CRect(0, 0, 50, 50), false);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(100, 100, 200, 200));
    // Works even at zoom zero, as the box is taken from the page size.
    page.MakePhotoFitPage(photo);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(0, 0, 800, 600));

    page.GetPageObject()->SetSize(0.0f, 0.0f);
    page.RestrictSceneObjcetInGraph(photo);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(0, 0, 800, 600));
}

}  // namespace
}  // namespace tessarine::test
