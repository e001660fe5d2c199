/*
 * Checks how an object's shadow bitmap is built, sized, dropped and rebuilt. PrepareShadow works
 * from the texture's display cache, builds a reduced layer grown by the blur, and stores the
 * margin scaled back to view size. The fixture therefore has to fill that cache before a shadow
 * can appear, and the last test leaves this step out.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "support/sandbox.h"

#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class ShadowTest : public Sandbox {
protected:
    /// An object with a display cache of `rect`'s size and a shadow of blur 5 offset by 5, 5.
    std::unique_ptr<SSceneObject> Shadowed(const CRect& rect) {
        auto object = std::make_unique<SSceneObject>(&page);
        object->m_Texture.SetRenderBitmap(new Gdiplus::Bitmap(rect.Width(), rect.Height()));
        // The graphics is only needed to refresh the cache, so a single pixel is enough.
        Gdiplus::Bitmap target(1, 1);
        Gdiplus::Graphics g(&target);
        object->m_Texture.RefreshCache(&g, rect);
        object->ApplyShadowData(5, 5, 50, 5, RGB(10, 20, 30));
        // Setting the shadow's values is separate from switching it on, and both are needed here.
        object->EnableShadow(true);
        return object;
    }

    SceneGraph page;
};

TEST_F(ShadowTest, LayerIsBuiltSmallAndItsMarginBroughtBackToScale) {
    Preferences::m_bShadowRatioFix = false;
    struct Case {
        CRect rect;
        UINT layerWidth;
        UINT layerHeight;
        CSize margin;
    };
    // Half size, grown by 5 on each side; the wide one is scaled to 128 across (s = 128 / 600),
    // so the growth of 10 comes back as 10 * 0.5 * 600 / 128 = 23.4.
    const Case cases[] = {
        {CRect(0, 0, 200, 100), 110, 60, CSize(10, 10)},
        {CRect(0, 0, 600, 200), 138, 52, CSize(23, 23)},
    };
    // In the first case 200 x 100 is halved to 100 x 50 and grows to 110 x 60, with the margin 5 *
    // 2 = 10. In the second the height 200 * 128 / 600 = 42.7 is cut to 42, plus 10 is 52, and the
    // margin 23.4 is cut to 23.
    for (const Case& c : cases) {
        const auto object = Shadowed(c.rect);
        ASSERT_NE(object->m_Texture.GetThumbnail(), nullptr);
        object->PrepareShadow(c.rect, c.rect);
        ASSERT_NE(object->m_pShadowBitmap, nullptr) << c.rect;
        EXPECT_EQ(object->m_pShadowBitmap->GetWidth(), c.layerWidth) << c.rect;
        EXPECT_EQ(object->m_pShadowBitmap->GetHeight(), c.layerHeight) << c.rect;
        EXPECT_EQ(object->m_ShadowMargin, c.margin) << c.rect;
    }
}

TEST_F(ShadowTest, SwitchingOffDeletesAndOnRebuilds) {
    const CRect rect(0, 0, 40, 40);
    const auto object = Shadowed(rect);
    object->PrepareShadow(rect, rect);
    ASSERT_NE(object->m_pShadowBitmap, nullptr);

    // An empty second rectangle neither builds nor deletes, so the earlier bitmap is still there.
    object->PrepareShadow(rect, CRect(0, 0, 0, 10));
    EXPECT_NE(object->m_pShadowBitmap, nullptr);
    object->EnableShadow(false);
    object->PrepareShadow(rect, rect);
    EXPECT_EQ(object->m_pShadowBitmap, nullptr);
    object->EnableShadow(true);
    object->PrepareShadow(rect, rect);
    EXPECT_NE(object->m_pShadowBitmap, nullptr);

    SSceneObject copy;
    copy = *object;
    // The copy takes the shadow settings but not the bitmap, which it has to build for itself.
    // Copying the pointer would leave two objects holding one bitmap.
    EXPECT_EQ(copy.m_pShadowBitmap, nullptr);
    EXPECT_TRUE(copy.IsShadowEnabled());
}

TEST_F(ShadowTest, PrecisionOfZeroBuildsAtFullSize) {
    const CRect rect(0, 0, 60, 30);
    const auto object = Shadowed(rect);
    // Zero means no reduction: the width is 60 + 2 * 5 = 70 and the margin is the plain blur of 5.
    object->m_iShadowPrecise = 0;
    object->PrepareShadow(rect, rect);
    ASSERT_NE(object->m_pShadowBitmap, nullptr);
    EXPECT_EQ(object->m_pShadowBitmap->GetWidth(), 70u);
    EXPECT_EQ(object->m_ShadowMargin, CSize(5, 5));
}

TEST_F(ShadowTest, NothingIsBuiltWithoutADisplayCache) {
    // Nothing has filled the display cache of this object, so enabling the shadow is not enough.
    SSceneObject object(&page);
    object.EnableShadow(true);
    object.PrepareShadow(CRect(0, 0, 50, 50), CRect(0, 0, 50, 50));
    EXPECT_EQ(object.m_pShadowBitmap, nullptr);
}

}  // namespace
}  // namespace tessarine::test
