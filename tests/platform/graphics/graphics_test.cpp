/*
 * Draws small figures onto bitmaps through Graphics and checks them pixel by pixel, with RowOf and
 * InkOf summing up rows and whole pictures. Many tests set PixelOffsetModeHalf, which puts pixel
 * edges on whole coordinates so that the expected counts are exact. The cases run from lines,
 * clips and transforms to brushes, images, the device context on loan and text. Order matters
 * where state is changed between draws, since transforms, clips and saved states build on the
 * calls before them.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/cached_bitmap.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/image_attributes.h>
#include <tessarine/platform/graphics/pen.h>

#include "drawing_support.h"

#include <gtest/gtest.h>

namespace {

using namespace Gdiplus;
using tessarine::test::InkOf;
using tessarine::test::PixelOf;
using tessarine::test::RowOf;

const Color kBlack(255, 0, 0, 0);
const Color kRed(255, 255, 0, 0);

TEST(GraphicsLines, OnePixelLineOnIntegersIsCrisp) {
    for (const SmoothingMode smoothing : {SmoothingModeDefault, SmoothingModeAntiAlias}) {
        Bitmap bitmap(20, 10);
        Graphics graphics(&bitmap);
        graphics.SetSmoothingMode(smoothing);
        const Pen pen(kBlack, 1);
        // The end columns 2 and 17 are left out of the checks; the loop covers 3 to 16, and
        // columns 0 and 19 must stay clear.
        ASSERT_EQ(graphics.DrawLine(&pen, 2, 5, 17, 5), Ok);
        EXPECT_EQ(RowOf(bitmap, 4, 0, 20), std::string(20, '.'));
        EXPECT_EQ(RowOf(bitmap, 6, 0, 20), std::string(20, '.'));
        for (int x = 3; x < 17; ++x) {
            EXPECT_EQ(PixelOf(bitmap, x, 5), kBlack) << smoothing << " at " << x;
        }
        EXPECT_EQ(PixelOf(bitmap, 0, 5).GetA(), 0);
        EXPECT_EQ(PixelOf(bitmap, 19, 5).GetA(), 0);
    }
}

TEST(GraphicsLines, AnEnormousLineStillCrossesTheBitmap) {
    // Its ends lie past what an int can hold; the part within the bitmap is drawn all the same.
    Bitmap bitmap(20, 10);
    Graphics graphics(&bitmap);
    const Pen pen(kBlack, 1);
    // An int ends near 2.147e9, so converting 3e9 before clipping would lose the line's ends.
    ASSERT_EQ(graphics.DrawLine(&pen, -3e9f, 5.0f, 3e9f, 5.0f), Ok);
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(PixelOf(bitmap, x, 5), kBlack) << x;
    }
}

TEST(GraphicsLines, DashStylesFollowTheirPatterns) {
    // A pen two pixels wide: a dash is six pixels, a dot and a gap two.
    const std::pair<DashStyle, std::string> cases[] = {
        {DashStyleSolid, "########################"},
        {DashStyleDash, "######..######..######.."},
        {DashStyleDot, "##..##..##..##..##..##.."},
        {DashStyleDashDot, "######..##..######..##.."},
        {DashStyleDashDotDot, "######..##..##..######.."},
    };
    for (const auto& [style, expected] : cases) {
        Bitmap bitmap(30, 8);
        Graphics graphics(&bitmap);
        // With pixel edges on whole coordinates, a pen of width 2 along y 4 covers y 3 to 5, which
        // is rows 3 and 4 in full. Without the half offset the ink would be shifted against the
        // expected strings.
        graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
        Pen pen(kBlack, 2);
        pen.SetDashStyle(style);
        // The length 24 holds two whole dash-dot cycles of 6 + 2 + 2 + 2 = 12. A dash-dot-dot
        // cycle takes 16, so its line ends with the first dash and gap of the second cycle.
        ASSERT_EQ(graphics.DrawLine(&pen, 0, 4, 24, 4), Ok);
        EXPECT_EQ(RowOf(bitmap, 3, 0, 24), expected) << style;
        EXPECT_EQ(RowOf(bitmap, 4, 0, 24), expected) << style;
        EXPECT_EQ(RowOf(bitmap, 5, 0, 24), std::string(24, '.')) << style;
    }
}

// The shaft is four pixels wide about y 20 and fills rows 18 to 21. InkOf's right edge is
// exclusive: 39 means that column 38 is the last one with any alpha, just short of the tip at x
// 40.
TEST(GraphicsLines, ArrowAnchorEndsAtTheTipAndWidensBeforeIt) {
    Bitmap bitmap(50, 40);
    Graphics graphics(&bitmap);
    graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
    Pen pen(kBlack, 4);
    pen.SetEndCap(LineCapArrowAnchor);
    ASSERT_EQ(graphics.DrawLine(&pen, 5, 20, 40, 20), Ok);
    const auto columnInk = [&](int x) {
        int count = 0;
        for (int y = 0; y < 40; ++y) {
            count += PixelOf(bitmap, x, y).GetA() >= 128;
        }
        return count;
    };
    EXPECT_EQ(columnInk(20), 4);
    EXPECT_GT(columnInk(33), 4);  // the arrow's base is wider than the line
    // Nothing passes the tip, whose last pixel is too thin to take.
    EXPECT_EQ(InkOf(bitmap).right, 39);
}

TEST(GraphicsClip, AFillTouchesNothingOutsideTheClip) {
    Bitmap bitmap(40, 30, PixelFormat24bppRGB);
    Graphics graphics(&bitmap);
    // The far edges are exclusive: 10 + 12 and 5 + 8 leave columns 10 to 21 and rows 5 to 12.
    graphics.SetClip(Rect(10, 5, 12, 8));
    const SolidBrush red(kRed);
    ASSERT_EQ(graphics.FillRectangle(&red, -1e6f, -1e6f, 2e6f, 2e6f), Ok);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 22 && y >= 5 && y < 13;
            // A new 24-bit bitmap reads as opaque black, so outside the clip the expected colour
            // is kBlack and not a transparent one.
            EXPECT_EQ(PixelOf(bitmap, x, y), inside ? kRed : kBlack) << x << ", " << y;
        }
    }
}

// A clip is fixed on the device when it is set, whereas GetClip hands it back in the coordinates
// of the current transform. The test sets one clip, saves it, replaces it, restores it, and later
// reuses the replacement under a different transform.
TEST(GraphicsClip, PathsTransformsAndSavedStates) {
    Bitmap bitmap(40, 40);
    Graphics graphics(&bitmap);
    graphics.TranslateTransform(5, 0);
    graphics.SetClip(Rect(0, 0, 10, 10));  // lands at x 5 to 15
    const GraphicsState state = graphics.Save();
    GraphicsPath ring;
    ring.AddEllipse(20, 20, 10, 10);
    // Under the shift of 5 the ring covers device x 25 to 35, but the region read back has it at
    // 20 to 30, so (25, 25) is its centre.
    graphics.SetClip(&ring, CombineModeReplace);
    Region saved;
    graphics.GetClip(&saved);
    EXPECT_TRUE(saved.IsVisible(25.0f, 25.0f));
    EXPECT_FALSE(saved.IsVisible(5.0f, 5.0f));
    ASSERT_EQ(graphics.Restore(state), Ok);
    // Resetting the transform must not move the restored clip: the fill still lands on x 5 to 15,
    // ten by ten pixels.
    graphics.ResetTransform();
    const SolidBrush red(kRed);
    graphics.FillRectangle(&red, 0, 0, 40, 40);
    const tessarine::test::Ink ink = InkOf(bitmap);
    EXPECT_EQ(ink.count, 100);
    EXPECT_EQ(ink.left, 5);
    EXPECT_EQ(ink.right, 15);

    // The transform is now the identity, so the saved region lands at x 20 to 30. Had it kept the
    // old shift, pixel (30, 25) would be at its centre and painted.
    graphics.SetClip(&saved);
    // Clear obeys the clip as well; the red square drawn earlier survives at (5, 5).
    graphics.Clear(Color(255, 0, 0, 255));
    EXPECT_EQ(PixelOf(bitmap, 25, 25), Color(255, 0, 0, 255));
    EXPECT_EQ(PixelOf(bitmap, 29, 20).GetA(), 0);  // the corner of the ellipse's box
    EXPECT_EQ(PixelOf(bitmap, 30, 25).GetA(), 0);
    EXPECT_EQ(PixelOf(bitmap, 5, 5), kRed);
}

TEST(GraphicsClip, ClearingAnOpaqueBitmapKeepsItOpaque) {
    Bitmap opaque(2, 2, PixelFormat24bppRGB);
    Bitmap translucent(2, 2);
    const Color halfWhite(128, 255, 255, 255);
    // Without an alpha channel the colour is blended over the black already there: 255 * 128 / 255
    // = 128. The 32-bit bitmap below stores the translucent colour as given. Each temporary
    // Graphics is gone before the pixels are read.
    Graphics(&opaque).Clear(halfWhite);
    Graphics(&translucent).Clear(halfWhite);
    EXPECT_EQ(PixelOf(opaque, 1, 1), Color(255, 128, 128, 128));
    EXPECT_EQ(PixelOf(translucent, 1, 1), halfWhite);
}

// Fills one rectangle twice, once as a rectangle and once as a polygon with the same corners, and
// expects both routes to agree. The cases cover whole and fractional edges, smoothing on and off,
// and a negative width.
TEST(GraphicsClip, SolidRectanglesMatchTheirPolygons) {
    struct Case {
        RectF rect;
        SmoothingMode smoothing;
        PixelOffsetMode offset;
    };
    const Case cases[] = {
        {RectF(2, 3, 10, 7), SmoothingModeAntiAlias, PixelOffsetModeHalf},
        {RectF(2.3f, 3.6f, 9.5f, 6.2f), SmoothingModeNone, PixelOffsetModeNone},
        {RectF(12, 3, -10, 7), SmoothingModeNone, PixelOffsetModeHalf},
        {RectF(2.3f, 3.6f, 9.5f, 6.2f), SmoothingModeAntiAlias, PixelOffsetModeHalf},
    };
    const SolidBrush brush(Color(100, 10, 200, 30));
    for (const Case& test : cases) {
        Bitmap fast(16, 12);
        Bitmap plain(16, 12);
        for (Bitmap* target : {&fast, &plain}) {
            Graphics graphics(target);
            graphics.Clear(Color(255, 90, 90, 250));
            // The clip ends at x 9, inside the rectangle in all four cases, so both routes are
            // also compared where they are cut off.
            graphics.SetClip(Rect(0, 0, 9, 12));
            graphics.SetSmoothingMode(test.smoothing);
            graphics.SetPixelOffsetMode(test.offset);
            const RectF& r = test.rect;
            // With a width of -10 from x 12, GetRight is 2 and the corners run the other way
            // round; the filled area is still x 2 to 12.
            const PointF corners[] = {{r.X, r.Y},
                                      {r.GetRight(), r.Y},
                                      {r.GetRight(), r.GetBottom()},
                                      {r.X, r.GetBottom()}};
            ASSERT_EQ(target == &fast ? graphics.FillRectangle(&brush, r)
                                      : graphics.FillPolygon(&brush, corners, 4),
                      Ok);
        }
        // The same pixels, in the same shares; cairo truncates where the compositor rounds.
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Color a = PixelOf(fast, x, y);
                const Color b = PixelOf(plain, x, y);
                EXPECT_NEAR(a.GetR(), b.GetR(), 1) << x << ", " << y;
                EXPECT_NEAR(a.GetG(), b.GetG(), 1) << x << ", " << y;
                EXPECT_NEAR(a.GetB(), b.GetB(), 1) << x << ", " << y;
                EXPECT_EQ(a.GetA(), b.GetA()) << x << ", " << y;
            }
        }
    }
}

TEST(GraphicsTransform, RotatedWorldDrawsWhereExpected) {
    Bitmap bitmap(40, 40);
    Graphics graphics(&bitmap);
    graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
    graphics.TranslateTransform(20, 20);
    // Calls prepend by default, so points are turned first and then moved. The 10 by 4 rectangle
    // turns to x -4 to 0 and y 0 to 10, and the shift by 20 gives the 16 to 20 and 20 to 30
    // checked below.
    graphics.RotateTransform(90);  // (x, y) turns to (-y, x)
    const SolidBrush black(kBlack);
    ASSERT_EQ(graphics.FillRectangle(&black, 0, 0, 10, 4), Ok);
    const tessarine::test::Ink ink = InkOf(bitmap);
    EXPECT_EQ(ink.count, 40);
    EXPECT_EQ(ink.left, 16);
    EXPECT_EQ(ink.right, 20);
    EXPECT_EQ(ink.top, 20);
    EXPECT_EQ(ink.bottom, 30);
}

TEST(GraphicsBrushes, TexturesRepeatAndScaleWithTheirTransform) {
    const DWORD checker[] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0xFFFFFFFF};
    // The stride is 8 bytes, two pixels of four bytes. The array is declared before the bitmap
    // that is built on it, and so outlives it.
    Bitmap tile(2, 2, 8, PixelFormat32bppARGB, reinterpret_cast<const BYTE*>(checker));
    TextureBrush brush(&tile);
    brush.ScaleTransform(2, 2);
    Bitmap bitmap(8, 8);
    Graphics graphics(&bitmap);
    // Any smoothing filter would mix neighbouring checks at the doubled size and spoil the exact
    // comparison.
    graphics.SetInterpolationMode(InterpolationModeNearestNeighbor);
    ASSERT_EQ(graphics.FillRectangle(&brush, 0, 0, 8, 8), Ok);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Each texture pixel covers 2 by 2 pixels and the tile repeats after 4. At (5, 2) the
            // row is 2 / 2 % 2 = 1 and the column 5 / 2 % 2 = 0, so entry 2 is expected, the green
            // one.
            EXPECT_EQ(PixelOf(bitmap, x, y).GetValue(), checker[(y / 2 % 2) * 2 + x / 2 % 2])
                << x << ", " << y;
        }
    }
}

TEST(GraphicsBrushes, LinearGradientRunsBetweenItsColours) {
    LinearGradientBrush brush(RectF(0, 0, 100, 10), Color(255, 255, 0, 0), Color(255, 0, 0, 255),
                              LinearGradientModeHorizontal);
    Bitmap bitmap(100, 10);
    Graphics graphics(&bitmap);
    graphics.FillRectangle(&brush, 0, 0, 100, 10);
    // The pixel centred at x + 0.5 is that far along the hundred pixels.
    for (const int x : {0, 25, 50, 99}) {
        // For x 25 this is 0.255, which asks for a red of about 190 and a blue of about 65.
        const double along = (x + 0.5) / 100;
        EXPECT_NEAR(PixelOf(bitmap, x, 5).GetR(), 255 * (1 - along), 2) << x;
        EXPECT_NEAR(PixelOf(bitmap, x, 5).GetB(), 255 * along, 2) << x;
    }
}

TEST(GraphicsImages, ColorMatrixOpacityHalvesAlpha) {
    Bitmap picture(4, 4, PixelFormat24bppRGB);
    Graphics(&picture).Clear(Color(255, 200, 100, 50));
    ColorMatrix matrix = {
        {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 0.5f, 0}, {0, 0, 0, 0, 1}}};
    ImageAttributes attributes;
    // Alpha is scaled by 0.5, and 255 * 0.5 = 127.5 lies between two bytes, so the tolerance
    // accepts either. The colour reads back unscaled because GetPixel gives it without the alpha
    // multiplied in.
    attributes.SetColorMatrix(&matrix);
    Bitmap bitmap(6, 6);
    Graphics graphics(&bitmap);
    ASSERT_EQ(graphics.DrawImage(&picture, Rect(1, 1, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes),
              Ok);
    const Color inside = PixelOf(bitmap, 2, 2);
    EXPECT_NEAR(inside.GetA(), 127.5, 1);
    EXPECT_NEAR(inside.GetR(), 200, 1);
    EXPECT_NEAR(inside.GetB(), 50, 1);
    EXPECT_EQ(PixelOf(bitmap, 0, 0).GetA(), 0);
    EXPECT_EQ(PixelOf(bitmap, 5, 5).GetA(), 0);

    // A matrix that swaps red and blue is applied to every pixel.
    ColorMatrix swap = {
        {{0, 0, 1, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}}};
    // Replaces the opacity matrix instead of combining with it: the result is fully opaque and
    // hides the half-transparent copy beneath. Red 200 goes to blue and blue 50 to red.
    attributes.SetColorMatrix(&swap);
    graphics.DrawImage(&picture, Rect(0, 0, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes);
    EXPECT_EQ(PixelOf(bitmap, 1, 1), Color(255, 50, 100, 200));
}

TEST(GraphicsImages, SameSizeCopiesAreExactAndCachedBitmapsOnlyMove) {
    Bitmap picture(3, 2);
    picture.SetPixel(0, 0, Color(255, 1, 2, 3));
    picture.SetPixel(2, 1, Color(255, 4, 5, 6));
    Bitmap bitmap(10, 10);
    Graphics graphics(&bitmap);
    // A smoothing filter is chosen on purpose. A copy at the same size must bypass it, or the two
    // set pixels would bleed into the clear ones and the count would exceed 2.
    graphics.SetInterpolationMode(InterpolationModeHighQualityBicubic);
    ASSERT_EQ(graphics.DrawImage(&picture, 4, 4), Ok);
    EXPECT_EQ(PixelOf(bitmap, 4, 4), Color(255, 1, 2, 3));
    EXPECT_EQ(PixelOf(bitmap, 6, 5), Color(255, 4, 5, 6));
    EXPECT_EQ(InkOf(bitmap).count, 2);

    CachedBitmap cached(&picture, &graphics);
    // A cached bitmap follows a pure translation, so (0, 0) lands on (1, 0). Once the transform
    // scales as well, the draw is refused with WrongState.
    graphics.TranslateTransform(1, 0);
    ASSERT_EQ(graphics.DrawCachedBitmap(&cached, 0, 0), Ok);
    EXPECT_EQ(PixelOf(bitmap, 1, 0), Color(255, 1, 2, 3));
    graphics.ScaleTransform(2, 2);
    EXPECT_EQ(graphics.DrawCachedBitmap(&cached, 0, 0), WrongState);
}

TEST(GraphicsImages, ABitmapDrawnOntoItselfIsReadAsItWas) {
    const DWORD row[] = {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004};
    Bitmap bitmap(4, 1, 16, PixelFormat32bppARGB, reinterpret_cast<const BYTE*>(row));
    Graphics graphics(&bitmap);
    // The source has to be read in full before it is overwritten. Copying left to right in place
    // would spread the first pixel over the row; the expected result is 1, 1, 2, 3, with the 4
    // pushed off the edge.
    ASSERT_EQ(graphics.DrawImage(&bitmap, 1, 0), Ok);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(PixelOf(bitmap, x, 0).GetB(), x == 0 ? 1 : x) << x;
    }
}

TEST(GraphicsDeviceContext, DrawingWaitsWhileTheContextIsOut) {
    Bitmap bitmap(10, 10);
    Graphics graphics(&bitmap);
    // Between GetHDC and ReleaseHDC the bitmap belongs to the device context: a second GetHDC
    // gives null and fills return ObjectBusy.
    HDC hdc = graphics.GetHDC();
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(graphics.GetHDC(), nullptr);
    const SolidBrush red(kRed);
    EXPECT_EQ(graphics.FillRectangle(&red, 0, 0, 10, 10), ObjectBusy);
    // Covers columns 2 to 5 of row 3. The pixels read back opaque although RGB carries no alpha,
    // and the red fill refused above has left no trace at (6, 3).
    CDC::FromHandle(hdc)->FillSolidRect(2, 3, 4, 1, RGB(0, 0, 255));
    graphics.ReleaseHDC(hdc);
    EXPECT_EQ(PixelOf(bitmap, 5, 3), Color(255, 0, 0, 255));
    EXPECT_EQ(PixelOf(bitmap, 6, 3).GetA(), 0);
    EXPECT_EQ(graphics.FillRectangle(&red, 0, 0, 1, 1), Ok);
}

TEST(GraphicsText, DrawsInsideItsClippedBox) {
    Bitmap bitmap(120, 60);
    Graphics graphics(&bitmap);
    const Font font(L"Liberation Sans", 20, FontStyleBold, UnitPixel);
    StringFormat format;
    format.SetAlignment(StringAlignmentCenter);
    const SolidBrush black(kBlack);
    const RectF box(10, 10, 100, 40);
    RectF measured;
    ASSERT_EQ(graphics.MeasureString(L"Tessa", -1, &font, box, &format, &measured), Ok);
    ASSERT_EQ(graphics.DrawString(L"Tessa", -1, &font, box, &format, &black), Ok);
    const tessarine::test::Ink ink = InkOf(bitmap);
    EXPECT_GT(ink.count, 100);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 110);
    // Centred: the ink sits about the box's middle, as the measured box does.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 60, 3);
    EXPECT_NEAR(measured.X + measured.Width / 2, 60, 1);
    EXPECT_GT(measured.Width, 40);
}

}  // namespace
