/*
 * Checks which source a photo's display cache is drawn from: the working bitmap in memory or the
 * image file on disk. The fixture makes the two easy to tell apart, with a file of four coloured
 * quarters and a plain grey working bitmap, so one sampled pixel names the source. A test sets the
 * render mode, edit mark, preference or file, refreshes the cache and samples it. Refreshing
 * returns true only when the cache was redrawn, so a repeated call with nothing changed must
 * return false.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <memory>

namespace tessarine::test {
namespace {

// RGBQUAD lists blue first, then green, red and the reserved byte, so red is the third value.
constexpr RGBQUAD kRed{0, 0, 255, 255};
constexpr RGBQUAD kGreen{0, 255, 0, 255};
constexpr RGBQUAD kBlue{255, 0, 0, 255};
constexpr RGBQUAD kWhite{255, 255, 255, 255};
constexpr RGBQUAD kGrey{128, 128, 128, 255};

/// Red, green, blue and white quarters, as the file holds them.
RGBQUAD Quarter(int x, int y, int width, int height) {
    if (y < height / 2) {
        return x < width / 2 ? kRed : kGreen;
    }
    return x < width / 2 ? kBlue : kWhite;
}

// Returns a released pointer, which the receiver has to own; both uses pass it straight to
// SetRenderBitmap.
Gdiplus::Bitmap* Solid(int width, int height, RGBQUAD colour) {
    PixelBuffer pixels = PixelBuffer::Create(width, height);
    for (RGBQUAD& pixel : pixels.MutablePixels()) {
        pixel = colour;
    }
    return MakeBitmap(std::move(pixels)).release();
}

bool Shows(const Gdiplus::Bitmap* cache, int x, int y, RGBQUAD colour) {
    Gdiplus::Color read;
    // A missing cache or a point outside it counts as not showing the colour, so such a test fails
    // without a crash.
    if (!cache || cache->GetPixel(x, y, &read) != Gdiplus::Ok) {
        return false;
    }
    // Eight steps per channel absorb rounding from scaling. Grey at 128 is still 127 or more away
    // from each channel of the file's colours. Alpha is not compared.
    return std::abs(read.GetR() - colour.rgbRed) <= 8 &&
           std::abs(read.GetG() - colour.rgbGreen) <= 8 &&
           std::abs(read.GetB() - colour.rgbBlue) <= 8;
}

/// A photo of a 400 x 300 file whose working bitmap an effect has made grey; drawn in a
/// 200 x 150 frame, so that its cache is 202 x 152 with the margin.
class PhotoCacheTest : public Sandbox {
protected:
    PhotoCacheTest() : photo(&page) {
        PixelBuffer pixels = PixelBuffer::Create(400, 300);
        const auto span = pixels.MutablePixels();
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 400; ++x) {
                span[static_cast<std::size_t>(y) * 400 + x] = Quarter(x, y, 400, 300);
            }
        }
        const auto png = EncodeImage(pixels, ImageFormat::Png);
        path = Write("photo.png", std::string(png->begin(), png->end()));
        photo.m_strImagePath = path;
        // A quarter of the file's size in the same 4:3 shape. The crop is given in pixels of this
        // bitmap, not of the file.
        texture().SetRenderBitmap(Solid(100, 75, kGrey));
        texture().SetCropRect(CRect(0, 0, 100, 75));
        Preferences::m_bReloadPhotoWhenRelease = true;
    }

    TextureObject& texture() { return photo.m_Texture; }
    bool Refresh() { return texture().RefreshPhotoCache(&photo, nullptr, kFrame, kFrame); }
    /// Whether the cache shows `colour` in the middle of its top-left quarter.
    bool TopLeftShows(RGBQUAD colour) { return Shows(texture().GetThumbnail(), 51, 38, colour); }

    static constexpr CRect kFrame{0, 0, 200, 150};
    // Declared before the photo, which is constructed with its address.
    SceneGraph page;
    SPhotoObject photo;
    CString path;
};

TEST_F(PhotoCacheTest, PrintsFromTheFileAndShowsTheScreenItsOwnCache) {
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(texture().GetThumbWidth(), 202);
    EXPECT_EQ(texture().GetThumbHeight(), 152);
    EXPECT_TRUE(TopLeftShows(kGrey));
    EXPECT_FALSE(Refresh());

    page.SetRenderMode(SceneGraph::RENDER_RELEASE);
    ASSERT_TRUE(Refresh());  // the same size, but a print
    EXPECT_TRUE(TopLeftShows(kRed));
    EXPECT_TRUE(Shows(texture().GetThumbnail(), 151, 113, kWhite));
    EXPECT_FALSE(Refresh());

    // Going back also redraws at an unchanged size, so a cache made for print is not reused on
    // screen.
    page.SetRenderMode(SceneGraph::RENDER_EDIT);
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(TopLeftShows(kGrey));
}

TEST_F(PhotoCacheTest, KeepsTheWorkingBitmapWhereTheFileCannotShowIt) {
    struct Case {
        const char* name;
        bool edited;
        bool preference;
        const char* fileContent;  // null: the file is gone; empty: as written
    };
    // Each row has a single reason not to read the file. The order matters: the first two need the
    // file intact, the third removes it and the fourth writes text in its place.
    const Case cases[] = {
        {"pixels changed by an effect", true, true, ""},
        {"preference off", false, false, ""},
        {"file gone", false, true, nullptr},
        {"file no longer decodes", false, true, "not a picture any more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        texture().MarkEdited(c.edited);
        Preferences::m_bReloadPhotoWhenRelease = c.preference;
        if (!c.fileContent) {
            std::filesystem::remove(Native("photo.png"));
        } else if (*c.fileContent) {
            Write("photo.png", c.fileContent);
        }
        // Without this, later rounds would find a print cache of the right size already there, and
        // Refresh would return false.
        texture().ForceUpdate();
        page.SetRenderMode(SceneGraph::RENDER_RELEASE);
        ASSERT_TRUE(Refresh());
        EXPECT_TRUE(TopLeftShows(kGrey));
    }
}

TEST_F(PhotoCacheTest, TheEditMarkTravelsWithCopiesAndQuarterTurnsStillReload) {
    texture().MarkEdited();
    const TextureObject before = texture();
    texture().MarkEdited(false);
    // The copy was taken while the mark was set, so assigning it brings the mark back and the
    // print stays grey.
    texture() = before;  // as undo restores it
    page.SetRenderMode(SceneGraph::RENDER_RELEASE);
    ASSERT_TRUE(Refresh());
    EXPECT_TRUE(TopLeftShows(kGrey));

    // A quarter turn is no effect: the print turns the file the same way.
    texture().MarkEdited(false);
    // The working bitmap is already upright, 75 x 100, while the file still lies on its side; the
    // angle tells the reload how to turn it.
    texture().SetRenderBitmap(Solid(75, 100, kGrey));
    texture().SetCropRect(CRect(0, 0, 75, 100));
    photo.m_iRotateAngle = 90;
    const CRect upright(0, 0, 150, 200);
    ASSERT_TRUE(texture().RefreshPhotoCache(&photo, nullptr, upright, upright));
    const Gdiplus::Bitmap* cache = texture().GetThumbnail();
    // Turned clockwise, the file's bottom-left blue comes to the top left and its top-left red to
    // the top right.
    EXPECT_TRUE(Shows(cache, 38, 51, kBlue));
    EXPECT_TRUE(Shows(cache, 113, 51, kRed));
    EXPECT_TRUE(Shows(cache, 38, 151, kWhite));
    EXPECT_TRUE(Shows(cache, 113, 151, kGreen));
}

}  // namespace
}  // namespace tessarine::test
