#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/tracker.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "support/sandbox.h"

#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {

inline constexpr Gdiplus::ARGB kCanvasWhite = 0xFFFFFFFF;

/// A page of 800 x 600 pixels shown at zoom 1 from the origin, in edit mode, with a 300 x 200
/// picture on disk. Objects are made unselected, without shadow, border or snapping.
class TrackerTest : public Sandbox {
protected:
    TrackerTest() {
        page.GetPageObject()->SetSize(800.0f, 600.0f);
        page.CalculateBestFitZoomRatio(CRect(0, 0, 800, 600));
        saved = {Preferences::m_iSelectTrackerType,     Preferences::m_bShowAlignLine,
                 Preferences::m_bShowPositionText,      Preferences::m_bAutoCropPhoto,
                 Preferences::m_bAutoAlignPhoto,        Preferences::m_bDefaultEnableBoarder,
                 Preferences::m_bDefaultEnableShadow[0]};
        Preferences::m_iSelectTrackerType = CustomTracker::TRACKER_STYLE_HANDLES;
        Preferences::m_bShowAlignLine = false;
        Preferences::m_bShowPositionText = false;
        Preferences::m_bAutoCropPhoto = false;
        Preferences::m_bAutoAlignPhoto = false;
        Preferences::m_bDefaultEnableBoarder = false;
        Preferences::m_bDefaultEnableShadow[0] = false;
        WritePicture();
    }
    ~TrackerTest() override {
        Preferences::m_iSelectTrackerType = saved.style;
        Preferences::m_bShowAlignLine = saved.alignLine;
        Preferences::m_bShowPositionText = saved.positionText;
        Preferences::m_bAutoCropPhoto = saved.autoCrop;
        Preferences::m_bAutoAlignPhoto = saved.autoAlign;
        Preferences::m_bDefaultEnableBoarder = saved.border;
        Preferences::m_bDefaultEnableShadow[0] = saved.shadow;
    }

    /// An object of kind `type` on the page at `box`, its render rectangle brought up to date.
    SSceneObject* Add(CRect box, int type) {
        const bool withImage = type == SCENE_OBJECT_PHOTO || type == SCENE_OBJECT_CLIPART;
        const CString path = withImage ? picture : CString(L"NULL");
        SSceneObject* object = page.CreateSceneObject(path, box, type);
        page.GetPhotoDrawRect(object);
        return object;
    }

    /// The object drawn by itself as the page would, onto a white canvas of the page's size.
    static std::unique_ptr<Gdiplus::Bitmap> Draw(SSceneObject& object) {
        auto canvas = std::make_unique<Gdiplus::Bitmap>(800, 600, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics g(canvas.get());
        g.Clear(Gdiplus::Color(kCanvasWhite));
        object.RenderGdiPlus(g, object.m_rcRender, true);
        return canvas;
    }

    static Gdiplus::ARGB At(const Gdiplus::Bitmap& bitmap, int x, int y) {
        Gdiplus::Color color;
        bitmap.GetPixel(x, y, &color);
        return color.GetValue();
    }

    SceneGraph page;
    const CString picture = Path("photo.png");

private:
    /// 300 x 200 pixels of mid grey.
    void WritePicture() const {
        Gdiplus::Bitmap bitmap(300, 200, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics g(&bitmap);
        g.Clear(Gdiplus::Color(255, 128, 128, 128));
        CLSID png{};
        ASSERT_GE(GetEncoderClsid(L"image/png", &png), 0);
        ASSERT_EQ(bitmap.Save(picture, &png), Gdiplus::Ok);
    }

    struct Saved {
        int style;
        bool alignLine;
        bool positionText;
        bool autoCrop;
        bool autoAlign;
        bool border;
        bool shadow;
    } saved{};
};

}  // namespace tessarine::test
