/*
 * Draws one shape at a time through RenderShapes into a small Canvas and reads single pixels back,
 * after checking the defaults, the reset and the line width of SShapeData on their own. Each
 * drawing test sets fields on a fresh shape, passes a rectangle, an opacity, a zoom and
 * kReference, and compares colours at chosen points. An edge that cuts through a pixel can blend
 * its colour, so the checks use points clear of the edges, skip a band around them or allow a
 * tolerance.
 */
#include <tessarine/page/imaging/shapes.h>

#include "canvas.h"
#include "support/sandbox.h"

#include <cmath>
#include <vector>

namespace tessarine::test {
namespace {

// Percentage line widths are taken of this length, so one per cent is 9 pixels.
constexpr int kReference = 900;

/// A shape without an outline, filled black.
SShapeData FilledShape(EShapeEnum kind) {
    // The pixel unit with width 0 leaves only the fill to draw. The fill is set to black because
    // the tests compare figure points with kBlack and points around the figure with kGrey.
    SShapeData shape;
    shape.m_eShapeType = kind;
    shape.m_iLineUnit = SHAPE_LINE_UNIT_PIXEL;
    shape.m_dLineWidth = 0.0;
    shape.m_FillPattern.SetSolidColor(RGB(0, 0, 0));
    return shape;
}

// The drawing tests lean on these values wherever they leave a field unset, above all on the black
// line, the white fill and the percentage unit.
TEST(ShapeData, StartsAsABlackOutlinedWhiteRectangle) {
    const SShapeData shape;
    EXPECT_EQ(shape.m_eShapeType, SHAPE_RECTANGLE);
    EXPECT_EQ(shape.m_iLineType, 0);
    EXPECT_EQ(shape.m_dLineWidth, 1.0);
    EXPECT_EQ(shape.m_iLineUnit, SHAPE_LINE_UNIT_PERCENT);
    EXPECT_EQ(shape.m_crLineColor, RGB(0, 0, 0));
    EXPECT_EQ(shape.m_FillPattern.m_eFillType, FILL_COLOR);
    EXPECT_EQ(shape.m_FillPattern.m_eColorFillType, FILL_COLOR_SOLID);
    EXPECT_EQ(shape.m_FillPattern.GetSolidColor(), RGB(255, 255, 255));
    EXPECT_EQ(shape.m_FillPattern.GetSolidColor2(), RGB(0, 0, 0));
}

// Every field gets a value unlike its default, so a field that the reset missed would show. Type,
// line and colours go back; the image type and the texture transparency stay as they were set.
TEST(ShapeData, ResetKeepsTheFillsImageSettings) {
    SShapeData shape;
    shape.m_eShapeType = SHAPE_CROSS;
    shape.m_iLineType = 3;
    shape.m_dLineWidth = 7.0;
    shape.m_iLineUnit = SHAPE_LINE_UNIT_PIXEL;
    shape.m_crLineColor = RGB(9, 9, 9);
    shape.m_FillPattern.m_eFillType = FILL_IMAGE;
    shape.m_FillPattern.m_eImageType = FILL_IMAGE_COVER;
    shape.m_FillPattern.m_eColorFillType = FILL_COLOR_HORIZONTAL_GRADIENT;
    shape.m_FillPattern.m_dTextureTransparent = 0.3;
    shape.m_FillPattern.SetSolidColor(RGB(1, 1, 1));
    shape.m_FillPattern.SetSolidColor2(RGB(2, 2, 2));

    // Checking the copy before the reset proves that it starts from the changed values; otherwise
    // a copy that had lost them would pass the later checks.
    SShapeData copy = shape;
    EXPECT_EQ(copy.m_eShapeType, SHAPE_CROSS);
    EXPECT_EQ(copy.m_iLineType, 3);
    EXPECT_EQ(copy.m_dLineWidth, 7.0);
    EXPECT_EQ(copy.m_iLineUnit, SHAPE_LINE_UNIT_PIXEL);
    EXPECT_EQ(copy.m_crLineColor, RGB(9, 9, 9));
    EXPECT_EQ(copy.m_FillPattern.m_eImageType, FILL_IMAGE_COVER);
    EXPECT_EQ(copy.m_FillPattern.GetSolidColor2(), RGB(2, 2, 2));

    copy.ResetData();
    EXPECT_EQ(copy.m_eShapeType, SHAPE_RECTANGLE);
    EXPECT_EQ(copy.m_iLineType, 0);
    EXPECT_EQ(copy.m_dLineWidth, 1.0);
    EXPECT_EQ(copy.m_iLineUnit, SHAPE_LINE_UNIT_PERCENT);
    EXPECT_EQ(copy.m_crLineColor, RGB(0, 0, 0));
    EXPECT_EQ(copy.m_FillPattern.m_eFillType, FILL_COLOR);
    EXPECT_EQ(copy.m_FillPattern.m_eColorFillType, FILL_COLOR_SOLID);
    EXPECT_EQ(copy.m_FillPattern.GetSolidColor(), RGB(255, 255, 255));
    EXPECT_EQ(copy.m_FillPattern.GetSolidColor2(), RGB(0, 0, 0));
    EXPECT_EQ(copy.m_FillPattern.m_eImageType, FILL_IMAGE_COVER);
    EXPECT_EQ(copy.m_FillPattern.m_dTextureTransparent, 0.3);
}

// Of 900, 2.5 per cent is 22.5 and gives 22, and 0.05 per cent is 0.45 and gives 0. A width in
// pixels keeps its fraction, and the unknown unit 7 is read as pixels.
TEST(ShapeData, LineWidthIsAPercentageOfTheReferenceTruncatedOrPixels) {
    struct Case {
        double width;
        int unit;
        double pixels;
    };
    for (const Case c :
         {Case{1.0, SHAPE_LINE_UNIT_PERCENT, 9.0}, Case{0.05, SHAPE_LINE_UNIT_PERCENT, 0.0},
          Case{2.5, SHAPE_LINE_UNIT_PERCENT, 22.0}, Case{2.5, SHAPE_LINE_UNIT_PIXEL, 2.5},
          Case{2.5, 7, 2.5}}) {
        SShapeData shape;
        shape.m_dLineWidth = c.width;
        shape.m_iLineUnit = c.unit;
        EXPECT_EQ(shape.GetRenderLineWidth(kReference), c.pixels) << c.width << " unit " << c.unit;
    }
}

// Pixel x spans x - 0.5 to x + 0.5 in drawing coordinates. Along the middle row of a default
// rectangle drawn into (10, 10, 110, 90), the outline is centred `inset` inside the left edge.
TEST(RenderShapes, TheOutlineLiesInsideTheRectangle) {
    // The expected pen is in whole pixels after the zoom: 3 pixels at zoom 2.0 make 6. A pen of 0
    // means no outline, and the fill then starts at the rectangle's edge.
    struct Case {
        double width;
        int unit;
        double zoom;
        int pen;
    };
    const Case cases[] = {
        {1.0, SHAPE_LINE_UNIT_PERCENT, 0.5, 4},  // 9 page pixels, 4.5 at this zoom
        {3.0, SHAPE_LINE_UNIT_PIXEL, 2.0, 6},
        {5.0, SHAPE_LINE_UNIT_PIXEL, 1.0, 5},
        {0.05, SHAPE_LINE_UNIT_PERCENT, 1.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pen " << c.pen);
        SShapeData shape;
        shape.m_dLineWidth = c.width;
        shape.m_iLineUnit = c.unit;
        Canvas canvas(120, 100);
        RenderShapes(shape, canvas.graphics, CRect(10, 10, 110, 90), 1.0, c.zoom, kReference);
        // The integer division rounds half the pen up, so an odd pen moves half a pixel further
        // in. Pen 5 gives inset 3 and covers 10.5 to 15.5; pen 4 gives inset 2 and covers 10 to
        // 14.
        const double inset = c.pen / 2 + c.pen % 2;
        const double penFrom = 10 + inset - c.pen / 2.0;
        const double penTo = 10 + inset + c.pen / 2.0;
        for (int x = 0; x < 40; ++x) {
            const double from = x - 0.5;
            const double to = x + 0.5;
            const Gdiplus::Color pixel = canvas.At(x, 50);
            // A pixel that lies only partly under the pen matches no branch and is not checked.
            // With pen 4, pixel 10 spans 9.5 to 10.5 and is skipped, 11 to 13 must be black, 14 is
            // skipped and white starts at 15.
            if (to <= penFrom) {
                EXPECT_EQ(pixel.GetValue(), kGrey.GetValue()) << x;
            } else if (c.pen > 0 && from >= penFrom && to <= penTo) {
                EXPECT_EQ(pixel.GetValue(), kBlack.GetValue()) << x;
            } else if (from >= std::max(penTo, 10.0 + inset)) {
                EXPECT_EQ(pixel.GetValue(), kWhite.GetValue()) << x;
            }
        }
    }
}

TEST(RenderShapes, OpacityGivesTheOutlineAndAColourFillTheSameAlpha) {
    SShapeData shape;
    shape.m_iLineUnit = SHAPE_LINE_UNIT_PIXEL;
    shape.m_dLineWidth = 6.0;
    shape.m_crLineColor = RGB(0, 0, 255);
    shape.m_FillPattern.SetSolidColor(RGB(255, 0, 0));
    // On a canvas that starts as kNothing, a pixel drawn once shows the alpha of the drawing
    // itself. Opacity 0.5 of 255 is 127.5, truncated to 127.
    Canvas canvas(60, 60, kNothing);
    RenderShapes(shape, canvas.graphics, CRect(10, 10, 50, 50), 0.5, 1.0, kReference);
    // The outline is centred on x = 13; pixel 11 lies in its outer half, beyond the fill.
    EXPECT_EQ(canvas.At(11, 30).GetValue(), Gdiplus::Color(127, 0, 0, 255).GetValue());
    EXPECT_EQ(canvas.At(30, 30).GetValue(), Gdiplus::Color(127, 255, 0, 0).GetValue());
}

TEST(RenderShapes, OpacityBeyondTheRangeStopsAtItsEnds) {
    struct Case {
        double opacity;
        Gdiplus::Color fill;
    };
    // The value 1e300 fits no integer type, so the opacity has to be limited before it is
    // converted; converting it first would be undefined behaviour.
    for (const Case c : {Case{2.0, kRed}, Case{-1.0, kNothing}, Case{1e300, kRed}}) {
        SShapeData shape;
        shape.m_dLineWidth = 0.0;
        shape.m_FillPattern.SetSolidColor(RGB(255, 0, 0));
        Canvas canvas(20, 20, kNothing);
        RenderShapes(shape, canvas.graphics, CRect(0, 0, 20, 20), c.opacity, 1.0, kReference);
        EXPECT_EQ(canvas.At(10, 10).GetValue(), c.fill.GetValue()) << c.opacity;
    }
}

// The pen is five times as wide as the 4 x 4 rectangle, so insetting the outline by half the pen
// leaves a negative size. For every kind the two far points, at least 35 pixels away on both axes,
// must stay untouched.
TEST(RenderShapes, APenWiderThanTheRectangleStaysNearIt) {
    for (int kind = 0; kind < SHAPE_KIND_COUNT; ++kind) {
        SShapeData shape;
        shape.m_eShapeType = static_cast<EShapeEnum>(kind);
        shape.m_iLineUnit = SHAPE_LINE_UNIT_PIXEL;
        shape.m_dLineWidth = 20.0;
        Canvas canvas(100, 100);
        RenderShapes(shape, canvas.graphics, CRect(40, 40, 44, 44), 1.0, 1.0, kReference);
        EXPECT_EQ(canvas.At(5, 5).GetValue(), kGrey.GetValue()) << kind;
        EXPECT_EQ(canvas.At(95, 95).GetValue(), kGrey.GetValue()) << kind;
    }
}

// The caller goes on drawing with the same graphics object, so a mode left changed would alter
// whatever it draws next.
TEST(RenderShapes, RestoresTheSmoothingMode) {
    SShapeData shape;
    Canvas canvas(20, 20);
    canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeNone);
    RenderShapes(shape, canvas.graphics, CRect(0, 0, 20, 20), 1.0, 1.0, kReference);
    EXPECT_EQ(canvas.graphics.GetSmoothingMode(), Gdiplus::SmoothingModeNone);
}

// The figures in (10, 10, 210, 110): half the width 100, half the height 50, quarters 50 and 25.
TEST(RenderShapes, EachFigureCoversItsOwnArea) {
    struct Case {
        EShapeEnum kind;
        std::vector<CPoint> inside;
        std::vector<CPoint> outside;
    };
    // The points tell similar figures apart. The trapezoid is wide at the top, so (15, 15) is
    // inside and (15, 105) is not; the parallelogram leans right, so its top right and bottom left
    // are filled. The arrow's head begins at x = 160, where (165, 20) is inside while (20, 20)
    // lies above the shaft. The two lines have no area to fill, and the kinds 12 and -1 must leave
    // their points untouched.
    const Case cases[] = {
        {SHAPE_RECTANGLE, {{11, 11}, {209, 109}, {110, 60}}, {{9, 60}, {211, 60}, {110, 111}}},
        {SHAPE_ELLIPSE, {{110, 60}, {15, 60}, {110, 15}}, {{15, 15}, {205, 105}}},
        {SHAPE_TRIANGLE, {{110, 15}, {110, 100}, {20, 105}, {200, 105}}, {{20, 20}, {200, 20}}},
        {SHAPE_DIAMOND, {{110, 60}, {20, 60}, {200, 60}, {110, 15}}, {{15, 15}, {205, 105}}},
        {SHAPE_PARALLELOGRAM, {{200, 15}, {20, 105}, {110, 60}}, {{15, 15}, {205, 105}}},
        {SHAPE_TRAPEZOID, {{15, 15}, {205, 15}, {110, 105}}, {{15, 105}, {205, 105}}},
        {SHAPE_RIGHT_ARROW,
         {{15, 60}, {150, 40}, {170, 60}, {165, 100}, {165, 20}},
         {{20, 20}, {20, 100}, {205, 20}, {205, 100}}},
        {SHAPE_HEXAGON, {{110, 60}, {15, 60}, {205, 60}, {110, 15}}, {{15, 15}, {205, 105}}},
        {SHAPE_CROSS,
         {{110, 15}, {15, 60}, {205, 60}, {110, 105}},
         {{20, 20}, {200, 20}, {20, 100}, {200, 100}}},
        {SHAPE_LINE, {}, {{110, 60}, {20, 100}}},
        {SHAPE_ARROW_LINE, {}, {{110, 60}, {20, 100}}},
        {static_cast<EShapeEnum>(12), {}, {{110, 60}, {15, 15}}},
        {static_cast<EShapeEnum>(-1), {}, {{110, 60}, {15, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        SShapeData shape = FilledShape(c.kind);
        Canvas canvas(220, 120);
        RenderShapes(shape, canvas.graphics, CRect(10, 10, 210, 110), 1.0, 1.0, kReference);
        for (const CPoint& point : c.inside) {
            EXPECT_EQ(canvas.At(point.x, point.y).GetValue(), kBlack.GetValue()) << point;
        }
        for (const CPoint& point : c.outside) {
            EXPECT_EQ(canvas.At(point.x, point.y).GetValue(), kGrey.GetValue()) << point;
        }
    }
}

TEST(RenderShapes, RoundedCornersAreQuarterEllipsesOfFifteenPerCent) {
    SShapeData shape = FilledShape(SHAPE_ROUND_RECTANGLE);
    Canvas canvas(220, 120);
    RenderShapes(shape, canvas.graphics, CRect(10, 10, 210, 110), 1.0, 1.0, kReference);
    // Each corner's arc has its box of 60 x 30 in that corner; radii 30 and 15.
    struct Corner {
        double cx;
        double cy;
        int x0;
        int y0;
    };
    for (const Corner k : {Corner{40, 25, 10, 10}, Corner{180, 25, 180, 10},
                           Corner{180, 95, 180, 95}, Corner{40, 95, 10, 95}}) {
        for (int y = k.y0; y <= k.y0 + 15; ++y) {
            for (int x = k.x0; x <= k.x0 + 30; ++x) {
                // The value is 1 on the arc, less inside and more outside. At (10, 10) it is 1 + 1
                // = 2, so grey is expected; at (20, 15) it is 0.89, within the band from 0.8 to
                // 1.25 that smoothing may blend, and the pixel is skipped.
                const double e = std::pow((x - k.cx) / 30.0, 2) + std::pow((y - k.cy) / 15.0, 2);
                const Gdiplus::Color pixel = canvas.At(x, y);
                if (e < 0.8) {
                    ASSERT_EQ(pixel.GetValue(), kBlack.GetValue()) << x << ", " << y;
                } else if (e > 1.25) {
                    ASSERT_EQ(pixel.GetValue(), kGrey.GetValue()) << x << ", " << y;
                }
            }
        }
    }
    // Between the corners the straight edges must still reach the rectangle's top and left sides.
    EXPECT_EQ(canvas.At(110, 11).GetValue(), kBlack.GetValue());
    EXPECT_EQ(canvas.At(11, 60).GetValue(), kBlack.GetValue());
}

TEST(RenderShapes, TheArrowHeadIsAtTheBottomRightEnd) {
    // Both canvases come from the same settings except the kind, so whatever differs between them
    // is the arrow head.
    const auto draw = [](EShapeEnum kind) {
        SShapeData shape;
        shape.m_eShapeType = kind;
        shape.m_iLineUnit = SHAPE_LINE_UNIT_PIXEL;
        shape.m_dLineWidth = 4.0;
        auto canvas = std::make_unique<Canvas>(220, 120);
        RenderShapes(shape, canvas->graphics, CRect(10, 10, 210, 110), 1.0, 1.0, kReference);
        return canvas;
    };
    const auto line = draw(SHAPE_LINE);
    const auto arrow = draw(SHAPE_ARROW_LINE);
    int differences = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 220; ++x) {
            // Differences of up to 8 levels are taken as smoothing noise rather than as part of
            // the head.
            if (std::abs(line->At(x, y).GetR() - arrow->At(x, y).GetR()) > 8) {
                ++differences;
                // The line ends at (208, 108), inside the rectangle by the pen's half width.
                EXPECT_LT(std::hypot(x - 208.0, y - 108.0), 20.0) << x << ", " << y;
            }
        }
    }
    // Without this lower bound the test would also pass if no head were drawn, since the loop
    // would then have nothing to check.
    EXPECT_GT(differences, 10);
    EXPECT_EQ(line->At(110, 60).GetValue(), kBlack.GetValue());
}

/// The lengths of the runs of outline pixels and of gaps along the top edge of a rectangle,
/// leaving out the runs that touch the corners.
struct Runs {
    // Lengths in pixels, from left to right.
    std::vector<int> on;
    std::vector<int> off;
};

// The rectangle fills the canvas, so a pen of 4 pixels covers y = 0 to 4 along the top. A pixel
// counts as outline when its red is below 128.
Runs TopEdgeRuns(int style) {
    SShapeData shape;
    shape.m_iLineType = style;
    shape.m_iLineUnit = SHAPE_LINE_UNIT_PIXEL;
    shape.m_dLineWidth = 4.0;
    Canvas canvas(400, 60);
    RenderShapes(shape, canvas.graphics, CRect(0, 0, 400, 60), 1.0, 1.0, kReference);
    Runs runs;
    // The outline's middle row is y = 2.
    bool inked = canvas.At(0, 2).GetR() < 128;
    // Starts at 0 because the loop visits x = 0 again; after a change it restarts at 1 to count
    // the pixel that changed.
    int length = 0;
    bool first = true;
    for (int x = 0; x < 400; ++x) {
        const bool now = canvas.At(x, 2).GetR() < 128;
        if (now == inked) {
            ++length;
            continue;
        }
        // A run is stored only when the next one begins. The first is dropped here and the last is
        // never stored, as no change follows it. Runs of 5 on, 4 off, 12 on and 3 off store only 4
        // and 12, and a solid line stores nothing.
        if (!first) {
            (inked ? runs.on : runs.off).push_back(length);
        }
        first = false;
        inked = now;
        length = 1;
    }
    return runs;
}

TEST(RenderShapes, DashStylesFollowTheirPatternsInUnitsOfThePenWidth) {
    struct Case {
        int style;
        std::vector<int> on;  // lengths that occur, in pen widths
        std::vector<int> off;
    };
    const Case cases[] = {
        {0, {}, {}}, {1, {3}, {1}}, {2, {1}, {1}}, {3, {3, 1}, {1}}, {4, {3, 1}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        const Runs runs = TopEdgeRuns(c.style);
        // Every run must match an allowed length, and every allowed length must occur; the order
        // of the runs is not compared.
        const auto check = [](const std::vector<int>& lengths, const std::vector<int>& allowed) {
            EXPECT_EQ(lengths.empty(), allowed.empty());
            std::vector<bool> seen(allowed.size());
            for (const int length : lengths) {
                bool matched = false;
                for (std::size_t i = 0; i < allowed.size(); ++i) {
                    // One pixel of tolerance keeps the lengths distinct: three pen widths accept
                    // 11 to 13 pixels, one accepts 3 to 5.
                    if (std::abs(length - allowed[i] * 4) <= 1) {
                        matched = seen[i] = true;
                    }
                }
                EXPECT_TRUE(matched) << length;
            }
            for (const bool s : seen) {
                EXPECT_TRUE(s);
            }
        };
        check(runs.on, c.on);
        check(runs.off, c.off);
    }
}

using ShapeFill = Sandbox;

TEST_F(ShapeFill, ImageFillsTileTheFigureAtTheirOwnTransparency) {
    // The file has to exist before the shape is drawn from its path.
    WriteSolidPng(Path("red.png"), 8, 8, kRed);
    SShapeData shape = FilledShape(SHAPE_ELLIPSE);
    shape.m_FillPattern.SetType(FILL_IMAGE);
    shape.m_FillPattern.SetBitmap(Path("red.png"));
    shape.m_FillPattern.SetImageType(FILL_IMAGE_TILE);
    Canvas canvas(60, 60, kNothing);
    // The opacity of 0.5 must not reach an image fill, so the centre is expected in full red. The
    // point (2, 2) lies outside the ellipse and shows that the tiles are clipped to the figure.
    RenderShapes(shape, canvas.graphics, CRect(0, 0, 60, 60), 0.5, 1.0, kReference);
    EXPECT_EQ(canvas.At(30, 30).GetValue(), kRed.GetValue());
    EXPECT_EQ(canvas.At(2, 2).GetValue(), kNothing.GetValue());

    // A stretched image paints nothing at the centre, even at full opacity.
    shape.m_FillPattern.SetImageType(FILL_IMAGE_STRETCH);
    Canvas stretch(60, 60, kNothing);
    RenderShapes(shape, stretch.graphics, CRect(0, 0, 60, 60), 1.0, 1.0, kReference);
    EXPECT_EQ(stretch.At(30, 30).GetValue(), kNothing.GetValue());
}

}  // namespace
}  // namespace tessarine::test
