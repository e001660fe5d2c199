/*
 * Exercises border frames with real files in a sandbox: how margins are parsed, when the frame
 * picture is decoded, which rendering modes a draw leaves behind, and how mask and frame are
 * composited onto a texture's cached picture. WriteImage supplies the pictures, and results are
 * read back as single pixels of small canvases. CacheGreenPicture has to run before CachePixel,
 * which reads the thumbnail that RefreshCache builds. Failures that the engine reports turn up in
 * host.messages, which is how a reported failure is told from a silent one.
 */
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/resources/border.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>

#include "images.h"
#include "support/sandbox.h"

#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using BorderTest = Sandbox;

struct Margins {
    int left, right, top, bottom;
};

// The order is left, right, top, bottom, and the initialisers of the case table depend on it: {12,
// -7, 0, 0} means left 12 and right -7.
Margins MarginsOf(const SBorder& frame) {
    return {frame.m_iMarginLeft, frame.m_iMarginRight, frame.m_iMarginTop, frame.m_iMarginBottom};
}

TEST_F(BorderTest, ReadsTheMarginsAsLeadingIntegers) {
    struct Case {
        const char* file;
        Margins margins;
    };
    // A value is read as its leading integer, past blanks and a sign: "12px" gives 12, " -7" gives
    // -7 and "+9" gives 9, while "px12" does not start with a number and gives 0. An absent
    // attribute also gives 0, and attributes of an element other than ComplexBoarder are not used.
    const Case cases[] = {
        {R"(<?xml version="1.0" ?><ComplexBoarder MarginLeft="30" MarginRight="30" )"
         R"(MarginTop="30" MarginBottom="45" />)",
         {30, 30, 30, 45}},
        {R"(<ComplexBoarder MarginLeft="12px" MarginRight=" -7" MarginTop="px12" />)",
         {12, -7, 0, 0}},
        {R"(<Other MarginLeft="5" /><ComplexBoarder MarginBottom="+9" />)", {0, 0, 0, 9}},
        {R"(<Other MarginLeft="5" />)", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The cases share one path, so the file has to be written before the frame is constructed;
        // the constructor is what reads the margins.
        const CString frm = Write("app/frame/a.frm", c.file);
        const SComplexBorder frame(L"a", Path("app/frame/a.png"), L"", frm);
        const Margins read = MarginsOf(frame);
        EXPECT_EQ(read.left, c.margins.left) << c.file;
        EXPECT_EQ(read.right, c.margins.right) << c.file;
        EXPECT_EQ(read.top, c.margins.top) << c.file;
        EXPECT_EQ(read.bottom, c.margins.bottom) << c.file;
    }
    // Odd values, absent attributes and even an absent ComplexBoarder element still make a file
    // that loads, so none of the cases may leave a message.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(BorderTest, AMarginFileThatDoesNotLoadIsReported) {
    // The element is not closed, so the document fails to load and the margin stays 0, although
    // the attribute itself looks readable.
    const CString broken = Write("app/frame/a.frm", "<ComplexBoarder MarginLeft=\"3\"");
    SComplexBorder frame(L"a", Path("app/frame/a.png"), L"", broken);
    EXPECT_EQ(frame.m_iMarginLeft, 0);
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].text, L"Load XML file T:\\app\\frame\\a.frm failed");

    // A path to a file that does not exist returns false and adds a second message. An empty path
    // returns false silently, so the count stays at 2.
    EXPECT_FALSE(frame.LoadFrameParameters(Path("app/frame/missing.frm")));
    EXPECT_EQ(host.messages.size(), 2U);
    EXPECT_FALSE(frame.LoadFrameParameters(L""));
    EXPECT_EQ(host.messages.size(), 2U);
}

TEST_F(BorderTest, NamesAreCutToTheirField) {
    const std::wstring longName(200, L'n');
    const SColorBorder frame(longName.c_str(), L"p", 7);
    // The field includes the terminator, hence the - 1. The 200 characters show a cut only while
    // kBorderNameChars is at most 200.
    EXPECT_EQ(std::wstring(frame.GetName()), longName.substr(0, kBorderNameChars - 1));
}

TEST_F(BorderTest, AColourFrameKeepsItsWidthApartFromItsWhiteSetting) {
    SColorBorder frame(L"thin", L"p", 7);
    // The 7 from the constructor comes back through GetWidth only; m_ColorBorderProp keeps its own
    // width of 1.
    EXPECT_EQ(frame.GetWidth(), 7);
    EXPECT_EQ(frame.m_ColorBorderProp.m_crBorderColor, RGB(255, 255, 255));
    EXPECT_EQ(frame.m_ColorBorderProp.m_iBorderWidth, 1);
    EXPECT_EQ(frame.m_ColorBorderProp.m_iBorderUnit, 0);
    EXPECT_FALSE(frame.NeedUpdateTexture());
    EXPECT_EQ(frame.GetBoarderImageWidth(), 0);

    Gdiplus::Bitmap canvas(4, 4);
    Gdiplus::Graphics graphics(&canvas);
    // A new bitmap is fully transparent, so the 0 read at (1, 1) means that a colour frame draws
    // nothing there.
    frame.RenderGdiPlus(graphics, CRect(0, 0, 4, 4), true);
    Gdiplus::Color pixel;
    canvas.GetPixel(1, 1, &pixel);
    EXPECT_EQ(pixel.GetValue(), 0U);
}

TEST_F(BorderTest, TheFrameImageIsDecodedWhenFirstNeededAndDrawnStretched) {
    WriteImage(Path("app/frame/red.png"), 3, 2, Gdiplus::Color(255, 255, 0, 0));
    SComplexBorder frame(L"red", Path("app/frame/red.png"), L"", L"");
    // Construction does not decode the picture: the texture is still due and the width reads 0
    // until the first render.
    EXPECT_TRUE(frame.NeedUpdateTexture());
    EXPECT_EQ(frame.GetBoarderImageWidth(), 0);

    Gdiplus::Bitmap canvas(12, 12);
    Gdiplus::Graphics graphics(&canvas);
    // CRect takes edges, not a size, so the 3 by 2 picture is stretched to 6 by 6 over x 2 to 7
    // and y 3 to 8. (5, 6) lies inside and (9, 6) to the right of it.
    frame.RenderGdiPlus(graphics, CRect(2, 3, 8, 9), false);
    EXPECT_FALSE(frame.NeedUpdateTexture());
    EXPECT_EQ(frame.GetBoarderImageWidth(), 3);
    EXPECT_EQ(frame.GetBoarderImageHeight(), 2);
    Gdiplus::Color inside;
    Gdiplus::Color outside;
    canvas.GetPixel(5, 6, &inside);
    canvas.GetPixel(9, 6, &outside);
    EXPECT_EQ(inside.GetValue(), 0xFFFF0000U);
    EXPECT_EQ(outside.GetValue(), 0U);
}

TEST_F(BorderTest, RenderingModesStayOnTheGraphics) {
    WriteImage(Path("app/frame/red.png"), 2, 2, Gdiplus::Color(255, 255, 0, 0));
    SComplexBorder frame(L"red", Path("app/frame/red.png"), L"", L"");
    Gdiplus::Bitmap canvas(4, 4);
    Gdiplus::Graphics graphics(&canvas);
    // Starting from a mode other than the default tells the two calls apart: with true the
    // smoothing mode stays as it was found, with false it is reset.
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);

    frame.RenderGdiPlus(graphics, CRect(0, 0, 4, 4), true);
    EXPECT_EQ(graphics.GetInterpolationMode(), Gdiplus::InterpolationModeHighQualityBilinear);
    EXPECT_EQ(graphics.GetPixelOffsetMode(), Gdiplus::PixelOffsetModeHighQuality);
    EXPECT_EQ(graphics.GetSmoothingMode(), Gdiplus::SmoothingModeAntiAlias);

    // Interpolation and smoothing return to their defaults here, but the pixel offset mode stays
    // at high quality. Whatever is drawn next on the same graphics inherits these modes.
    frame.RenderGdiPlus(graphics, CRect(0, 0, 4, 4), false);
    EXPECT_EQ(graphics.GetInterpolationMode(), Gdiplus::InterpolationModeDefault);
    EXPECT_EQ(graphics.GetPixelOffsetMode(), Gdiplus::PixelOffsetModeHighQuality);
    EXPECT_EQ(graphics.GetSmoothingMode(), Gdiplus::SmoothingModeDefault);
}

TEST_F(BorderTest, MissingImagesLeaveEmptyBitmapsThatAreNotTriedAgain) {
    Write("app/frame/broken.png", "not a picture");
    SComplexBorder frame(L"broken", Path("app/frame/broken.png"), Path("app/frame/gone.jpg"), L"");
    EXPECT_TRUE(frame.IsMaskEmpty());
    // The update counts as done although neither picture could be loaded, so later renders do not
    // try again. IsMaskEmpty turns false even for a failed mask, so it does not tell whether the
    // mask has pixels.
    frame.UpdateResourceW();
    EXPECT_FALSE(frame.NeedUpdateTexture());
    EXPECT_FALSE(frame.IsMaskEmpty());
    EXPECT_EQ(frame.GetBoarderImageWidth(), 0);
    EXPECT_EQ(frame.GetBoarderImageHeight(), 0);

    Gdiplus::Bitmap canvas(4, 4);
    Gdiplus::Graphics graphics(&canvas);
    frame.RenderGdiPlus(graphics, CRect(0, 0, 4, 4), true);
    Gdiplus::Color pixel;
    canvas.GetPixel(1, 1, &pixel);
    EXPECT_EQ(pixel.GetValue(), 0U);

    // Without a mask path the mask stays empty even after the update, unlike the failed load
    // above.
    SComplexBorder unmasked(L"plain", Path("app/frame/broken.png"), L"", L"");
    unmasked.UpdateResourceW();
    EXPECT_TRUE(unmasked.IsMaskEmpty());
}

// A 24 by 24 display cache of a green picture, inside the cache's 1-pixel smoothing margin.
void CacheGreenPicture(TextureObject& texture) {
    auto* picture = new Gdiplus::Bitmap(40, 40);
    // The temporary graphics ends with this statement, so nothing is still drawing into the
    // picture when the texture receives it.
    Gdiplus::Graphics(picture).Clear(Gdiplus::Color(255, 0, 255, 0));
    texture.SetRenderBitmap(picture);
    Gdiplus::Bitmap screen(1, 1);
    Gdiplus::Graphics graphics(&screen);
    texture.RefreshCache(&graphics, CRect(0, 0, 24, 24));
    // ASSERT macros return from the enclosing function without a value, so this helper has to be
    // void and fill a texture passed by reference.
    ASSERT_NE(texture.GetThumbnail(), nullptr);
    ASSERT_EQ(texture.GetThumbnail()->GetWidth(), 24U);
}

DWORD CachePixel(const TextureObject& texture, int x, int y) {
    Gdiplus::Color pixel;
    texture.GetThumbnail()->GetPixel(x, y, &pixel);
    return pixel.GetValue();
}

TEST_F(BorderTest, ApplyingMasksThePictureThenLaysTheFrameOverIt) {
    // Mask: left half black, right half white. Frame: top rows opaque blue, the rest clear.
    WriteImage(
        Path("app/frame/f.jpg"), 20, 20,
        [](int x, int) {
            return x < 10 ? Gdiplus::Color(255, 0, 0, 0) : Gdiplus::Color(255, 255, 255, 255);
        },
        L"image/jpeg");
    WriteImage(Path("app/frame/f.png"), 20, 20, [](int, int y) {
        return y < 6 ? Gdiplus::Color(255, 0, 0, 255) : Gdiplus::Color(0, 0, 0, 0);
    });

    SComplexBorder frame(L"f", Path("app/frame/f.png"), Path("app/frame/f.jpg"), L"");
    TextureObject texture;
    CacheGreenPicture(texture);
    frame.ApplyTo(texture);

    EXPECT_TRUE(texture.HasMask());
    // The sampled points keep away from the middle of the mask and from the lower edge of the blue
    // rows. JPEG coding and scaling blur such edges, while these checks want exact values.
    EXPECT_EQ(CachePixel(texture, 3, 2), 0xFF0000FFU);    // the frame hides the masked picture
    EXPECT_EQ(CachePixel(texture, 20, 18), 0xFF00FF00U);  // white in the mask shows the picture
    // The shift leaves only the alpha, as the colour of a fully hidden pixel does not matter.
    EXPECT_EQ(CachePixel(texture, 3, 18) >> 24, 0U);      // black in the mask hides it
    EXPECT_EQ(CachePixel(texture, 0, 18), 0xFF00FF00U);   // the margin is left alone

    SComplexBorder unmasked(L"g", Path("app/frame/f.png"), L"", L"");
    TextureObject plain;
    CacheGreenPicture(plain);
    unmasked.ApplyTo(plain);
    EXPECT_FALSE(plain.HasMask());
    EXPECT_EQ(CachePixel(plain, 3, 2), 0xFF0000FFU);
    EXPECT_EQ(CachePixel(plain, 3, 18), 0xFF00FF00U);
}

}  // namespace
}  // namespace tessarine::test
