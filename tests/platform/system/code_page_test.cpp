/*
 * Checks the conversions between wide text and bytes in Windows code pages, UTF-8 and UTF-16,
 * including input that cannot be converted. Most tests name the page in the call; the last one
 * changes the process-wide ANSI page that ToAnsi and FromAnsi use, which the fixture sets back.
 */
#include <tessarine/platform/system/code_page.h>

#include "support/printers.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using tessarine::DecodeText;
using tessarine::EncodeText;

class CodePageTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so a changed page does not leak into the next
    // test.
    ~CodePageTest() override { tessarine::SetAnsiCodePage(tessarine::kUtf8CodePage); }
};

TEST_F(CodePageTest, WindowsPagesRoundTrip) {
    struct Case {
        unsigned codePage;
        const wchar_t* text;
        const char* bytes;
    };
    // The bytes for page 1250 are split into two literals because the d would otherwise be read as
    // a further hex digit of \xF3.
    const Case cases[] = {
        {1252, L"caf\u00E9 \u20AC\u2019", "caf\xE9 \x80\x92"},
        {936, L"\u4E2D\u6587 ok", "\xD6\xD0\xCE\xC4 ok"},
        {932, L"\u65E5\u672C", "\x93\xFA\x96\x7B"},
        {949, L"\uD55C", "\xC7\xD1"},
        {950, L"\u4E2D", "\xA4\xA4"},
        {1251, L"\u0414\u043E\u043C", "\xC4\xEE\xEC"},
        {1250, L"\u0141\u00F3d\u017A",
         "\xA3\xF3"
         "d\x9F"},
        {437, L"\u00E9\u2592", "\x82\xB1"},
        {65001, L"\u00E9\u4E2D\U0001F600", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeText(c.text, c.codePage), c.bytes) << c.codePage;
        EXPECT_EQ(DecodeText(c.bytes, c.codePage), c.text) << c.codePage;
    }
}

TEST_F(CodePageTest, WhatAPageLacksBecomesAQuestionMarkOrAReplacement) {
    EXPECT_EQ(EncodeText(L"a\u4E2Db", 1252), "a?b");
    // Page 936 does contain this letter, as two bytes, so no question mark appears.
    EXPECT_EQ(EncodeText(L"\u00E9", 936), "\xA8\xA6");
    EXPECT_EQ(EncodeText(L"\u0E01\u00E9", 874), "\xA1?");
    // A lead byte with nothing after it counts as one bad character.
    EXPECT_EQ(DecodeText("a\x81", 936), L"a\uFFFD");
    EXPECT_EQ(DecodeText("\x81", 1252), L"\uFFFD");
    // A lone surrogate has no UTF-8 form.
    EXPECT_EQ(EncodeText(std::wstring(1, static_cast<wchar_t>(0xD800)), 65001), "?");
    // A page that is not available acts as ASCII.
    EXPECT_EQ(EncodeText(L"a\u00E9", 12345), "a?");
    EXPECT_EQ(DecodeText("a\xE9", 12345), L"a\uFFFD");
}

TEST_F(CodePageTest, InvalidUtf8BecomesReplacements) {
    struct Case {
        const char* bytes;
        const wchar_t* text;
        bool valid;
    };
    // A sequence cut short gives one replacement for its valid start, and the character after it
    // is kept. Bytes that cannot start or continue a sequence are replaced one by one: the
    // overlong C0 AF gives two, the encoded surrogate three, and the value beyond U+10FFFF four.
    const Case cases[] = {
        {"plain", L"plain", true},
        {"\xC3(", L"\uFFFD(", false},
        {"\xC0\xAF", L"\uFFFD\uFFFD", false},
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD", false},
        {"\xE4\xB8", L"\uFFFD", false},
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"\xF0\x9F\x98\x80!", L"\U0001F600!", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tessarine::FromUtf8(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(tessarine::IsValidUtf8(c.bytes), c.valid) << c.bytes;
    }
    // The length is passed explicitly, since a plain literal would end at the zero.
    EXPECT_EQ(tessarine::FromUtf8(std::string("a\0b", 3)).View(), std::wstring_view(L"a\0b", 3));
}

TEST_F(CodePageTest, Utf16SurrogatesCombine) {
    EXPECT_EQ(tessarine::FromUtf16(u"x\xD83D\xDE00y"), L"x\U0001F600y");
    EXPECT_EQ(tessarine::FromUtf16(u"\xD800z\xDC00"), L"\uFFFDz\uFFFD");
    // Low before high is no pair, so each half is replaced by itself.
    EXPECT_EQ(tessarine::FromUtf16(u"\xDE00\xD83D"), L"\uFFFD\uFFFD");
}

TEST_F(CodePageTest, TheAnsiPageCanBeChosen) {
    EXPECT_EQ(tessarine::GetAnsiCodePage(), tessarine::kUtf8CodePage);
    ASSERT_TRUE(tessarine::SetAnsiCodePage(936));
    EXPECT_EQ(tessarine::ToAnsi(L"\u4E2D"), "\xD6\xD0");
    EXPECT_EQ(tessarine::FromAnsi("\xCE\xC4"), L"\u6587");
    EXPECT_EQ(tessarine::GetOemCodePage(), 936u);
    // Refused pages must leave 936 in force.
    EXPECT_FALSE(tessarine::SetAnsiCodePage(12345));
    EXPECT_FALSE(tessarine::SetAnsiCodePage(1200));
    EXPECT_EQ(tessarine::GetAnsiCodePage(), 936u);
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1252));
    // The OEM page follows the ANSI page: 936 maps to itself, 1252 to 437 and 1251 to 866.
    EXPECT_EQ(tessarine::GetOemCodePage(), 437u);
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1251));
    EXPECT_EQ(tessarine::GetOemCodePage(), 866u);
}

}  // namespace
