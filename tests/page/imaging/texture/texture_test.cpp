/*
 * Exercises TextureObject through its working bitmap, loaded or handed over, and the cache that
 * RefreshCache derives from it for a given target size. Masks, borders and frame overlays are laid
 * on the cache, so those tests refresh it first and then read its pixels. Others cover copying,
 * who frees a bitmap, the static scaling, cropping and turning functions, and saving. Pictures are
 * plain colours or four coloured quarters, so a few sampled pixels show where each part went.
 */
#include <tessarine/page/imaging/color_border.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "pictures.h"
#include "support/picture_fidelity.h"
#include "support/sandbox.h"

#include <memory>

namespace tessarine::test {
namespace {

using Gdiplus::Bitmap;

// The caller owns the result; tests release it into SetRenderBitmap, which hands it to the
// texture.
std::unique_ptr<Bitmap> Solid(int width, int height, RGBQUAD colour) {
    return MakeTestBitmap(width, height, [colour](int, int) { return colour; });
}

// A failed read is recorded against the test, which then goes on with the default colour.
Gdiplus::Color PixelOf(Bitmap& bitmap, int x, int y) {
    Gdiplus::Color colour;
    EXPECT_EQ(bitmap.GetPixel(x, y, &colour), Gdiplus::Ok);
    return colour;
}

class TextureTest : public Sandbox {
protected:
    CString WritePng(const char* name, int width, int height) {
        return Write(
            name, Encode(MakePixels(width, height,
                                    [&](int x, int y) { return Quadrants(x, y, width, height); }),
                         ImageFormat::Png));
    }
};

TEST_F(TextureTest, CapsALoadAtTheLargestRectangle) {
    struct Case {
        int width, height;
        // Caps both sides and keeps the proportions: 400 x 300 within 100 x 100 becomes 100 x 75.
        // A smaller picture such as 64 x 48 is not enlarged, and an empty rectangle sets no cap.
        CRect maxRect;
        // Chooses between passing the rectangle and passing null, since an empty rectangle and
        // none at all must give the same result.
        bool givesRect;
        // No side may drop to nothing: 2 x 3000 within 800 x 600 shrinks to a fifth, which leaves
        // 0.4 across, and 1 is expected.
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {400, 300, {0, 0, 80, 60}, true, 80, 60},
        {400, 300, {0, 0, 100, 100}, true, 100, 75},
        {64, 48, {0, 0, 80, 60}, true, 64, 48},
        {64, 48, {0, 0, 100, 100}, true, 64, 48},
        {400, 300, {}, true, 400, 300},
        {400, 300, {}, false, 400, 300},
        {3000, 2, {0, 0, 800, 600}, true, 800, 1},
        {2, 3000, {0, 0, 800, 600}, true, 1, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        // The cases reuse one path, so a load that returned the previous case's picture would fail
        // on its size.
        const CString path = WritePng("picture.png", c.width, c.height);
        TextureObject texture;
        ASSERT_TRUE(texture.LoadImageW(path, c.givesRect ? &c.maxRect : nullptr));
        EXPECT_EQ(texture.GetBitmapWidth(), c.expectedWidth);
        EXPECT_EQ(texture.GetBitmapHeight(), c.expectedHeight);
        EXPECT_EQ(texture.GetRenderBitmap()->GetPixelFormat(), Gdiplus::PixelFormat32bppARGB);
    }
}

TEST_F(TextureTest, AFileThatDoesNotDecodeLeavesNoBitmap) {
    TextureObject texture;
    ASSERT_TRUE(texture.LoadImageW(WritePng("good.png", 8, 8), nullptr));
    // A failed load also drops the good picture loaded before it, so the texture ends up empty
    // instead of showing the old one.
    EXPECT_FALSE(texture.LoadImageW(Write("bad.png", "not a picture"), nullptr));
    EXPECT_EQ(texture.GetRenderBitmap(), nullptr);
    EXPECT_EQ(texture.GetWidth(), 0);
    // An arbitrary colour that must come back untouched, as GetPixel has no bitmap to read.
    Gdiplus::Color colour(1, 2, 3);
    texture.GetPixel(0, 0, &colour);
    EXPECT_EQ(colour, Gdiplus::Color(1, 2, 3));
    EXPECT_FALSE(texture.SaveRenderBitmapAsImage(Path("out.png")));
}

TEST(TextureCacheTest, RebuildsOnlyForANewSizeAndNeverGrowsPastTheBitmap) {
    TextureObject texture;
    texture.SetRenderBitmap(Solid(80, 60, kRed).release());

    // The target of 200 x 150 is larger than the bitmap both ways, so the cache stops at 80 x 60.
    EXPECT_TRUE(texture.RefreshCache(nullptr, CRect(10, 10, 210, 160)));
    EXPECT_EQ(texture.GetThumbWidth(), 80);
    EXPECT_EQ(texture.GetThumbHeight(), 60);
    Bitmap* cache = texture.GetThumbnail();
    // The same size at another position: the position does not count, so nothing is rebuilt and
    // the cache keeps its address.
    EXPECT_FALSE(texture.RefreshCache(nullptr, CRect(0, 0, 200, 150)));
    EXPECT_EQ(texture.GetThumbnail(), cache);

    // Wider than the bitmap but lower. Here the size is taken as it is, 200 x 50, so the stop at
    // the bitmap's size applies when both sides are larger.
    EXPECT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 200, 50)));
    EXPECT_EQ(texture.GetThumbWidth(), 200);
    EXPECT_EQ(texture.GetThumbHeight(), 50);

    // Makes the next refresh rebuild even though the size has not changed.
    texture.ForceUpdate();
    EXPECT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 200, 50)));
}

TEST(TextureCacheTest, CropsTheCacheFromTheCropRectangle) {
    TextureObject texture;
    texture.SetRenderBitmap(
        MakeTestBitmap(200, 100, [](int x, int y) { return Quadrants(x, y, 200, 100); }).release());
    // On a texture that was never cropped, an empty rectangle does not switch cropping on.
    texture.SetCropRect(CRect());
    EXPECT_FALSE(texture.IsCropEnabled());
    texture.SetCropRect(CRect(100, 50, 200, 100));  // the white quarter
    texture.SetCropRect(CRect());                   // stored, and cropping stays on
    EXPECT_TRUE(texture.IsCropEnabled());
    texture.SetCropRect(CRect(100, 50, 200, 100));
    // GetWidth and GetHeight follow the crop, while GetBitmapWidth still gives the whole bitmap.
    EXPECT_EQ(texture.GetWidth(), 100);
    EXPECT_EQ(texture.GetHeight(), 50);
    EXPECT_EQ(texture.GetBitmapWidth(), 200);

    ASSERT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 50, 25)));
    // Sampled near two opposite corners: a crop that was shifted or ignored would bring another
    // quarter's colour into at least one of them.
    EXPECT_TRUE(Near(PixelOf(*texture.GetThumbnail(), 3, 3), kWhite, 0));
    EXPECT_TRUE(Near(PixelOf(*texture.GetThumbnail(), 46, 21), kWhite, 0));
}

TEST(TextureCacheTest, DrawsWithItsOpacity) {
    TextureObject texture;
    texture.SetRenderBitmap(Solid(10, 10, kBlack).release());
    texture.SetTransparency(0.5);
    Bitmap target(20, 20);
    Gdiplus::Graphics graphics(&target);
    graphics.Clear(Gdiplus::Color(255, 255, 255));
    texture.Draw(graphics, CRect(5, 5, 15, 15), false);

    EXPECT_TRUE(Near(PixelOf(target, 4, 4), kWhite, 0));
    // Black at half opacity over white gives 127.5, hence the tolerance of 1. The pixels at 4 and
    // 15 lie just outside the rectangle, whose right and bottom edges are exclusive.
    EXPECT_TRUE(Near(PixelOf(target, 10, 10), RGBQUAD{128, 128, 128, 255}, 1));
    EXPECT_TRUE(Near(PixelOf(target, 15, 15), kWhite, 0));
}

TEST(TextureCopyTest, CopiesDeeplyAndKeepsTheBitmapOfAnEmptySource) {
    TextureObject source;
    source.SetRenderBitmap(Solid(30, 20, kBlue).release());
    source.SetCropRect(CRect(1, 2, 11, 12));
    source.SetTransparency(0.25);
    source.MarkEdited();

    TextureObject copy(source);
    ASSERT_NE(copy.GetRenderBitmap(), source.GetRenderBitmap());
    EXPECT_EQ(copy.GetBitmapWidth(), 30);
    EXPECT_TRUE(copy.IsEdited());
    // Writing to the copy must not reach the source, which is what makes the copy deep.
    copy.SetPixel(0, 0, Gdiplus::Color(255, 0, 0));
    EXPECT_TRUE(Near(PixelOf(*source.GetRenderBitmap(), 0, 0), kBlue, 0));

    // Has settings but no bitmap, and they differ from those of the copy, so the checks can tell
    // which side each value came from.
    TextureObject empty;
    empty.SetCropRect(CRect(0, 0, 5, 5));
    empty.SetTransparency(0.75);
    // Gives the copy a cache, so that the assignment has one to drop.
    ASSERT_TRUE(copy.RefreshCache(nullptr, CRect(0, 0, 10, 10)));
    Bitmap* kept = copy.GetRenderBitmap();
    // The bitmap survives because the source has none to offer, but the crop, the opacity and the
    // edited mark are replaced, and the cache built under the old settings goes.
    copy = empty;
    EXPECT_EQ(copy.GetRenderBitmap(), kept);
    EXPECT_EQ(copy.GetThumbnail(), nullptr);
    EXPECT_EQ(copy.GetCropRect(), CRect(0, 0, 5, 5));
    EXPECT_DOUBLE_EQ(copy.GetTransparency(), 0.75);
    EXPECT_FALSE(copy.IsEdited());
}

TEST(TextureOwnershipTest, NeverFreesALinkedBitmapOrTheOneItIsGivenBack) {
    // Declared before the texture, so it is destroyed after it. The texture only borrows it.
    const std::unique_ptr<Bitmap> shared = Solid(16, 16, kGreen);
    TextureObject texture;
    EXPECT_EQ(texture.SetLinkedRenderImage(nullptr), 0);
    EXPECT_EQ(texture.GetRenderBitmap(), nullptr);
    EXPECT_EQ(texture.SetLinkedRenderImage(shared.get()), 1);
    // Clear leaves a linked bitmap in place, still readable by its owner.
    texture.Clear();
    EXPECT_EQ(texture.GetRenderBitmap(), shared.get());

    Bitmap* own = Solid(4, 4, kRed).release();
    // From here the texture owns this bitmap. Taking it over must let go of the linked one without
    // freeing it, which the last check confirms by reading a pixel.
    texture.SetRenderBitmap(own);
    EXPECT_EQ(texture.GetRenderBitmap(), own);
    // Freeing the old bitmap before storing the new one would leave a dangling pointer here, as
    // both are the same.
    texture.SetRenderBitmap(own);  // the same bitmap again
    // Null is ignored and the bitmap stays.
    texture.SetRenderBitmap(nullptr);
    ASSERT_EQ(texture.GetRenderBitmap(), own);
    EXPECT_TRUE(Near(PixelOf(*own, 3, 3), kRed, 0));
    EXPECT_TRUE(Near(PixelOf(*shared, 0, 0), kGreen, 0));
}

TEST(TextureMaskTest, TakesAlphaFromTheMaskInsideTheMarginAndClearsIt) {
    TextureObject texture;
    texture.SetRenderBitmap(Solid(12, 12, kRed).release());
    ASSERT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 12, 12)));
    texture.ClearAlpha();  // no mask yet: the cache stays current
    EXPECT_FALSE(texture.RefreshCache(nullptr, CRect(0, 0, 12, 12)));

    // An RGBQUAD lists blue, green, red, so the 128 sits in red, and it is red that becomes the
    // alpha. The mask of 5 x 5 is stretched over the 10 x 10 pixels inside the margin of the 12 x
    // 12 cache.
    texture.SetAlphaFromBitmap(*Solid(5, 5, RGBQUAD{0, 0, 128, 255}));
    EXPECT_TRUE(texture.HasMask());
    // The reference holds until the next rebuild, so it is not used after the refresh at the end.
    Bitmap& cache = *texture.GetThumbnail();
    EXPECT_EQ(PixelOf(cache, 0, 0).GetA(), 255);  // the margin
    EXPECT_EQ(PixelOf(cache, 1, 1).GetA(), 128);
    EXPECT_EQ(PixelOf(cache, 10, 10).GetA(), 128);
    EXPECT_EQ(PixelOf(cache, 11, 5).GetA(), 255);
    EXPECT_EQ(PixelOf(cache, 6, 6).GetR(), 255);  // colour stays

    // With a mask set, this makes the cache opaque at once and also marks it stale, so the refresh
    // below rebuilds it.
    texture.ClearAlpha();
    EXPECT_FALSE(texture.HasMask());
    EXPECT_EQ(PixelOf(cache, 6, 6).GetA(), 255);
    EXPECT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 12, 12)));
}

TEST(TextureBorderTest, DrawsABandOfThePenWidth) {
    struct Case {
        int unit, width, reference;
        // Multiplies the width in either unit: 4 pixels at zoom 2 give a band of 8.
        float zoom;
        double band;  // pixels of border colour across one side
    };
    // 5 percent of half of 1000 is 25, which at zoom 0.5 makes 12.5 and is drawn as 12. A width of
    // 0 still draws 1 pixel, and so does the unit given as a bare 2, in spite of its width of 30.
    const Case cases[] = {
        {SColorBorderProp::kPercentOfHalfReference, 5, 1000, 0.5f, 12},
        {SColorBorderProp::kPercentOfHalfReference, 0, 1000, 1.0f, 1},
        {SColorBorderProp::kPixels, 4, 0, 2.0f, 8},
        {2, 30, 1000, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.width);
        TextureObject texture;
        texture.SetRenderBitmap(Solid(100, 100, kBlack).release());
        // The border is drawn on the cache, so there has to be one first.
        ASSERT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 100, 100)));
        SColorBorderProp border;
        border.m_crBorderColor = RGB(255, 255, 255);
        border.m_iBorderWidth = c.width;
        border.m_iBorderUnit = c.unit;
        texture.AddOverlayColorRect(border, c.zoom, c.reference);

        Bitmap& cache = *texture.GetThumbnail();
        double coverage = 0;
        // The border is white on black, so a pixel's red divided by 255 is the part of it that is
        // covered, and the sum is the band's width even where its edge is blended. Stopping at 50
        // keeps the opposite side out.
        for (int x = 0; x < 50; ++x) {
            coverage += PixelOf(cache, x, 50).GetR() / 255.0;
        }
        EXPECT_NEAR(coverage, c.band, 0.1);
        EXPECT_EQ(PixelOf(cache, 0, 50).GetR(), 0);  // the margin stays clear
    }
}

TEST(TextureOverlayTest, LaysTheFrameInsideTheMargin) {
    TextureObject texture;
    texture.SetRenderBitmap(Solid(22, 22, kBlack).release());
    ASSERT_TRUE(texture.RefreshCache(nullptr, CRect(0, 0, 22, 22)));
    // A frame of 4 opaque white pixels round a transparent hole, at half the cache's size.
    const auto frame = MakeTestBitmap(10, 10, [](int x, int y) {
        // Two pixels on each side. Inside the margin the 10 x 10 frame is spread over 20 x 20
        // pixels, which makes them 4.
        const bool edge = x < 2 || y < 2 || x >= 8 || y >= 8;
        return edge ? kWhite : RGBQUAD{0, 0, 0, 0};
    });
    texture.AddOverlyImage(*frame);
    Bitmap& cache = *texture.GetThumbnail();
    EXPECT_TRUE(Near(PixelOf(cache, 0, 0), kBlack, 0));
    // The first pixel inside the margin belongs to the frame, and the centre shows the picture
    // through the hole. The tolerance of 8 leaves room for interpolation.
    EXPECT_TRUE(Near(PixelOf(cache, 1, 11), kWhite, 8));
    EXPECT_TRUE(Near(PixelOf(cache, 11, 11), kBlack, 8));
}

TEST(TextureStaticTest, ScalesCropsAndTurnsIntoNewBitmaps) {
    const auto source =
        MakeTestBitmap(40, 20, [](int x, int y) { return Quadrants(x, y, 40, 20); });

    // A width of zero gives an empty bitmap, not null, and the caller still has to free it.
    const std::unique_ptr<Bitmap> empty(
        TextureObject::ScaleBitmap(source.get(), 0, 10, Gdiplus::PixelFormat32bppARGB, nullptr,
                                   Gdiplus::InterpolationModeHighQualityBicubic));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetWidth(), 0u);

    const Gdiplus::Color grey(128, 128, 128);
    // A canvas of 30 x 30 with the picture at 10, 10 in a size of 20 x 10, so it covers 10 to 29
    // across and 10 to 19 down, with grey elsewhere. Nearest neighbour sampling keeps the colours
    // exact.
    const std::unique_ptr<Bitmap> placed(TextureObject::ScaleBitmap(
        source.get(), 30, 30, 10, 10, 20, 10, Gdiplus::PixelFormat32bppARGB, &grey,
        Gdiplus::InterpolationModeNearestNeighbor));
    EXPECT_EQ(PixelOf(*placed, 5, 5), grey);
    EXPECT_TRUE(Near(PixelOf(*placed, 10, 10), kRed, 0));
    EXPECT_TRUE(Near(PixelOf(*placed, 29, 19), kWhite, 0));

    // The first rectangle places the photo, the second is the frame, the third picks the red
    // quarter of the source. The frame of 300 x 200 gains a pixel of margin on each side, giving
    // 302 x 202, and the photo starts at 11, 21 within it: 110 - 100 + 1 and 120 - 100 + 1.
    const std::unique_ptr<Bitmap> framed(TextureObject::CropPhotoBitmap(
        source.get(), CRect(110, 120, 390, 300), CRect(100, 100, 400, 300), CRect(0, 0, 20, 10),
        Gdiplus::PixelFormat32bppARGB));
    ASSERT_EQ(framed->GetWidth(), 302u);
    ASSERT_EQ(framed->GetHeight(), 202u);
    EXPECT_EQ(PixelOf(*framed, 5, 5).GetA(), 0);
    EXPECT_TRUE(Near(PixelOf(*framed, 20, 30), kRed, 0));

    // Only quarter turns are tried with success; 45 degrees returns null, so callers have to
    // check.
    EXPECT_EQ(TextureObject::ApplyRotation(45, source.get()), nullptr);
    const std::unique_ptr<Bitmap> turned(TextureObject::ApplyRotation(90, source.get()));
    ASSERT_EQ(turned->GetWidth(), 20u);
    ASSERT_EQ(turned->GetHeight(), 40u);
    // A turn by 90 and one by 270 bring different quarters to the top left corner, so a turn in
    // the wrong direction would show.
    EXPECT_TRUE(Near(PixelOf(*turned, 0, 0), kBlue, 0));
    const std::unique_ptr<Bitmap> half(TextureObject::ApplyRotation(180, source.get()));
    EXPECT_TRUE(Near(PixelOf(*half, 0, 0), kWhite, 0));
    const std::unique_ptr<Bitmap> back(TextureObject::ApplyRotation(270, source.get()));
    EXPECT_TRUE(Near(PixelOf(*back, 0, 0), kGreen, 0));
}

// A photo shrunk to whole pixels through a drawing shows what the scaler alone gives, however the
// drawing's single-precision scale rounds.
TEST(TextureStaticTest, ShrinksAsTheScalerAloneWould) {
    // None of these ratios, 800 / 1440 for instance, has an exact binary value, so each of them is
    // rounded in single precision.
    struct Case {
        CSize source;
        CSize target;
    };
    for (const Case c : {Case{{1440, 810}, {800, 450}}, Case{{1440, 810}, {1024, 576}},
                         Case{{1500, 1125}, {1000, 750}}}) {
        SCOPED_TRACE(testing::Message() << c.source.cx << " to " << c.target.cx);
        const PixelBuffer photo = MakePixels(c.source.cx, c.source.cy, Scenery);
        const PixelBuffer expected = raster::Scale(photo, c.target, raster::Filter::Bicubic);
        const std::unique_ptr<Bitmap> source = MakeBitmap(photo);
        const std::unique_ptr<Bitmap> scaled(TextureObject::ScaleBitmap(
            source.get(), unsigned(c.target.cx), unsigned(c.target.cy),
            Gdiplus::PixelFormat32bppARGB, nullptr, Gdiplus::InterpolationModeHighQualityBicubic));
        ASSERT_NE(scaled, nullptr);
        // At 60 dB the typical difference is about a quarter of one level in 255, so a shift by a
        // fraction of a pixel would not pass.
        EXPECT_GE(Psnr(PixelsOf(*scaled), expected), 60);

        // In a frame, a pixel of margin around it.
        const CRect frame(5, 7, 5 + c.target.cx, 7 + c.target.cy);
        const std::unique_ptr<Bitmap> framed(TextureObject::CropPhotoBitmap(
            source.get(), frame, frame, CRect(CPoint(), c.source), Gdiplus::PixelFormat32bppARGB));
        ASSERT_NE(framed, nullptr);
        // Cuts the margin off again. Frame and photo rectangle are the same here, so the picture
        // fills the rest.
        EXPECT_GE(Psnr(PixelsIn(PixelsOf(*framed), CRect(CPoint(1, 1), c.target)), expected), 60);
    }
}

TEST_F(TextureTest, SavesTheWorkingBitmapByExtension) {
    TextureObject texture;
    texture.SetRenderBitmap(Solid(6, 4, kGreen).release());
    EXPECT_FALSE(texture.SaveRenderBitmapAsImage(L""));
    // An extension without an encoder is refused before a file is created.
    EXPECT_FALSE(texture.SaveRenderBitmapAsImage(Path("picture.xyz")));
    EXPECT_FALSE(Exists("picture.xyz"));
    ASSERT_TRUE(texture.SaveRenderBitmapAsImage(Path("picture.png")));

    TextureObject reloaded;
    ASSERT_TRUE(reloaded.LoadImageW(Path("picture.png"), nullptr));
    EXPECT_EQ(reloaded.GetBitmapWidth(), 6);
    Gdiplus::Color colour;
    // The last pixel of 6 x 4. PNG loses nothing, so the colour has to match exactly.
    reloaded.GetPixel(5, 3, &colour);
    EXPECT_TRUE(Near(colour, kGreen, 0));
}

}  // namespace
}  // namespace tessarine::test
