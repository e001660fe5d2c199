/*
 * Checks CString's handling of positions, searches, letter case and narrow text, and the helpers
 * that move text in and out of fixed-size character arrays. Out-of-range arguments are expected to
 * give a shortened or empty result.
 */
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/cstring.h>

#include "support/printers.h"

#include <array>

#include <gtest/gtest.h>

namespace {

TEST(CStringTest, PositionsAndCountsAreClampedToTheText) {
    const CString text = L"collage";
    EXPECT_EQ(text.Left(3), L"col");
    EXPECT_EQ(text.Left(-1), L"");
    EXPECT_EQ(text.Left(99), L"collage");
    EXPECT_EQ(text.Right(4), L"lage");
    EXPECT_EQ(text.Right(99), L"collage");
    EXPECT_EQ(text.Mid(4), L"age");
    // A negative start moves to 0 without using up the count, so two characters come back.
    EXPECT_EQ(text.Mid(-3, 2), L"co");
    EXPECT_EQ(text.Mid(5, 99), L"ge");
    EXPECT_EQ(text.Mid(99, 2), L"");
    EXPECT_EQ(text.GetAt(1), L'o');
    // Index 7 equals the length; it and negative indexes read as a null character.
    EXPECT_EQ(text.GetAt(7), L'\0');
    EXPECT_EQ(text.GetAt(-1), L'\0');
}

TEST(CStringTest, SearchesGiveThePositionOrMinusOne) {
    const CString text = L"a.b.c";
    EXPECT_EQ(text.Find(L'.'), 1);
    EXPECT_EQ(text.Find(L'.', 2), 3);
    EXPECT_EQ(text.Find(L'.', 99), -1);
    EXPECT_EQ(text.Find(L"b.c"), 2);
    EXPECT_EQ(text.Find(L"x"), -1);
    EXPECT_EQ(text.ReverseFind(L'.'), 3);
    EXPECT_EQ(text.ReverseFind(L'x'), -1);
}

TEST(CStringTest, LetterCaseFollowsUnicode) {
    // The last letter, U+0178, has its lower case in another block at U+00FF, so adding a fixed
    // distance would not do.
    CString text = L"\u00C0\u00C9\u00CE PHOTO \u03A3\u0391 \u0414\u041E\u041C \u0100\u0178";
    text.MakeLower();
    EXPECT_EQ(text, L"\u00E0\u00E9\u00EE photo \u03C3\u03B1 \u0434\u043E\u043C \u0101\u00FF");
    EXPECT_EQ(CString(L"\u00C4bc").CompareNoCase(L"\u00E4BC"), 0);
    EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_GT(CString(L"abcd").CompareNoCase(L"ABC"), 0);
}

TEST(CStringTest, TrimAndReplace) {
    CString text = L" \t\r\nframe\\a b \n";
    text.Trim();
    EXPECT_EQ(text, L"frame\\a b");
    // Replace returns the number of characters it changed.
    EXPECT_EQ(text.Replace(L'\\', L'/'), 1);
    EXPECT_EQ(text, L"frame/a b");
    CString blank = L" \t ";
    EXPECT_EQ(blank.Trim(), L"");
}

TEST(CStringTest, TheNarrowConstructorReadsTheAnsiCodePage) {
    EXPECT_EQ(CString("caf\xC3\xA9"), L"caf\u00E9");
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1252));
    EXPECT_EQ(CString("caf\xE9"), L"caf\u00E9");
    // The page is shared by the whole process, so it is set back for later tests.
    ASSERT_TRUE(tessarine::SetAnsiCodePage(tessarine::kUtf8CodePage));
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), L"");
}

TEST(CStringTest, FieldsAreFilledTerminatedAndCleared) {
    std::array<wchar_t, 5> field;
    // The filler makes cells that were not written stand out.
    field.fill(L'#');
    tessarine::CopyToField(field, L"abcdefgh");
    // Five cells hold four characters, as the last is kept for the terminator.
    EXPECT_EQ((std::array<wchar_t, 5>{L'a', L'b', L'c', L'd', L'\0'}), field);
    tessarine::CopyToField(field, L"x");
    // The rest is cleared too, so nothing of the longer text remains behind the x.
    EXPECT_EQ((std::array<wchar_t, 5>{L'x', L'\0', L'\0', L'\0', L'\0'}), field);

    std::array<wchar_t, 6> overlapping{L'a', L'b', L'c', L'd', L'e', L'f'};
    // The source lies inside the destination, two cells further on, so the copy must not overwrite
    // characters it has yet to read.
    tessarine::CopyToField(overlapping, std::wstring_view(overlapping.data() + 2, 4));
    EXPECT_EQ((std::array<wchar_t, 6>{L'c', L'd', L'e', L'f', L'\0', L'\0'}), overlapping);

    const std::array<wchar_t, 3> unterminated{L'p', L'q', L'r'};
    // With no terminator the text ends with the array.
    EXPECT_EQ(tessarine::FieldText(unterminated), L"pqr");
    const std::array<wchar_t, 4> terminated{L'p', L'\0', L'r', L's'};
    EXPECT_EQ(tessarine::FieldText(terminated), L"p");
}

}  // namespace
