#pragma once

#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/resources/alpha_mask.h>
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/native_path.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {

inline const Gdiplus::Color kRed(255, 255, 0, 0);
inline const Gdiplus::Color kGreen(255, 0, 255, 0);
inline const Gdiplus::Color kBlue(255, 0, 0, 255);
inline const Gdiplus::Color kYellow(255, 255, 255, 0);
inline const Gdiplus::Color kWhite(255, 255, 255, 255);
inline const Gdiplus::Color kNavy(255, 0, 0, 128);
inline const Gdiplus::Color kClear(0, 0, 0, 0);

/// Red, green, blue and yellow quarters: top left, top right, bottom left, bottom right.
inline Gdiplus::Color Quarter(int x, int y, int width, int height) {
    if (y < height / 2) {
        return x < width / 2 ? kRed : kGreen;
    }
    return x < width / 2 ? kBlue : kYellow;
}

/// Writes a picture whose pixel (x, y) is `colorAt(x, y)`, in the format of the MIME type.
template <typename ColorAt>
void WritePicture(const CString& path, int width, int height, ColorAt colorAt,
                  const wchar_t* mimeType = L"image/png") {
    std::filesystem::create_directories(ToNativePath(path).parent_path());
    Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, colorAt(x, y));
        }
    }
    CLSID encoder{};
    ASSERT_GE(GetEncoderClsid(mimeType, &encoder), 0);
    ASSERT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok) << path;
}

inline Gdiplus::Color PixelAt(const Gdiplus::Bitmap& bitmap, int x, int y) {
    Gdiplus::Color color(0);
    bitmap.GetPixel(x, y, &color);
    return color;
}

/// Whether the colours agree within a small tolerance, alpha included.
inline bool Near(const Gdiplus::Color& a, const Gdiplus::Color& b, int tolerance = 12) {
    return std::abs(a.GetA() - b.GetA()) <= tolerance &&
           std::abs(a.GetR() - b.GetR()) <= tolerance &&
           std::abs(a.GetG() - b.GetG()) <= tolerance && std::abs(a.GetB() - b.GetB()) <= tolerance;
}

/// A page of 800 x 600 pixels shown at zoom 1 from the origin, the placeholder below the host's
/// folder, a 400 x 300 photo of quarters, and a frame and a mask in their libraries.
class PhotoTest : public Sandbox {
protected:
    PhotoTest() {
        page.GetPageObject()->SetSize(800.0f, 600.0f);
        page.CalculateBestFitZoomRatio(CRect(0, 0, 800, 600));
        WritePicture(
            placeholder, 40, 30, [](int, int) { return kWhite; }, L"image/jpeg");
        WritePicture(quarters, 400, 300, [](int x, int y) { return Quarter(x, y, 400, 300); });
        // A 100 x 100 frame: a navy band 10 pixels wide around a clear window.
        WritePicture(Path("frames/navy.png"), 100, 100, [](int x, int y) {
            const bool band = x < 10 || y < 10 || x >= 90 || y >= 90;
            return band ? kNavy : kClear;
        });
        BoarderManager::GetInstance()->AddComplexBoarder(L"navy", Path("frames/navy.png"), L"", L"",
                                                         L"other");
        frame()->m_iMarginLeft = frame()->m_iMarginTop = 10;
        frame()->m_iMarginRight = frame()->m_iMarginBottom = 10;
        // A mask whose left half keeps the picture and whose right half hides it.
        WritePicture(Path("masks/half.png"), 64, 64,
                     [](int x, int) { return x < 32 ? kRed : Gdiplus::Color(255, 0, 0, 0); });
        AlphaMaskManager::GetInstance()->AddMask(L"half", Path("masks/half.png"), L"other");
        saved = Saved{Preferences::m_bAutoCropPhoto,
                      Preferences::m_bKeepRatioWhenResize,
                      Preferences::m_bAutoResizeLargePhoto,
                      Preferences::m_bShowDropPhotoText,
                      Preferences::m_bShowPositionText,
                      Preferences::m_bReloadPhotoWhenRelease,
                      Preferences::m_iAutoResizeLargePhoto_Width,
                      Preferences::m_iAutoResizeLargePhoto_Height};
        Preferences::m_bAutoCropPhoto = false;
        Preferences::m_bAutoResizeLargePhoto = false;
        Preferences::m_bReloadPhotoWhenRelease = false;
    }
    ~PhotoTest() override {
        Preferences::m_bAutoCropPhoto = saved.autoCrop;
        Preferences::m_bKeepRatioWhenResize = saved.keepRatio;
        Preferences::m_bAutoResizeLargePhoto = saved.resizeLarge;
        Preferences::m_bShowDropPhotoText = saved.dropText;
        Preferences::m_bShowPositionText = saved.positionText;
        Preferences::m_bReloadPhotoWhenRelease = saved.reload;
        Preferences::m_iAutoResizeLargePhoto_Width = saved.largeWidth;
        Preferences::m_iAutoResizeLargePhoto_Height = saved.largeHeight;
        BoarderManager::StaticDestroy();
        AlphaMaskManager::StaticDestroy();
    }

    static SComplexBorder* frame() {
        return BoarderManager::GetInstance()->GetComplexBoarder(L"navy");
    }

    /// A photo of the quarters on the page at `box`, in page pixels.
    std::unique_ptr<SPhotoObject> Photo(CRect box) {
        auto photo = std::make_unique<SPhotoObject>(&page);
        photo->LoadImageW(quarters, false);
        photo->SetBoundingBox(box);
        photo->m_dRenderZoom = page.GetZoomRatio();
        photo->UpdateRenderRectByBoundingBox();
        return photo;
    }

    /// `photo` drawn alone into a clear bitmap of the page's size, as the page would draw it.
    static std::unique_ptr<Gdiplus::Bitmap> Draw(SPhotoObject& photo, int width = 800,
                                                 int height = 600) {
        auto canvas =
            std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics g(canvas.get());
        g.Clear(kClear);
        photo.RenderGdiPlus(g, photo.m_rcRender, true);
        return canvas;
    }

    struct Saved {
        bool autoCrop;
        bool keepRatio;
        bool resizeLarge;
        bool dropText;
        bool positionText;
        bool reload;
        int largeWidth;
        int largeHeight;
    };

    SceneGraph page;
    const CString placeholder = Path("app/data/blankphoto.jpg");
    const CString quarters = Path("photos/quarters.png");
    Saved saved{};
};

}  // namespace tessarine::test
