/*
 * Checks fills of plain colours and gradients by drawing them on a grey canvas and comparing each
 * pixel with a computed colour. ExpectFilled carries most tests: it looks inside the filled area
 * and beyond it, so a fill that is misplaced or spills over fails as well as one of the wrong
 * colour. The last tests look at state instead, namely the modes of the graphics and the fields
 * after Clear.
 */
#include <tessarine/page/imaging/fill_pattern.h>

#include "canvas.h"

#include <cmath>

namespace tessarine::test {
namespace {

// 100 x 100 and away from every edge of the 130 x 140 canvases, so a spill on any side lands on
// grey that is checked.
constexpr CRect kArea(10, 20, 110, 120);

// Every pixel of the canvas is `inside(x, y)` within `area` and grey beyond it.
template <typename Expected>
void ExpectFilled(const Canvas& canvas, const CRect& area, Expected inside) {
    const auto width = static_cast<int>(canvas.bitmap.GetWidth());
    const auto height = static_cast<int>(canvas.bitmap.GetHeight());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Right and bottom are exclusive, so kArea ends with pixel (109, 119). An empty area
            // holds no pixel, which makes the whole canvas expected grey.
            const bool in = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            // Fatal, so that a wrong fill reports its first bad pixel rather than thousands.
            ASSERT_TRUE(Near(canvas.At(x, y), in ? inside(x, y) : kGrey)) << x << ", " << y;
        }
    }
}

// The level must lie within 0 to 255, as the cast to a byte would wrap anything else. It is
// rounded, so 253.7 becomes 254.
Gdiplus::Color Grey(double level) {
    const auto byte = static_cast<BYTE>(std::lround(level));
    return {byte, byte, byte};
}

TEST(ColorFill, ANewFillDrawsNothingAndAClearedOneWhite) {
    FillPattern fill;
    Canvas canvas(130, 140);
    fill.Render(canvas.graphics, kArea, 1.0f, true);
    ExpectFilled(canvas, CRect(), [](int, int) { return kGrey; });

    fill.Clear();
    Canvas cleared(130, 140);
    fill.Render(cleared.graphics, kArea, 1.0f, true);
    ExpectFilled(cleared, kArea, [](int, int) { return kWhite; });
}

TEST(ColorFill, SolidUsesTheFirstColourOpaque) {
    FillPattern fill;
    fill.SetType(FILL_COLOR);
    fill.SetSolidColor(RGB(10, 200, 30));
    // A second colour unlike the first, so that any use of it in a solid fill would show.
    fill.SetSolidColor2(RGB(1, 2, 3));
    Canvas canvas(130, 140);
    fill.Render(canvas.graphics, kArea, 2.0f, false);
    ExpectFilled(canvas, kArea, [](int, int) { return Gdiplus::Color(10, 200, 30); });
}

TEST(ColorFill, GradientsRunFromTheFirstColourToTheSecond) {
    // Pixel centres lie half a pixel into the gradient's span.
    const auto down = [](int, int y) {
        // Clear leaves white as the first colour and black as the second. The top row, 20, is 0.5
        // / 100 into the span and gives 254; the bottom row, 119, gives 1.
        return Grey(255.0 * (1.0 - (y - kArea.top + 0.5) / kArea.Height()));
    };
    const auto across = [](int x, int) {
        return Grey(255.0 * (1.0 - (x - kArea.left + 0.5) / kArea.Width()));
    };
    for (const auto mode : {FILL_COLOR_VERTICAL_GRADIENT, FILL_COLOR_HORIZONTAL_GRADIENT}) {
        SCOPED_TRACE(mode);
        FillPattern fill;
        // Needed before the mode is set: it makes this a colour fill and sets the two colours that
        // the expected levels assume.
        fill.Clear();
        fill.SetColorFillType(mode);
        Canvas canvas(130, 140);
        fill.Render(canvas.graphics, kArea, 1.0f, true);
        if (mode == FILL_COLOR_VERTICAL_GRADIENT) {
            ExpectFilled(canvas, kArea, down);
        } else {
            ExpectFilled(canvas, kArea, across);
        }
    }
}

TEST(ColorFill, AnUnknownColourModeOrKindDrawsNothing) {
    FillPattern unknownMode;
    unknownMode.Clear();
    // The cast gives a value with no mode behind it. The kind below gets the same treatment, while
    // the rest of each fill stays valid.
    unknownMode.SetColorFillType(static_cast<EFillColorType>(5));
    FillPattern unknownKind;
    unknownKind.Clear();
    unknownKind.SetType(static_cast<EFillType>(2));
    for (FillPattern* fill : {&unknownMode, &unknownKind}) {
        Canvas canvas(130, 140);
        Gdiplus::GraphicsPath path;
        // Covers the whole canvas, so that anything RenderPath drew would be seen, even outside
        // kArea.
        path.AddRectangle(Gdiplus::Rect(0, 0, 130, 140));
        fill->Render(canvas.graphics, kArea, 1.0f, true);
        fill->RenderPath(canvas.graphics, kArea, path, 1.0f, true);
        ExpectFilled(canvas, CRect(), [](int, int) { return kGrey; });
    }
}

TEST(ColorFill, APathIsFilledWithTheGradientOfItsRectangle) {
    FillPattern fill;
    fill.Clear();
    fill.SetColorFillType(FILL_COLOR_HORIZONTAL_GRADIENT);
    Canvas canvas(130, 140);
    Gdiplus::GraphicsPath path;
    // The left half of the area: the gradient still spans the whole of it.
    path.AddRectangle(Gdiplus::RectF(9.5f, 19.5f, 50.0f, 100.0f));
    // The path's edges lie half a pixel off, so it takes in exactly columns 10 to 59 and rows 20
    // to 119. Column 59 is still mid-grey, 129; a gradient fitted to the path would be almost
    // black there.
    fill.RenderPath(canvas.graphics, kArea, path, 1.0f, false);
    ExpectFilled(canvas, CRect(10, 20, 60, 120), [](int x, int) {
        return Grey(255.0 * (1.0 - (x - kArea.left + 0.5) / kArea.Width()));
    });
}

TEST(ColorFill, ColourFillsLeaveTheGraphicsModes) {
    FillPattern fill;
    fill.Clear();
    Canvas canvas(20, 20);
    // Modes that differ from those an image fill sets, so that a change would be noticed.
    canvas.graphics.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    fill.Render(canvas.graphics, CRect(0, 0, 10, 10), 1.0f, true);
    EXPECT_EQ(canvas.graphics.GetInterpolationMode(), Gdiplus::InterpolationModeNearestNeighbor);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeNone);
}

TEST(ColorFill, ClearResetsEverythingButTheImage) {
    FillPattern fill;
    // Fields are written directly, without the setters, so that no picture is loaded. Each gets a
    // value other than the one expected after Clear.
    fill.m_eImageType = FILL_IMAGE_COVER;
    fill.m_eColorFillType = FILL_COLOR_VERTICAL_GRADIENT;
    fill.m_fTextureBrushZoomFactor = 3.0f;
    fill.m_dTextureTransparent = 0.25;
    fill.m_strImagePath = L"T:\\gone.png";
    fill.SetSolidColor(RGB(1, 2, 3));
    fill.SetSolidColor2(RGB(4, 5, 6));
    fill.Clear();
    EXPECT_EQ(fill.m_eFillType, FILL_COLOR);
    EXPECT_EQ(fill.m_eImageType, FILL_IMAGE_TILE);
    EXPECT_EQ(fill.m_eColorFillType, FILL_COLOR_SOLID);
    EXPECT_EQ(fill.GetImagePath(), CString(L""));
    EXPECT_EQ(fill.GetTextureBrushZoomFactor(), 1.0f);
    EXPECT_EQ(fill.m_dTextureTransparent, 1.0);
    EXPECT_EQ(fill.GetSolidColor(), RGB(255, 255, 255));
    EXPECT_EQ(fill.GetSolidColor2(), RGB(0, 0, 0));
}

}  // namespace
}  // namespace tessarine::test
