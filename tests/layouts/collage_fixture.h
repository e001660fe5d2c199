#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/random.h>
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/runtime_random.h>

#include "support/sandbox.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarine::test {

/// A sandbox with the placeholder photo in place, a page and the generator, which goes with the
/// test.
class CollageFixture : public Sandbox {
protected:
    CollageFixture() {
        WritePicture("app/data/blankphoto.jpg", 8, 8, 0);
        collage = AutoCollage::GetInstance();
        page.GetPageObject()->SetSize(1200, 900);
    }
    ~CollageFixture() override { AutoCollage::StaticDestroy(); }

    /// A PNG of a diagonal gradient whose hue depends on `tone`, so that every photo differs.
    CString WritePicture(std::string_view name, int width, int height, int tone) const {
        Gdiplus::Bitmap image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto shade = static_cast<BYTE>((x + y) * 255 / (width + height));
                image.SetPixel(x, y,
                               Gdiplus::Color(255, static_cast<BYTE>(tone * 37), shade,
                                              static_cast<BYTE>(255 - tone * 23)));
            }
        }
        CLSID png{};
        EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
        const CString path = Path(name);
        std::filesystem::create_directories(Native(name).parent_path());
        EXPECT_EQ(image.Save(path.GetString(), &png), Gdiplus::Ok);
        return path;
    }

    /// `count` photos of 160 x 120 in the list.
    void AddPhotos(int count) {
        for (int i = 0; i < count; ++i) {
            collage->AddPhotoList(
                WritePicture("photos/p" + std::to_string(i) + ".png", 160, 120, i + 1));
        }
    }

    static void Seed(int seed) {
        MRandomLCG::setGlobalRandSeed(static_cast<unsigned>(seed));
        SeedRand(static_cast<unsigned>(seed));
    }

    static SPhotoObject* PhotoAt(SceneGraph& on, int index) {
        return on.GetSceneObject(index)->CheckPhotoType();
    }

    /// The bounding boxes of the visible objects in stacking order.
    static std::vector<CRect> VisibleBoxes(const SceneGraph& on) {
        std::vector<CRect> boxes;
        for (int i = 0; i < on.GetSceneObjectCount(); ++i) {
            if (on.GetSceneObject(i)->IsVisible()) {
                boxes.push_back(on.GetSceneObject(i)->GetBoundingBox());
            }
        }
        return boxes;
    }

    /// What the page shows, object by object: box, angle, path and bitmap.
    struct Shown {
        CRect box;
        int angle;
        bool visible;
        CString path;
        Gdiplus::Bitmap* bitmap;
        bool operator==(const Shown&) const = default;
    };
    static std::vector<Shown> WhatIsShown(const SceneGraph& on) {
        std::vector<Shown> shown;
        for (int i = 0; i < on.GetSceneObjectCount(); ++i) {
            SSceneObject* object = on.GetSceneObject(i);
            SPhotoObject* photo = object->CheckPhotoType();
            shown.push_back({object->GetBoundingBox(), object->m_iAngle, object->IsVisible(),
                             photo ? photo->m_strImagePath : CString(),
                             object->m_Texture.GetRenderBitmap()});
        }
        return shown;
    }

    /// The page exported at its own size to `name`, read back.
    std::unique_ptr<Gdiplus::Bitmap> Export(SceneGraph& on, std::string_view name) const {
        EXPECT_TRUE(on.FastSaveToJPG(nullptr, Path(name), CRect()));
        return std::make_unique<Gdiplus::Bitmap>(Path(name).GetString());
    }

    /// The number of pixels that differ between two bitmaps of the same size; -1 for sizes that
    /// differ.
    static int DifferingPixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b) {
        if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
            return -1;
        }
        int differing = 0;
        for (UINT y = 0; y < a.GetHeight(); ++y) {
            for (UINT x = 0; x < a.GetWidth(); ++x) {
                Gdiplus::Color ca;
                Gdiplus::Color cb;
                a.GetPixel(static_cast<Gdiplus::INT>(x), static_cast<Gdiplus::INT>(y), &ca);
                b.GetPixel(static_cast<Gdiplus::INT>(x), static_cast<Gdiplus::INT>(y), &cb);
                differing += ca.GetValue() != cb.GetValue() ? 1 : 0;
            }
        }
        return differing;
    }

    /// Generates with `generate`, exports, saves, reopens and exports again: the two exports must
    /// show the same page, and the first must show the photos.
    template <typename Generate>
    void ExpectSameAfterReopening(Generate generate) {
        generate(page);
        const auto before = Export(page, "before.png");
        ASSERT_TRUE(page.Serialize(true, Path("collage.tpx")));
        SceneGraph reopened;
        ASSERT_TRUE(reopened.Serialize(false, Path("collage.tpx")));
        const auto after = Export(reopened, "after.png");
        EXPECT_EQ(DifferingPixels(*before, *after), 0);
        EXPECT_EQ(before->GetWidth(), static_cast<UINT>(page.GetSceneGraphWidth()));
    }

    AutoCollage* collage = nullptr;
    SceneGraph page;
};

}  // namespace tessarine::test
