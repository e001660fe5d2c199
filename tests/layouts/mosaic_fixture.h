#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/random.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/native_path.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {

inline const Gdiplus::Color kRed(255, 255, 0, 0);
inline const Gdiplus::Color kGreen(255, 0, 255, 0);
inline const Gdiplus::Color kBlue(255, 0, 0, 255);
inline const Gdiplus::Color kWhite(255, 255, 255, 255);
inline const Gdiplus::Color kBlack(255, 0, 0, 0);

/// A bitmap whose pixel (x, y) is `colorAt(x, y)`.
template <typename ColorAt>
std::unique_ptr<Gdiplus::Bitmap> Picture(int width, int height, ColorAt colorAt) {
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap->SetPixel(x, y, colorAt(x, y));
        }
    }
    return bitmap;
}

inline std::unique_ptr<Gdiplus::Bitmap> Solid(int width, int height, Gdiplus::Color color) {
    return Picture(width, height, [color](int, int) { return color; });
}

inline Gdiplus::Color PixelAt(const Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color color(0);
    bitmap.GetPixel(x, y, &color);
    return color;
}

/// The largest difference of one channel between two pictures of one size; 256 when the sizes
/// differ.
inline int LargestDifference(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return 256;
    }
    int largest = 0;
    for (int y = 0; y < static_cast<int>(a.GetHeight()); ++y) {
        for (int x = 0; x < static_cast<int>(a.GetWidth()); ++x) {
            const Gdiplus::ARGB p = PixelAt(a, x, y).GetValue();
            const Gdiplus::ARGB q = PixelAt(b, x, y).GetValue();
            for (int shift = 0; shift < 32; shift += 8) {
                const int d = std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                       static_cast<int>((q >> shift) & 0xFF));
                largest = d > largest ? d : largest;
            }
        }
    }
    return largest;
}

/// A sandbox with the placeholder below the host's folder, photos that load at their own size and
/// undecorated new objects, and ways to write pictures, export pages and read them back.
class GeneratorTest : public Sandbox {
protected:
    GeneratorTest() {
        saved = Saved{Preferences::m_bDefaultEnableBoarder, Preferences::m_bDefaultEnableShadow[0],
                      Preferences::m_bAutoResizeLargePhoto, Preferences::m_bBackupProjectResource};
        Preferences::m_bDefaultEnableBoarder = false;
        Preferences::m_bDefaultEnableShadow[Preferences::kPhoto] = false;
        Preferences::m_bAutoResizeLargePhoto = false;
        Preferences::m_bBackupProjectResource = false;
        Save(*Solid(8, 8, kWhite), "app/data/blankphoto.jpg", L"image/jpeg");
    }
    ~GeneratorTest() override {
        Preferences::m_bDefaultEnableBoarder = saved.border;
        Preferences::m_bDefaultEnableShadow[Preferences::kPhoto] = saved.shadow;
        Preferences::m_bAutoResizeLargePhoto = saved.resizeLarge;
        Preferences::m_bBackupProjectResource = saved.backup;
    }

    /// Writes `bitmap` to `name` in the MIME type's format and gives its engine path.
    CString Save(Gdiplus::Bitmap& bitmap, std::string_view name,
                 const wchar_t* mimeType = L"image/png") {
        std::filesystem::create_directories(Native(name).parent_path());
        CLSID encoder{};
        EXPECT_GE(GetEncoderClsid(mimeType, &encoder), 0);
        EXPECT_EQ(bitmap.Save(Path(name), &encoder), Gdiplus::Ok) << name;
        return Path(name);
    }

    CString SolidFile(std::string_view name, Gdiplus::Color color, int width = 60,
                      int height = 40) {
        return Save(*Solid(width, height, color), name);
    }

    /// The page exported as a PNG at its own size, read back.
    std::unique_ptr<Gdiplus::Bitmap> Export(SceneGraph& page, std::string_view name) {
        std::filesystem::create_directories(Native(name).parent_path());
        EXPECT_TRUE(page.FastSaveToJPG(nullptr, Path(name), CRect()));
        return std::make_unique<Gdiplus::Bitmap>(Path(name));
    }

    /// The page saved as a project and opened into `reopened`.
    void SaveAndReopen(SceneGraph& page, SceneGraph& reopened) {
        ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
        ASSERT_TRUE(reopened.Serialize(false, Path("trip.tpx")));
    }

    static SPhotoObject* PhotoAt(SceneGraph& page, int index) {
        SSceneObject* object = page.GetSceneObject(index);
        return object ? object->CheckPhotoType() : nullptr;
    }

    static Gdiplus::Bitmap* Shown(SceneGraph& page, int index) {
        SPhotoObject* photo = PhotoAt(page, index);
        return photo ? photo->m_Texture.GetRenderBitmap() : nullptr;
    }

    /// The order in which the generators deal n photos after `MRandomLCG::setGlobalRandSeed(seed)`:
    /// 0 to n - 1 with n swaps of two places drawn in turn.
    static std::vector<int> DealtOrder(unsigned int seed, int n) {
        MRandomLCG draws(static_cast<int>(seed));
        std::vector<int> order(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            order[static_cast<std::size_t>(k)] = k;
        }
        for (int k = 0; k < n; ++k) {
            const int a = draws.randI(0, n - 1);
            const int b = draws.randI(0, n - 1);
            std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
        }
        return order;
    }

    struct Saved {
        bool border;
        bool shadow;
        bool resizeLarge;
        bool backup;
    };
    Saved saved{};
};

}  // namespace tessarine::test
