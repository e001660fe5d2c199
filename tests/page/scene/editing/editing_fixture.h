#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/native_path.h>

#include "support/sandbox.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace tessarine::test {

/// A page whose description a test may look into.
class OpenPage : public SceneGraph {
public:
    using SceneGraph::m_Background;
    using SceneGraph::m_BackSize;
};

/// An 800 x 600 page with snapping on, automatic crops, default frames and shadows off, and the
/// modified flag clear. `ShowAt` places the page in the view.
class EditingTest : public Sandbox {
protected:
    EditingTest()
        : m_saved{Preferences::m_bAutoAlignPhoto, Preferences::m_bAutoCropPhoto,
                  Preferences::m_bDefaultEnableBoarder, Preferences::m_bDefaultEnableShadow[0]} {
        Preferences::m_bAutoAlignPhoto = true;
        Preferences::m_bAutoCropPhoto = false;
        Preferences::m_bDefaultEnableBoarder = false;
        Preferences::m_bDefaultEnableShadow[0] = false;
        page.GetPageObject()->SetSize(800.0f, 600.0f);
        ShowAt(1.0, CPoint(0, 0));
        EditProfile::GetInstance()->SetModifyFlag(false);
    }
    ~EditingTest() override {
        Preferences::m_bAutoAlignPhoto = m_saved.align;
        Preferences::m_bAutoCropPhoto = m_saved.crop;
        Preferences::m_bDefaultEnableBoarder = m_saved.frame;
        Preferences::m_bDefaultEnableShadow[0] = m_saved.shadow;
    }

    /// The page drawn at `zoom` with its top-left corner at `origin` of the view.
    void ShowAt(double zoom, CPoint origin) {
        const CSize size(static_cast<int>(page.GetSceneGraphWidth() * zoom),
                         static_cast<int>(page.GetSceneGraphHeight() * zoom));
        page.CalculateBestFitZoomRatio(CRect(origin, size));
        ASSERT_DOUBLE_EQ(page.GetZoomRatio(), zoom);
        ASSERT_EQ(page.GetBackGroundDrawRect(), CRect(origin, size));
    }

    /// A photo without a picture at `box`, in page pixels.
    SSceneObject* AddPhoto(CRect box) {
        return page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_PHOTO);
    }

    SSceneObject* AddText(CRect box) {
        return page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_TEXT);
    }

    /// A photo of a plain `width` x `height` picture at `box`.
    SSceneObject* AddPicture(CRect box, int width, int height) {
        const CString path = Path("photos/plain.png");
        std::filesystem::create_directories(ToNativePath(path).parent_path());
        Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
        CLSID encoder{};
        EXPECT_GE(GetEncoderClsid(L"image/png", &encoder), 0);
        EXPECT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok);
        return page.CreateSceneObject(path, box, SCENE_OBJECT_PHOTO);
    }

    static bool Modified() { return EditProfile::GetInstance()->GetModifyFlag(); }
    static void ClearModified() { EditProfile::GetInstance()->SetModifyFlag(false); }

    OpenPage page;

private:
    struct Saved {
        bool align;
        bool crop;
        bool frame;
        bool shadow;
    };
    Saved m_saved;
};

}  // namespace tessarine::test
