#include "editing_fixture.h"

#include <functional>

namespace tessarine::test {
namespace {

class SnapTest : public EditingTest {
protected:
    /// Drags `object` alone so that its top-left corner lands on `corner`, in view pixels.
    void DragTo(SSceneObject* object, CPoint corner) {
        page.MoveSceneObjcet(object, CPoint(7, 9), CPoint(corner.x + 7, corner.y + 9));
    }
};

TEST_F(SnapTest, DragsSnapToPageEdgesCloserThanFiveViewPixels) {
    ShowAt(0.5, CPoint(10, 20));  // the page lies at (10, 20, 410, 320)
    struct Case {
        CPoint corner;
        CRect render;
        CRect box;
    };
    for (const Case& c : {
             Case{{60, 24}, {60, 20, 160, 70}, {100, 0, 300, 100}},
             Case{{60, 25}, {60, 25, 160, 75}, {100, 10, 300, 110}},
             Case{{60, 267}, {60, 270, 160, 320}, {100, 500, 300, 600}},
             Case{{14, 100}, {10, 100, 110, 150}, {0, 160, 200, 260}},
             Case{{306, 100}, {310, 100, 410, 150}, {600, 160, 800, 260}},
             Case{{305, 100}, {305, 100, 405, 150}, {590, 160, 790, 260}},
         }) {
        page.ClearAllPhotos();
        SSceneObject* photo = AddPhoto(CRect(100, 100, 300, 200));
        page.SelectSceneObject(photo);
        DragTo(photo, c.corner);
        EXPECT_EQ(photo->m_rcRender, c.render) << c.corner;
        EXPECT_EQ(photo->GetBoundingBox(), c.box) << c.corner;
    }
}

TEST_F(SnapTest, ALaterPageEdgeWinsOverAnEarlierOne) {
    SSceneObject* photo = AddPhoto(CRect(100, 100, 897, 200));
    page.SelectSceneObject(photo);
    DragTo(photo, CPoint(2, 100));
    EXPECT_EQ(photo->m_rcRender, CRect(3, 100, 800, 200));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(3, 100, 800, 200));
}

TEST_F(SnapTest, OnlyALoneUnturnedPhotoSnapsWhileSnappingIsOn) {
    ShowAt(0.5, CPoint(10, 20));
    const std::function<SSceneObject*()> setups[] = {
        [&] {
            SSceneObject* photo = AddPhoto(CRect(100, 100, 300, 200));
            photo->SetAngle(10);
            return photo;
        },
        [&] { return AddText(CRect(100, 100, 300, 200)); },
        [&] {
            page.SelectSceneObject(AddPhoto(CRect(600, 400, 700, 500)));
            return AddPhoto(CRect(100, 100, 300, 200));
        },
        [&] {
            Preferences::m_bAutoAlignPhoto = false;
            return AddPhoto(CRect(100, 100, 300, 200));
        },
    };
    for (const auto& setup : setups) {
        page.ClearAllPhotos();
        Preferences::m_bAutoAlignPhoto = true;
        SSceneObject* object = setup();
        page.SelectSceneObject(object);
        DragTo(object, CPoint(60, 24));
        EXPECT_EQ(object->m_rcRender, CRect(60, 24, 160, 74));
        EXPECT_EQ(object->GetBoundingBox(), CRect(100, 8, 300, 108));
    }
}

TEST_F(SnapTest, DragsSnapToTheEdgesOfOtherPhotosInPagePixels) {
    ShowAt(0.5, CPoint(10, 20));
    SSceneObject* target = AddPhoto(CRect(400, 100, 600, 300));  // drawn at (210, 70, 310, 170)
    target->m_bVisible = false;
    // Drawn at (312, 220, 370, 270): near enough to pull the first drag 2 pixels right, were
    // turned photos or texts snapped to.
    AddPhoto(CRect(604, 400, 720, 500))->SetAngle(5);
    AddText(CRect(604, 400, 720, 500));
    struct Case {
        CPoint corner;
        CRect render;
        CRect box;
    };
    for (const Case& c : {
             // Its top onto the target's top, its left onto the target's right.
             Case{{313, 68}, {310, 70, 360, 120}, {600, 100, 700, 200}},
             // Its top onto the target's bottom.
             Case{{250, 173}, {250, 170, 300, 220}, {480, 300, 580, 400}},
             // Its bottom onto the target's top, its right onto the target's left.
             Case{{158, 16}, {160, 20, 210, 70}, {300, 0, 400, 100}},
         }) {
        SSceneObject* photo = AddPhoto(CRect(100, 400, 200, 500));
        page.SelectSceneObject(photo);
        DragTo(photo, c.corner);
        EXPECT_EQ(photo->m_rcRender, c.render) << c.corner;
        EXPECT_EQ(photo->GetBoundingBox(), c.box) << c.corner;
        page.DeleteSceneObject(photo);
    }
}

TEST_F(SnapTest, ResizesSnapSingleEdgesWithoutShrinkingBelowFourByFour) {
    ShowAt(0.5, CPoint(10, 20));
    SSceneObject* target = AddPhoto(CRect(203, 301, 403, 401));  // drawn at (111, 170, 211, 220)
    SSceneObject* photo = AddPhoto(CRect(0, 0, 100, 100));
    page.SelectSceneObject(photo);

    page.ResizeSceneObjcet(photo, CRect(300, 100, 407, 160), false);
    EXPECT_EQ(photo->m_rcRender, CRect(300, 100, 410, 160));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(580, 160, 800, 280));

    page.ResizeSceneObjcet(photo, CRect(108, 100, 213, 167), false);
    EXPECT_EQ(photo->m_rcRender, CRect(111, 100, 211, 170));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(203, 160, 403, 301));

    // Both edges of a narrow photo lie near the target's left edge: snapping either one would
    // leave it under 4 pixels wide.
    page.ResizeSceneObjcet(photo, CRect(108, 100, 114, 150), false);
    EXPECT_EQ(photo->m_rcRender, CRect(108, 100, 114, 150));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(196, 160, 208, 260));

    page.DeleteSceneObject(target);
    page.ResizeSceneObjcet(photo, CRect(407, 100, 411, 150), false);
    EXPECT_EQ(photo->m_rcRender, CRect(407, 100, 411, 150));
}

}  // namespace
}  // namespace tessarine::test
