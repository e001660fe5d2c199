/*
 * Renders an 800 x 600 probe page through its thumbnail, print, export and template calls and
 * compares chosen pixels with positions that follow from fitting the page into the requested size.
 * The fixture first paints an editing view and keeps the matrix that this paint gave the tilted
 * probe. ExpectHostView then tells whether a later render left the zoom, rectangles, matrix and
 * hit testing as they were. Printing differs, as it leaves its own mapping on the page. The last
 * test builds a separate page without a pixel size.
 */
#include <tessarine/foundation/gdiplus_helpers.h>

#include "render_page.h"
#include "support/sandbox.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

// The sizes are compared first, which keeps the At calls inside both bitmaps. There is no
// tolerance, so this suits pictures that have not been through a lossy format.
bool SamePixels(const Gdiplus::Bitmap& a, const Gdiplus::Bitmap& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return false;
    }
    for (int y = 0; y < static_cast<int>(a.GetHeight()); ++y) {
        for (int x = 0; x < static_cast<int>(a.GetWidth()); ++x) {
            if (At(a, x, y) != At(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

/// Whether each channel of `colour` is within `tolerance` of `expected`'s.
bool Near(Gdiplus::ARGB colour, Gdiplus::ARGB expected, int tolerance) {
    // Shifts 0, 8, 16 and 24 take the four bytes in turn, alpha included. They become int before
    // the subtraction, so 0xEC against 0xF0 gives -4 and passes a tolerance of 6 instead of
    // wrapping round.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((colour >> shift) & 0xFF);
        const int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            return false;
        }
    }
    return true;
}

constexpr Gdiplus::ARGB kGrey = 0xFFF0F0F0;

/// The host's editing view of a page: 800 x 600 at half size in (10, 30, 410, 330), with a tilted
/// object whose render state a foreign render must not disturb.
class OutputTest : public Sandbox {
protected:
    // The angle is set before the paint and the matrix copied after it, so hostMatrix holds the
    // tilt as the editing view drew it.
    OutputTest() : canvas(420, 350), g(&canvas), probe(page.Add({0, 0, 400, 300})) {
        probe.SetAngle(30);
        PaintHostView();
        hostMatrix = probe.m_RenderMatrix;
    }

    // Sets the mode itself because thumbnails and exports leave the page in their own mode.
    void PaintHostView() {
        page.SetRenderMode(SceneGraph::RENDER_EDIT);
        CRect view(0, 0, 420, 350);
        CRect update = view;
        page.RenderGdiPlus(g, view, update, 1.0f, true);
    }

    // The probe's 400 x 300 box is 200 x 150 at zoom 0.5. From the page's corner (10, 30) it
    // therefore ends at 10 + 200 = 210 and 30 + 150 = 180. The render mode is left out, since
    // other renders change it.
    void ExpectHostView() const {
        EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
        EXPECT_EQ(page.GetBackGroundDrawRect(), CRect(10, 30, 410, 330));
        EXPECT_EQ(probe.m_rcRender, CRect(10, 30, 210, 180));
        EXPECT_DOUBLE_EQ(probe.m_dRenderZoom, 0.5);
        Gdiplus::Matrix matrix = probe.m_RenderMatrix;
        EXPECT_TRUE(matrix.Equals(&hostMatrix));
        // A click at the object's centre still finds it, and one just past its tilted corner not.
        CPoint centre(110, 105);
        EXPECT_EQ(page.GetPtInObject(centre), &probe);
        // (12, 32) lies inside the untilted rectangle (10, 30, 210, 180), so a hit test that lost
        // the 30 degree tilt would find the probe here.
        CPoint corner(12, 32);
        EXPECT_EQ(page.GetPtInObject(corner), nullptr);
    }

    // The order of these members matters: g draws on canvas and probe refers to an object added to
    // page, so both page and canvas must be constructed before them.
    ProbePage page;
    Gdiplus::Bitmap canvas;
    Gdiplus::Graphics g;
    ProbeObject& probe;
    Gdiplus::Matrix hostMatrix;
};

TEST_F(OutputTest, ThumbnailsFitThePageAndGiveTheHostItsViewBack) {
    // With an identity matrix, ExpectHostView could not tell a kept matrix from one that had been
    // reset.
    ASSERT_FALSE(hostMatrix.IsIdentity());
    ExpectHostView();
    // The page fits as 200 x 150, which leaves 25 empty rows above and below it and puts it in
    // rows 25 to 174. The probe shrinks to 100 x 75, with its centre near (50, 62).
    const BitmapPtr thumb(page.GenerateSceneThumbImage(200, 200));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetWidth(), 200U);
    EXPECT_EQ(thumb->GetHeight(), 200U);
    EXPECT_EQ(thumb->GetPixelFormat(), Gdiplus::PixelFormat32bppARGB);
    EXPECT_EQ(At(*thumb, 150, 24), kNothing);
    EXPECT_EQ(At(*thumb, 199, 25), kBlue);  // no border outside edit views
    EXPECT_EQ(At(*thumb, 150, 174), kBlue);
    EXPECT_EQ(At(*thumb, 150, 175), kNothing);
    EXPECT_EQ(At(*thumb, 50, 62), kRed);
    EXPECT_EQ(page.GetRenderMode(), SceneGraph::RENDER_PREVIEW);
    ExpectHostView();

    // The next paint finds the page where it was and keeps the rectangles it had.
    CRect elsewhere(0, 0, 100, 100);
    probe.SetBoundingBox(elsewhere);
    PaintHostView();
    // Had this paint worked the rectangles out again, the 100 x 100 box would be drawn at (10, 30,
    // 60, 80).
    EXPECT_EQ(probe.drawnAt.back(), CRect(10, 30, 210, 180));

    const BitmapPtr natural(page.GenerateSceneThumbImage(0, 0));
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->GetWidth(), 800U);
    EXPECT_EQ(natural->GetHeight(), 600U);
    EXPECT_EQ(At(*natural, 799, 599), kBlue);
    EXPECT_EQ(At(*natural, 50, 50), kRed);  // the bounding box set above
}

TEST_F(OutputTest, AnObjectRenderedAloneGivesTheHostItsViewBack) {
    const BitmapPtr alone(probe.RenderToTexture(64, 32));
    ASSERT_TRUE(alone);
    EXPECT_EQ(At(*alone, 32, 16), kRed);
    ExpectHostView();
}

TEST_F(OutputTest, ObjectThumbnailsCheckTheIndexAndShowTheWholePage) {
    // The probe is the page's one object, so 0 is the valid index and these calls try the values
    // on either side of it.
    EXPECT_EQ(page.GenerateSceneObjThumbImage(-1, 100, 100), nullptr);
    EXPECT_EQ(page.GenerateSceneObjThumbImage(1, 100, 100), nullptr);
    const BitmapPtr object(page.GenerateSceneObjThumbImage(0, 100, 100));
    const BitmapPtr whole(page.GenerateSceneThumbImage(100, 100));
    ASSERT_TRUE(object && whole);
    EXPECT_TRUE(SamePixels(*object, *whole));
}

TEST_F(OutputTest, PrintsOnWhitePaperAndKeepsThePrintMapping) {
    CRect exact(0, 0, 400, 300);
    const BitmapPtr full(page.PreparePrintImage(nullptr, exact));
    ASSERT_TRUE(full);
    EXPECT_EQ(At(*full, 399, 299), kBlue);
    EXPECT_EQ(At(*full, 0, 299), kBlue);
    EXPECT_EQ(page.GetRenderMode(), SceneGraph::RENDER_RELEASE);

    // A 400 x 300 page on paper 400 high leaves 100 rows over, 50 above and 50 below, so the page
    // fills rows 50 to 349.
    CRect tall(0, 0, 400, 400);
    const BitmapPtr strips(page.PreparePrintImage(nullptr, tall));
    ASSERT_TRUE(strips);
    EXPECT_EQ(strips->GetHeight(), 400U);
    EXPECT_EQ(At(*strips, 300, 49), kWhite);
    EXPECT_EQ(At(*strips, 300, 50), kBlue);
    EXPECT_EQ(At(*strips, 300, 349), kBlue);
    EXPECT_EQ(At(*strips, 300, 350), kWhite);
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
    // The zoom equals the host view's by coincidence of size; this rectangle is what shows that
    // the print mapping stayed, as the host's was (10, 30, 410, 330).
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect(0, 50, 400, 350));
}

TEST_F(OutputTest, ExportMatchesThePreviewAndIsWrittenOnlyToImagePaths) {
    const BitmapPtr exported(page.FastSaveToJPG(nullptr, CRect(0, 0, 300, 300)));
    const BitmapPtr preview(page.GenerateSceneThumbImage(300, 300));
    ASSERT_TRUE(exported && preview);
    EXPECT_TRUE(SamePixels(*exported, *preview));
    // An empty rectangle asks for the page's own size.
    const BitmapPtr natural(page.FastSaveToJPG(nullptr, CRect()));
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->GetWidth(), 800U);
    EXPECT_EQ(page.GetRenderMode(), SceneGraph::RENDER_RELEASE);
    ExpectHostView();

    EXPECT_TRUE(page.FastSaveToJPG(nullptr, Path("page.png"), CRect(0, 0, 300, 300)));
    Gdiplus::Bitmap written(Path("page.png").GetString());
    ASSERT_EQ(written.GetLastStatus(), Gdiplus::Ok);
    EXPECT_TRUE(SamePixels(written, *exported));
    // The extension counts in any letter case.
    EXPECT_TRUE(page.FastSaveToJPG(nullptr, Path("upper.PNG"), CRect()));
    EXPECT_TRUE(Exists("upper.PNG"));
    ExpectHostView();

    struct Refused {
        const wchar_t* path;
        const char* file;
    };
    // Refused keeps bare pointers into these strings, so they need names that outlive the loop.
    const CString unknown = Path("page.xyz");
    const CString bare = Path("page");
    const CString noFolder = Path("missing/page.png");
    for (const Refused& c :
         {Refused{nullptr, nullptr}, Refused{L"", nullptr},
          Refused{unknown.GetString(), "page.xyz"}, Refused{bare.GetString(), "page"},
          Refused{noFolder.GetString(), "missing/page.png"}}) {
        // Both writers must report failure, and where the case names a file, neither may leave one
        // behind.
        EXPECT_FALSE(page.FastSaveToJPG(nullptr, c.path, CRect())) << (c.file ? c.file : "none");
        EXPECT_FALSE(page.GenerateTemplateThumbImage(nullptr, c.path));
        if (c.file) {
            EXPECT_FALSE(Exists(c.file)) << c.file;
        }
    }
}

TEST_F(OutputTest, TemplateThumbnailsLieOnGreyAndAreWrittenAsJpeg) {
    ASSERT_TRUE(page.GenerateTemplateThumbImage(nullptr, Path("thumb.jpg")));
    EXPECT_EQ(Read("thumb.jpg").substr(0, 3), "\xFF\xD8\xFF");
    Gdiplus::Bitmap thumb(Path("thumb.jpg").GetString());
    ASSERT_EQ(thumb.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(thumb.GetWidth(), 120U);
    EXPECT_EQ(thumb.GetHeight(), 120U);
    // The 800 x 600 page is 120 x 90 from row 15.
    EXPECT_TRUE(Near(At(thumb, 60, 5), kGrey, 6));
    EXPECT_TRUE(Near(At(thumb, 60, 112), kGrey, 6));
    // The page covers rows 15 to 104, and the probe is 60 x 45 there with its centre near (30,
    // 37). JPEG changes colours slightly, hence Near instead of an exact match.
    EXPECT_TRUE(Near(At(thumb, 100, 80), kBlue, 12));
    EXPECT_TRUE(Near(At(thumb, 30, 37), kRed, 12));
    EXPECT_EQ(page.GetRenderMode(), SceneGraph::RENDER_PREVIEW);
    ExpectHostView();
}

TEST_F(OutputTest, TiledBackgroundsShrinkWithThePage) {
    Gdiplus::Bitmap tile(100, 100);
    {
        // The scope ends the Graphics before the bitmap is saved.
        Gdiplus::Graphics paint(&tile);
        paint.Clear(Gdiplus::Color(kRed));
        const Gdiplus::SolidBrush blue{Gdiplus::Color(kBlue)};
        paint.FillRectangle(&blue, 50, 0, 50, 100);
    }
    CLSID png{};
    ASSERT_GE(GetEncoderClsid(L"image/png", &png), 0);
    ASSERT_EQ(tile.Save(Path("tile.png").GetString(), &png), Gdiplus::Ok);
    // The probe is red like half of the tile and would cover some of the sampled points, so it
    // goes first. ExpectHostView reads the probe and has no place in this test.
    page.DeleteSceneObject(&probe);
    Background& background = page.PageBackground();
    ASSERT_TRUE(background.SetBitmap(Path("tile.png").GetString()));
    background.SetType(FILL_IMAGE);
    background.SetImageType(FILL_IMAGE_TILE);

    // At half size a tile is 50 pixels wide, whatever zoom the caller passed.
    const BitmapPtr thumb(page.GenerateSceneThumbImage(400, 300));
    ASSERT_TRUE(thumb);
    // Each 50 pixel tile is red for 25 pixels, then blue for 25. So 10 is red, 40 is blue, 60 is
    // 10 pixels into the second tile, and 390 is 40 pixels into the eighth.
    for (const auto& [x, colour] :
         {std::pair{10, kRed}, std::pair{40, kBlue}, std::pair{60, kRed}, std::pair{390, kBlue}}) {
        EXPECT_EQ(At(*thumb, x, 150), colour) << x;
    }
}

using OutputWithoutSizeTest = Sandbox;

TEST_F(OutputWithoutSizeTest, PagesWithoutPixelsGiveNoBitmapsAndNoFiles) {
    ProbePage page;
    page.Add({0, 0, 10, 10});
    // Converting the unit at 0 DPI leaves the page 0 pixels wide, which the assertion below
    // confirms before the renders rely on it.
    page.GetPageObject()->SetDPI(0);
    page.GetPageObject()->ConvertSizeUnit(UNIT_MM);
    ASSERT_EQ(page.GetSceneGraphWidth(), 0);
    EXPECT_EQ(page.GenerateSceneThumbImage(0, 0), nullptr);
    EXPECT_EQ(page.FastSaveToJPG(nullptr, CRect()), nullptr);

    CRect paper(0, 0, 50, 40);
    // A size given by the caller still yields a bitmap: blank white paper for a print, an empty
    // picture for a thumbnail. The zoom must stay finite although the page has no width to divide
    // by.
    const BitmapPtr blank(page.PreparePrintImage(nullptr, paper));
    ASSERT_TRUE(blank);
    EXPECT_EQ(At(*blank, 25, 20), kWhite);
    EXPECT_TRUE(std::isfinite(page.GetZoomRatio()));
    const BitmapPtr thumb(page.GenerateSceneThumbImage(30, 30));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(At(*thumb, 15, 15), kNothing);
}

}  // namespace
}  // namespace tessarine::test
