/*
 * Checks photos by the pixels they leave on a canvas, at chosen points where a band, a picture
 * quarter, a shadow or nothing is expected. Most tests set up a photo on the fixture's page, draw
 * it and sample the result; others export it to a file or draw it without a page. Results depend
 * on shared state, namely the page's zoom and render mode and the static preferences, so these are
 * set before the drawing they affect. One test draws nothing to compare and instead holds the
 * photo's lock to see that operations on it wait.
 */
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/resources/resource_chunk.h>

#include "photo_fixture.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace tessarine::test {
namespace {

using PhotoRenderTest = PhotoTest;

/// A host's page that hides photo shadows.
class ShadowlessPage : public SceneGraph {
public:
    // Sets the inherited switch, so a photo's own shadow setting stays on while the page
    // suppresses it.
    ShadowlessPage() { m_bRenderPhotoShadow = false; }
};

SColorBorderProp NavyBand(int pixels) {
    SColorBorderProp border;
    // The same colour as kNavy, so bands and frames can be compared with one constant.
    border.m_crBorderColor = RGB(0, 0, 128);
    border.m_iBorderWidth = pixels;
    border.m_iBorderUnit = SColorBorderProp::kPixels;
    return border;
}

bool IsDark(const Gdiplus::Color& c) {
    // The limit of 100 per channel keeps navy out, whose blue is 128. That lets a test tell the
    // dark outline from a navy band.
    return c.GetA() > 128 && c.GetR() < 100 && c.GetG() < 100 && c.GetB() < 100;
}

int DarkPixels(const Gdiplus::Bitmap& bitmap, const CRect& area) {
    int count = 0;
    // The right and bottom edges are excluded, as usual for a CRect.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += IsDark(PixelAt(bitmap, x, y)) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(PhotoRenderTest, CropsTiltsAndOpacityShowInThePixels) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    // The middle half of the picture, where the four quarters meet. At 200 x 150 it is drawn 1 :
    // 1, so (50, 37) shows picture pixel (150, 112), still red.
    photo->SetCropRect(CRect(100, 75, 300, 225));
    auto canvas = Draw(*photo);
    EXPECT_TRUE(Near(PixelAt(*canvas, 50, 37), kRed));
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 37), kGreen));
    EXPECT_TRUE(Near(PixelAt(*canvas, 50, 112), kBlue));
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 112), kYellow));
    EXPECT_EQ(PixelAt(*canvas, 250, 75).GetA(), 0);

    // A clockwise quarter tilt of a square photo carries each quarter one corner on.
    auto tilted = Photo(CRect(0, 0, 200, 200));
    tilted->SetAngle(90);
    canvas = Draw(*tilted);
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 50), kRed));
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 150), kGreen));
    EXPECT_TRUE(Near(PixelAt(*canvas, 50, 150), kYellow));
    EXPECT_TRUE(Near(PixelAt(*canvas, 50, 50), kBlue));

    tilted->SetAngle(0);
    // The value is the share of opacity kept: 0.5 gives an alpha near 128. The colour itself stays
    // at 255, because the canvas format does not premultiply it.
    tilted->SetTransparent(0.5);
    canvas = Draw(*tilted);
    EXPECT_NEAR(PixelAt(*canvas, 50, 50).GetA(), 128, 2);
    EXPECT_EQ(PixelAt(*canvas, 50, 50).GetR(), 255);
}

TEST_F(PhotoRenderTest, DecorationsArePaintedAndPaintedAgainAfterARebuild) {
    auto bordered = Photo(CRect(100, 100, 300, 250));
    bordered->ApplyColorBorder(NavyBand(6), false);
    auto framed = Photo(CRect(400, 0, 600, 200));
    framed->ApplyBorder(L"navy", false);
    auto masked = Photo(CRect(400, 300, 600, 450));
    masked->EnalbeAlphaMask(true, L"half");

    // The second pass matters most: the decorations have been painted once by then, and a rebuilt
    // cache must get them again without a new call to apply them.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (SPhotoObject* photo : {bordered.get(), framed.get(), masked.get()}) {
            photo->m_Texture.ForceUpdate();
        }
        const auto a = Draw(*bordered);
        // The band covers x from 100 to 106 on the left and from 294 to 300 on the right, so 102
        // and 297 are in it and 120 is past it.
        EXPECT_TRUE(Near(PixelAt(*a, 102, 130), kNavy));
        EXPECT_TRUE(Near(PixelAt(*a, 297, 247), kNavy));
        EXPECT_TRUE(Near(PixelAt(*a, 120, 130), kRed));

        const auto b = Draw(*framed);
        // The frame's 10 % margin is 20 pixels on a 200 pixel box, so the band runs from 400 to
        // 420.
        EXPECT_TRUE(Near(PixelAt(*b, 410, 100), kNavy));
        EXPECT_TRUE(Near(PixelAt(*b, 440, 40), kRed));
        EXPECT_TRUE(Near(PixelAt(*b, 560, 160), kYellow));

        const auto c = Draw(*masked);
        EXPECT_TRUE(Near(PixelAt(*c, 450, 340), kRed));
        EXPECT_EQ(PixelAt(*c, 550, 340).GetA(), 0);
    }
}

TEST_F(PhotoRenderTest, ShadowsFollowThePagesSwitch) {
    auto photo = Photo(CRect(100, 100, 300, 250));
    photo->EnableShadow(true);
    // Starts 10 pixels to the right of the photo's edge, where nothing but a shadow can leave
    // colour.
    const CRect beyond(310, 150, 312, 152);
    EXPECT_GT(PixelAt(*Draw(*photo), beyond.left, beyond.top).GetA(), 0);

    ShadowlessPage hostPage;
    hostPage.GetPageObject()->SetSize(800.0f, 600.0f);
    hostPage.CalculateBestFitZoomRatio(CRect(0, 0, 800, 600));
    SPhotoObject hidden(&hostPage);
    hidden = *photo;
    // Set after the assignment, so that the photo belongs to this page whatever was copied. The
    // forced update then makes it rebuild its cache there.
    hidden.m_pSceneGraph = &hostPage;
    hidden.m_Texture.ForceUpdate();
    EXPECT_EQ(PixelAt(*Draw(hidden), beyond.left, beyond.top).GetA(), 0);
}

TEST_F(PhotoRenderTest, ThePlaceholderIsOutlinedAndAsksForAPhotoInEditMode) {
    auto photo = Photo(CRect(100, 100, 400, 300));
    photo->ClearImage();
    // Kept off so that dark pixels inside the photo can come from the drop text alone.
    Preferences::m_bShowPositionText = false;
    // Both areas stay a pixel inside the box, so the outline is not counted. The placeholder is
    // white and adds no dark pixels either.
    const CRect lowerHalf(101, 201, 399, 299);
    const CRect upperHalf(101, 101, 399, 199);
    struct Case {
        SceneGraph::ERenderMode mode;
        bool preference;
        bool text;
    };
    // The text needs both edit mode and the preference, while the outline is expected in all three
    // cases.
    for (const Case& c :
         {Case{SceneGraph::RENDER_EDIT, true, true}, Case{SceneGraph::RENDER_EDIT, false, false},
          Case{SceneGraph::RENDER_RELEASE, true, false}}) {
        SCOPED_TRACE(c.mode);
        page.SetRenderMode(c.mode);
        Preferences::m_bShowDropPhotoText = c.preference;
        const auto canvas = Draw(*photo);
        EXPECT_TRUE(IsDark(PixelAt(*canvas, 100, 150)));
        EXPECT_TRUE(IsDark(PixelAt(*canvas, 250, 100)));
        EXPECT_EQ(DarkPixels(*canvas, lowerHalf) > 0, c.text);
        EXPECT_EQ(DarkPixels(*canvas, upperHalf), 0);
    }
    page.SetRenderMode(SceneGraph::RENDER_EDIT);
    photo->ApplyColorBorder(NavyBand(1), false);
    Preferences::m_bShowDropPhotoText = false;
    // With a border on, the placeholder's outline is gone: the navy band at this point does not
    // count as dark.
    EXPECT_FALSE(IsDark(PixelAt(*Draw(*photo), 250, 100)));
}

TEST_F(PhotoRenderTest, ExportsSizeTheirDecorationForThePictureSaved) {
    // Half of 800 x 600 fits the view, so the 300 x 200 photo is drawn at 150 x 100 and its 10
    // pixel band at 5.
    page.CalculateBestFitZoomRatio(CRect(0, 0, 400, 300));
    ASSERT_DOUBLE_EQ(page.GetZoomRatio(), 0.5);
    auto photo = Photo(CRect(0, 0, 300, 200));
    photo->SetCropRect(CRect(50, 50, 350, 250));
    photo->ApplyColorBorder(NavyBand(10), false);
    const auto view = Draw(*photo);
    EXPECT_TRUE(Near(PixelAt(*view, 3, 50), kNavy));
    EXPECT_TRUE(Near(PixelAt(*view, 7, 25), kRed));

    // The export has the crop's size of 300 x 200 and the band its full 10 pixels. At x = 7 the
    // view shows the picture, but the file shows the band.
    ASSERT_TRUE(photo->FastSaveToPicture(nullptr, Path("photo.png")));
    Gdiplus::Bitmap written(Path("photo.png"));
    ASSERT_EQ(written.GetWidth(), 300u);
    ASSERT_EQ(written.GetHeight(), 200u);
    EXPECT_TRUE(Near(PixelAt(written, 7, 50), kNavy));
    EXPECT_TRUE(Near(PixelAt(written, 15, 50), kRed));
    EXPECT_TRUE(Near(PixelAt(written, 285, 150), kYellow));

    // The format comes from the extension. An unknown or absent one is refused before a file is
    // created.
    for (const char* refused : {"photo.txt", "photo"}) {
        EXPECT_FALSE(photo->FastSaveToPicture(nullptr, Path(refused))) << refused;
        EXPECT_FALSE(Exists(refused)) << refused;
    }
    EXPECT_FALSE(photo->FastSaveToPicture(nullptr, L""));
    EXPECT_FALSE(photo->FastSaveToPicture(nullptr, nullptr));
}

TEST_F(PhotoRenderTest, DrawsWithoutAPageOrAtZoomZero) {
    SPhotoObject alone;
    ASSERT_TRUE(alone.LoadImageW(quarters, true));
    alone.ApplyColorBorder(NavyBand(4), false);
    alone.SetTransparent(0.75);
    Gdiplus::Bitmap canvas(100, 100, Gdiplus::PixelFormat32bppARGB);
    {
        // The inner block destroys the Graphics, which completes its drawing, before the bitmap is
        // read.
        Gdiplus::Graphics g(&canvas);
        alone.RenderGdiPlus(g, CRect(0, 0, 100, 100), true);
    }
    // An opacity of 0.75 gives 255 x 0.75 = 191.
    EXPECT_TRUE(Near(PixelAt(canvas, 25, 25), Gdiplus::Color(191, 255, 0, 0)));
    // The caller owns the returned bitmap. A size of 0 x 0 stands for the picture's own, hence the
    // width of 400.
    const std::unique_ptr<Gdiplus::Bitmap> texture(alone.RenderToTexture(0, 0));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 400u);
    EXPECT_TRUE(alone.FastSaveToPicture(nullptr, Path("alone.jpg")));

    // Has to precede Photo, which takes the zoom over from the page. The decoration calls must
    // then get by with a zoom they cannot divide by.
    page.SetZoomRatio(0.0);
    auto photo = Photo(CRect(0, 0, 200, 150));
    photo->ApplyColorBorder(NavyBand(4), false);
    photo->ApplyBorder(L"navy", true);
    photo->EnableShadow(true);
    const auto drawn = Draw(*photo);
    EXPECT_TRUE(photo->IsComplexBorderEnabled());
    EXPECT_EQ(PixelAt(*drawn, 100, 75).GetA(), 0);
}

TEST_F(PhotoRenderTest, TheDragOverTagCoversThePhotoInEditModeOnly) {
    // The picture must be on disk before Init runs, or there would be no tag to draw.
    WritePicture(Path("app/data/dragover.png"), 10, 10, [](int, int) { return kNavy; });
    ResourceChunk::GetInstance()->Init();
    auto photo = Photo(CRect(0, 0, 200, 150));
    photo->SetDragOver(true);
    EXPECT_TRUE(Near(PixelAt(*Draw(*photo), 50, 37), kNavy));
    page.SetRenderMode(SceneGraph::RENDER_PREVIEW);
    EXPECT_TRUE(Near(PixelAt(*Draw(*photo), 50, 37), kRed));
    // The fixture releases the border and mask managers but not this singleton, so the test does
    // it to keep the tag out of later tests.
    ResourceChunk::StaticDestroy();
}

TEST_F(PhotoRenderTest, EveryOperationWaitsWhileALoaderHoldsThePhoto) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    const std::function<void(SPhotoObject&)> operations[] = {
        [](SPhotoObject& p) { Draw(p); },
        [&](SPhotoObject& p) { p.LoadImageW(quarters, false); },
        [](SPhotoObject& p) { p.ClearImage(); },
        [](SPhotoObject& p) { p.SetCropRect(CRect(0, 0, 10, 10)); },
        [](SPhotoObject& p) { p.MoveCropRect(1, 1); },
        [](SPhotoObject& p) { p.AutoCropRect(); },
        [](SPhotoObject& p) { p.ApplyBorder(L"navy", false); },
        [](SPhotoObject& p) { p.EnalbeAlphaMask(true, L"half"); },
        [](SPhotoObject& p) { p.ClearAlphaMask(); },
        [](SPhotoObject& p) { p.CalcPhotoRenderRectByFrameParameters(CRect(0, 0, 9, 9)); },
        [](SPhotoObject& p) { p.IsNullPhoto(); },
        [](SPhotoObject& p) {
            // Here the held lock belongs to the source, so reading from a photo must wait just as
            // changing it does.
            SPhotoObject other;
            other = p;
        },
    };
    int index = 0;
    for (const auto& operation : operations) {
        SCOPED_TRACE(index++);
        std::atomic<bool> done = false;
        // Locked on this thread while the operation runs on another, as it would be with a loader.
        photo->m_ResourceLock.lock();
        std::thread ui([&] {
            operation(*photo);
            done = true;
        });
        // Gives the operation time to finish if it ignores the lock; done may turn true only after
        // the unlock.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(done);
        // Must come before the join, which would otherwise wait forever for a blocked thread.
        photo->m_ResourceLock.unlock();
        ui.join();
        EXPECT_TRUE(done);
    }
}

// Draws a page of every kind of photo; with TESSARINE_TEST_PICTURES naming a folder, the page is
// also written there for a look.
TEST_F(PhotoRenderTest, APageOfPhotosShowsEachAsItDrawsAlone) {
    auto framed = Photo(CRect(20, 20, 220, 220));
    framed->ApplyBorder(L"navy", false);
    auto bordered = Photo(CRect(260, 20, 500, 200));
    bordered->ApplyColorBorder(NavyBand(8), false);
    auto masked = Photo(CRect(540, 20, 780, 200));
    masked->EnalbeAlphaMask(true, L"half");
    auto cropped = Photo(CRect(20, 300, 220, 450));
    cropped->SetCropRect(CRect(100, 75, 300, 225));
    auto turned = Photo(CRect(260, 260, 410, 460));
    // The pixels are turned first, which makes the picture 300 x 400. The crop set next is counted
    // in the turned picture, and the angle is merely recorded to match.
    turned->m_Texture.SetRenderBitmap(
        TextureObject::ApplyRotation(90, turned->m_Texture.GetRenderBitmap()));
    turned->SetCropRect(CRect(0, 0, 300, 400));
    turned->m_iRotateAngle = 90;
    auto tilted = Photo(CRect(520, 300, 720, 450));
    tilted->SetAngle(-20);
    tilted->SetTransparent(0.6);
    tilted->EnableShadow(true);
    auto empty = Photo(CRect(20, 480, 320, 590));
    empty->ClearImage();
    Preferences::m_bShowDropPhotoText = true;

    Gdiplus::Bitmap canvas(800, 600, Gdiplus::PixelFormat32bppARGB);
    {
        Gdiplus::Graphics g(&canvas);
        // On white, hidden parts show the background, so the masked half is expected to be white
        // and not clear.
        g.Clear(kWhite);
        for (SPhotoObject* photo : {framed.get(), bordered.get(), masked.get(), cropped.get(),
                                    turned.get(), tilted.get(), empty.get()}) {
            photo->RenderGdiPlus(g, photo->m_rcRender, true);
        }
    }
    // Without the variable nothing is written, and the checks below do not depend on it.
    if (const char* folder = std::getenv("TESSARINE_TEST_PICTURES")) {
        CLSID png{};
        GetEncoderClsid(L"image/png", &png);
        canvas.Save(FromNativePath(std::filesystem::path(folder) / "photo_page.png"), &png);
    }
    EXPECT_TRUE(Near(PixelAt(canvas, 30, 120), kNavy));
    EXPECT_TRUE(Near(PixelAt(canvas, 263, 100), kNavy));
    EXPECT_TRUE(Near(PixelAt(canvas, 600, 100), kRed));
    // The mask hides the half right of x = 660, the middle of the box from 540 to 780.
    EXPECT_TRUE(Near(PixelAt(canvas, 720, 100), kWhite));
    EXPECT_TRUE(Near(PixelAt(canvas, 170, 412), kYellow));
    // Turned clockwise, the red quarter lies top right.
    EXPECT_TRUE(Near(PixelAt(canvas, 370, 300), kRed));
    // The same turn brings the blue quarter from bottom left to top left.
    EXPECT_TRUE(Near(PixelAt(canvas, 300, 300), kBlue));
}

}  // namespace
}  // namespace tessarine::test
