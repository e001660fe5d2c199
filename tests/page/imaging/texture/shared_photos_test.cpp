/*
 * Checks that photos decoded at reduced size look like full decodes scaled down, and that loads
 * and reopens share decoded pixels instead of decoding again. Most tests write a JPEG into the
 * sandbox, go through a TextureObject or the photos functions directly, and then compare pixels,
 * buffer identity or lookup counts. The decoded photos are held outside any one texture, so they
 * outlive it and have to be emptied between tests.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "page/imaging/photo_decode.h"
#include "page/imaging/shared_photos.h"
#include "pictures.h"
#include "support/picture_fidelity.h"
#include "support/sandbox.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

namespace tessarine::test {
namespace {

class SharedPhotosTest : public Sandbox {
protected:
    // Emptied before and after, since a photo left by another test would change the lookup counts
    // and could hide a decode that ought to happen.
    SharedPhotosTest() { photos::Clear(); }
    ~SharedPhotosTest() override { photos::Clear(); }

    // Writes the 2400 x 1800 source anew on each call, so a test takes the path once and reuses
    // it.
    CString Scenery() const {
        return Write("scenery.jpg",
                     Encode(MakePixels(2400, 1800, test::Scenery), ImageFormat::Jpeg));
    }
};

TEST(EighthsTest, DecodesAThirdLargerThanTheTargetAtLeast) {
    struct Case {
        CSize full;
        // The side that needs more decides. For 700 x 100, the width wants 934 of 4000, which
        // takes 2 eighths, although 1 eighth of the height, 375, would already cover the 134
        // wanted there.
        CSize target;
        // Runs from 1 to 8. For 2000 of 4000 the decode must reach 2667: 5 eighths give 2500, 6
        // give 3000. A target of the full size would ask for more than the photo has and stops at
        // 8.
        int eighths;
    };
    // 4000 at 2 eighths gives 1000, short of 4/3 x 800; at 3 eighths 1500.
    const Case cases[] = {
        {{4000, 3000}, {800, 600}, 3},   {{3840, 2160}, {800, 450}, 3},
        {{4000, 3000}, {1024, 768}, 3},  {{4000, 3000}, {100, 75}, 1},
        {{4000, 3000}, {2000, 1500}, 6}, {{4000, 3000}, {4000, 3000}, 8},
        {{640, 480}, {640, 480}, 8},     {{4000, 3000}, {700, 100}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(photos::EighthsFor(c.full, c.target), c.eighths)
            << c.full.cx << "x" << c.full.cy << " for " << c.target.cx << "x" << c.target.cy;
    }
}

TEST_F(SharedPhotosTest, AReducedLoadShowsWhatAFullDecodeWould) {
    const CString path = Scenery();
    TextureObject texture;
    // The limit has the photo's own 4:3 shape, so the result fills it exactly and can be compared
    // pixel by pixel with an 800 x 600 reference.
    const CRect limit(0, 0, 800, 600);
    ASSERT_TRUE(texture.LoadImageW(path, &limit));
    const PixelBuffer loaded = PixelsOf(*texture.GetRenderBitmap());
    ASSERT_EQ(loaded.Size(), CSize(800, 600));
    EXPECT_GE(Psnr(loaded, FullThenScaled(path, {800, 600})), kLeastPsnr);
}

TEST_F(SharedPhotosTest, AReducedReopenShowsWhatAFullDecodeWould) {
    const CString path = Scenery();
    const PixelBuffer reopened = photos::Reopen(path, 0, {600, 450});
    ASSERT_FALSE(reopened.IsEmpty());
    // Shows that the decode really was reduced; a full one would pass the comparison below without
    // proving anything.
    EXPECT_LT(reopened.Width(), 2400);
    // Reopen returns the decode at its own size, not at the size needed, so the last step of
    // scaling is done here.
    EXPECT_GE(Psnr(raster::Scale(reopened, {600, 450}, raster::Filter::Bicubic),
                   FullThenScaled(path, {600, 450})),
              kLeastPsnr);
}

// The picture whose quarter-size decode alone falls short.
TEST_F(SharedPhotosTest, TheElephantsLoadAsAFullDecodeWould) {
    const std::filesystem::path elephants =
        "/usr/share/backgrounds/mate/abstract/Elephants_3840x2160.jpg";
    if (!std::filesystem::exists(elephants)) {
        GTEST_SKIP() << "mate-backgrounds is not installed";
    }
    const CString path = FromNativePath(elephants);
    for (const CSize size : {CSize(800, 450), CSize(1024, 576)}) {
        TextureObject texture;
        // The limit is a square of the width. For a 16:9 picture the width binds first, so 800 x
        // 800 gives 800 x 450, the size used for the reference.
        const CRect limit(0, 0, size.cx, size.cx);
        ASSERT_TRUE(texture.LoadImageW(path, &limit));
        EXPECT_GE(Psnr(PixelsOf(*texture.GetRenderBitmap()), FullThenScaled(path, size)),
                  kLeastPsnr)
            << size.cx;
    }
}

TEST_F(SharedPhotosTest, LoadsOfOneFileShareTheirPixelsUntilOneIsWritten) {
    const CString path = Scenery();
    const CRect limit(0, 0, 300, 300);
    TextureObject first;
    TextureObject second;
    ASSERT_TRUE(first.LoadImageW(path, &limit));
    ASSERT_TRUE(second.LoadImageW(path, &limit));
    EXPECT_TRUE(
        PixelsOf(*first.GetRenderBitmap()).SharesPixelsWith(PixelsOf(*second.GetRenderBitmap())));

    // Writing must give the first texture pixels of its own. If the write went into the shared
    // buffer, the second would turn black as well.
    const Gdiplus::Color black(255, 0, 0, 0);
    first.SetPixel(0, 0, black);
    Gdiplus::Color seen;
    second.GetPixel(0, 0, &seen);
    EXPECT_NE(seen.GetValue(), black.GetValue());

    // A wider limit after a narrower one must not be answered with the 300 pixel copy already
    // held.
    TextureObject larger;
    const CRect wider(0, 0, 600, 600);
    ASSERT_TRUE(larger.LoadImageW(path, &wider));
    EXPECT_EQ(larger.GetBitmapWidth(), 600);
}

TEST_F(SharedPhotosTest, ReopensNeedingSizesOfOneDecodeShareIt) {
    // 2400 x 1800 decodes at one eighth (300 x 225) for anything up to 225 x 168 needed, turned a
    // quarter for anything up to 168 x 225.
    const CString path = Scenery();
    // The counts are running totals, so the test looks at the differences.
    const photos::Lookups before = photos::CountLookups();
    const PixelBuffer small = photos::Reopen(path, 0, {68, 51});
    const PixelBuffer near = photos::Reopen(path, 0, {69, 52});
    const PixelBuffer turned = photos::Reopen(path, 90, {52, 69});
    // One pixel past the limit of one eighth: 226 needs 302 across, more than 300, so two eighths
    // are decoded.
    const PixelBuffer larger = photos::Reopen(path, 0, {226, 169});
    const photos::Lookups after = photos::CountLookups();
    EXPECT_EQ(small.Size(), CSize(300, 225));
    EXPECT_TRUE(near.SharesPixelsWith(small));
    EXPECT_EQ(turned.Size(), CSize(225, 300));
    EXPECT_EQ(larger.Size(), CSize(600, 450));
    // The small, turned and larger reopens each decode, and near finds the buffer of small. A
    // turned photo is held apart from the upright one, even at the same eighth.
    EXPECT_EQ(after.decoded - before.decoded, 3u);
    EXPECT_EQ(after.found - before.found, 1u);
}

TEST_F(SharedPhotosTest, AFileWrittenAgainIsDecodedAgain) {
    // The same size in bytes, and its modification time put back: only the content differs.
    const CString path = Write(
        "photo.bmp", Encode(MakePixels(40, 30, [](int, int) { return kRed; }), ImageFormat::Bmp));
    // Read before the second write, because it is put back afterwards.
    const auto modified = std::filesystem::last_write_time(Native("photo.bmp"));
    TextureObject texture;
    ASSERT_TRUE(texture.LoadImageW(path, nullptr));
    Write("photo.bmp",
          Encode(MakePixels(40, 30, [](int, int) { return kBlue; }), ImageFormat::Bmp));
    std::filesystem::last_write_time(Native("photo.bmp"), modified);

    TextureObject again;
    ASSERT_TRUE(again.LoadImageW(path, nullptr));
    Gdiplus::Color color;
    again.GetPixel(5, 5, &color);
    EXPECT_TRUE(Near(color, kBlue, 0));
    texture.GetPixel(5, 5, &color);
    EXPECT_TRUE(Near(color, kRed, 0)) << "what was loaded before stays";
}

TEST_F(SharedPhotosTest, PrefetchedPhotosAreTheOnesThatLoadsFind) {
    const CString path = Scenery();
    const CRect limit(0, 0, 400, 400);
    PixelBuffer expected;
    {
        TextureObject texture;
        ASSERT_TRUE(texture.LoadImageW(path, &limit));
        expected = PixelsOf(*texture.GetRenderBitmap());
    }
    // Emptied so that the prefetch has to decode by itself; the expected pixels stay valid in
    // their own buffer.
    photos::Clear();
    const photos::Hold hold;
    // The same request twice, to see that a duplicate in one batch does no harm.
    const photos::Request requests[] = {{photos::Request::Kind::Working, path, limit, 0, {}},
                                        {photos::Request::Kind::Working, path, limit, 0, {}}};
    photos::Prefetch(requests);
    TextureObject texture;
    ASSERT_TRUE(texture.LoadImageW(path, &limit));
    // An infinite ratio means no difference at all, so a prefetched photo equals an ordinarily
    // loaded one to the last bit.
    EXPECT_EQ(Psnr(PixelsOf(*texture.GetRenderBitmap()), expected), INFINITY);
}

TEST_F(SharedPhotosTest, AMissingOrDamagedFileLoadsNothing) {
    // Starts as a JPEG does but has no image behind it, so it fails in decoding, whereas the
    // missing file below has nothing to read.
    const CString damaged = Write("damaged.jpg", "\xFF\xD8\xFF not really");
    EXPECT_TRUE(photos::LoadWorking(damaged, {}).IsEmpty());
    EXPECT_TRUE(photos::LoadWorking(Path("missing.jpg"), {}).IsEmpty());
    EXPECT_TRUE(photos::Reopen(Path("missing.jpg"), 0, {10, 10}).IsEmpty());
}

}  // namespace
}  // namespace tessarine::test
