/*
 * Draws objects onto a bitmap and samples single pixels to check what the tracker paints around
 * them. Selected sets the tracker style, adds and selects a photo and returns its drawing, so a
 * test mostly compares colours at known points. The sampled points follow from the box: handles
 * are 8 pixels wide and lie inside it, so handle 1 of a box at (100, 100) is centred on (104,
 * 104).
 */
#include <tessarine/platform/graphics/brush.h>

#include "tracker_fixture.h"

namespace tessarine::test {
namespace {

constexpr Gdiplus::ARGB kHandleWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kLockedRed = 0xFFFF0000;
constexpr Gdiplus::ARGB kActionGreen = 0xFF00FF00;
constexpr Gdiplus::ARGB kFrameYellow = 0xFFF3CF43;
constexpr Gdiplus::ARGB kFrameBlue = 0xFF0000FF;
// Unlike the white canvas and the tracker colours, so that a pixel reached by the fill can be told
// from the rest.
constexpr Gdiplus::ARGB kShapeFill = 0xFF204080;

class TrackerDrawTest : public TrackerTest {
protected:
    /// A selected photo of grey at (100, 100, 300, 200), drawn in the tracker style `style`.
    std::unique_ptr<Gdiplus::Bitmap> Selected(int style, int angle = 0, bool locked = false) {
        Preferences::m_iSelectTrackerType = style;
        // Repeated calls leave earlier photos on the page, but Draw renders just the object it is
        // given, so they don't show.
        SSceneObject* photo = Add(CRect(100, 100, 300, 200), SCENE_OBJECT_PHOTO);
        photo->SetAngle(angle);
        photo->Lock(locked);
        page.SelectSceneObject(photo);
        return Draw(*photo);
    }
};

TEST_F(TrackerDrawTest, HandlesAreCirclesWithAGreenRotateCircleAndCropSquare) {
    const auto canvas = Selected(CustomTracker::TRACKER_STYLE_HANDLES);
    EXPECT_EQ(At(*canvas, 104, 104), kHandleWhite);  // 1
    EXPECT_EQ(At(*canvas, 200, 104), kHandleWhite);  // 2
    EXPECT_EQ(At(*canvas, 296, 196), kHandleWhite);  // 5
    EXPECT_EQ(At(*canvas, 104, 150), kHandleWhite);  // 8
    EXPECT_EQ(At(*canvas, 200, 150), kActionGreen);  // 9
    EXPECT_EQ(At(*canvas, 200, 116), kActionGreen);  // 10, a square: its corners are filled
    EXPECT_EQ(At(*canvas, 196, 113), kActionGreen);
    // The corner of handle 1's square still shows the photo's grey of 128, which a filled square
    // would have covered.
    EXPECT_EQ(Gdiplus::Color(At(*canvas, 100, 100)).GetR(), 128);  // outside the circle
    EXPECT_LT(Gdiplus::Color(At(*canvas, 108, 104)).GetR(), 100);  // its black outline

    const auto locked = Selected(CustomTracker::TRACKER_STYLE_HANDLES, 0, true);
    // Locking recolours the resize handle, while the rotate handle stays green.
    EXPECT_EQ(At(*locked, 104, 104), kLockedRed);
    EXPECT_EQ(At(*locked, 200, 150), kActionGreen);
}

TEST_F(TrackerDrawTest, HandlesTurnWithTheObject) {
    const auto canvas = Selected(CustomTracker::TRACKER_STYLE_HANDLES, 90);
    // Handle 5's centre (296, 196) turned about (200, 150).
    EXPECT_EQ(At(*canvas, 154, 246), kHandleWhite);
    // The turned picture spans x from 150 to 250, so this point is bare canvas.
    EXPECT_EQ(Gdiplus::Color(At(*canvas, 296, 196)).GetR(), 255);
}

TEST_F(TrackerDrawTest, FramesOutlineTheObject) {
    const auto thick = Selected(CustomTracker::TRACKER_STYLE_FRAME);
    EXPECT_EQ(At(*thick, 100, 150), kFrameYellow);
    EXPECT_EQ(At(*thick, 99, 150), kFrameYellow);
    EXPECT_EQ(At(*thick, 200, 200), kFrameYellow);
    EXPECT_NE(At(*thick, 200, 150), kActionGreen);

    const auto thin = Selected(CustomTracker::TRACKER_STYLE_THIN_FRAME);
    EXPECT_EQ(At(*thin, 100, 150), kFrameBlue);
    EXPECT_EQ(At(*thin, 200, 200), kFrameBlue);
    // Two pixels inside the bottom edge the thin frame has already ended.
    EXPECT_NE(At(*thin, 200, 198), kFrameBlue);
}

TEST_F(TrackerDrawTest, OtherStylesAndOtherModesDrawNothing) {
    const auto none = Selected(2);
    SSceneObject* plain = Add(CRect(100, 100, 300, 200), SCENE_OBJECT_PHOTO);
    const auto unselected = Draw(*plain);
    // One point each for a resize handle, the rotate handle and the frame, the places where the
    // other styles would paint.
    for (const CPoint p : {CPoint(104, 104), CPoint(200, 150), CPoint(100, 150)}) {
        EXPECT_EQ(At(*none, p.x, p.y), At(*unselected, p.x, p.y));
    }
    Preferences::m_iSelectTrackerType = CustomTracker::TRACKER_STYLE_HANDLES;
    page.SelectSceneObject(plain);
    // Style and selection would now show handles, so the render mode alone keeps them away.
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);
    EXPECT_EQ(At(*Draw(*plain), 200, 150), At(*unselected, 200, 150));
}

TEST_F(TrackerDrawTest, ASwapTargetIsFramedInBlueInEveryStyle) {
    Preferences::m_iSelectTrackerType = 2;
    SSceneObject* shape = Add(CRect(100, 100, 300, 200), SCENE_OBJECT_SHAPE);
    // The shape isn't selected, so the frame comes from the swap state and not from the selection.
    shape->SetSwapOver(true);
    const auto canvas = Draw(*shape);
    EXPECT_EQ(At(*canvas, 100, 150), kFrameBlue);
    EXPECT_EQ(At(*canvas, 200, 100), kFrameBlue);
}

TEST_F(TrackerDrawTest, HandlesShowBeyondTheClipWhichComesBack) {
    SSceneObject* shape = Add(CRect(100, 100, 300, 200), SCENE_OBJECT_SHAPE);
    page.SelectSceneObject(shape);
    Gdiplus::Bitmap canvas(400, 300, Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics g(&canvas);
    g.Clear(Gdiplus::Color(kCanvasWhite));
    // The rotate handle at x = 200 lies outside this clip, which ends at x = 150.
    g.SetClip(Gdiplus::Rect(0, 0, 150, 300));
    g.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    shape->RenderSelection(g);
    EXPECT_EQ(At(canvas, 200, 150), kActionGreen);
    EXPECT_EQ(g.GetSmoothingMode(), Gdiplus::SmoothingModeNone);
    const Gdiplus::SolidBrush fill{Gdiplus::Color(kShapeFill)};
    g.FillRectangle(&fill, 0, 0, 400, 300);
    // The fill reaches x = 100 but not x = 200, so the caller's clip is in force again. Both
    // points lie below the object, where no handle interferes.
    EXPECT_EQ(At(canvas, 100, 250), kShapeFill);
    EXPECT_EQ(At(canvas, 200, 250), kCanvasWhite);
}

}  // namespace
}  // namespace tessarine::test
