/*
 * Tests a single scene object: its id and copy rules, its angle, and the two rectangles it holds,
 * the bounding box in page pixels and the render rectangle in view pixels. The page's zoom and
 * drawing origin turn one into the other, so tests that need a mapping first fit the page into a
 * view. The rest covers the factory with its default shadows, rendering into a bitmap, and the
 * guard that turns the drawing and keeps the transform for later use. Several expected values are
 * odd on purpose, to show which way fractions are cut.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "support/sandbox.h"

#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr wchar_t kNoFile[] = L"NULL";

class SceneObjectTest : public Sandbox {
protected:
    /// Shows the page of `width` x `height` pixels into `view`.
    void Show(int width, int height, const CRect& view) {
        // The size must be set first, as the zoom is worked out from it.
        page.GetPageObject()->SetSize(static_cast<float>(width), static_cast<float>(height));
        page.CalculateBestFitZoomRatio(view);
    }

    /// A base object on the page whose image is a bitmap of `width` x `height`.
    std::unique_ptr<SSceneObject> WithImage(int width, int height) {
        auto object = std::make_unique<SSceneObject>(&page);
        // The bitmap is handed over to the texture and is not deleted here.
        object->m_Texture.SetRenderBitmap(new Gdiplus::Bitmap(width, height));
        return object;
    }

    SceneGraph page;
};

TEST_F(SceneObjectTest, IdsCountUpAndCopiesKeepThem) {
    SSceneObject first(&page);
    SSceneObject second;
    // Ids come from one static counter that objects share, whether or not they have a page.
    EXPECT_EQ(second.GetUniqueId(), first.GetUniqueId() + 1);

    first.Select(true);
    first.m_bVisible = false;
    first.SetMouseOver(true);
    first.Lock(true);
    first.m_rcBoundingBox = CRect(1, 2, 3, 4);
    // The id, page, box and lock are taken over. Visibility, selection and hover are not, so a
    // copy of a hidden object is visible.
    second = first;
    EXPECT_EQ(second.GetUniqueId(), first.GetUniqueId());
    EXPECT_EQ(second.m_pSceneGraph, &page);
    EXPECT_EQ(second.GetBoundingBox(), CRect(1, 2, 3, 4));
    EXPECT_TRUE(second.IsLocked());
    EXPECT_TRUE(second.IsVisible());
    EXPECT_FALSE(second.IsSelected());
    EXPECT_FALSE(second.IsMouseOver());

    const SSceneObject copy(first);
    EXPECT_EQ(copy.GetUniqueId(), first.GetUniqueId());
    EXPECT_TRUE(copy.IsVisible());
    EXPECT_DOUBLE_EQ(copy.m_dRenderZoom, 0.0);

    // The generator holds the next id to be given out, so it must be read before the call.
    const DWORD next = SSceneObject::sm_UniqueIDGenerator;
    second.ReassignUniqueId();
    EXPECT_EQ(second.GetUniqueId(), next);
}

TEST_F(SceneObjectTest, AddAngleCorrectsOnce) {
    struct Case {
        int start;
        int add;
        int result;
    };
    // One full turn is added or taken away, once: 10 - 30 = -20 becomes 340, and 350 + 30 = 380
    // becomes 20. A sum of 800 becomes 440 and stays above a full turn.
    for (const Case& c : {Case{10, -30, 340}, Case{350, 30, 20}, Case{0, 800, 440}, Case{0, 360, 0},
                          Case{0, -360, 0}}) {
        SSceneObject object;
        object.SetAngle(c.start);
        object.AddAngle(c.add);
        EXPECT_EQ(object.m_iAngle, c.result) << c.start << " + " << c.add;
    }
    SSceneObject object;
    // SetAngle stores the number as given, without bringing it into range.
    object.SetAngle(-15);
    EXPECT_EQ(object.m_iAngle, -15);
}

TEST_F(SceneObjectTest, RenderRectangleMapsThereAndBack) {
    Show(200, 200, CRect(100, 50, 200, 150));
    ASSERT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
    SSceneObject object(&page);
    // The odd numbers show the loss on the way. At zoom 0.5 the left side 11 gives 5.5, cut to 5,
    // plus the origin 100 is 105. The way back is (105 - 100) / 0.5 = 10, not 11.
    CRect box(11, 21, 101, 61);
    object.SetBoundingBox(box);
    object.CheckUpdateRenderRect(0.5f);
    EXPECT_EQ(object.m_rcRender, CRect(105, 60, 150, 80));
    object.UpdateBoundingBoxByRenderRect();
    EXPECT_EQ(object.GetBoundingBox(), CRect(10, 20, 100, 60));

    CRect moved(0, 0, 50, 50);
    // A new box does not refresh the render rectangle by itself. At an unchanged zoom the old one
    // is kept until ForceUpdateRenderRect marks it as out of date.
    object.SetBoundingBox(moved);
    object.CheckUpdateRenderRect(0.5f);
    EXPECT_EQ(object.m_rcRender, CRect(105, 60, 150, 80));
    object.ForceUpdateRenderRect();
    object.CheckUpdateRenderRect(0.5f);
    EXPECT_EQ(object.m_rcRender, CRect(100, 50, 125, 75));
}

TEST_F(SceneObjectTest, UnpaintedObjectsFollowThePagesZoom) {
    Show(200, 200, CRect(100, 50, 200, 150));
    SSceneObject object(&page);
    CRect box(20, 20, 121, 61);
    object.SetBoundingBox(box);

    CPoint centre(150, 100);
    // The object was never painted, so its render rectangle must first be worked out from the
    // page: the sides 101 and 41 become 50 and 20. Centred on (150, 100) that is 125, 90 to 175,
    // 110, which maps back to 50, 80 to 150, 120.
    object.SetCenterPoint(centre);
    EXPECT_EQ(object.m_rcRender.Width(), 50);
    EXPECT_EQ(object.GetCenterPoint(), centre);
    EXPECT_EQ(object.GetBoundingBox(), CRect(50, 80, 150, 120));

    SSceneObject moved(&page);
    moved.ChangeBoundingBox(CRect(10, 10, 30, 50), false);
    // ChangeBoundingBox maps the new box at once: 10 * 0.5 + 100 = 105 and 10 * 0.5 + 50 = 55.
    EXPECT_EQ(moved.m_rcRender, CRect(105, 55, 115, 75));
    EXPECT_TRUE(EditProfile::GetInstance()->GetModifyFlag());

    // Without a page there is no zoom to map with, so the box stays as it was.
    SSceneObject alone;
    alone.SetBoundingBox(box);
    alone.SetCenterPoint(centre);
    EXPECT_EQ(alone.GetBoundingBox(), box);
    // Mapping back divides by the zoom, so at zero the box must be left alone.
    page.SetZoomRatio(0.0f);
    object.ForceUpdateRenderRect();
    object.SetCenterPoint(centre);
    EXPECT_EQ(object.GetBoundingBox(), CRect(50, 80, 150, 120));
}

TEST_F(SceneObjectTest, SetCenterPointHalvesEachSideDown) {
    Show(1000, 1000, CRect(0, 0, 1000, 1000));
    SSceneObject object(&page);
    object.ChangeBoundingBox(CRect(0, 0, 101, 40), false);
    CPoint centre(300, 300);
    object.SetCenterPoint(centre);
    // Half of 101 is cut to 50 and used on both sides, so the width shrinks from 101 to 100; the
    // even height of 40 is kept.
    EXPECT_EQ(object.m_rcRender, CRect(250, 280, 350, 320));
}

TEST_F(SceneObjectTest, RestoreRatioFitsTheImageFromTheTopLeftCorner) {
    Show(1000, 1000, CRect(0, 0, 1000, 1000));
    const auto object = WithImage(400, 200);
    CRect box(10, 10, 110, 110);
    object->SetBoundingBox(box);
    // Cleared so that the check below sees the flag set by RestoreRatio.
    EditProfile::GetInstance()->SetModifyFlag(false);
    EXPECT_TRUE(object->RestoreRatio());
    // The image is twice as wide as high. The width of 100 is kept, the height becomes 50, and the
    // top left corner stays at (10, 10).
    EXPECT_EQ(object->m_rcRender, CRect(10, 10, 110, 60));
    EXPECT_EQ(object->GetBoundingBox(), CRect(10, 10, 110, 60));
    EXPECT_TRUE(EditProfile::GetInstance()->GetModifyFlag());

    SSceneObject empty(&page);
    empty.SetBoundingBox(box);
    // With no image there is no ratio to restore; the call still reports success.
    EXPECT_TRUE(empty.RestoreRatio());
    EXPECT_EQ(empty.GetBoundingBox(), box);
}

TEST_F(SceneObjectTest, FactoryGivesEachKindItsDefaults) {
    for (int type = -1; type <= 5; ++type) {
        // A fresh rectangle for each round, since the factory can change the one it is given.
        CRect rect(0, 0, 10, 10);
        EXPECT_EQ(SSceneObject::CreateSceneObject(&page, nullptr, rect, type), nullptr) << type;
    }
    CRect rect(0, 0, 10, 10);
    EXPECT_EQ(SSceneObject::CreateSceneObject(&page, kNoFile, rect, 7), nullptr);

    // Photo and text get different settings, so reading the defaults of the wrong kind would show.
    Preferences::m_bDefaultEnableShadow[Preferences::kPhoto] = false;
    Preferences::m_bDefaultEnableShadow[Preferences::kText] = true;
    Preferences::m_iDefaultShadowOffsetX[Preferences::kText] = 7;
    Preferences::m_iDefaultShadowAlpha[Preferences::kText] = 61;
    Preferences::m_DefaultShadowColor[Preferences::kText] = RGB(1, 2, 3);
    CRect textRect(5, 6, 70, 80);
    // The factory does not put the object on the page, so the caller has to delete it.
    const std::unique_ptr<SSceneObject> text(
        SSceneObject::CreateSceneObject(&page, kNoFile, textRect, SCENE_OBJECT_TEXT));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetObjectType(), SCENE_OBJECT_TEXT);
    EXPECT_EQ(text->GetBoundingBox(), textRect);
    EXPECT_TRUE(text->IsShadowEnabled());
    EXPECT_EQ(text->m_iShadowOffsetX, 7);
    EXPECT_EQ(text->m_iShadowAlpha, 61);
    EXPECT_EQ(text->m_dwShadowColor, RGB(1, 2, 3));

    // Right lies left of left, which counts as empty, and both the caller's rectangle and the box
    // are reset.
    CRect empty(30, 30, 20, 40);
    const std::unique_ptr<SSceneObject> shape(
        SSceneObject::CreateSceneObject(&page, kNoFile, empty, SCENE_OBJECT_SHAPE));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(empty, CRect());
    EXPECT_EQ(shape->GetBoundingBox(), CRect());
    EXPECT_FALSE(shape->IsShadowEnabled());
    EXPECT_EQ(shape->m_iShadowAlpha, 37);
    EXPECT_EQ(shape->m_iShadowOffsetX, 12);
}

TEST_F(SceneObjectTest, RenderToTextureTakesTheImageSizeUnlessBothAreGiven) {
    const auto object = WithImage(400, 300);
    // The crop leaves 350 - 50 = 300 by 250 - 50 = 200 pixels, and this is the image size meant
    // below, not 400 x 300.
    object->m_Texture.SetCropRect(CRect(50, 50, 350, 250));
    struct Case {
        int width;
        int height;
        UINT expectedWidth;
        UINT expectedHeight;
    };
    // A width without a height is ignored, so 64 x 0 gives the same size as 0 x 0.
    for (const Case& c : {Case{0, 0, 300, 200}, Case{64, 0, 300, 200}, Case{64, 32, 64, 32}}) {
        const std::unique_ptr<Gdiplus::Bitmap> bitmap(object->RenderToTexture(c.width, c.height));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->GetWidth(), c.expectedWidth);
        EXPECT_EQ(bitmap->GetHeight(), c.expectedHeight);
        Gdiplus::Color pixel;
        bitmap->GetPixel(0, 0, &pixel);
        EXPECT_EQ(pixel.GetValue(), 0xFFFFFFFFu);
    }
    EXPECT_TRUE(page.IsEditMode());
    SSceneObject blank;
    // With neither an image nor a given size there is nothing to make a bitmap from.
    EXPECT_EQ(blank.RenderToTexture(0, 0), nullptr);
}

TEST_F(SceneObjectTest, RotatedRenderKeepsTheTransformAndGivesItBack) {
    SSceneObject object(&page);
    object.SetAngle(90);
    Gdiplus::Bitmap target(10, 10);
    Gdiplus::Graphics g(&target);
    // An earlier shift is set up so that the guard must add its rotation to it and bring it back
    // at the end.
    g.TranslateTransform(5, 7);
    {
        const SSceneObject::RotatedRender rotated(object, g, CRect(0, 0, 100, 50));
        Gdiplus::PointF corner(0, 0);
        object.m_RenderMatrix.TransformPoints(&corner);
        // (0, 0) turns a quarter clockwise about (50, 25) to (75, -25), then moves by (5, 7).
        EXPECT_NEAR(corner.X, 80, 1e-4);
        EXPECT_NEAR(corner.Y, -18, 1e-4);
    }
    Gdiplus::Matrix after;
    g.GetTransform(&after);
    EXPECT_FLOAT_EQ(after.OffsetX(), 5);
    EXPECT_FLOAT_EQ(after.OffsetY(), 7);
    // The recorded matrix outlives the guard; only the transform of the graphics is put back.
    EXPECT_FALSE(object.m_RenderMatrix.IsIdentity());
}

}  // namespace
}  // namespace tessarine::test
