#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/background.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/native_path.h>
#include <tessarine/projectfile/xml_loader.h>

#include "support/sandbox.h"

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tessarine::test {

/// A sandbox with an 800 x 600 page, the placeholder photo below the host's folder and a way to
/// write small pictures of one colour.
class ProjectTest : public Sandbox {
protected:
    ProjectTest() {
        page.GetPageObject()->SetSize(800.0f, 600.0f);
        page.GetPageObject()->RefreshActualSize();
        page.CalculateBestFitZoomRatio(CRect(0, 0, 800, 600));
        Preferences::m_bBackupProjectResource = false;
        Preferences::m_bDefaultEnableBoarder = false;
        Picture("app/data/blankphoto.jpg", 8, 8, Gdiplus::Color(255, 255, 255, 255), L"image/jpeg");
        EditProfile::GetInstance()->SetModifyFlag(false);
    }

    /// Writes a PNG (or the MIME type's format) of one colour and gives its engine path.
    CString Picture(std::string_view name, int width, int height, Gdiplus::Color color,
                    const wchar_t* mimeType = L"image/png") {
        const CString path = Path(name);
        std::filesystem::create_directories(Native(name).parent_path());
        Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.SetPixel(x, y, color);
            }
        }
        CLSID encoder{};
        EXPECT_GE(GetEncoderClsid(mimeType, &encoder), 0);
        EXPECT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok) << path;
        return path;
    }

    /// A photo of the file at `path` in `box`, added on top of `target`.
    static SPhotoObject* AddPhoto(SceneGraph& target, const CString& path, CRect box) {
        return target.CreateSceneObject(path, box, SCENE_OBJECT_PHOTO)->CheckPhotoType();
    }

    static SPhotoObject* PhotoAt(SceneGraph& target, int index) {
        SSceneObject* object = target.GetSceneObject(index);
        return object ? object->CheckPhotoType() : nullptr;
    }

    /// The colour at the centre of a photo's working bitmap.
    static Gdiplus::Color CentreColour(SPhotoObject& photo) {
        Gdiplus::Bitmap* bitmap = photo.m_Texture.GetRenderBitmap();
        Gdiplus::Color color(0);
        if (bitmap) {
            bitmap->GetPixel(static_cast<int>(bitmap->GetWidth() / 2),
                             static_cast<int>(bitmap->GetHeight() / 2), &color);
        }
        return color;
    }

    /// Copies a file of tests/projectfile/files, written by hand, to `name` and gives its path.
    CString Fixture(std::string_view file, std::string_view name) {
        std::filesystem::create_directories(Native(name).parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(TESSARINE_SOURCE_DIR) / "tests/projectfile/files" / file,
            Native(name), std::filesystem::copy_options::overwrite_existing);
        return Path(name);
    }

    static bool Modified() { return EditProfile::GetInstance()->GetModifyFlag(); }

    SceneGraph page;
};

}  // namespace tessarine::test
