/*
 * Checks the conversions between wide text and ANSI, OEM and UTF-8 bytes, and the size functions
 * that tell a caller how large a buffer must be. The size tests come first because the buffer
 * tests use the same count, which includes the terminating nul. ANSI results depend on
 * process-wide state, so tests with non-ASCII ANSI text select code page 1252 before they convert.
 */
#include <tessarine/foundation/charset.h>
#include <tessarine/platform/system/code_page.h>

#include "support/sandbox.h"

#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using Charset = tessarine::test::Sandbox;

TEST_F(Charset, SizesCountTheTerminatingNul) {
    EXPECT_EQ(winGetSizeANSI(L""), 1);
    EXPECT_EQ(winGetSizeANSI(L"abc"), 4);
    EXPECT_EQ(winGetSizeUtf8(L"\u00E9"), 3);
    // Each of the two characters takes three UTF-8 bytes, so 2 * 3 + 1 = 7.
    EXPECT_EQ(winGetSizeUtf8(L"\u4E2D\u6587"), 7);
    EXPECT_EQ(winGetSizeUNICODE("abc"), 4);
    EXPECT_EQ(winGetSizeUtf8ToUNICODE("\xE4\xB8\xAD\xE6\x96\x87"), 3);
    // A null text counts as an empty one: just the nul.
    EXPECT_EQ(winGetSizeANSI(nullptr), 1);
}

TEST_F(Charset, ConvertsWithTheNulIntoTheBuffer) {
    char bytes[8];
    std::memset(bytes, 'x', sizeof bytes);
    EXPECT_EQ(UnicodeToUtf8(bytes, L"\u00E9", sizeof bytes), bytes);
    EXPECT_EQ(std::string(bytes, 3), std::string("\xC3\xA9\0", 3));

    wchar_t wide[4];
    EXPECT_EQ(Utf8ToUnicode(wide, "\xC3\xA9z", 4), wide);
    EXPECT_EQ(std::wstring(wide), L"\u00E9z");
}

TEST_F(Charset, FollowsTheAnsiAndOemCodePages) {
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1252));
    char bytes[8];
    winToANSI(bytes, L"\u00E9\u4E2D", sizeof bytes);
    // Code page 1252 has no U+4E2D, so it becomes a question mark. The size below agrees: two
    // bytes and the nul.
    EXPECT_EQ(std::string(bytes), "\xE9?");
    wchar_t wide[4];
    winToUNICODE(wide, "\xE9", 4);
    EXPECT_EQ(std::wstring(wide), L"\u00E9");
    EXPECT_EQ(winGetSizeANSI(L"\u00E9\u4E2D"), 3);

    const std::string oem = tessarine::EncodeText(L"\u00E9", tessarine::GetOemCodePage());
    winToOEM(bytes, L"\u00E9", sizeof bytes);
    EXPECT_EQ(std::string(bytes), oem);
}

TEST_F(Charset, NeverWritesPastASmallBuffer) {
    char bytes[6];
    std::memset(bytes, 'x', sizeof bytes);
    // The text needs 7 bytes but 4 are allowed, so the result is empty rather than cut within a
    // character.
    UnicodeToUtf8(bytes, L"\u4E2D\u6587", 4);
    EXPECT_EQ(bytes[0], '\0');
    EXPECT_EQ(std::string(bytes + 4, 2), "xx");

    wchar_t wide[4] = {L'x', L'x', L'x', L'x'};
    Utf8ToUnicode(wide, "abc", 3);
    EXPECT_EQ(wide[0], L'\0');
    EXPECT_EQ(wide[3], L'x');
    EXPECT_EQ(winToANSI(nullptr, L"abc", 4), nullptr);
}

TEST_F(Charset, CopiesAnAnsiTextForTheCaller) {
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1252));
    // The caller owns the copy and frees it with delete[].
    const std::unique_ptr<wchar_t[]> copy(winAnsiToTCHAR("caf\xE9"));
    EXPECT_EQ(std::wstring(copy.get()), L"caf\u00E9");
}

TEST_F(Charset, ConvertsByteStringsUpToTheirFirstNul) {
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1252));
    std::string out = "stale";
    // The explicit length 9 keeps the embedded nul and the tail in the input; without it the
    // string would already end at the nul.
    EXPECT_EQ(&UTF8Encode(std::string("caf\xE9\0tail", 9), out), &out);
    EXPECT_EQ(out, "caf\xC3\xA9");
    UTF8Decode("caf\xC3\xA9\xE4\xB8\xAD", out);
    EXPECT_EQ(out, "caf\xE9?");
    UTF8Encode("", out);
    EXPECT_EQ(out, "");
}

}  // namespace
