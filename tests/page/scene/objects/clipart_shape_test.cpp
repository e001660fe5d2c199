/*
 * Tests clipart and shape objects by drawing them into in-memory bitmaps and reading back single
 * pixels or the bounds of what was painted. The fixture gives each test a fresh 800 by 600 page
 * and writes the one-colour PNG files that the clipart loads. The expected coordinates and colours
 * follow from the box, opacity, angle and zoom that a test sets, so changing one of those inputs
 * means working the numbers out again. Objects hold the page they were built on, and the tests let
 * them go before it.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/shape_object.h>

#include "pixels.h"
#include "support/sandbox.h"

namespace tessarine::test {
namespace {

// Packed values include the alpha, so one comparison also tells opaque black from a pixel that was
// never painted.
const Gdiplus::ARGB kWhite = Gdiplus::Color(255, 255, 255, 255).GetValue();
const Gdiplus::ARGB kBlack = Gdiplus::Color(255, 0, 0, 0).GetValue();
const Gdiplus::ARGB kRed = Gdiplus::Color(255, 255, 0, 0).GetValue();

class ObjectFixture : public Sandbox {
protected:
    // The shape tests depend on this size: the outline width comes from the mean of the two sides,
    // (800 + 600) / 2 = 700.
    ObjectFixture() { page.GetPageObject()->SetSize(800, 600); }

    /// A PNG file of one colour.
    CString WritePng(std::string_view name, int width, int height, Gdiplus::Color color) {
        Gdiplus::Bitmap image(width, height);
        // The temporary graphics ends with this statement, so nothing is still drawing on the
        // image when it is saved.
        Gdiplus::Graphics(&image).Clear(color);
        CLSID png{};
        EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
        const CString path = Path(name);
        // The content is PNG whatever extension the name carries; the placeholder and the
        // unknown-extension case both use that.
        EXPECT_EQ(image.Save(path.GetString(), &png), Gdiplus::Ok);
        return path;
    }

    // A fixture member, so it outlives the objects that a test body creates with its address.
    SceneGraph page;
};

using ClipartObjectTest = ObjectFixture;

// A failed load returns false but still leaves the object usable, with the placeholder's path and
// image. The widths differ between the files (20, 8, 5 and 3), so the width alone shows which one
// was loaded.
TEST_F(ClipartObjectTest, LoadsAnImageOrShowsThePlaceholder) {
    // The folder has to exist before the placeholder can be saved into it.
    std::filesystem::create_directories(Native("app/data"));
    WritePng("app/data/blankphoto.jpg", 3, 3, Gdiplus::Color(255, 9, 9, 9));
    const CString placeholder = ModulePathStrcat(L"data\\blankphoto.jpg");
    const CString red = WritePng("red.png", 20, 10, Gdiplus::Color(255, 255, 0, 0));
    const CString upper = WritePng("upper.PNG", 8, 4, Gdiplus::Color(255, 255, 0, 0));
    // A readable image 5 pixels wide under an unknown extension. The expected width of 3 shows
    // that it is refused for its name, not its content.
    const CString unknown = WritePng("picture.xyz", 5, 5, Gdiplus::Color(255, 255, 0, 0));
    struct Case {
        CString path;
        bool loads;
        int width;
    };
    for (const Case& c : {Case{red, true, 20}, Case{upper, true, 8}, Case{unknown, false, 3},
                          Case{Path("missing.png"), false, 3}}) {
        // A new object for each case, so an image from the case before cannot satisfy the checks.
        SClipartObject clipart(&page);
        EXPECT_EQ(clipart.LoadImageW(c.path.GetString()), c.loads) << c.path.GetString();
        EXPECT_EQ(clipart.m_strImagePath, c.loads ? c.path : placeholder);
        EXPECT_EQ(clipart.GetImageWidth(), c.width);
    }
}

TEST_F(ClipartObjectTest, DrawsItsImageStretchedWithItsOpacity) {
    SClipartObject clipart(&page);
    ASSERT_TRUE(clipart.LoadImageW(WritePng("red.png", 20, 10, Gdiplus::Color(255, 255, 0, 0))));
    CRect box(0, 0, 50, 20);
    clipart.SetBoundingBox(box);
    // The ratio follows the width, 50 / 20 = 2.5; the height would give 20 / 10 = 2.
    EXPECT_FLOAT_EQ(clipart.GetImageZoomRatio(), 2.5f);
    EXPECT_EQ(clipart.GetObjectType(), 2);
    EXPECT_EQ(clipart.CheckClipartType(), &clipart);

    // Half-opaque red over white leaves green at 255 * 0.5 = 127.5, hence 128 with a tolerance of
    // 1, while red stays 255 at either opacity.
    for (const auto& [opacity, green] : {std::pair{1.0, 0}, std::pair{0.5, 128}}) {
        clipart.SetTransparent(opacity);
        Gdiplus::Bitmap canvas(100, 60);
        Gdiplus::Graphics graphics(&canvas);
        graphics.Clear(Gdiplus::Color(kWhite));
        clipart.RenderGdiPlus(graphics, CRect(10, 10, 90, 50), true);
        // The probes lie two pixels inside opposite corners of the target, so the 20 by 10 image
        // must have been stretched over all of it. The probes at (8, 8) and (91, 51) lie just
        // outside.
        EXPECT_NEAR(PixelAt(canvas, 12, 12).GetG(), green, 1);
        EXPECT_EQ(PixelAt(canvas, 12, 12).GetR(), 255);
        EXPECT_EQ(PixelAt(canvas, 88, 48).GetB(), PixelAt(canvas, 12, 12).GetB());
        EXPECT_EQ(PixelAt(canvas, 8, 8).GetValue(), kWhite);
        EXPECT_EQ(PixelAt(canvas, 91, 51).GetValue(), kWhite);
    }
}

// While dragging, the object reuses the scaled copy from its last drawing instead of making one
// for the new size. The copy's width shows which happened.
TEST_F(ClipartObjectTest, StretchesItsLastCacheWhileDragged) {
    SClipartObject clipart(&page);
    ASSERT_TRUE(clipart.LoadImageW(WritePng("red.png", 200, 100, Gdiplus::Color(255, 255, 0, 0))));
    Gdiplus::Bitmap canvas(200, 100);
    Gdiplus::Graphics graphics(&canvas);
    clipart.RenderGdiPlus(graphics, CRect(0, 0, 80, 40), false);
    EXPECT_EQ(clipart.m_Texture.GetThumbWidth(), 80);
    clipart.m_bDragMoving = true;
    // The target is 40 wide but the copy stays at 80. The first drawing ended at (80, 40), so red
    // at (138, 68) can only come from this one.
    clipart.RenderGdiPlus(graphics, CRect(100, 50, 140, 70), false);
    EXPECT_EQ(clipart.m_Texture.GetThumbWidth(), 80);
    EXPECT_EQ(PixelAt(canvas, 138, 68).GetValue(), kRed);
    clipart.m_bDragMoving = false;
    // With the drag over, the same rectangle now gets a copy of its own size.
    clipart.RenderGdiPlus(graphics, CRect(100, 50, 140, 70), false);
    EXPECT_EQ(clipart.m_Texture.GetThumbWidth(), 40);
}

TEST_F(ClipartObjectTest, ShowsAPositionLabelWhereAShapeShowsNone) {
    // These preferences are static, so the test sets both itself instead of relying on their
    // current values.
    Preferences::m_bShowPositionText = true;
    Preferences::m_bShowAlignLine = false;
    page.SetRenderMode(SceneGraph::RENDER_EDIT);
    SClipartObject clipart(&page);
    ASSERT_TRUE(clipart.LoadImageW(WritePng("red.png", 20, 10, Gdiplus::Color(255, 255, 0, 0))));
    SShapeObject shape(&page);
    for (SSceneObject* object : std::initializer_list<SSceneObject*>{&clipart, &shape}) {
        object->Select(true);
        Gdiplus::Bitmap canvas(300, 200);
        // The graphics lasts only for this statement, so drawing has ended before the pixels are
        // read.
        object->RenderGdiPlus(*std::make_unique<Gdiplus::Graphics>(&canvas),
                              CRect(100, 100, 200, 150), false);
        // The strip is the 20 rows directly above the object's box. The canvas starts transparent,
        // so ink there was drawn outside the box.
        EXPECT_EQ(HasInk(canvas, CRect(100, 80, 200, 100)), object == &clipart)
            << object->GetObjectType();
    }
}

using ShapeObjectTest = ObjectFixture;

TEST_F(ShapeObjectTest, RendersAloneOnWhite) {
    SShapeObject shape(&page);
    CRect box(10, 10, 110, 60);
    shape.SetBoundingBox(box);
    shape.m_iAngle = 30;
    // Zero for both sizes means the size of the bounding box: 110 - 10 = 100 by 60 - 10 = 50. The
    // caller owns the returned bitmap. The angle of 30 must not show in it.
    const std::unique_ptr<Gdiplus::Bitmap> image(shape.RenderToTexture(0, 0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 100u);
    EXPECT_EQ(image->GetHeight(), 50u);
    // The outline is 1 % of (800 + 600) / 2: 7 pixels inside the edges, unturned.
    EXPECT_EQ(PixelAt(*image, 3, 25).GetValue(), kBlack);
    EXPECT_EQ(PixelAt(*image, 50, 3).GetValue(), kBlack);
    EXPECT_EQ(PixelAt(*image, 50, 25).GetValue(), kWhite);
    // Rendering alone must leave the page in edit mode, or later drawing of the page would be
    // affected.
    EXPECT_EQ(page.GetRenderMode(), SceneGraph::RENDER_EDIT);

    const std::unique_ptr<Gdiplus::Bitmap> sized(shape.RenderToTexture(40, 30));
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->GetWidth(), 40u);
    EXPECT_EQ(sized->GetHeight(), 30u);
}

TEST_F(ShapeObjectTest, PassesItsOpacityToTheFill) {
    SShapeObject shape(&page);
    CRect box(0, 0, 100, 50);
    shape.SetBoundingBox(box);
    shape.m_ShapeData.m_FillPattern.SetSolidColor(RGB(255, 0, 0));
    shape.SetTransparent(0.5);
    EXPECT_DOUBLE_EQ(shape.m_dTransparent, 0.5);
    // The opacity is held twice, in the object and in its fill pattern, and the setter has to keep
    // the two equal.
    EXPECT_DOUBLE_EQ(shape.m_ShapeData.m_FillPattern.m_dTextureTransparent, 0.5);
    const std::unique_ptr<Gdiplus::Bitmap> image(shape.RenderToTexture(0, 0));
    ASSERT_NE(image, nullptr);
    // The centre is clear of the outline, so it shows only the fill: red at half opacity over
    // white, with green near 127.5.
    const Gdiplus::Color centre = PixelAt(*image, 50, 25);
    EXPECT_EQ(centre.GetR(), 255);
    EXPECT_NEAR(centre.GetG(), 128, 1);
}

TEST_F(ShapeObjectTest, FitsItsThumbnail) {
    SShapeObject shape(&page);
    CRect box(10, 10, 110, 60);
    shape.SetBoundingBox(box);
    shape.SetShapeType(SHAPE_DIAMOND);
    EXPECT_EQ(shape.GetShapeType(), SHAPE_DIAMOND);
    shape.SetShapeType(SHAPE_RECTANGLE);
    Gdiplus::Bitmap canvas(64, 64);
    Gdiplus::Graphics graphics(&canvas);
    // Moves the sampling by half a pixel so that edges at whole coordinates fall between pixels,
    // which lets the ink bounds be compared exactly.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    shape.RenderToLayerThumbnail(&graphics, 64, 64);
    // The 100 by 50 box is scaled by 64 / 100 to 64 by 32 and centred: (64 - 32) / 2 = 16 rows
    // stay free above and below.
    EXPECT_EQ(InkBounds(canvas, WholeBitmap(canvas)), CRect(0, 16, 64, 48));
}

TEST_F(ShapeObjectTest, DrawsTurnedAtThePageZoom) {
    page.SetZoomRatio(0.5f);
    SShapeObject shape(&page);
    shape.m_ShapeData.m_FillPattern.SetSolidColor(RGB(255, 0, 0));
    shape.m_iAngle = 90;
    Gdiplus::Bitmap canvas(200, 200);
    Gdiplus::Graphics graphics(&canvas);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    shape.RenderGdiPlus(graphics, CRect(50, 80, 150, 120), false);
    // Turned about (100, 100): 40 wide and 100 high. The 3-pixel outline at half zoom lies
    // inside, on edges 2 pixels in, and so half covers the outermost pixels.
    EXPECT_EQ(InkBounds(canvas, WholeBitmap(canvas)), CRect(80, 50, 120, 150));
    EXPECT_EQ(PixelAt(canvas, 100, 100).GetValue(), kRed);
    EXPECT_EQ(PixelAt(canvas, 81, 100).GetValue(), kBlack);
    EXPECT_EQ(PixelAt(canvas, 100, 51).GetValue(), kBlack);
    // One column outside the turned shape; the canvas was never cleared, so untouched pixels keep
    // an alpha of 0.
    EXPECT_EQ(PixelAt(canvas, 79, 100).GetA(), 0);

    // Built without a page, then assigned. The type check must return the copy's own address, not
    // that of its source.
    SShapeObject copy;
    copy = shape;
    EXPECT_EQ(copy.m_ShapeData.m_FillPattern.GetSolidColor(), RGB(255, 0, 0));
    EXPECT_EQ(copy.GetObjectType(), 4);
    EXPECT_EQ(copy.CheckShapeType(), &copy);
}

}  // namespace
}  // namespace tessarine::test
