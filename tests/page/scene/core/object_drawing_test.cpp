/*
 * Draws scene objects onto a white 300 by 300 canvas and reads pixels back to check guide lines,
 * the position label and layer thumbnails. The tests that select an object first size the page and
 * compute the zoom, because Selected then has the page work out where the object is drawn. Static
 * preferences switch the decorations on.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>

#include "support/sandbox.h"

#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;
constexpr Gdiplus::ARGB kGreen = 0xFF00FF00;
constexpr Gdiplus::ARGB kRed = 0xFFFF0000;

class ObjectDrawingTest : public Sandbox {
protected:
    ObjectDrawingTest() : canvas(300, 300), g(&canvas) { g.Clear(Gdiplus::Color(kWhite)); }

    Gdiplus::ARGB At(int x, int y) const {
        Gdiplus::Color color;
        canvas.GetPixel(x, y, &color);
        return color.GetValue();
    }

    /// Whether some pixel of the rows `top` to `bottom` (excluded) is not white.
    bool InkInRows(int top, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < static_cast<int>(canvas.GetWidth()); ++x) {
                if (At(x, y) != kWhite) {
                    return true;
                }
            }
        }
        return false;
    }

    /// An object of the page selected at `box`, shown at zoom 1 from (0, 0).
    SSceneObject* Selected(CRect box) {
        SSceneObject* object = page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE);
        page.SelectSceneObject(object);
        // The returned rectangle is dropped; the call is made for the placement it leaves on the
        // object, such as m_rcRender.
        page.GetPhotoDrawRect(object);
        return object;
    }

    SceneGraph page;
    // Declared before `g`, because members are built in this order and `g` draws on the canvas; it
    // also outlives `g`.
    Gdiplus::Bitmap canvas;
    Gdiplus::Graphics g;
};

TEST_F(ObjectDrawingTest, GuideLinesRunAlongTheOnlySelectedObject) {
    page.GetPageObject()->SetSize(100, 100);
    // Page and view have the same size, so page coordinates are canvas coordinates.
    page.CalculateBestFitZoomRatio(CRect(0, 0, 100, 100));
    Preferences::m_bShowAlignLine = true;
    // The guide lines alone: no handle style.
    const int style = Preferences::m_iSelectTrackerType;
    Preferences::m_iSelectTrackerType = 2;
    SSceneObject* object = Selected(CRect(20, 30, 60, 70));

    object->RenderSelection(g);
    // The lines follow the four edges, y 30 and 70 and x 20 and 60, and run past the 100 pixel
    // page across the canvas. The object's inside stays white.
    EXPECT_EQ(At(250, 30), kGreen);
    EXPECT_EQ(At(5, 70), kGreen);
    EXPECT_EQ(At(20, 290), kGreen);
    EXPECT_EQ(At(60, 3), kGreen);
    EXPECT_EQ(At(40, 50), kWhite);

    g.Clear(Gdiplus::Color(kWhite));
    // A second selected object is enough to suppress the guide lines of the first.
    Selected(CRect(0, 0, 10, 10));
    object->RenderSelection(g);
    EXPECT_FALSE(InkInRows(0, 300));

    // Returning to a single selection leaves the preview mode as the only reason for an empty
    // canvas.
    page.InvalidateCurSelect();
    page.SelectSceneObject(object);
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);
    object->RenderSelection(g);
    EXPECT_FALSE(InkInRows(0, 300));
    Preferences::m_iSelectTrackerType = style;
}

TEST_F(ObjectDrawingTest, PositionLabelSitsAboveTheCornerOutsideTheClip) {
    page.GetPageObject()->SetSize(300, 300);
    page.CalculateBestFitZoomRatio(CRect(0, 0, 300, 300));
    Preferences::m_bShowPositionText = true;
    SSceneObject* object = Selected(CRect(100, 150, 260, 200));
    const CRect clip(0, 0, 10, 10);
    // The clip lies far from the object, so the label shows up only if it is drawn regardless of
    // the clip.
    g.SetClip(Gdiplus::Rect(clip.left, clip.top, clip.Width(), clip.Height()));

    object->RenderPositionText(g, object->m_rcRender);
    // The object's top edge is at y 150, and the label may mark only the 20 rows above it.
    EXPECT_FALSE(InkInRows(0, 130));
    EXPECT_TRUE(InkInRows(130, 150));
    EXPECT_FALSE(InkInRows(150, 300));

    const Gdiplus::SolidBrush red{Gdiplus::Color(kRed)};
    // Filling the whole canvas shows that the clip is in force again: red arrives at (5, 5) but
    // not at (100, 100).
    g.FillRectangle(&red, 0, 0, 300, 300);
    EXPECT_EQ(At(5, 5), kRed);
    EXPECT_NE(At(100, 100), kRed);
}

TEST_F(ObjectDrawingTest, LayerThumbnailFitsTheImageOrItsCrop) {
    SSceneObject object(&page);
    auto* image = new Gdiplus::Bitmap(400, 200);
    {
        Gdiplus::Graphics paint(image);
        paint.Clear(Gdiplus::Color(kRed));
        const Gdiplus::SolidBrush green{Gdiplus::Color(kGreen)};
        paint.FillRectangle(&green, 200, 0, 200, 200);
    }
    object.m_Texture.SetRenderBitmap(image);

    object.RenderToLayerThumbnail(&g, 100, 100);
    // The 400 by 200 image is scaled by 1/4 to 100 by 50 and centred, covering rows 25 to 74, so
    // rows 10 and 90 stay white.
    EXPECT_EQ(At(20, 50), kRed);
    EXPECT_EQ(At(80, 50), kGreen);
    EXPECT_EQ(At(50, 10), kWhite);
    EXPECT_EQ(At(50, 90), kWhite);

    g.Clear(Gdiplus::Color(kWhite));
    object.m_Texture.SetCropRect(CRect(200, 0, 400, 200));
    object.RenderToLayerThumbnail(&g, 100, 100);
    // The crop is the green 200 by 200 half; being square, it fills the whole box up to opposite
    // corners.
    EXPECT_EQ(At(5, 5), kGreen);
    EXPECT_EQ(At(95, 95), kGreen);
}

}  // namespace
}  // namespace tessarine::test
