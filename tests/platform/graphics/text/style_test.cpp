/*
 * Checks how a font's description turns into what is drawn: size, weight, slant, lines under or
 * through the letters, and the choice of another face when the one named lacks a glyph or does not
 * exist. Expected sizes are worked out from the font units below, scaled by em / 2048, while the
 * other styles are compared with the ink or width of plain text. The figures hold for Liberation
 * Sans only, so that face must be installed.
 */
#include "ink.h"

#include <algorithm>
#include <cwchar>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

// Liberation Sans: 2048 units to the em, capitals 1409 high, lines 1854 + 434 apart.
constexpr double kUnitsPerEm = 2048;
constexpr double kCapitalHeight = 1409;
constexpr double kAscent = 1854;
constexpr double kDescent = 434;
constexpr double kLineHeight = kAscent + kDescent;

/// The height of the tallest column of ink, counting partly covered pixels by their part.
double TallestColumn(const PixelBuffer& sheet) {
    double tallest = 0;
    for (int x = 0; x < sheet.Width(); ++x) {
        double column = 0;
        for (int y = 0; y < sheet.Height(); ++y) {
            // Summing alpha gives heights in fractions of a pixel: 24 full pixels and one at a
            // quarter make about 24.25, where InkOf would count only whole ones.
            column += sheet.Row(y)[x].rgbReserved / 255.0;
        }
        tallest = std::max(tallest, column);
    }
    return tallest;
}

TEST(Style, TheEmIsTheCharacterHeightOfANegativeLogicalHeight) {
    LOGFONTW logfont{};
    logfont.lfHeight = -35;
    std::wcscpy(logfont.lfFaceName, L"Liberation Sans");
    const text::FontSpec font = text::SpecOf(logfont);
    EXPECT_EQ(font.emPixels, 35);

    const PixelBuffer sheet = Drawn(L"H", font, {}, 60, 60);
    // 35 * 1409 / 2048 is about 24.08 pixels, for an H whose stems run the full height of the
    // capitals.
    EXPECT_NEAR(TallestColumn(sheet), 35 * kCapitalHeight / kUnitsPerEm, 0.5);
    const text::Metrics metrics = text::MetricsOf(font);
    EXPECT_NEAR(metrics.height, 35 * kLineHeight / kUnitsPerEm, 0.05);
    EXPECT_NEAR(metrics.ascent, 35 * kAscent / kUnitsPerEm, 0.05);
    EXPECT_NEAR(metrics.descent, 35 * kDescent / kUnitsPerEm, 0.05);
}

TEST(Style, APositiveLogicalHeightIsTheLineHeight) {
    LOGFONTW logfont{};
    logfont.lfHeight = 40;
    std::wcscpy(logfont.lfFaceName, L"Liberation Sans");
    // A positive height includes ascent and descent, so the em comes out smaller: 40 * 2048 / 2288
    // is about 35.8.
    EXPECT_NEAR(text::SpecOf(logfont).emPixels, 40 * kUnitsPerEm / kLineHeight, 0.05);
}

TEST(Style, BoldIsWiderAndDarker) {
    const text::Extent regular = text::Measure(L"Calendar 2011", Sans(24), {});
    const text::Extent bold = text::Measure(L"Calendar 2011", Sans(24, 700), {});
    EXPECT_GT(bold.width, regular.width);
    // Bold has to leave over a quarter more ink; the product is taken before the division to keep
    // the integer arithmetic exact enough.
    EXPECT_GT(InkOf(Drawn(L"Calendar", Sans(24, 700), {}, 200, 40)).pixels,
              InkOf(Drawn(L"Calendar", Sans(24), {}, 200, 40)).pixels * 5 / 4);
}

TEST(Style, ItalicLeansTheInk) {
    text::FontSpec italic = Sans(40);
    italic.italic = true;
    const PixelBuffer upright = Drawn(L"l", Sans(40), {}, 60, 60);
    const PixelBuffer leaning = Drawn(L"l", italic, {}, 60, 60);
    // Gives how far the centre of the top four rows of ink lies to the right of the centre of the
    // bottom four: about 0 for an upright stem, positive for one leaning right.
    const auto topCentre = [](const PixelBuffer& sheet) {
        const Ink ink = InkOf(sheet);
        return InkOf(sheet, CRect(0, ink.top, 60, ink.top + 4)).CentreX() -
               InkOf(sheet, CRect(0, ink.bottom - 4, 60, ink.bottom)).CentreX();
    };
    EXPECT_NEAR(topCentre(upright), 0, 1);
    EXPECT_GT(topCentre(leaning), 3);
}

TEST(Style, UnderlineDrawsBelowTheLettersAndStrikeOutThroughThem) {
    text::FontSpec underlined = Sans(30);
    underlined.underline = true;
    text::FontSpec struck = Sans(30);
    struck.strikeOut = true;
    // None of these letters rises above the small letters or drops below the line, so an underline
    // must extend the ink downwards and a stroke must leave its top and bottom unchanged.
    const Ink plain = InkOf(Drawn(L"ace", Sans(30), {}, 100, 50));
    const Ink under = InkOf(Drawn(L"ace", underlined, {}, 100, 50));
    const PixelBuffer strikeSheet = Drawn(L"ace", struck, {}, 100, 50);
    const Ink strike = InkOf(strikeSheet);

    EXPECT_GT(under.bottom, plain.bottom);
    EXPECT_EQ(strike.top, plain.top);
    EXPECT_EQ(strike.bottom, plain.bottom);
    EXPECT_GT(strike.pixels, plain.pixels);
    // A stroke through the middle of the small letters joins them.
    const int middle = (plain.top + plain.bottom) / 2;
    // The band is six rows high and as wide as the plain text. A stroke right across fills at
    // least one pixel for each column.
    EXPECT_GE(InkOf(strikeSheet, CRect(plain.left, middle - 3, plain.right, middle + 3)).pixels,
              plain.right - plain.left);
}

TEST(Style, ChineseShowsGlyphsWhateverTheFace) {
    // The last face does not exist and the first may not be installed, yet the characters must be
    // found in some face each time.
    for (const wchar_t* face : {L"Tahoma", L"Liberation Sans", L"No Such Face"}) {
        text::FontSpec font = Sans(30);
        font.face = face;
        EXPECT_EQ(text::MissingGlyphs(L"日历 一月 星期", font), 0) << face;
        EXPECT_GT(InkOf(Drawn(L"日历", font, {}, 80, 50)).pixels, 100) << face;
    }
    // A character that no face has is counted.
    EXPECT_EQ(text::MissingGlyphs(L"a\U0010FFFDb", Sans(30)), 1);
}

TEST(Style, AMissingFaceFallsBackToOneThatDraws) {
    text::FontSpec missing = Sans(24);
    missing.face = L"No Such Face";
    const text::Extent extent = text::Measure(L"Drop Photo Here", missing, {});
    // The width and the ink are checked besides the count of missing glyphs, as a fallback must
    // also give the text a size and draw it.
    EXPECT_GT(extent.width, 100);
    EXPECT_EQ(text::MissingGlyphs(L"Drop Photo Here", missing), 0);
    EXPECT_GT(InkOf(Drawn(L"Drop Photo Here", missing, {}, 250, 40)).pixels, 200);
}

}  // namespace
}  // namespace tessarine::test
