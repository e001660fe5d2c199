/*
 * Drives an object's tracker as a mouse drag would, through MoveHandleTo, RotateHandle and
 * CropMove, and checks the box, angle or crop that results. The page is shown at zoom 1 from the
 * origin, so view points can be read as page pixels. The photo cases that depend on the display
 * cache draw the object first, because drawing fills that cache.
 */
#include "tracker_fixture.h"

namespace tessarine::test {
namespace {

TEST_F(TrackerTest, DraggingAnEdgeMovesThatEdgeAlone) {
    struct Case {
        int handle;
        CPoint to;
        CRect box;
    };
    // An edge handle takes one coordinate of the point and ignores the other: handle 6 dragged to
    // (170, 180) sets the bottom to 180 and leaves the 170 unused. A corner takes both.
    const Case cases[] = {
        {6, {170, 180}, {100, 100, 200, 180}}, {4, {260, 20}, {100, 100, 260, 150}},
        {2, {10, 60}, {100, 60, 200, 150}},    {8, {40, 300}, {40, 100, 200, 150}},
        {1, {90, 80}, {90, 80, 200, 150}},     {3, {230, 90}, {100, 90, 230, 150}},
        {5, {250, 170}, {100, 100, 250, 170}}, {7, {80, 160}, {80, 100, 200, 160}},
    };
    for (const Case& c : cases) {
        SSceneObject* shape = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_SHAPE);
        // The profile is shared by the whole process, so the flag is cleared to prove that this
        // drag sets it.
        EditProfile::GetInstance()->SetModifyFlag(false);
        shape->m_pTracker->MoveHandleTo(c.handle, c.to);
        EXPECT_EQ(shape->GetBoundingBox(), c.box) << c.handle;
        EXPECT_TRUE(shape->m_bDragMoving) << c.handle;
        EXPECT_TRUE(EditProfile::GetInstance()->GetModifyFlag()) << c.handle;
    }
}

TEST_F(TrackerTest, ATurnedObjectIsResizedInItsOwnFrame) {
    SSceneObject* shape = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_SHAPE);
    shape->SetAngle(90);
    Draw(*shape);
    // On screen the bottom edge is on the left: moving it 30 pixels further left makes the
    // object 30 pixels taller, about the same centre.
    shape->m_pTracker->MoveHandleTo(6, CPoint(95, 125));
    // The height grows from 50 to 80 while the centre stays at y = 125, hence 125 - 40 and 125 +
    // 40.
    EXPECT_EQ(shape->GetBoundingBox(), CRect(100, 85, 200, 165));
}

TEST_F(TrackerTest, CornersKeepTheProportionsOfTheDisplayCache) {
    SSceneObject* photo = Add(CRect(100, 100, 400, 300), SCENE_OBJECT_PHOTO);
    Draw(*photo);
    const int width = photo->m_Texture.GetThumbWidth();
    const int height = photo->m_Texture.GetThumbHeight();
    ASSERT_GT(width, 0);
    const float k = static_cast<float>(width) / static_cast<float>(height);
    ASSERT_NEAR(k, 1.5f, 0.01f);

    photo->m_pTracker->MoveHandleTo(5, CPoint(460, 900));
    // The width leads: 460 - 100 = 360, and 360 / 1.5 gives a height of 240, so the y of 900 has
    // no effect.
    EXPECT_EQ(photo->GetBoundingBox(), CRect(100, 100, 460, 100 + static_cast<int>(360.0f / k)));
    // An edge handle drags freely.
    photo->m_pTracker->MoveHandleTo(6, CPoint(0, 500));
    EXPECT_EQ(photo->GetBoundingBox().bottom, 500);
}

TEST_F(TrackerTest, RotationFollowsTheHorizontalMovement) {
    SSceneObject* shape = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_SHAPE);
    shape->m_pTracker->RotateHandle(9, CPoint(100, 100), CPoint(115, 140));
    EXPECT_EQ(shape->m_iAngle, 15);
    // 30 pixels left of an angle of 15 gives -15, which is stored as 345; the vertical movement
    // doesn't count.
    shape->m_pTracker->RotateHandle(1, CPoint(100, 100), CPoint(70, 0));
    EXPECT_EQ(shape->m_iAngle, 345);
}

TEST_F(TrackerTest, TheCropFollowsTheMouseWithinTheImage) {
    SPhotoObject& photo = *Add(CRect(100, 100, 400, 300), SCENE_OBJECT_PHOTO)->CheckPhotoType();
    photo.SetCropRect(CRect(0, 0, 150, 100));
    // Half an image pixel a view pixel; the picture moves with the mouse, the crop against it.
    photo.m_pTracker->CropMove(10, CPoint(100, 100), CPoint(60, 80));
    EXPECT_EQ(photo.m_rcCrop, CRect(20, 10, 170, 110));
    // The crop would move 500 right and 50 up, but it stops at left 300 - 150 = 150 and at top 0,
    // keeping its size of 150 x 100.
    photo.m_pTracker->CropMove(10, CPoint(0, 0), CPoint(-1000, 100));
    EXPECT_EQ(photo.m_rcCrop, CRect(150, 0, 300, 100));
    EXPECT_EQ(photo.m_Texture.GetCropRect(), CRect(150, 0, 300, 100));

    SSceneObject* shape = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_SHAPE);
    shape->m_pTracker->CropMove(10, CPoint(0, 0), CPoint(50, 50));
    EXPECT_EQ(shape->GetBoundingBox(), CRect(100, 100, 200, 150));
}

TEST_F(TrackerTest, ADragStretchesTheLastCacheOnScreenButNotInAnExport) {
    for (const int type : {SCENE_OBJECT_PHOTO, SCENE_OBJECT_CLIPART}) {
        SSceneObject* object = Add(CRect(100, 100, 250, 200), type);
        Draw(*object);
        const int screenWidth = object->m_Texture.GetThumbWidth();
        ASSERT_GT(screenWidth, 0) << type;
        // The cache must start well below 300, or the check after the export would prove nothing.
        ASSERT_LT(screenWidth, 200) << type;

        object->m_pTracker->MoveHandleTo(5, CPoint(400, 300));
        Draw(*object);
        EXPECT_EQ(object->m_Texture.GetThumbWidth(), screenWidth) << type;

        const std::unique_ptr<Gdiplus::Bitmap> exported(object->RenderToTexture(300, 200));
        ASSERT_TRUE(exported) << type;
        EXPECT_GE(object->m_Texture.GetThumbWidth(), 300) << type;
        // The export builds a larger cache without ending the drag.
        EXPECT_TRUE(object->m_bDragMoving) << type;
    }
}

}  // namespace
}  // namespace tessarine::test
