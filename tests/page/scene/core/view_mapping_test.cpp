/*
 * Tests the mapping between page and view, and the hit tests that rest on it. Fitting the page
 * into a view sets the zoom and the drawing rectangle; objects added afterwards get their view
 * rectangles from these, and mouse points are compared with those. Turned objects are hit through
 * the matrix recorded at their last render, so a test has to run such a render first. Clicking,
 * hovering, dragging and rubber band selection each treat hidden or earlier selected objects in
 * their own way.
 */
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr wchar_t kNoFile[] = L"NULL";

class ViewMappingTest : public Sandbox {
protected:
    /// A page of `width` x `height` pixels shown at zoom 1 from the view's origin.
    void ShowAtFullSize(int width, int height) {
        page.GetPageObject()->SetSize(static_cast<float>(width), static_cast<float>(height));
        // A view as large as the page gives zoom 1 and origin (0, 0), so view and page coordinates
        // are the same in these tests.
        page.CalculateBestFitZoomRatio(CRect(0, 0, width, height));
    }

    SSceneObject* Add(CRect rect, int type = SCENE_OBJECT_SHAPE) {
        return page.CreateSceneObject(kNoFile, rect, type);
    }

    /// Records the transform of a render turned by `angle`, as the object's own render does.
    static void Turn(SSceneObject& object, int angle) {
        // The angle must be set before the guard is made, as the guard reads it. Nothing is drawn;
        // what matters is the matrix that stays in the object when the guard ends.
        object.SetAngle(angle);
        Gdiplus::Bitmap target(1, 1);
        Gdiplus::Graphics g(&target);
        const SSceneObject::RotatedRender rotated(object, g, object.m_rcRender);
    }

    SceneGraph page;
};

TEST_F(ViewMappingTest, BestFitCentresThePage) {
    page.GetPageObject()->SetSize(1600, 1200);
    page.CalculateBestFitZoomRatio(CRect(0, 0, 800, 800));
    // The width allows 800 / 1600 = 0.5 and the height 800 / 1200 = 0.67, and the smaller one
    // wins. The page is then 600 high, which leaves (800 - 600) / 2 = 100 above it.
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect(0, 100, 800, 700));

    // An empty view empties the drawing rectangle but keeps the last zoom.
    page.CalculateBestFitZoomRatio(CRect(0, 0, 0, 0));
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect());
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
}

TEST_F(ViewMappingTest, DrawRectCutsTheZoomToThreeDecimalsThenFits) {
    page.GetPageObject()->SetSize(1000, 1000);
    page.CalculateDrawRect(CRect(0, 0, 333, 333), 0.33333f);
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect(0, 0, 333, 333));
    // The zoom is cut as a float and then widened, so the plain double 0.333 would not match.
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), static_cast<double>(0.333f));

    // The zoom of 0.5 asked for does not last: the view has room for the full page, so fitting
    // makes it 1.
    page.CalculateDrawRect(CRect(0, 0, 1000, 1000), 0.5f);
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect(0, 0, 1000, 1000));
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 1.0);

    page.CalculateDrawRect(CRect(0, 0, 100, 100), 0.0f);
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect());
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.0);
    // Mapping a point divides by the zoom; at zero the answer is the origin.
    EXPECT_EQ(page.GetHitPos(CPoint(50, 50)), CPoint(0, 0));
}

TEST_F(ViewMappingTest, ViewPointsMapBackTruncatingTowardZero) {
    page.GetPageObject()->SetSize(400, 800);
    page.CalculateBestFitZoomRatio(CRect(10, 20, 210, 420));
    ASSERT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
    ASSERT_EQ(page.GetBackGroundDrawRect().TopLeft(), CPoint(10, 20));

    EXPECT_EQ(page.GetHitPos(CPoint(110, 220)), CPoint(200, 400));
    // One pixel into the page is 1 / 0.5 = 2 page pixels.
    EXPECT_EQ(page.GetHitPos(CPoint(11, 21)), CPoint(2, 2));
    // Points off the page are not clamped and come out negative.
    EXPECT_EQ(page.GetHitPos(CPoint(9, 19)), CPoint(-2, -2));
    SSceneObject* object = Add(CRect(0, 0, 10, 10));
    EXPECT_EQ(page.CalcPhotoActualRect(object, CRect(11, 21, 61, 121)), CRect(2, 2, 102, 202));
    EXPECT_EQ(page.CalcPhotoActualRect(nullptr, CRect(11, 21, 61, 121)), CRect());
    // A rectangle without width maps to an empty one, like a missing object.
    EXPECT_EQ(page.CalcPhotoActualRect(object, CRect(11, 21, 11, 121)), CRect());
    EXPECT_EQ(page.GetPhotoDrawRect(0), CRect(10, 20, 15, 25));
    EXPECT_EQ(page.GetPhotoDrawRect(1), CRect());
}

TEST_F(ViewMappingTest, RotatedObjectIsHitInsideItsTurnedOutline) {
    ShowAtFullSize(1000, 1000);
    SSceneObject* square = Add(CRect(100, 100, 300, 300));
    ASSERT_EQ(page.GetPhotoDrawRect(square), CRect(100, 100, 300, 300));
    Turn(*square, 45);

    struct Case {
        CPoint at;
        bool hit;
    };
    // The square has its centre at (200, 200) and half a side of 100. Turned by 45 degrees its
    // corners lie 141.4 from the centre on the axes, so x = 60 is inside and x = 30 is not. The
    // old corners are now outside: (103, 103) is 97 + 97 = 194 away when both distances are added,
    // above 141.4.
    const Case cases[] = {
        {{103, 103}, false}, {{296, 103}, false}, {{103, 296}, false}, {{296, 296}, false},
        {{200, 103}, true},  {{200, 296}, true},  {{103, 200}, true},  {{296, 200}, true},
        {{200, 200}, true},  {{60, 200}, true},   {{30, 200}, false},
    };
    for (const Case& c : cases) {
        CPoint at = c.at;
        EXPECT_EQ(page.GetPtInObject(at) == square, c.hit) << at;
    }
}

TEST_F(ViewMappingTest, HitTestsTakeTheTopmostAndRespectVisibility) {
    ShowAtFullSize(500, 500);
    SSceneObject* below = Add(CRect(0, 0, 100, 100));
    SSceneObject* above = Add(CRect(50, 50, 150, 150));
    EXPECT_EQ(page.FindHitPhoto(75, 75), above);
    // The right edge does not belong to the object, so x = 150 misses a box that ends at 150.
    EXPECT_EQ(page.FindHitPhoto(150, 75), nullptr);
    CPoint at(75, 75);
    // Both objects are shapes, and this test looks for photos only.
    EXPECT_EQ(page.GetPtInPhoto(at), nullptr);

    page.SetObjectVisible(1, false);
    // The click still finds the hidden object on top and reports a hit, but a hidden object cannot
    // be selected, so the count stays at zero.
    EXPECT_TRUE(page.CheckHitPhoto(75, 75));
    EXPECT_EQ(page.GetSelectedSceneObjCount(), 0);
    EXPECT_FALSE(page.CheckHitPhoto(300, 300));
    EXPECT_TRUE(page.CheckHitPhoto(25, 25));
    EXPECT_TRUE(below->IsSelected());
    // Only selected objects are looked at here, so the lower one is found at a point that both
    // cover.
    EXPECT_EQ(page.GetMouseOverSelectedPhoto(75, 75), below);

    // The result tells whether the hovered object changed, not whether there is one: entering and
    // leaving give true, staying gives false. Hovering passes over the hidden object and finds the
    // one below.
    EXPECT_TRUE(page.CheckMouseOverPhoto(75, 75));
    EXPECT_FALSE(page.CheckMouseOverPhoto(75, 75));
    EXPECT_EQ(page.GetMouseOverObject(), below);
    EXPECT_TRUE(page.CheckMouseOverPhoto(400, 400));
    EXPECT_FALSE(page.CheckMouseOverPhoto(400, 400));
    EXPECT_EQ(page.GetMouseOverObject(), nullptr);

    EXPECT_TRUE(page.CheckDragOverPhoto(75, 75));
    // Dragging, unlike hovering, does take the hidden object on top.
    EXPECT_EQ(page.GetDragOverObject(), above);
    EXPECT_FALSE(page.CheckDragOverPhoto(80, 80));
    page.InvalidateCurDragOver();
    EXPECT_EQ(page.GetDragOverObject(), nullptr);
}

TEST_F(ViewMappingTest, RubberBandSelectsWhatItTouches) {
    ShowAtFullSize(500, 500);
    SSceneObject* left = Add(CRect(0, 0, 100, 100));
    SSceneObject* right = Add(CRect(200, 0, 300, 100));
    Add(CRect(0, 300, 100, 400));
    // Selected beforehand to show that the band drops the old selection, even when it touches
    // nothing.
    page.SelectSceneObject(2);

    EXPECT_FALSE(page.SelectWithinRect(CRect(110, 110, 190, 190)));
    EXPECT_EQ(page.GetSelectedSceneObjCount(), 0);
    // The band reaches one pixel into each box, 99 to 100 and 200 to 201, and that is enough; a
    // box need not lie inside it.
    EXPECT_TRUE(page.SelectWithinRect(CRect(99, 50, 201, 60)));
    EXPECT_TRUE(left->IsSelected());
    EXPECT_TRUE(right->IsSelected());
    EXPECT_EQ(page.GetSelectedSceneObjCount(), 2);
}

TEST_F(ViewMappingTest, ObjectsAreMappedIntoTheViewAsTheyArrive) {
    page.GetPageObject()->SetSize(200, 200);
    page.CalculateBestFitZoomRatio(CRect(100, 50, 200, 150));
    const SSceneObject* created = Add(CRect(20, 20, 60, 60));
    // Mapped on creation, without a paint: 20 * 0.5 + 100 = 110 and 20 * 0.5 + 50 = 60.
    EXPECT_EQ(created->m_rcRender, CRect(110, 60, 130, 80));

    SceneGraph other;
    CRect rect(40, 40, 80, 80);
    SSceneObject* source = other.CreateSceneObject(kNoFile, rect, SCENE_OBJECT_SHAPE);
    // The other page was never fitted to a view, so it has zoom 1 and origin (0, 0). Both calls
    // below must map anew for this page and not keep that rectangle.
    ASSERT_EQ(source->m_rcRender, rect);
    EXPECT_EQ(page.AddExistSceneObject(source)->m_rcRender, CRect(120, 70, 140, 90));
    // The paste first moves the box by 20 page pixels to 60, and 60 * 0.5 + 100 = 130.
    EXPECT_EQ(page.PasteSceneObject(source)->m_rcRender, CRect(130, 80, 150, 100));
}

}  // namespace
}  // namespace tessarine::test
