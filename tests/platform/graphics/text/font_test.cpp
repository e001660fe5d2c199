/*
 * Checks fonts from creation to the values handed to text drawing: Font and CFont are built from
 * logical fonts, names and sizes, then read back through LOGFONTW, FontSpec and metrics. Failures
 * are reported through a status or a false result, and the tests follow them into later calls. The
 * last test does the same for StringFormat, whose alignments and flags become a Layout. Sizes are
 * converted at 96 pixels to the inch.
 */
#include <tessarine/platform/graphics/cfont.h>
#include <tessarine/platform/graphics/font.h>

#include "platform/graphics/text/text.h"

#include <cwchar>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using namespace Gdiplus;

LOGFONTW LogFont(LONG height, const wchar_t* face) {
    LOGFONTW logfont{};
    logfont.lfHeight = height;
    // The field holds LF_FACESIZE characters and wcscpy checks no length, so a face may have at
    // most 31 before its terminator.
    std::wcscpy(logfont.lfFaceName, face);
    return logfont;
}

TEST(Font, FromALogicalFontTakesItsCharacterHeightAsTheEm) {
    // A negative lfHeight gives the height of the characters, the em, where a positive one would
    // give that of the whole cell. So -35 becomes a size of 35 and returns as -35.
    LOGFONTW logfont = LogFont(-35, L"Tahoma");
    logfont.lfWeight = FW_BOLD;
    logfont.lfItalic = 1;
    logfont.lfUnderline = 1;
    const Font font(nullptr, &logfont);
    ASSERT_EQ(font.GetLastStatus(), Ok);
    EXPECT_EQ(font.GetSize(), 35);
    EXPECT_EQ(font.GetUnit(), UnitWorld);
    EXPECT_EQ(font.GetStyle(), FontStyleBold | FontStyleItalic | FontStyleUnderline);

    FontFamily family;
    ASSERT_EQ(font.GetFamily(&family), Ok);
    wchar_t name[LF_FACESIZE];
    family.GetFamilyName(name);
    EXPECT_STREQ(name, L"Tahoma");

    LOGFONTW back{};
    ASSERT_EQ(font.GetLogFontW(nullptr, &back), Ok);
    EXPECT_EQ(back.lfHeight, -35);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(back.lfItalic, 1);
    EXPECT_EQ(back.lfUnderline, 1);
    EXPECT_EQ(back.lfStrikeOut, 0);
    EXPECT_STREQ(back.lfFaceName, L"Tahoma");
}

TEST(Font, ReadsAFaceNameThatFillsItsFieldWithoutATerminator) {
    LOGFONTW logfont = LogFont(-20, L"");
    // All 32 characters are used, so a reader that looked for a terminator would run on past the
    // field.
    std::wmemset(logfont.lfFaceName, L'x', LF_FACESIZE);
    EXPECT_EQ(text::SpecOf(logfont).face, std::wstring(LF_FACESIZE, L'x'));
    const Font font(nullptr, &logfont);
    LOGFONTW back{};
    ASSERT_EQ(font.GetLogFontW(nullptr, &back), Ok);
    // On the way out room is kept for the terminator, which leaves 31 characters of the name.
    EXPECT_EQ(std::wstring(back.lfFaceName), std::wstring(LF_FACESIZE - 1, L'x'));
}

TEST(Font, ConvertsItsUnitToPixelsOfTheScreen) {
    struct Case {
        REAL size;
        Unit unit;
        double pixels;
    };
    for (const Case c :
         {Case{10, UnitPoint, 40.0 / 3}, Case{35, UnitPoint, 140.0 / 3}, Case{20, UnitPixel, 20},
          Case{0.5, UnitInch, 48}, Case{150, UnitDocument, 48}, Case{12.7, UnitMillimeter, 48}}) {
        const Font font(L"Tahoma", c.size, FontStyleStrikeout, c.unit);
        ASSERT_EQ(font.GetLastStatus(), Ok);
        const text::FontSpec wanted = text::SpecOf(font);
        // Sizes are held as float, hence a small tolerance.
        EXPECT_NEAR(wanted.emPixels, c.pixels, 1e-4) << c.unit;
        EXPECT_EQ(wanted.face, L"Tahoma");
        EXPECT_TRUE(wanted.strikeOut);
        EXPECT_EQ(wanted.weight, FW_NORMAL);
    }
}

TEST(Font, ReportsWhatCannotBeMade) {
    const FontFamily unnamed(L"");
    EXPECT_EQ(unnamed.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(&unnamed, 10).GetLastStatus(), InvalidParameter);
    // The cast picks the constructor meant, as a bare nullptr could be ambiguous.
    EXPECT_EQ(Font(static_cast<const FontFamily*>(nullptr), 10).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(L"Tahoma", 0).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(L"Tahoma", -3).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(L"Tahoma", 10, FontStyleRegular, UnitDisplay).GetLastStatus(), InvalidParameter);
    EXPECT_EQ(Font(nullptr, static_cast<const LOGFONTW*>(nullptr)).GetLastStatus(),
              InvalidParameter);
    // An unknown face is no error, so the status does not tell whether the named face exists.
    EXPECT_EQ(Font(L"No Such Face", 10).GetLastStatus(), Ok);

    LOGFONTW logfont{};
    // A font that failed can still be asked: it reports the failure again, and its height is 0.
    EXPECT_EQ(Font(L"Tahoma", 0).GetLogFontW(nullptr, &logfont), InvalidParameter);
    EXPECT_EQ(Font(L"Tahoma", 0).GetHeight(96), 0);
}

TEST(Font, HeightIsTheLineSpacingAtTheResolution) {
    const Font font(L"Liberation Sans", 12);
    // 12 points at 96 dots per inch are 16 pixels; lines are 2288 / 2048 em apart.
    EXPECT_NEAR(font.GetHeight(96), 16 * 2288.0 / 2048, 0.05);
    // Line spacing grows in proportion to the resolution: 17.875 pixels at 96 become 35.75 at 192.
    EXPECT_NEAR(font.GetHeight(192), 2 * font.GetHeight(96), 0.05);
}

TEST(Font, FamilyNamesAreCutToTheFaceSize) {
    const std::wstring longName(40, L'x');
    // Room for 31 characters and the terminator, so a name of 40 has to be cut to fit.
    wchar_t name[LF_FACESIZE];
    EXPECT_EQ(FontFamily(longName.c_str()).GetFamilyName(name), Ok);
    EXPECT_EQ(std::wstring(name), std::wstring(LF_FACESIZE - 1, L'x'));
}

TEST(CFont, CreatesAPointFontForTheScreen) {
    struct Case {
        int tenths;
        LONG height;  ///< minus 96 times the size over 72, truncated
    };
    // Sizes are in tenths of a point. 350 is 35 points, 35 × 96 / 72 = 46.67, and becomes -46; 95
    // gives 12.67 and becomes -12, where rounding would give -13.
    for (const Case c : {Case{120, -16}, Case{350, -46}, Case{95, -12}, Case{100, -13}}) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, L"Tahoma"));
        LOGFONTW logfont{};
        // GetLogFont returns 0 on failure.
        ASSERT_NE(font.GetLogFont(&logfont), 0);
        EXPECT_EQ(logfont.lfHeight, c.height) << c.tenths;
        EXPECT_EQ(logfont.lfWidth, 0);
        EXPECT_STREQ(logfont.lfFaceName, L"Tahoma");
    }
}

TEST(CFont, OwnsOneFontAtATime) {
    const LOGFONTW wanted = LogFont(-20, L"Liberation Serif");
    CFont font;
    EXPECT_EQ(font.GetSafeHandle(), nullptr);
    EXPECT_FALSE(font.CreateFontIndirect(nullptr));
    ASSERT_TRUE(font.CreateFontIndirect(&wanted));
    // A second font is refused while the first is held; DeleteObject has to come first.
    EXPECT_FALSE(font.CreateFontIndirect(&wanted));
    const HFONT handle = font;
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(text::LogFontOf(handle).lfHeight, -20);
    EXPECT_STREQ(text::LogFontOf(handle).lfFaceName, L"Liberation Serif");

    EXPECT_TRUE(font.DeleteObject());
    // The object is empty again, so there is nothing left to delete, yet it can take a new font
    // below.
    EXPECT_FALSE(font.DeleteObject());
    LOGFONTW logfont{};
    EXPECT_EQ(font.GetLogFont(&logfont), 0);
    EXPECT_TRUE(font.CreatePointFont(100, L"Tahoma"));
}

TEST(CFont, TheSystemFontsDraw) {
    // The addresses are compared: a null handle stands for the system font's own record, not for
    // an equal copy.
    EXPECT_EQ(&text::LogFontOf(nullptr), &text::SystemFont()->logFont);
    for (const HFONT font : {text::SystemFont(), text::SystemFixedFont()}) {
        const text::FontSpec wanted = text::SpecOf(text::LogFontOf(font));
        EXPECT_NEAR(text::MetricsOf(wanted).height, 16, 0.05);
        EXPECT_EQ(text::MissingGlyphs(L"Drop Photo Here", wanted), 0);
    }
    const text::FontSpec fixed = text::SpecOf(text::LogFontOf(text::SystemFixedFont()));
    // In a fixed pitch font narrow and wide letters advance alike, so the widths match exactly.
    EXPECT_EQ(text::Measure(L"iiii", fixed, {}).width, text::Measure(L"MMMM", fixed, {}).width);
}

TEST(StringFormat, GivesTheLayoutOfItsAlignmentsAndFlags) {
    StringFormat format(StringFormatFlagsDirectionRightToLeft | StringFormatFlagsDirectionVertical);
    format.SetAlignment(StringAlignmentCenter);
    format.SetLineAlignment(StringAlignmentFar);
    const text::Layout vertical = text::LayoutOf(&format, 30, 40);
    EXPECT_EQ(vertical.width, 30);
    EXPECT_EQ(vertical.height, 40);
    EXPECT_EQ(vertical.align, text::Align::Center);
    EXPECT_EQ(vertical.lineAlign, text::Align::Far);
    EXPECT_TRUE(vertical.vertical);
    // Wrapping and clipping are on unless a flag turns them off, so the layout holds the opposite
    // of NoWrap and NoClip.
    EXPECT_TRUE(vertical.wrap);
    EXPECT_TRUE(vertical.clip);
    EXPECT_FALSE(vertical.lineLimit);

    // SetFormatFlags replaces the earlier flags and does not add to them: vertical and right to
    // left are both gone afterwards.
    format.SetFormatFlags(StringFormatFlagsNoWrap | StringFormatFlagsNoClip |
                          StringFormatFlagsLineLimit);
    const text::Layout plain = text::LayoutOf(&format, 0, 0);
    EXPECT_FALSE(plain.vertical);
    EXPECT_FALSE(plain.rightToLeft);
    EXPECT_FALSE(plain.wrap);
    EXPECT_FALSE(plain.clip);
    EXPECT_TRUE(plain.lineLimit);

    // Without a format the defaults apply: near alignment, and clipping on.
    const text::Layout byDefault = text::LayoutOf(nullptr, 0, 0);
    EXPECT_EQ(byDefault.align, text::Align::Near);
    EXPECT_TRUE(byDefault.clip);
}

}  // namespace
}  // namespace tessarine::test
