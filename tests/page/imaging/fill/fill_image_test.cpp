/*
 * Checks fills that draw a picture: where each image mode places it, how zoom and transparency
 * act, when the file is read and what happens without a usable picture. Most tests write a PNG
 * into the sandbox, build a fill with ImageFill, render it on a Canvas and ask Painted which
 * rectangle took the image's colour. The picture belongs to the moment it was loaded: later
 * changes to the file reach a fill only through a new path or a copy, so the order of writing,
 * loading and copying matters in these tests.
 */
#include <tessarine/page/imaging/fill_pattern.h>

#include "canvas.h"
#include "support/sandbox.h"

#include <filesystem>
#include <limits>

namespace tessarine::test {
namespace {

using FillImage = Sandbox;

/// Where a fill laid its image: the rows and columns that took the image's colour.
CRect Painted(const Canvas& canvas, Gdiplus::Color image) {
    const auto width = static_cast<int>(canvas.bitmap.GetWidth());
    const auto height = static_cast<int>(canvas.bitmap.GetHeight());
    // Starts inside out, with left and top at their largest and right and bottom at 0, so that the
    // first matching pixel sets all four sides.
    CRect found(width, height, 0, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // An exact match: pixels blended at a filtered edge don't count as painted.
            if (canvas.At(x, y).GetValue() == image.GetValue()) {
                found.left = std::min<LONG>(found.left, x);
                found.top = std::min<LONG>(found.top, y);
                // One past the pixel, since right and bottom are exclusive. A single match at (3,
                // 4) gives (3, 4, 4, 5).
                found.right = std::max<LONG>(found.right, x + 1);
                found.bottom = std::max<LONG>(found.bottom, y + 1);
            }
        }
    }
    // Without a match the rectangle is still inside out; it is returned as a plain CRect() so that
    // tests can compare with that.
    return found.IsRectEmpty() ? CRect() : found;
}

// The result of SetBitmap is ignored on purpose of use: a path that doesn't load still gives a
// fill, which the tests of missing pictures rely on.
FillPattern ImageFill(const CString& path, EFillImageType mode) {
    FillPattern fill;
    fill.SetBitmap(path);
    fill.SetImageType(mode);
    return fill;
}

TEST_F(FillImage, FitAndCoverPlaceTheImageAtTheViewsZoom) {
    WriteSolidPng(Path("big.png"), 1600, 1200, kRed);
    WriteSolidPng(Path("small.png"), 400, 300, kRed);
    struct Case {
        const char* image;
        EFillImageType mode;
        float zoom;
        CRect rect;
        CRect painted;
    };
    // Fit shrinks but doesn't enlarge: 1600 x 1200 at zoom 0.5 is 800 x 600, cut down to 400 x 300
    // and centred with 50 rows free above and below, while 400 x 300 in 800 x 800 keeps its size.
    // Cover takes the larger of the two ratios: for 100 x 30 that is 100 / 400, which gives 100 x
    // 75 and so ends at row 85, below the rectangle.
    const Case cases[] = {
        {"big.png", FILL_IMAGE_FIT, 0.5f, {0, 0, 400, 400}, {0, 50, 400, 350}},
        {"small.png", FILL_IMAGE_FIT, 1.0f, {0, 0, 800, 800}, {200, 250, 600, 550}},
        {"small.png", FILL_IMAGE_STRETCH, 1.0f, {30, 40, 130, 90}, {30, 40, 130, 90}},
        // 400 x 300 covering 100 x 100 is 133 x 100 from the corner, beyond the rectangle.
        {"small.png", FILL_IMAGE_COVER, 1.0f, {10, 10, 110, 110}, {10, 10, 143, 110}},
        {"small.png", FILL_IMAGE_COVER, 0.5f, {10, 10, 110, 40}, {10, 10, 110, 85}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image << " mode " << c.mode << " zoom " << c.zoom);
        FillPattern fill = ImageFill(Path(c.image), c.mode);
        // Large enough for the biggest rectangle and for covering pictures that run past theirs,
        // so Painted sees their full extent.
        Canvas canvas(800, 800, kBlue);
        fill.Render(canvas.graphics, c.rect, c.zoom, true);
        EXPECT_EQ(Painted(canvas, kRed), c.painted);
    }
}

TEST_F(FillImage, TilesStartAtTheOriginAtZoomTimesTheTileFactor) {
    // Quadrants of 10 x 5 pixels, so that each tile shows where it starts.
    WritePng(Path("tile.png"), 20, 10, [](int x, int y) {
        return y < 5 ? (x < 10 ? kRed : kGreen) : (x < 10 ? kBlue : kWhite);
    });
    struct Case {
        float zoom;
        float factor;
        int scale;
    };
    // The expected scale is zoom times factor: 0.5 x 2 and 1 x 1 both show the tile at its own
    // size, 1 x 2 doubles it.
    for (const Case c : {Case{0.5f, 2.0f, 1}, Case{1.0f, 2.0f, 2}, Case{1.0f, 1.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " factor " << c.factor);
        FillPattern fill = ImageFill(Path("tile.png"), FILL_IMAGE_TILE);
        fill.m_fTextureBrushZoomFactor = c.factor;
        // The corner is no multiple of the tile's size, which tells the two possible origins
        // apart. At scale 1 pixel (12, 6) is white when tiles start at the canvas's origin, but
        // would be red if they started at (7, 3).
        const CRect rect(7, 3, 87, 63);
        Canvas canvas(100, 70);
        fill.Render(canvas.graphics, rect, c.zoom, false);
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 100; ++x) {
                // Back from canvas to tile pixels: at scale 2, x = 46 is tile column 23, which
                // wraps to 3.
                const int u = x / c.scale % 20;
                const int v = y / c.scale % 10;
                // Only pixels well inside a quadrant of a tile; their edges are filtered.
                const bool inner = u % 10 >= 1 && u % 10 <= 8 && v % 5 >= 1 && v % 5 <= 3;
                if (!rect.PtInRect(CPoint(x, y))) {
                    ASSERT_EQ(canvas.At(x, y).GetValue(), kGrey.GetValue()) << x << ", " << y;
                } else if (inner) {
                    const Gdiplus::Color expected =
                        v < 5 ? (u < 10 ? kRed : kGreen) : (u < 10 ? kBlue : kWhite);
                    ASSERT_TRUE(Near(canvas.At(x, y), expected)) << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(FillImage, ImagesScaledToNothingDrawNothing) {
    WriteSolidPng(Path("red.png"), 8, 8, kRed);
    for (const auto mode : {FILL_IMAGE_TILE, FILL_IMAGE_FIT, FILL_IMAGE_COVER}) {
        FillPattern fill = ImageFill(Path("red.png"), mode);
        // Tiles at 0.01 are tiny but there; a fitted or covering picture truncates to nothing.
        for (const float zoom : {0.0f, 0.01f, std::numeric_limits<float>::quiet_NaN()}) {
            // The one pair that does draw, so it can't be expected to leave the canvas alone. NaN
            // equals nothing and therefore stays in the test for tiles too.
            if (mode == FILL_IMAGE_TILE && zoom == 0.01f) {
                continue;
            }
            Canvas canvas(20, 20);
            fill.Render(canvas.graphics, CRect(0, 0, 20, 20), zoom, true);
            // Painted is given the background's own colour here, so an untouched canvas answers
            // with its full rectangle.
            EXPECT_EQ(Painted(canvas, kGrey), CRect(0, 0, 20, 20)) << mode << " zoom " << zoom;
        }
    }
}

TEST_F(FillImage, TransparencyIsBuiltIntoTheTileBrushAtOnceAndUsedByTheOthersWhenDrawn) {
    WriteSolidPng(Path("red.png"), 8, 8, kRed);
    // Half of red over half of blue: 127.5 in both channels, one rounded up and one down. Near
    // allows for either.
    const Gdiplus::Color half(255, 128, 0, 127);
    const CRect rect(2, 2, 18, 18);

    FillPattern tiled = ImageFill(Path("red.png"), FILL_IMAGE_TILE);
    // The fill is already in tile mode at this point, so the brush is built again with the new
    // transparency.
    tiled.SetTextureTransparent(0.5);
    Canvas tiles(20, 20, kBlue);
    tiled.Render(tiles.graphics, rect, 1.0f, false);
    EXPECT_TRUE(Near(tiles.At(10, 10), half));

    FillPattern stretched = ImageFill(Path("red.png"), FILL_IMAGE_STRETCH);
    // The same call in stretch mode only stores the value, which is applied when the picture is
    // drawn.
    stretched.SetTextureTransparent(0.5);
    Canvas stretch(20, 20, kBlue);
    stretched.Render(stretch.graphics, rect, 1.0f, false);
    EXPECT_TRUE(Near(stretch.At(10, 10), half));
    // Outside tile mode the brush was left as it was made, opaque.
    stretched.m_eImageType = FILL_IMAGE_TILE;
    Canvas brush(20, 20, kBlue);
    // The mode was switched by writing the field, so no setter ran that could have rebuilt the
    // brush. The exact red below shows that the stored 0.5 never reached it.
    stretched.Render(brush.graphics, rect, 1.0f, false);
    EXPECT_EQ(brush.At(10, 10).GetValue(), kRed.GetValue());
}

TEST_F(FillImage, SetBitmapLoadsOnlyANewPathWhoseFileExists) {
    WriteSolidPng(Path("a.png"), 6, 4, kRed);
    FillPattern fill;
    // False because no image is held at all, yet the path is remembered.
    EXPECT_FALSE(fill.SetBitmap(Path("missing.png")));
    EXPECT_EQ(fill.GetImagePath(), Path("missing.png"));
    EXPECT_EQ(fill.GetImageWidth(), 0);

    EXPECT_TRUE(fill.SetBitmap(Path("a.png")));
    EXPECT_EQ(fill.GetImageWidth(), 6);
    EXPECT_EQ(fill.GetImageHeight(), 4);

    // The same path again does not reload, though the file changed.
    WriteSolidPng(Path("a.png"), 3, 3, kBlue);
    // The answer is true since an image is held, not because anything was read: the width stays 6
    // although the file is now 3 x 3.
    EXPECT_TRUE(fill.SetBitmap(Path("a.png")));
    EXPECT_EQ(fill.GetImageWidth(), 6);

    // A missing file keeps the older image and says so.
    EXPECT_TRUE(fill.SetBitmap(Path("gone.png")));
    EXPECT_EQ(fill.GetImagePath(), Path("gone.png"));
    EXPECT_EQ(fill.GetImageWidth(), 6);
}

TEST_F(FillImage, ACopyReloadsWhatTheFileHoldsNow) {
    WriteSolidPng(Path("a.png"), 6, 4, kRed);
    FillPattern source = ImageFill(Path("a.png"), FILL_IMAGE_STRETCH);
    source.m_fTextureBrushZoomFactor = 2.5f;
    source.SetTextureTransparent(0.75);
    source.SetSolidColor(RGB(1, 2, 3));
    source.SetSolidColor2(RGB(4, 5, 6));

    // Another size than the source holds, so the dimensions tell whether the copy took the picture
    // from memory or from disk.
    WriteSolidPng(Path("a.png"), 5, 7, kGreen);
    const FillPattern copy(source);
    EXPECT_EQ(copy.GetImagePath(), Path("a.png"));
    EXPECT_EQ(copy.m_eFillType, FILL_IMAGE);
    EXPECT_EQ(copy.m_eImageType, FILL_IMAGE_STRETCH);
    EXPECT_EQ(copy.GetTextureBrushZoomFactor(), 2.5f);
    EXPECT_EQ(copy.m_dTextureTransparent, 0.75);
    EXPECT_EQ(copy.GetSolidColor(), RGB(1, 2, 3));
    EXPECT_EQ(copy.GetSolidColor2(), RGB(4, 5, 6));
    EXPECT_EQ(copy.GetImageWidth(), 5);
    EXPECT_EQ(copy.GetImageHeight(), 7);
    // The tile brush is made along with the picture, even though the copied mode is stretch.
    EXPECT_NE(copy.m_pTileBrush, nullptr);

    std::filesystem::remove(Native("a.png"));
    FillPattern orphan;
    // Assigned after its construction, so that the assignment operator runs and not the copy
    // constructor tested above. The settings come across, but with the file gone there is neither
    // picture nor brush.
    orphan = source;
    EXPECT_EQ(orphan.GetImagePath(), Path("a.png"));
    EXPECT_EQ(orphan.GetImageWidth(), 0);
    EXPECT_EQ(orphan.m_pTileBrush, nullptr);
    for (const auto mode :
         {FILL_IMAGE_TILE, FILL_IMAGE_FIT, FILL_IMAGE_STRETCH, FILL_IMAGE_COVER}) {
        // Every mode has to cope with the missing picture and brush; the field is set directly to
        // keep the rest of the fill as the assignment left it.
        orphan.m_eImageType = mode;
        Canvas canvas(20, 20);
        orphan.Render(canvas.graphics, CRect(0, 0, 20, 20), 1.0f, true);
        EXPECT_EQ(Painted(canvas, kGrey), CRect(0, 0, 20, 20)) << mode;
    }
}

TEST_F(FillImage, AnImageFillWithoutAPictureDrawsNothing) {
    // A file that exists but can't be decoded, which gets past a check for existence and fails
    // only on loading.
    Write("broken.png", "not a picture");
    for (const char* file : {"", "broken.png"}) {
        for (const auto mode :
             {FILL_IMAGE_TILE, FILL_IMAGE_FIT, FILL_IMAGE_STRETCH, FILL_IMAGE_COVER}) {
            SCOPED_TRACE(testing::Message() << '"' << file << "\" mode " << mode);
            FillPattern fill = ImageFill(*file ? Path(file) : CString(), mode);
            Canvas canvas(40, 40);
            fill.Render(canvas.graphics, CRect(5, 5, 35, 35), 1.0f, true);
            EXPECT_EQ(Painted(canvas, kGrey), CRect(0, 0, 40, 40));
        }
    }
}

TEST_F(FillImage, OnlyTilesFillAPath) {
    WriteSolidPng(Path("red.png"), 8, 8, kRed);
    Gdiplus::GraphicsPath path;
    // Edges at half pixels take in exactly pixels 5 to 14 each way, hence the expected (5, 5, 15,
    // 15).
    path.AddRectangle(Gdiplus::RectF(4.5f, 4.5f, 10.0f, 10.0f));
    for (const auto mode :
         {FILL_IMAGE_TILE, FILL_IMAGE_FIT, FILL_IMAGE_STRETCH, FILL_IMAGE_COVER}) {
        SCOPED_TRACE(mode);
        FillPattern fill = ImageFill(Path("red.png"), mode);
        Canvas canvas(20, 20);
        // The rectangle is the whole canvas, so the smaller painted area of the tile mode comes
        // from the path alone.
        fill.RenderPath(canvas.graphics, CRect(0, 0, 20, 20), path, 1.0f, false);
        EXPECT_EQ(Painted(canvas, kRed), mode == FILL_IMAGE_TILE ? CRect(5, 5, 15, 15) : CRect());
    }
}

TEST_F(FillImage, ImageFillsSetTheGraphicsQualityAndLeaveIt) {
    FillPattern fill;
    Canvas canvas(10, 10);
    // A new fill counts as an image fill: it has no picture to draw, but still sets the modes,
    // here with true for high quality.
    fill.Render(canvas.graphics, CRect(0, 0, 10, 10), 1.0f, true);
    EXPECT_EQ(canvas.graphics.GetInterpolationMode(), Gdiplus::InterpolationModeHighQualityBicubic);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::GraphicsPath path;
    // With false the same graphics goes back to the default modes, even for a path without
    // figures. It has to follow the call above, whose high quality modes make the change visible.
    fill.RenderPath(canvas.graphics, CRect(0, 0, 10, 10), path, 1.0f, false);
    EXPECT_EQ(canvas.graphics.GetInterpolationMode(), Gdiplus::InterpolationModeDefault);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeDefault);
}

}  // namespace
}  // namespace tessarine::test
