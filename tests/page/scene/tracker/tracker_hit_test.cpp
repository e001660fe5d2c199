/*
 * Checks where the tracker's handles lie and which handle a point hits, for plain, photo and
 * turned objects. With a second argument of 1, HitTest gives the handle number, 0 for the rest of
 * the object and -1 outside it; with 0 it gives 1 inside and -1 outside. The turned case draws the
 * object after setting its angle and before asking for hits.
 */
#include "tracker_fixture.h"

namespace tessarine::test {
namespace {

/// The handle squares of a 100 x 50 object at (100, 100), handles 1 to 9.
const CRect kSquares[] = {
    {100, 100, 108, 108}, {146, 100, 154, 108}, {192, 100, 200, 108},
    {192, 121, 200, 129}, {192, 142, 200, 150}, {146, 142, 154, 150},
    {100, 142, 108, 150}, {100, 121, 108, 129}, {146, 121, 154, 129},
};

/// `point` turned clockwise by 90 degrees about the object's centre (150, 125).
CPoint Turned(const CPoint& point) {
    // With y pointing down, a clockwise quarter turn takes an offset (dx, dy) to (-dy, dx): the
    // corner (200, 150) has the offset (50, 25) and lands on (125, 175).
    return {150 - (point.y - 125), 125 + (point.x - 150)};
}

TEST_F(TrackerTest, HandlesLieInsideTheObjectAndTheirCentresHitThem) {
    SSceneObject* shape = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_SHAPE);
    const CustomTracker& tracker = *shape->m_pTracker;
    ASSERT_EQ(tracker.GetHandleCount(), 9);
    for (int handle = 1; handle <= 9; ++handle) {
        const CRect& square = kSquares[handle - 1];
        EXPECT_EQ(tracker.GetHandleRect(handle, true), square) << handle;
        EXPECT_EQ(tracker.HitTest(square.TopLeft(), 1), handle) << handle;
    }
    // Handle numbers out of range fall back to handle 1.
    EXPECT_EQ(tracker.GetHandleRect(0, true), kSquares[0]);
    EXPECT_EQ(tracker.GetHandleRect(11, false), kSquares[0]);

    EXPECT_EQ(tracker.HitTest(CPoint(195, 145), 1), 5);
    EXPECT_EQ(tracker.HitTest(CPoint(150, 125), 1), 9);
    EXPECT_EQ(tracker.HitTest(CPoint(120, 140), 1), 0);
    // The right and bottom edges are exclusive, so the box's own corner is already outside.
    EXPECT_EQ(tracker.HitTest(CPoint(200, 150), 1), -1);
    EXPECT_EQ(tracker.HitTest(CPoint(99, 125), 1), -1);
    EXPECT_EQ(tracker.HitTest(CPoint(195, 145), 0), 1);
    EXPECT_EQ(tracker.HitTest(CPoint(100, 100), 0), 1);
    EXPECT_EQ(tracker.HitTest(CPoint(200, 125), 0), -1);
}

TEST_F(TrackerTest, PhotosHaveACropHandleBelowTheTopEdge) {
    SSceneObject* photo = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_PHOTO);
    const CustomTracker& tracker = *photo->m_pTracker;
    EXPECT_EQ(tracker.GetHandleCount(), 10);
    EXPECT_EQ(tracker.GetHandleRect(10, true), CRect(146, 104, 154, 112));
    // Handle 2 ends above y = 108, so this point belongs to the crop handle alone.
    EXPECT_EQ(tracker.HitTest(CPoint(150, 111), 1), 10);
    EXPECT_EQ(CustomTracker().GetHandleCount(), 9);
    // A tracker without an object can be asked for hits and reports a miss.
    EXPECT_EQ(CustomTracker().HitTest(CPoint(150, 111), 1), -1);
}

TEST_F(TrackerTest, ATurnedObjectIsHitWhereItsHandlesAreDrawn) {
    SSceneObject* shape = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_SHAPE);
    shape->SetAngle(90);
    Draw(*shape);
    const CustomTracker& tracker = *shape->m_pTracker;
    EXPECT_EQ(tracker.GetHandle(5, false), CPoint(125, 175));
    // With true, the position is the one before the turn.
    EXPECT_EQ(tracker.GetHandle(5, true), CPoint(200, 150));
    for (int handle = 1; handle <= 9; ++handle) {
        const CPoint drawn = Turned(kSquares[handle - 1].CenterPoint());
        EXPECT_EQ(tracker.HitTest(drawn, 1), handle) << handle;
    }
    // The turned object covers x from 125 to 175 and y from 75 to 175. The old place of handle 5
    // is now outside, as is (110, 125), while (150, 90) has come inside.
    EXPECT_EQ(tracker.HitTest(CPoint(196, 146), 1), -1);
    EXPECT_EQ(tracker.HitTest(CPoint(150, 90), 0), 1);
    EXPECT_EQ(tracker.HitTest(CPoint(110, 125), 0), -1);
}

TEST_F(TrackerTest, EachHandleHasItsCursor) {
    SSceneObject* photo = Add(CRect(100, 100, 200, 150), SCENE_OBJECT_PHOTO);
    // Handles opposite each other share a cursor, such as 1 and 5.
    const int expected[] = {32642, 32645, 32643, 32644, 32642, 32645, 32643, 32644, 2000, 32649};
    for (int handle = 1; handle <= 10; ++handle) {
        EXPECT_EQ(photo->m_pTracker->GetHandleCursor(handle).id, expected[handle - 1]) << handle;
    }
    EXPECT_EQ(photo->m_pTracker->GetHandleCursor(-3).id, 32642);
}

TEST_F(TrackerTest, CopiesKeepHandlesOfTheirOwn) {
    SPhotoObject source(&page);
    source.m_pTracker->SetTrackerMode(4);
    SPhotoObject assigned(&page);
    assigned = source;
    const SPhotoObject constructed(source);
    // A tracker points back at its object. Had the copy taken over the source's pointer, dragging
    // the copy would act on the source. The mode isn't copied either: it stays 0 although the
    // source has 4.
    EXPECT_EQ(assigned.m_pTracker->m_pObject, &assigned);
    EXPECT_EQ(assigned.m_pTracker->GetTrackerMode(), 0);
    EXPECT_EQ(constructed.m_pTracker->m_pObject, &constructed);
    EXPECT_EQ(source.m_pTracker->m_pObject, &source);
}

}  // namespace
}  // namespace tessarine::test
