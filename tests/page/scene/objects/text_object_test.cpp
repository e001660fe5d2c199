/*
 * Tests how a text object sizes, draws, scales and copies itself. Setting a text format renders
 * the text into a cached bitmap and resizes the bounding box, and the tests then inspect both.
 * Expected sizes come from measuring the same string separately with Measure, so they follow the
 * fonts at hand instead of fixed pixel counts. Measured sizes are cut to whole pixels, not
 * rounded, and the expectations repeat that cut at the same step. Scales stay in the object from
 * one rendering to the next.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/graphics_path.h>

#include "pixels.h"
#include "support/sandbox.h"

#include <algorithm>
#include <limits>
#include <string>

namespace tessarine::test {
namespace {

constexpr COLORREF kBlue = RGB(20, 40, 200);
constexpr COLORREF kRed = RGB(220, 10, 10);

// Fills in the defaults first, so a test sets only the fields it is about.
tagCxTextInfo TextInfo(const wchar_t* text) {
    tagCxTextInfo info;
    InitTextInfo(&info);
    CopyToField(info.text, text);
    return info;
}

/// The font that the default text (35-pixel Tahoma) is drawn with: 35 points.
Gdiplus::Font DefaultDrawingFont(Gdiplus::INT style = Gdiplus::FontStyleRegular) {
    return Gdiplus::Font(L"Tahoma", 35, style, Gdiplus::UnitPoint);
}

Gdiplus::StringFormat Format(Gdiplus::StringAlignment align, Gdiplus::INT flags = 0) {
    Gdiplus::StringFormat format(flags);
    format.SetAlignment(align);
    return format;
}

class TextObjectTest : public Sandbox {
protected:
    // The original font is static and one test below empties its text, so it is reset before each
    // test.
    TextObjectTest() { InitTextInfo(&Preferences::m_OriginalFont); }

    /// A text at (10, 20) rendered from `info`.
    STextObject& Render(tagCxTextInfo info) {
        // Only the corner (10, 20) survives the rendering; the 20 by 20 size is replaced by the
        // measured one.
        CRect box(10, 20, 30, 40);
        text.SetBoundingBox(box);
        text.SetTextFormat(info);
        return text;
    }
    // Valid only once a rendering has made the bitmap, so call Render first.
    const Gdiplus::Bitmap& Image() const { return *text.m_Texture.GetRenderBitmap(); }

    STextObject text;
};

// The bounding box, the cached bitmap and the text rectangle must all agree with a separate
// measurement, for regular, bold and vertical text.
TEST_F(TextObjectTest, IsSizedByWhatItsFontMeasures) {
    struct Case {
        bool bold;
        bool vertical;
        Gdiplus::INT style;
        Gdiplus::INT flags;
    };
    // Vertical text needs both flags: one turns the lines downwards, the other makes them follow
    // each other from right to left.
    constexpr Gdiplus::INT kVertical = Gdiplus::StringFormatFlagsDirectionRightToLeft |
                                       Gdiplus::StringFormatFlagsDirectionVertical;
    for (const Case& c : {Case{false, false, Gdiplus::FontStyleRegular, 0},
                          Case{true, false, Gdiplus::FontStyleBold, 0},
                          Case{false, true, Gdiplus::FontStyleRegular, kVertical}}) {
        tagCxTextInfo info = TextInfo(L"Tessera\nline two");
        info.b_bold = c.bold;
        info.b_vertical = c.vertical;
        Render(info);
        const Gdiplus::RectF expected = Measure(info.text, DefaultDrawingFont(c.style),
                                                Format(Gdiplus::StringAlignmentCenter, c.flags));
        const int width = static_cast<int>(expected.Width);
        const int height = static_cast<int>(expected.Height);
        EXPECT_EQ(text.GetBoundingBox(), CRect(10, 20, 10 + width, 20 + height)) << c.bold;
        // Each edge is cut to a whole number before subtracting, which can differ from cutting the
        // width. Centred text with X = -5.5 and width 11 gives 5 - (-5) = 10, not 11.
        EXPECT_EQ(text.m_rcText.Width(),
                  static_cast<int>(expected.X + expected.Width) - static_cast<int>(expected.X));
        ASSERT_NE(text.m_Texture.GetRenderBitmap(), nullptr);
        EXPECT_EQ(Image().GetWidth(), static_cast<UINT>(width));
        EXPECT_EQ(Image().GetHeight(), static_cast<UINT>(height));
        // Two short lines are wider than high when horizontal; turned, they must be higher than
        // wide.
        EXPECT_EQ(c.vertical, height > width);
    }
}

TEST_F(TextObjectTest, TakesTheWholeEmSizeOfItsLogicalFontAsPoints) {
    tagCxTextInfo info = TextInfo(L"Cell height");
    // A positive height is that of the whole character cell, so the em size has to be worked out
    // from it and can be fractional. A negative height would give the em directly.
    info.lf.lfHeight = 41;
    info.lf.lfItalic = 1;
    info.lf.lfUnderline = 1;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const Gdiplus::Font deviceFont(dc.GetSafeHdc(), &info.lf);
    const float em = deviceFont.GetSize();
    // Guards the test itself: with a whole em size, dropping the fraction would change nothing and
    // the comparison below would prove nothing.
    ASSERT_NE(em, static_cast<float>(static_cast<int>(em)));
    EXPECT_EQ(deviceFont.GetStyle(), Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline);

    Render(info);
    // The whole part of the em is used again as a number of points: an em of 33.9 would be drawn
    // at 33 points.
    const Gdiplus::RectF expected = Measure(
        info.text,
        Gdiplus::Font(L"Tahoma", static_cast<float>(static_cast<int>(em)),
                      Gdiplus::FontStyleItalic | Gdiplus::FontStyleUnderline, Gdiplus::UnitPoint),
        Format(Gdiplus::StringAlignmentCenter));
    EXPECT_EQ(text.GetBoundingBox(), CRect(10, 20, 10 + static_cast<int>(expected.Width),
                                           20 + static_cast<int>(expected.Height)));
}

TEST_F(TextObjectTest, StoresTheFontSizeInPoints) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    TEXTMETRICW metrics{};
    // No font has been selected, so these are the metrics of the context's initial font, not of
    // the text's Tahoma.
    dc.GetTextMetrics(&metrics);
    Render(TextInfo(L"Size"));
    // Integer arithmetic, multiplied before it is divided. With an internal leading of 3: -38 *
    // -72 = 2736, and 2736 / 96 = 28 after the fraction is dropped.
    EXPECT_EQ(text.m_TextInfo.fontSize, (-35 - metrics.tmInternalLeading) * -72 / 96);
}

TEST_F(TextObjectTest, DrawsTheTextInItsColourOverItsBox) {
    // A single upright letter, so the centre of its ink lies on the stem and shows the pure text
    // colour.
    tagCxTextInfo info = TextInfo(L"I");
    info.fcolor = kBlue;
    Render(info);
    const CRect ink = InkBounds(Image(), WholeBitmap(Image()));
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_EQ(PixelAt(Image(), ink.CenterPoint().x, ink.CenterPoint().y).GetValue(),
              Gdiplus::Color(255, 20, 40, 200).GetValue());
    EXPECT_EQ(PixelAt(Image(), 0, 0).GetA(), 0);

    info.opaque = true;
    info.bcolor = kRed;
    Render(info);
    const Gdiplus::ARGB red = Gdiplus::Color(255, 220, 10, 10).GetValue();
    EXPECT_EQ(PixelAt(Image(), 0, 0).GetValue(), red);
    EXPECT_EQ(PixelAt(Image(), Image().GetWidth() - 1, Image().GetHeight() - 1).GetValue(), red);
    // The ink position from the first rendering still holds, because only the background has
    // changed since.
    EXPECT_EQ(PixelAt(Image(), ink.CenterPoint().x, ink.CenterPoint().y).GetValue(),
              Gdiplus::Color(255, 20, 40, 200).GetValue());
}

TEST_F(TextObjectTest, RoundsTheCornersOfItsBox) {
    tagCxTextInfo info = TextInfo(L"Rounded corners");
    info.opaque = true;
    info.bcolor = kRed;
    info.r_radius = 25;  // corner ellipses half the box wide and high
    Render(info);
    const int width = static_cast<int>(Image().GetWidth());
    const int height = static_cast<int>(Image().GetHeight());
    // Outside a corner ellipse of a quarter of the box, inside one of an eighth.
    const int cornerX = width / 16;
    const int cornerY = height / 16;
    // The probes tell the right ellipse size from one half as large. With radii of 1/4 of the box,
    // the point at 1/16 is 0.75 of a radius from the ellipse's centre in each direction, and
    // 0.5625 + 0.5625 = 1.125 is outside. With radii of 1/8 it would be 0.25 + 0.25 = 0.5, inside
    // and painted.
    for (const CPoint corner : {CPoint(cornerX, cornerY), CPoint(width - 1 - cornerX, cornerY),
                                CPoint(cornerX, height - 1 - cornerY),
                                CPoint(width - 1 - cornerX, height - 1 - cornerY)}) {
        EXPECT_EQ(PixelAt(Image(), corner.x, corner.y).GetA(), 0) << corner.x << "," << corner.y;
    }
    // The middles of the top and left edges lie between the corners, so the box is fully painted
    // there.
    EXPECT_EQ(PixelAt(Image(), width / 2, 1).GetA(), 255);
    EXPECT_EQ(PixelAt(Image(), 1, height / 2).GetA(), 255);
}

TEST_F(TextObjectTest, AlignsItsLines) {
    struct Case {
        int align;
        const char* side;
    };
    // An alignment outside 0 to 2, here 7, is drawn as left.
    for (const Case& c : {Case{0, "left"}, Case{1, "centre"}, Case{2, "right"}, Case{7, "left"}}) {
        // The second line sets the width of the image, which leaves the short first line room to
        // show where it was put.
        tagCxTextInfo info = TextInfo(L"i\nwide second line");
        info.align = c.align;
        Render(info);
        const int width = static_cast<int>(Image().GetWidth());
        // Only the upper half is scanned, to keep the second line's ink out.
        const CRect firstLine =
            InkBounds(Image(), CRect(0, 0, width, static_cast<int>(Image().GetHeight()) / 2));
        ASSERT_FALSE(firstLine.IsRectEmpty());
        // Sorts the first line by thirds of the width. At width 300, ink from 145 to 152 neither
        // ends before 100 nor starts after 200, and its centre lies beyond 100, so it counts as
        // centred.
        const std::string side = firstLine.right < width / 3             ? "left"
                                 : firstLine.left > 2 * width / 3        ? "right"
                                 : firstLine.CenterPoint().x > width / 3 ? "centre"
                                                                         : "?";
        EXPECT_EQ(side, c.side) << c.align;
    }
}

TEST_F(TextObjectTest, RunsVerticalLinesDownwardsFromTheRight) {
    tagCxTextInfo info = TextInfo(L"i\nlonger line");
    info.b_vertical = true;
    info.align = 0;
    Render(info);
    const int width = static_cast<int>(Image().GetWidth());
    const int height = static_cast<int>(Image().GetHeight());
    // The first line is looked for in the right half and the second in the left half.
    const CRect first = InkBounds(Image(), CRect(width / 2, 0, width, height));
    const CRect second = InkBounds(Image(), CRect(0, 0, width / 2, height));
    ASSERT_FALSE(first.IsRectEmpty());
    ASSERT_FALSE(second.IsRectEmpty());
    // The one-letter line ends in the top quarter, while the longer one starts there and reaches
    // the bottom quarter. So both begin at the top and run downwards.
    EXPECT_LT(first.bottom, height / 4);
    EXPECT_LT(second.top, height / 4);
    EXPECT_GT(second.bottom, 3 * height / 4);
}

TEST_F(TextObjectTest, KeepsItsScalesAcrossRenderings) {
    Render(TextInfo(L"Scaled"));
    const int naturalWidth = text.m_rcText.Width();
    const int naturalHeight = text.m_rcText.Height();
    // Changes the box directly, as a drag of its right edge would; OnResizing then derives the
    // scales from box size over natural text size, here 2 and 1.
    text.m_rcBoundingBox.right = text.m_rcBoundingBox.left + 2 * naturalWidth;
    text.OnResizing();
    EXPECT_FLOAT_EQ(text.m_fTextScaleX, 2.0f);
    EXPECT_FLOAT_EQ(text.m_fTextScaleY, 1.0f);

    tagCxTextInfo info = TextInfo(L"Scaled again");
    // Calls the object directly, because Render would first set the box back to 20 by 20.
    text.SetTextFormat(info);
    const Gdiplus::RectF measured =
        Measure(info.text, DefaultDrawingFont(), Format(Gdiplus::StringAlignmentCenter));
    // The scale is applied before the fraction is cut: 100.6 * 2 = 201.2 gives 201, not 200.
    EXPECT_EQ(text.GetBoundingBox().Width(), static_cast<int>(measured.Width * 2.0f));
    EXPECT_EQ(text.GetBoundingBox().Height(), static_cast<int>(measured.Height));
    // The text rectangle stays unscaled: it widens only because the new text is longer, and one
    // line of the same font keeps its height.
    EXPECT_GT(text.m_rcText.Width(), naturalWidth);
    EXPECT_EQ(text.m_rcText.Height(), naturalHeight);
}

TEST_F(TextObjectTest, CutsALongTextAndCopiesWhole) {
    const std::wstring longText(5000, L'x');
    text.SetText(longText.c_str());
    // Text beyond the first 4095 characters is dropped.
    EXPECT_EQ(std::wstring(text.GetText()), longText.substr(0, 4095));

    tagCxTextInfo info = TextInfo(L"Copied");
    info.b_outline = true;
    info.opacity = 0.25f;
    Render(info);
    STextObject copy;
    copy = text;
    EXPECT_STREQ(copy.GetText(), L"Copied");
    EXPECT_TRUE(copy.m_TextInfo.b_outline);
    EXPECT_FLOAT_EQ(copy.m_TextInfo.opacity, 0.25f);
    EXPECT_EQ(copy.m_rcText, text.m_rcText);
    EXPECT_EQ(copy.GetObjectType(), 1);
    EXPECT_EQ(copy.CheckTextType(), &copy);
    // Nothing in this test sets the shadow, so these are its starting values.
    EXPECT_EQ(copy.m_iShadowAlpha, 100);
    EXPECT_EQ(copy.m_iShadowOffsetX, 3);
}

// Neither an empty text nor a font too large to render may change the box.
TEST_F(TextObjectTest, KeepsItsBoxWhenNothingCanBeDrawn) {
    Render(TextInfo(L"Before"));
    const CRect before = text.GetBoundingBox();
    tagCxTextInfo empty = TextInfo(L"");
    text.SetTextFormat(empty);
    EXPECT_EQ(text.GetBoundingBox(), before);

    tagCxTextInfo huge = TextInfo(L"Too large to hold");
    huge.lf.lfHeight = -100000;
    text.SetTextFormat(huge);
    EXPECT_EQ(text.GetBoundingBox(), before);
    Gdiplus::Bitmap canvas(50, 50);
    Gdiplus::Graphics graphics(&canvas);
    // After the failed rendering nothing is drawn, not even the image of the earlier text.
    text.RenderGdiPlus(graphics, CRect(0, 0, 50, 50), true);
    EXPECT_FALSE(HasInk(canvas, WholeBitmap(canvas)));
}

// Fills the text and the face name to their last element, leaving no terminator, so reading has to
// stop at the end of each array.
TEST_F(TextObjectTest, ReadsFieldsFilledToTheirEnd) {
    tagCxTextInfo full = TextInfo(L"");
    std::fill(std::begin(full.text), std::end(full.text), L'x');
    std::fill(std::begin(full.lf.lfFaceName), std::end(full.lf.lfFaceName), L'A');
    // A tiny font keeps the bitmap for such a long line within bounds.
    full.lf.lfHeight = -2;
    Render(full);
    // Measure looks for a terminator, so the same characters are rebuilt in a string that has one.
    const std::wstring all(kMaxTextInfoChars, L'x');
    const CString face(std::wstring(LF_FACESIZE, L'A').c_str());
    const Gdiplus::RectF expected =
        Measure(all.c_str(), Gdiplus::Font(face.GetString(), 2, Gdiplus::FontStyleRegular),
                Format(Gdiplus::StringAlignmentCenter));
    EXPECT_EQ(text.GetBoundingBox().Width(), static_cast<int>(expected.Width));
}

TEST_F(TextObjectTest, StopsAnOverlargeScaleAtTheEndOfTheRange) {
    // The scaled width is far beyond what an int can hold, so the right edge must stop exactly at
    // the largest int and not wrap.
    text.m_fTextScaleX = 1e30f;
    Render(TextInfo(L"Stretched"));
    EXPECT_EQ(text.GetBoundingBox().right, std::numeric_limits<int>::max());
}

// The text grows only if a line of the original font takes up less than a twentieth of the page
// height, and then to exactly that share. The two pages lie on either side of the limit, at about
// 1/10 and 1/40.
TEST_F(TextObjectTest, GrowsOnAPageMuchHigherThanALine) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const Gdiplus::Font originalFont(dc.GetSafeHdc(), &Preferences::m_OriginalFont.lf);
    const float lineHeight = Measure(Preferences::m_OriginalFont.text, originalFont,
                                     Format(Gdiplus::StringAlignmentNear))
                                 .Height;
    ASSERT_GT(lineHeight, 0.0f);

    SceneGraph page;
    // Whole page heights, since the page reports its height as an int and the expected scale must
    // use the same number.
    const auto lowPage = static_cast<float>(static_cast<int>(lineHeight * 10));
    const auto highPage = static_cast<float>(static_cast<int>(lineHeight * 40));
    for (const float pageHeight : {lowPage, highPage}) {
        page.GetPageObject()->SetSize(800, pageHeight);
        ASSERT_EQ(page.GetSceneGraphHeight(), static_cast<int>(pageHeight));
        STextObject onPage(&page);
        CRect box(5, 5, 25, 25);
        onPage.SetBoundingBox(box);
        tagCxTextInfo info = TextInfo(L"Grow");
        onPage.SetTextFormat(info);
        const CRect natural = onPage.m_rcText;
        const CRect before = onPage.GetBoundingBox();
        onPage.AutoAdjustTextScale();

        if (pageHeight == lowPage) {
            EXPECT_FLOAT_EQ(onPage.m_fTextScaleX, 1.0f);
            EXPECT_EQ(onPage.GetBoundingBox(), before);
            continue;
        }
        const float scale = 0.05f / (lineHeight / pageHeight);
        EXPECT_FLOAT_EQ(onPage.m_fTextScaleX, scale);
        EXPECT_FLOAT_EQ(onPage.m_fTextScaleY, scale);
        EXPECT_EQ(onPage.GetBoundingBox(),
                  CRect(5, 5, 5 + static_cast<int>(static_cast<float>(natural.Width()) * scale),
                        5 + static_cast<int>(static_cast<float>(natural.Height()) * scale)));
    }
}

// An empty original text measures no height, and dividing by its share of the page would give an
// endless scale. The object must keep its scale and box instead.
TEST_F(TextObjectTest, DoesNotGrowFromALineThatMeasuresNothing) {
    SceneGraph page;
    page.GetPageObject()->SetSize(800, 4000);
    CopyToField(Preferences::m_OriginalFont.text, L"");
    STextObject onPage(&page);
    CRect box(5, 5, 25, 25);
    onPage.SetBoundingBox(box);
    tagCxTextInfo info = TextInfo(L"Stays");
    onPage.SetTextFormat(info);
    const CRect before = onPage.GetBoundingBox();
    onPage.AutoAdjustTextScale();
    EXPECT_EQ(onPage.GetBoundingBox(), before);
    EXPECT_FLOAT_EQ(onPage.m_fTextScaleX, 1.0f);
}

TEST_F(TextObjectTest, RoundRectPathFillsTheBoxButItsCorners) {
    // The two points may come in either order and must give the same path.
    for (const auto& [from, to] :
         {std::pair{CPoint(0, 0), CPoint(100, 50)}, std::pair{CPoint(100, 50), CPoint(0, 0)}}) {
        // The caller owns the returned path.
        const std::unique_ptr<Gdiplus::GraphicsPath> path(
            STextObject::CreateRoundRectPath(from, to, 20));
        Gdiplus::Bitmap canvas(100, 50);
        Gdiplus::Graphics graphics(&canvas);
        const Gdiplus::SolidBrush brush(Gdiplus::Color(255, 0, 0, 0));
        graphics.FillPath(&brush, path.get());
        // Corners of radius 10 by 5.
        EXPECT_EQ(PixelAt(canvas, 1, 1).GetA(), 0);
        EXPECT_EQ(PixelAt(canvas, 98, 48).GetA(), 0);
        EXPECT_EQ(PixelAt(canvas, 98, 1).GetA(), 0);
        EXPECT_EQ(PixelAt(canvas, 1, 48).GetA(), 0);
        EXPECT_EQ(PixelAt(canvas, 50, 1).GetA(), 255);
        EXPECT_EQ(PixelAt(canvas, 1, 25).GetA(), 255);
        // Just past the 10-pixel corner, where the straight top edge has begun.
        EXPECT_EQ(PixelAt(canvas, 12, 2).GetA(), 255);
        EXPECT_EQ(PixelAt(canvas, 50, 25).GetA(), 255);
    }
}

TEST_F(TextObjectTest, DrawsItsShadowBeneathAndItsImageStretched) {
    tagCxTextInfo info = TextInfo(L"Shadow");
    // A filled box casts a solid shadow; the letters alone might leave the probed pixel clear.
    info.opaque = true;
    info.bcolor = kRed;
    Render(info);
    const CRect rect(40, 40, 240, 120);
    // Both passes use the same object, and the one without a shadow runs first, before any shadow
    // bitmap has been made.
    for (const bool shadow : {false, true}) {
        text.EnableShadow(shadow);
        text.ApplyShadowData(8, 8, 100, 1, RGB(0, 0, 0));
        Gdiplus::Bitmap canvas(300, 200);
        Gdiplus::Graphics graphics(&canvas);
        graphics.Clear(Gdiplus::Color(255, 255, 255, 255));
        text.RenderGdiPlus(graphics, rect, true);
        EXPECT_EQ(PixelAt(canvas, rect.left + 2, rect.top + 2).GetValue(),
                  Gdiplus::Color(255, 220, 10, 10).GetValue());
        EXPECT_EQ(PixelAt(canvas, 35, 35).GetValue(),
                  Gdiplus::Color(255, 255, 255, 255).GetValue());
        // The shadow is moved by 8, so it ends at (248, 128). The probe at (243, 123) lies outside
        // the text's rectangle but inside the shadow.
        const Gdiplus::Color belowRight = PixelAt(canvas, rect.right + 3, rect.bottom + 3);
        EXPECT_EQ(belowRight.GetR() < 128, shadow) << shadow;
        // Applying shadow data while the shadow is off must not create its bitmap.
        EXPECT_EQ(text.m_pShadowBitmap != nullptr, shadow);
    }
}

}  // namespace
}  // namespace tessarine::test
