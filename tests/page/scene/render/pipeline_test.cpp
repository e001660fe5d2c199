/*
 * Renders pages of coloured probe objects into a 440 x 440 bitmap, then reads pixels back and
 * looks up the rectangles each probe recorded when it was drawn. The expected values follow from a
 * page of 800 x 600 pixels: a 400 x 400 view gives zoom 0.5 and puts the page at (0, 50, 400,
 * 350). Canvas, page and smoothing preference live for a whole test, so what one render leaves
 * behind reaches the next unless it is cleared or set anew.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/platform/graphics/device_context.h>

#include "render_page.h"
#include "support/sandbox.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class PipelineTest : public Sandbox {
protected:
    PipelineTest() : canvas(440, 440), g(&canvas) {}
    ~PipelineTest() override { Preferences::m_bSmoothMode = m_smooth; }

    // The whole view is passed as the area to update. Both rectangles are local copies, so a
    // render that adjusts them cannot alter the rectangle a test goes on to compare with.
    void RenderAt(CRect view, float zoom = 1.0f, bool bestFit = true) {
        CRect update = view;
        page.RenderGdiPlus(g, view, update, zoom, bestFit);
    }

    /// Whether some pixel of the rows `top` to `bottom` (excluded) has any alpha.
    CRect InkIn(int top, int bottom) const {
        // Left starts beyond the last column and right below zero, so the first inked pixel sets
        // both. Ink in columns 5 to 9 gives left 5 and right 10. Top and bottom stay the rows
        // asked for, not the extent of the ink.
        CRect ink(1 << 20, top, -1, bottom);
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < static_cast<int>(canvas.GetWidth()); ++x) {
                if ((At(canvas, x, y) >> 24) != 0) {
                    ink.left = std::min<LONG>(ink.left, x);
                    ink.right = std::max<LONG>(ink.right, x + 1);
                }
            }
        }
        // Right is still -1 when no pixel had alpha. The inverted rectangle is then replaced by an
        // empty one, whose width is 0 and not negative.
        return ink.right < 0 ? CRect() : ink;
    }

    ProbePage page;
    // Declared before the graphics that draws on it, so it is built first and destroyed last.
    Gdiplus::Bitmap canvas;
    Gdiplus::Graphics g;

private:
    // Read while the fixture is built, before a test can switch smoothing, which writes through to
    // this static preference. The destructor puts it back so that later tests start from the same
    // setting.
    bool m_smooth = Preferences::m_bSmoothMode;
};

TEST_F(PipelineTest, EachModeInsetsFitsAndFramesThePageItsOwnWay) {
    struct Case {
        SceneGraph::ERenderMode mode;
        CRect view;
        CRect page;
        bool border;
        bool sheetLine;
    };
    // 800 x 600 pages fitted at half size; edit mode keeps 20 rows above for its sheet line.
    const Case cases[] = {
        {SceneGraph::RENDER_EDIT, {0, 0, 420, 350}, {10, 30, 410, 330}, true, true},
        {SceneGraph::RENDER_EDIT_PREVIEW, {0, 0, 420, 350}, {10, 25, 410, 325}, true, false},
        {SceneGraph::RENDER_PREVIEW, {0, 0, 400, 400}, {0, 50, 400, 350}, false, false},
        {SceneGraph::RENDER_RELEASE, {0, 0, 400, 400}, {0, 50, 400, 350}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The cases share one canvas. Text left by the edit case would otherwise count as a sheet
        // line in the modes that write none.
        g.Clear(Gdiplus::Color(kNothing));
        page.SetRenderMode(c.mode);
        RenderAt(c.view);
        const CRect& p = c.page;
        EXPECT_EQ(page.GetBackGroundDrawRect(), p);
        EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
        EXPECT_EQ(page.GetRenderMode(), c.mode);

        const int midX = (p.left + p.right) / 2;
        const int midY = (p.top + p.bottom) / 2;
        // The border covers the outermost left column and top row of the page; without it the blue
        // background reaches the edge. One pixel further in is blue in either case, which holds
        // the border to a single pixel.
        const Gdiplus::ARGB edge = c.border ? kBlack : kBlue;
        EXPECT_EQ(At(canvas, p.left, midY), edge);
        EXPECT_EQ(At(canvas, midX, p.top), edge);
        EXPECT_EQ(At(canvas, midX, p.bottom - 1), kBlue);
        EXPECT_EQ(At(canvas, p.left + 1, p.top + 1), kBlue);
        EXPECT_EQ(At(canvas, midX, p.top - 1), kNothing);

        // Ends before the row that touches the page: with the page top at 30, rows 0 to 28 are
        // searched.
        const CRect band = InkIn(0, p.top - 1);
        EXPECT_EQ(!band.IsRectEmpty(), c.sheetLine);
        if (c.sheetLine) {
            // Centred on the inset view's width, at the device context's own origin.
            EXPECT_NEAR((band.left + band.right) / 2, 200, 4);
            EXPECT_LE(InkIn(0, 20).Width(), band.Width());
            EXPECT_TRUE(InkIn(20, p.top - 1).IsRectEmpty());
        }
    }
}

// Calls the sheet line step directly, without a page render. A view without area suppresses the
// line even in edit mode: {50, 50, 50, 90} is 40 rows high but has no width.
TEST_F(PipelineTest, TheSheetLineIsWrittenOnlyInEditModeForAView) {
    struct Case {
        SceneGraph::ERenderMode mode;
        CRect view;
        bool written;
    };
    for (const Case& c : {Case{SceneGraph::RENDER_EDIT, {0, 0, 400, 300}, true},
                          Case{SceneGraph::RENDER_EDIT, {0, 0, 0, 0}, false},
                          Case{SceneGraph::RENDER_EDIT, {50, 50, 50, 90}, false},
                          Case{SceneGraph::RENDER_EDIT_PREVIEW, {0, 0, 400, 300}, false},
                          Case{SceneGraph::RENDER_RELEASE, {0, 0, 400, 300}, false}}) {
        g.Clear(Gdiplus::Color(kNothing));
        page.SetRenderMode(c.mode);
        CDC dc;
        dc.Attach(g.GetHDC());
        page.RenderSheetInfo(g, &dc, c.view, 20);
        // The handle goes back to the graphics before any pixel is read. Detaching it first leaves
        // the CDC holding nothing when it goes out of scope.
        g.ReleaseHDC(dc.Detach());
        EXPECT_EQ(!InkIn(0, 20).IsRectEmpty(), c.written) << c.mode;
        EXPECT_TRUE(InkIn(20, 440).IsRectEmpty());
    }
}

TEST_F(PipelineTest, DrawsVisibleObjectsBottomUpAndReportsEveryOne) {
    ProbeObject& bottom = page.Add({0, 0, 400, 300}, kRed);
    ProbeObject& hidden = page.Add({100, 100, 200, 200}, kBlack);
    ProbeObject& top = page.Add({200, 150, 600, 450}, kWhite);
    ProbeObject& hidden2 = page.Add({0, 0, 800, 600}, kBlack);
    // Indices follow the order of adding, so 1 is hidden and 3 is hidden2. The latter spans the
    // page on top of all others; if it were drawn, every pixel sampled below would be black.
    page.SetObjectVisible(1, false);
    page.SetObjectVisible(3, false);
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);

    // Registers itself as the global progress manager while it lives, so it has to exist before
    // the render starts.
    ProgressRecorder progress;
    RenderAt({0, 0, 400, 400});
    // One report at the start and one after each object, drawn or not: four objects advance the
    // value by 25 each.
    EXPECT_EQ(progress.values, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_TRUE(hidden.drawnAt.empty());
    EXPECT_TRUE(hidden2.drawnAt.empty());
    ASSERT_EQ(bottom.drawnAt.size(), 1U);
    // Half of (0, 0, 400, 300) is (0, 0, 200, 150), moved down by the 50 rows above the page.
    EXPECT_EQ(bottom.drawnAt[0], CRect(0, 50, 200, 200));
    ASSERT_EQ(top.drawnAt.size(), 1U);
    EXPECT_EQ(top.drawnAt[0], CRect(100, 125, 300, 275));
    EXPECT_EQ(At(canvas, 150, 150), kWhite);  // the top object covers the bottom one
    EXPECT_EQ(At(canvas, 50, 100), kRed);
    EXPECT_EQ(At(canvas, 350, 300), kBlue);

    // Three objects give values cut toward zero; an empty page reports its start alone.
    page.SetObjectVisible(1, true);
    page.DeleteSceneObject(&hidden2);
    progress.values.clear();
    RenderAt({0, 0, 400, 400});
    EXPECT_EQ(progress.values, (std::vector<int>{0, 33, 66, 100}));
    // The page owns its probes, so the references taken above are not used from here on.
    page.ClearAllPhotos();
    progress.values.clear();
    RenderAt({0, 0, 400, 400});
    EXPECT_EQ(progress.values, std::vector<int>{0});
    EXPECT_EQ(At(canvas, 200, 200), kBlue);
}

TEST_F(PipelineTest, MarginsClipTheBackgroundAndObjectsButNotTheSheetOrBorder) {
    page.marginWidth = 50;
    page.Add({0, 0, 800, 600}, kRed);
    page.SetRenderMode(SceneGraph::RENDER_EDIT_PREVIEW);
    g.Clear(Gdiplus::Color(kNothing));
    RenderAt({0, 0, 420, 350});
    const CRect p(10, 25, 410, 325);
    // The callback gets the full page rectangle, not the one reduced by the margin, and is called
    // once per render.
    EXPECT_EQ(page.marginLines, std::vector<CRect>{p});
    EXPECT_EQ(At(canvas, p.left, 100), kBlack);
    EXPECT_EQ(At(canvas, p.left + 1, 100), kWhite);
    EXPECT_EQ(At(canvas, p.left + 49, 100), kWhite);
    // The margin is 50 canvas pixels, not scaled by the zoom. The page starts at column 10, so
    // column 59 is still white sheet and column 60 is the first to show the object.
    EXPECT_EQ(At(canvas, p.left + 50, 100), kRed);
    EXPECT_EQ(At(canvas, 200, p.bottom - 51), kRed);
    // The clip ends at 325 - 50 = 275 and excludes that row: 274 is red, 275 is white.
    EXPECT_EQ(At(canvas, 200, p.bottom - 50), kWhite);

    // The caller's clip comes back, and no rotation stays behind.
    Gdiplus::Rect clip;
    g.GetClipBounds(&clip);
    // An unrestricted clip may be reported as far larger than the canvas, so only a lower bound is
    // checked.
    EXPECT_GE(clip.Width, 440);
    Gdiplus::Matrix transform;
    g.GetTransform(&transform);
    EXPECT_TRUE(transform.IsIdentity());
}

TEST_F(PipelineTest, RenderObjLeavesOutTheSheetAndDrawsObjectsWithoutRectangles) {
    ProbeObject& empty = page.Add({0, 0, 0, 0});
    page.Add({0, 0, 200, 200});
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);
    for (const bool withBackground : {false, true}) {
        g.Clear(Gdiplus::Color(kNothing));
        CRect view(0, 0, 400, 400);
        CRect update = view;
        page.RenderObj(g, view, update, 1.0f, true, withBackground);
        EXPECT_EQ(At(canvas, 50, 100), kRed);
        EXPECT_EQ(At(canvas, 300, 300), withBackground ? kBlue : kNothing);
    }
    // Both RenderObj passes drew the probe with the empty box. The full render that follows skips
    // it, so the count stays at 2.
    EXPECT_EQ(empty.drawnAt.size(), 2U);
    RenderAt({0, 0, 400, 400});
    EXPECT_EQ(empty.drawnAt.size(), 2U);
}

TEST_F(PipelineTest, HighQualityExceptInTheEditViewWithoutSmoothing) {
    ProbeObject& probe = page.Add({0, 0, 100, 100});
    struct Case {
        SceneGraph::ERenderMode mode;
        bool smooth;
        bool quality;
    };
    for (const Case& c :
         {Case{SceneGraph::RENDER_EDIT, false, false}, Case{SceneGraph::RENDER_EDIT, true, true},
          Case{SceneGraph::RENDER_PREVIEW, false, true},
          Case{SceneGraph::RENDER_EDIT_PREVIEW, false, true},
          Case{SceneGraph::RENDER_RELEASE, false, true}}) {
        page.EnableSmoothMode(c.smooth);
        page.SetRenderMode(c.mode);
        RenderAt({0, 0, 420, 350});
        // The last entry belongs to the render just made, since the probe appends one per draw.
        EXPECT_EQ(probe.quality.back(), c.quality) << c.mode << " " << c.smooth;
    }
    page.EnableSmoothMode(false);
    page.SwitchSmoothMode();
    EXPECT_TRUE(page.IsSmoothMode());
    EXPECT_TRUE(Preferences::m_bSmoothMode);
}

// A changed bounding box alone does not refresh the rectangle kept for drawing; a new page
// position or zoom does. Code that moves an object must not expect the next render at the same
// view to show it.
TEST_F(PipelineTest, ReusesRenderRectanglesUntilTheZoomOrThePageMoves) {
    ProbeObject& probe = page.Add({100, 100, 300, 300});
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);
    RenderAt({0, 0, 400, 400});
    CRect moved(0, 0, 200, 200);
    probe.SetBoundingBox(moved);
    RenderAt({0, 0, 400, 400});
    // Mapped afresh, the moved box would give (0, 50, 100, 150); the result is still that of the
    // old box.
    EXPECT_EQ(probe.drawnAt.back(), CRect(50, 100, 150, 200));  // kept
    RenderAt({20, 0, 420, 400});
    EXPECT_EQ(probe.drawnAt.back(), CRect(20, 50, 120, 150));  // the page moved
    RenderAt({0, 0, 800, 800});
    EXPECT_EQ(probe.drawnAt.back(), CRect(0, 100, 200, 300));  // the zoom changed
}

TEST_F(PipelineTest, ZoomVectorsCarryRenderRectanglesAcrossAForeignRender) {
    ProbeObject& a = page.Add({0, 0, 200, 200});
    ProbeObject& b = page.Add({400, 300, 800, 600});
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);
    RenderAt({0, 0, 400, 400});
    // Stale entries, to show that filling replaces the contents of both vectors and does not
    // append.
    std::vector<double> zooms{7.0};
    std::vector<CRect> rects{{1, 2, 3, 4}};
    page.FillZoomVector(zooms, rects);
    EXPECT_EQ(zooms, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(rects, (std::vector<CRect>{{0, 50, 100, 150}, {200, 200, 400, 350}}));

    RenderAt({0, 0, 200, 200});
    EXPECT_EQ(a.m_rcRender, CRect(0, 25, 50, 75));
    // One zoom for two rectangles: only the first object is restored, and the second keeps what
    // the 200 x 200 render gave it.
    page.SetZoomVector({zooms[0]}, rects);
    EXPECT_EQ(a.m_rcRender, rects[0]);
    EXPECT_DOUBLE_EQ(a.m_dRenderZoom, 0.5);
    EXPECT_EQ(b.m_rcRender, CRect(100, 100, 200, 175));
    EXPECT_DOUBLE_EQ(b.m_dRenderZoom, 0.25);
    page.SetZoomVector(zooms, rects);
    EXPECT_EQ(b.m_rcRender, rects[1]);
}

TEST_F(PipelineTest, TheDeviceRenderOnlyMapsEveryObject) {
    ProbeObject& hidden = page.Add({100, 100, 300, 300});
    page.SetObjectVisible(0, false);
    CRect view(0, 0, 400, 400);
    page.Render(nullptr, view, 1.0f, true);
    EXPECT_EQ(hidden.m_rcRender, CRect(50, 100, 150, 200));
    EXPECT_TRUE(hidden.drawnAt.empty());
    CRect small(0, 0, 200, 200);
    page.Render(nullptr, small, 0.125f, false);
    // The requested 0.125 is not used even with best fit off; the ratio is the fit of 800 pixels
    // into 200.
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.25);
    EXPECT_EQ(hidden.m_rcRender, CRect(25, 50, 75, 100));
}

TEST_F(PipelineTest, DegeneratePagesAndViewsDrawNothingAndStayFinite) {
    ProbeObject& probe = page.Add({10, 10, 100, 100});
    struct Case {
        float width;
        float height;
        int dpi;
        int unit;
        CRect view;
    };
    // An empty view, a 7 x 7 view smaller than the 20 columns edit mode leaves beside the page, a
    // page without size, and a millimetre page at 0 dpi. Dividing by such sizes could give
    // infinity or NaN, which the checks below would catch.
    for (const Case& c : {Case{800, 600, 300, UNIT_PIXEL, {0, 0, 0, 0}},
                          Case{800, 600, 300, UNIT_PIXEL, {5, 5, 12, 12}},
                          Case{0, 0, 300, UNIT_PIXEL, {0, 0, 400, 400}},
                          Case{210, 297, 0, UNIT_MM, {0, 0, 400, 400}}}) {
        for (const SceneGraph::ERenderMode mode :
             {SceneGraph::RENDER_EDIT, SceneGraph::RENDER_RELEASE}) {
            // A new page for each mode, so no zoom or rectangle carries over. The fixture's probe
            // only lends its box.
            ProbePage degenerate;
            ProbeObject& copy = degenerate.Add(probe.m_rcBoundingBox);
            degenerate.GetPageObject()->m_iUnit = c.unit;
            degenerate.GetPageObject()->SetDPI(c.dpi);
            degenerate.GetPageObject()->SetSize(c.width, c.height);
            degenerate.SetRenderMode(mode);
            CRect view = c.view;
            CRect update = view;
            degenerate.RenderGdiPlus(g, view, update, 1.0f, false);
            degenerate.RenderGdiPlus(g, view, update, 1.0f, true);
            EXPECT_TRUE(std::isfinite(degenerate.GetZoomRatio()));
            EXPECT_TRUE(std::isfinite(copy.m_dRenderZoom));
            // Drawing is not forbidden here, but a probe must never be handed an empty rectangle.
            for (const CRect& drawn : copy.drawnAt) {
                EXPECT_FALSE(drawn.IsRectEmpty());
            }
        }
    }
}

}  // namespace
}  // namespace tessarine::test
