/*
 * Checks printf-style formatting into wide text and the parsing of numbers at the start of a text.
 * Formatting tests compare whole results with literals, so padding, signs and rounding are all
 * pinned down. The arguments bring their own types, and these decide what is shown when a
 * conversion letter does not match. The parsers run through tables of input and expected value,
 * and the last test repeats a few calls under another locale.
 */
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/format.h>

#include "support/printers.h"

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using tessarine::Format;

TEST(FormatTest, Integers) {
    EXPECT_EQ(Format(L"%5d|%-5d|%05d|%d", 42, 42, 42, -42), L"   42|42   |00042|-42");
    EXPECT_EQ(Format(L"%+d|% d|%+d|%+05d", 5, 5, -5, 5), L"+5| 5|-5|+0005");
    // The # flag adds no prefix to zero, so the last conversion gives plain "0".
    EXPECT_EQ(Format(L"%x %X %#x %#X %o %#o %#x", 255, 255, 255, 255, 8, 8, 0),
              L"ff FF 0xff 0XFF 10 010 0");
    // The argument's own width decides how -1 looks unsigned: 32 bits give 4294967295, 64 bits
    // give 18446744073709551615.
    EXPECT_EQ(Format(L"%u %x %u", -1, -1, std::int64_t{-1}),
              L"4294967295 ffffffff 18446744073709551615");
    // Zero with precision 0 prints nothing. A precision also switches off the 0 flag, so "%05.3d"
    // pads 007 with blanks.
    EXPECT_EQ(Format(L"%.3d|%.0d|%5.3d|%05.3d", 7, 0, 7, 7), L"007||  007|  007");
    // Each * takes its number from the argument before the value: 4 and 7 give a width of four, 2
    // and 7 two digits.
    EXPECT_EQ(Format(L"%*d|%-*d|%.*d", 4, 7, 3, 7, 2, 7), L"   7|7  |07");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through double would
    // show.
    EXPECT_EQ(Format(L"%I64d %lld %ld %hd %lu", std::int64_t{9007199254740993}, 1LL, 2, 3, 4U),
              L"9007199254740993 1 2 3 4");
    // The smallest value has no positive counterpart in its type, so plain negation before
    // printing would overflow.
    EXPECT_EQ(Format(L"%d", std::numeric_limits<int>::min()), L"-2147483648");
    EXPECT_EQ(Format(L"%d", std::numeric_limits<std::int64_t>::min()), L"-9223372036854775808");
}

TEST(FormatTest, RealNumbers) {
    EXPECT_EQ(Format(L"%f|%8.3f|%-8.2f|%08.2f", 1.5, 3.14159, 2.0, -2.5),
              L"1.500000|   3.142|2.00    |-0002.50");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Format(L"%.0f %.0f %.0f %#.0f", 2.5, 3.5, 0.4, 3.0), L"2 4 0 3.");
    EXPECT_EQ(Format(L"%e|%.2e|%E|%e", 12345.678, 12345.678, 0.000125, 0.0),
              L"1.234568e+04|1.23e+04|1.250000E-04|0.000000e+00");
    // %g changes to an exponent below 0.0001 and, at its default precision of six, from 1000000
    // on.
    EXPECT_EQ(Format(L"%g %g %g %g %g", 0.0001, 0.00001, 123456789.0, 100000.0, 1000000.0),
              L"0.0001 1e-05 1.23457e+08 100000 1e+06");
    EXPECT_EQ(Format(L"%G %g %.3g %#g %g", 1e-10, 2.50, 3.14159, 1.0, 0.0),
              L"1E-10 2.5 3.14 1.00000 0");
    // 1.25 is exact in binary, hence a true tie that goes to the even digit 2. -0.04 rounds to
    // zero but keeps its sign.
    EXPECT_EQ(Format(L"%+.1f|% .1f|%.1f", 1.25, 1.25, -0.04), L"+1.2| 1.2|-0.0");
    const double infinity = std::numeric_limits<double>::infinity();
    // The 0 flag does not apply to infinity, which is padded with a blank.
    EXPECT_EQ(Format(L"%f|%05f|%F|%e", infinity, -infinity, infinity,
                     std::numeric_limits<double>::quiet_NaN()),
              L"inf| -inf|INF|nan");
    EXPECT_EQ(Format(L"%.1f", 1e20), L"100000000000000000000.0");
    // 1e300 has 301 digits before the point; the point and six decimals add 7.
    EXPECT_EQ(Format(L"%f", 1e300).GetLength(), 301 + 7);
}

TEST(FormatTest, TextsCharactersAndPercent) {
    const CString name = L"\u4E2D\u6587ab";
    // Width and precision count characters: the name has four, so %6s adds two blanks and %.3s
    // drops one.
    EXPECT_EQ(Format(L"[%s] [%6s] [%-6s] [%.3s]", name, name, name, name),
              L"[\u4E2D\u6587ab] [  \u4E2D\u6587ab] [\u4E2D\u6587ab  ] [\u4E2D\u6587a]");
    EXPECT_EQ(Format(L"%s-%S-%ls", L"a", std::wstring(L"b"), std::wstring_view(L"c")), L"a-b-c");
    EXPECT_EQ(Format(L"%c%c%3c", L'x', 0x4E2D, L'y'), L"x\u4E2D  y");
    EXPECT_EQ(Format(L"%5.1f%% 100%%", 99.44), L" 99.4% 100%");
    EXPECT_EQ(Format(L"%s", static_cast<const wchar_t*>(nullptr)), L"");
}

TEST(FormatTest, ArgumentsAreShownAsWhatTheyAre) {
    EXPECT_EQ(Format(L"%d|%s|%d|%f", L"text", 42, 2.5, 3), L"text|42|2.5|3.000000");
    // A conversion without an argument yields nothing, a surplus argument is ignored, and an
    // unknown conversion or a lone % is copied as it stands.
    EXPECT_EQ(Format(L"%d-%d-%s", 1), L"1--");
    EXPECT_EQ(Format(L"no conversions", 1, 2), L"no conversions");
    EXPECT_EQ(Format(L"%y %", 1), L"%y %");
    enum class Kind { Photo = 3 };
    EXPECT_EQ(Format(L"%d", Kind::Photo), L"3");
    CString formatted;
    formatted.Format(L"Page: %s, DPI: %d", L"A4", 300);
    EXPECT_EQ(formatted, L"Page: A4, DPI: 300");
}

TEST(FormatTest, ParseIntTakesTheLeadingNumber) {
    struct Case {
        const char* text;
        int value;
    };
    // Blanks and one sign may lead, but digits must follow the sign at once, so "- 5" gives 0.
    // "0x1F" stops at the x, and values out of range stop at the ends of int.
    const Case cases[] = {
        {"42", 42},
        {"  -12abc", -12},
        {"+7", 7},
        {"\t\n 3", 3},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"0x1F", 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"-99999999999", std::numeric_limits<int>::min()},
        {"1.9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tessarine::ParseInt(c.text), c.value) << c.text;
    }
}

TEST(FormatTest, ParseRealTakesTheLeadingNumberAndStaysFinite) {
    struct Case {
        const char* text;
        double value;
    };
    constexpr double kMax = std::numeric_limits<double>::max();
    // An exponent counts only with digits, so "1e+" reads as 1. Names such as "inf" give 0, too
    // large a number gives the largest finite one, and too small a number gives 0.
    const Case cases[] = {
        {"1.5", 1.5},    {"  -2.5e3x", -2500.0},
        {".5", 0.5},     {"5.", 5.0},
        {"1e", 1.0},     {"1e+", 1.0},
        {"2E2", 200.0},  {"inf", 0.0},
        {"nan", 0.0},    {"-infinity", 0.0},
        {"0x10", 0.0},   {"3,5", 3.0},
        {".", 0.0},      {"", 0.0},
        {"1e999", kMax}, {"-1e999", -kMax},
        {"1e-999", 0.0}, {"0.000001e-400", 0.0},
        {"+0.25", 0.25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tessarine::ParseReal(c.text), c.value) << c.text;
    }
}

TEST(FormatTest, ADecimalCommaLocaleChangesNothing) {
    // A null name only asks for the current locale. The answer is copied because later setlocale
    // calls may overwrite it.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(",")) {
            commaLocale = true;
            break;
        }
    }
    if (!commaLocale) {
        std::setlocale(LC_ALL, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma here";
    }
    // Both results are taken under the comma locale and compared only after the old one is back.
    const CString text = Format(L"%.2f %g %e", 1.5, 0.25, 1.5);
    const double real = tessarine::ParseReal("1.75");
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, L"1.50 0.25 1.500000e+00");
    EXPECT_EQ(real, 1.75);
}

}  // namespace
