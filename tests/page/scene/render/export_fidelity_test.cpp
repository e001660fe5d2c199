#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/native_path.h>

#include "page/imaging/shared_photos.h"
#include "support/picture_fidelity.h"
#include "support/sandbox.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

constexpr int kPageMargin = 40;

/// The bytes of a JPEG of `width` x `height` pixels of scenery, shifted by `shift` pixels.
std::string SceneryJpeg(int width, int height, int shift = 0) {
    PixelBuffer pixels = PixelBuffer::Create(width, height);
    const auto out = pixels.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            out[std::size_t(y) * width + x] = Scenery(x + shift, y);
        }
    }
    const std::optional<Bytes> jpeg = EncodeImage(pixels, ImageFormat::Jpeg);
    return jpeg ? std::string(jpeg->begin(), jpeg->end()) : std::string();
}

/// Exports of pages that hold photos and nothing else, each photo stretched into its box, with
/// the preferences that a print reads the photos' files again.
class ExportFidelityTest : public Sandbox {
protected:
    ExportFidelityTest()
        : saved{Preferences::m_bReloadPhotoWhenRelease, Preferences::m_bAutoCropPhoto,
                Preferences::m_bAutoResizeLargePhoto} {
        Preferences::m_bReloadPhotoWhenRelease = true;
        Preferences::m_bAutoCropPhoto = false;
        Preferences::m_bAutoResizeLargePhoto = true;
        photos::Clear();
    }
    ~ExportFidelityTest() override {
        Preferences::m_bReloadPhotoWhenRelease = saved.reload;
        Preferences::m_bAutoCropPhoto = saved.autoCrop;
        Preferences::m_bAutoResizeLargePhoto = saved.resizeLarge;
        photos::Clear();
    }

    /// A page of `size` pixels.
    static std::unique_ptr<SceneGraph> Page(CSize size) {
        auto page = std::make_unique<SceneGraph>();
        page->GetPageObject()->SetSize(float(size.cx), float(size.cy));
        return page;
    }

    /// The photo of `path` in `box` on `page`, loaded at its working size.
    static void AddPhoto(SceneGraph& page, const CString& path, CRect box) {
        SPhotoObject photo(&page);
        ASSERT_TRUE(photo.LoadImageW(path, true)) << path;
        photo.SetBoundingBox(box);
        ASSERT_NE(page.AddExistSceneObject(&photo), nullptr);
    }

    /// The pixels of an export of `page` at its own size.
    static PixelBuffer Export(SceneGraph& page) {
        const std::unique_ptr<Gdiplus::Bitmap> exported(page.FastSaveToJPG(nullptr, CRect()));
        return exported ? PixelsOf(*exported) : PixelBuffer();
    }

    /// The box of the photo of `path` in an export of a page that holds it alone in a box of
    /// `size`.
    static PixelBuffer Exported(const CString& path, CSize size) {
        const std::unique_ptr<SceneGraph> page =
            Page({size.cx + 2 * kPageMargin, size.cy + 2 * kPageMargin});
        const CRect box(CPoint(kPageMargin, kPageMargin), size);
        AddPhoto(*page, path, box);
        const PixelBuffer exported = Export(*page);
        if (exported.Size() != CSize(size.cx + 2 * kPageMargin, size.cy + 2 * kPageMargin)) {
            ADD_FAILURE() << "the export is " << exported.Width() << " x " << exported.Height();
            return {};
        }
        return PixelsIn(exported, box);
    }

    /// Each box of the photo, exported, against a full decode scaled to it.
    void ExpectExportsAsAFullDecode(const CString& path, std::initializer_list<CSize> boxes) {
        for (const CSize box : boxes) {
            EXPECT_GE(Psnr(Exported(path, box), FullThenScaled(path, box)), kLeastPsnr)
                << box.cx << " x " << box.cy;
        }
    }

    struct Saved {
        bool reload;
        bool autoCrop;
        bool resizeLarge;
    } saved;
};

TEST_F(ExportFidelityTest, AnExportedPhotoShowsWhatAFullDecodeWould) {
    // 2400 x 1800 decodes at 4, 5 and 6 eighths for these boxes; its working bitmap is 1024 wide.
    const CString path = Write("scenery.jpg", SceneryJpeg(2400, 1800));
    ExpectExportsAsAFullDecode(path, {{700, 525}, {1000, 750}, {1350, 1013}});
}

// The picture whose quarter-size decode alone falls short.
TEST_F(ExportFidelityTest, TheElephantsExportAsAFullDecodeWould) {
    const std::filesystem::path elephants =
        "/usr/share/backgrounds/mate/abstract/Elephants_3840x2160.jpg";
    if (!std::filesystem::exists(elephants)) {
        GTEST_SKIP() << "mate-backgrounds is not installed";
    }
    ExpectExportsAsAFullDecode(FromNativePath(elephants), {{1000, 563}, {1500, 844}, {2400, 1350}});
}

TEST_F(ExportFidelityTest, TheExportReadsThePhotosThatItDecodedAhead) {
    // Two files, one of them in two boxes of the same size, and a third box twice as wide.
    const CString first = Write("first.jpg", SceneryJpeg(2400, 1800));
    const CString second = Write("second.jpg", SceneryJpeg(2400, 1800, 500));
    struct Case {
        const char* name;
        bool drawnOnScreenFirst;  // at the size the export draws them
    };
    for (const Case c : {Case{"fresh", false}, Case{"after the screen drew them", true}}) {
        SCOPED_TRACE(c.name);
        photos::Clear();
        const std::unique_ptr<SceneGraph> page = Page({1600, 1000});
        AddPhoto(*page, first, {0, 0, 800, 600});
        AddPhoto(*page, first, {800, 0, 1600, 600});
        AddPhoto(*page, second, {0, 600, 400, 900});
        AddPhoto(*page, second, {400, 600, 1200, 1000});
        if (c.drawnOnScreenFirst) {
            // Fitted into a view whose inside, less the edit band, is the page's size.
            Gdiplus::Bitmap screen(1620, 1030, Gdiplus::PixelFormat32bppARGB);
            Gdiplus::Graphics g(&screen);
            page->SetRenderMode(SceneGraph::RENDER_EDIT);
            CRect view(0, 0, 1620, 1030);
            CRect update = view;
            page->RenderGdiPlus(g, view, update, 1.0f, true);
        }
        const photos::Lookups before = photos::CountLookups();
        ASSERT_FALSE(Export(*page).IsEmpty());
        const photos::Lookups after = photos::CountLookups();
        EXPECT_EQ(after.decoded - before.decoded, 3U) << "one decode for each file and size";
        EXPECT_EQ(after.found - before.found, 4U) << "every photo drawn from a decode made ahead";
    }
}

}  // namespace
}  // namespace tessarine::test
