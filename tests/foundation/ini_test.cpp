/*
 * Tests the INI file class by writing a value through one method and reading it back through
 * another, often as raw text, so that both the stored format and the conversion are fixed. The
 * typed methods for numbers, booleans, points and arrays are all checked against the string that
 * `GetString()` finds in the same file. Methods that fill buffers are tried with too little room
 * and with a null buffer that only asks for the length. The fixture gives each test its own file,
 * and `ListStrings()` and `ArrayElements()` turn lists into vectors that can be compared.
 */
#include <tessarine/foundation/ini.h>

#include "support/sandbox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class Ini : public tessarine::test::Sandbox {
protected:
    /// The strings of a double-NUL list of `count` characters without its final NUL.
    static std::vector<std::wstring> ListStrings(const wchar_t* list, DWORD count) {
        std::vector<std::wstring> strings;
        // Each round takes the text up to the next NUL and steps over it: the four characters a,
        // NUL, b, NUL give `a` and `b`. A last string without its NUL takes all that is left.
        for (std::wstring_view rest(list, count); !rest.empty();) {
            const std::size_t end = rest.find(L'\0');
            strings.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end == std::wstring_view::npos ? rest.size() : end + 1);
        }
        return strings;
    }

    static std::vector<CString> ArrayElements(const CStringArray& array) {
        return {array.begin(), array.end()};
    }

    // The sandbox base is constructed before this initialiser runs, so `Path()` can be used here.
    // The file itself does not exist until a test writes to it.
    CIni ini{Path("a.ini")};
};

using Strings = std::vector<std::wstring>;
using Elements = std::vector<CString>;

TEST_F(Ini, ReadsAndWritesStrings) {
    EXPECT_EQ(ini.GetString(L"S", L"k", L"def"), L"def");
    EXPECT_TRUE(ini.WriteString(L"S", L"k", L"\u4E2D\u6587 value"));
    // Section and key names are found without regard to case.
    EXPECT_EQ(ini.GetString(L"s", L"K"), L"\u4E2D\u6587 value");
    EXPECT_TRUE(ini.AppendString(L"S", L"k", L"+"));
    EXPECT_EQ(ini.GetString(L"S", L"k"), L"\u4E2D\u6587 value+");
    EXPECT_FALSE(ini.AppendString(L"S", L"k", nullptr));
    // A null value is written as empty text and the key stays, whereas appending null is refused.
    EXPECT_TRUE(ini.WriteString(L"S", L"empty", nullptr));
    EXPECT_TRUE(ini.IsKeyExist(L"S", L"empty"));

    EXPECT_FALSE(ini.WriteString(nullptr, L"k", L"v"));
    EXPECT_FALSE(ini.WriteString(L"S", nullptr, L"v"));
    EXPECT_EQ(ini.GetString(nullptr, L"k", L"def"), L"def");

    // Long enough to show that reading is not tied to a small fixed buffer.
    const std::wstring longValue(3000, L'v');
    ASSERT_TRUE(ini.WriteString(L"S", L"long", longValue.c_str()));
    EXPECT_EQ(ini.GetString(L"S", L"long"), CString(longValue));
}

TEST_F(Ini, CopiesStringsIntoBuffersWithoutPassingThem) {
    ASSERT_TRUE(ini.WriteString(L"S", L"k", L"abcdef"));
    wchar_t buffer[8];
    // Filled with a marker, so that a write past the given size shows up.
    std::fill(std::begin(buffer), std::end(buffer), L'x');
    // With room for 4 the method copies 4 characters and no terminating NUL, so the fifth is still
    // the marker. A caller must go by the returned count when it equals the size.
    EXPECT_EQ(ini.GetString(L"S", L"k", buffer, 4), 4U);
    EXPECT_EQ(std::wstring(buffer, 5), L"abcdx");
    EXPECT_EQ(ini.GetString(L"S", L"k", buffer, 8), 6U);
    EXPECT_EQ(std::wstring(buffer), L"abcdef");
    // A null buffer returns the length needed, without the terminating NUL.
    EXPECT_EQ(ini.GetString(L"S", L"k", nullptr, 0), 6U);
    EXPECT_EQ(ini.GetString(L"S", L"none", buffer, 8, L"dflt"), 4U);
    EXPECT_EQ(std::wstring(buffer), L"dflt");

    CIni other(L"T:\\some\\path.ini");
    EXPECT_EQ(other.GetPathName(nullptr, 0), 16U);
    EXPECT_EQ(other.GetPathName(buffer, 4), 4U);
    EXPECT_EQ(std::wstring(buffer, 4), L"T:\\s");
    other.SetPathName(nullptr);
    EXPECT_EQ(other.GetPathName(), L"");
}

TEST_F(Ini, ReadsIntegersInTheirBase) {
    // Each row is text, base and result. Reading stops at the first character that is no digit, so
    // `12abc` is 12 and `abc` is 0. Base 7 is not supported and is read as decimal. A number too
    // large becomes the highest unsigned value, which is -1 as an `int`.
    const std::tuple<const wchar_t*, int, int> reads[] = {
        {L"0x1F", 16, 31}, {L"1f", 16, 31},          {L"12abc", 10, 12}, {L"-5", 10, -5},
        {L"abc", 10, 0},   {L"101", 2, 5},           {L"777", 8, 511},   {L"12", 7, 12},
        {L" +42", 10, 42}, {L"99999999999", 10, -1},
    };
    for (const auto& [text, base, value] : reads) {
        ASSERT_TRUE(ini.WriteString(L"N", L"k", text));
        EXPECT_EQ(ini.GetInt(L"N", L"k", 77, base), value) << CString(text);
    }
    // The key still holds the last text of the loop, 99999999999, and shows the same limit without
    // the sign.
    EXPECT_EQ(ini.GetUInt(L"N", L"k", 5), 0xFFFFFFFFU);
    ASSERT_TRUE(ini.WriteString(L"N", L"k", L""));
    EXPECT_EQ(ini.GetInt(L"N", L"k", 77), 77);
    EXPECT_EQ(ini.GetInt(L"N", L"missing", -3), -3);
}

TEST_F(Ini, WritesIntegersInTheirBase) {
    // Bases 2, 8 and 16 write the unsigned bit pattern, so -1 becomes FFFFFFFF or 32 ones, while
    // base 10 keeps the sign. Base 3 is not supported and falls back to decimal.
    const std::tuple<int, int, const wchar_t*> writes[] = {
        {5, 2, L"101"},
        {0, 2, L"0"},
        {-1, 16, L"FFFFFFFF"},
        {255, 8, L"377"},
        {-7, 10, L"-7"},
        {255, 16, L"FF"},
        {-1, 2, L"11111111111111111111111111111111"},
        {12, 3, L"12"},
    };
    for (const auto& [value, base, text] : writes) {
        ASSERT_TRUE(ini.WriteInt(L"N", L"k", value, base));
        EXPECT_EQ(ini.GetString(L"N", L"k"), text) << value << " in " << base;
        // Reading in the same base restores the number, including -1 from its bit pattern.
        EXPECT_EQ(ini.GetInt(L"N", L"k", 0, base), value);
    }
    ASSERT_TRUE(ini.WriteUInt(L"N", L"u", 4294967295U));
    EXPECT_EQ(ini.GetString(L"N", L"u"), L"4294967295");

    // A missing key counts as 0, so the two steps make 0 + 3 + 4 = 7.
    ASSERT_TRUE(ini.IncreaseInt(L"N", L"count", 3));
    ASSERT_TRUE(ini.IncreaseInt(L"N", L"count", 4));
    EXPECT_EQ(ini.GetString(L"N", L"count"), L"7");
    ASSERT_TRUE(ini.WriteInt(L"N", L"hex", 0xFE, 16));
    // The base applies to reading and to writing: FE plus 2 is 100 in hexadecimal.
    ASSERT_TRUE(ini.IncreaseInt(L"N", L"hex", 2, 16));
    EXPECT_EQ(ini.GetString(L"N", L"hex"), L"100");
    ASSERT_TRUE(ini.WriteInt(L"N", L"top", 2147483647));
    // Going past the top wraps around instead of failing; likewise 4294967295 + 2 becomes 1 in the
    // unsigned case.
    ASSERT_TRUE(ini.IncreaseInt(L"N", L"top", 1));
    EXPECT_EQ(ini.GetString(L"N", L"top"), L"-2147483648");
    ASSERT_TRUE(ini.IncreaseUInt(L"N", L"u", 2));
    EXPECT_EQ(ini.GetString(L"N", L"u"), L"1");
}

TEST_F(Ini, ReadsBooleansByTheirWords) {
    // `yes`, `true` and numbers other than 0 are true, in any of the cases tried here. A word that
    // is not recognised is false and does not fall back to the default of 5.
    const std::pair<const wchar_t*, BOOL> reads[] = {
        {L"Yes", 1}, {L"no", 0}, {L"2", 1}, {L"TRUE", 1}, {L"false", 0}, {L"0", 0}, {L"x", 0},
    };
    for (const auto& [text, value] : reads) {
        ASSERT_TRUE(ini.WriteString(L"B", L"k", text));
        EXPECT_EQ(ini.GetBool(L"B", L"k", 5), value) << CString(text);
    }
    ASSERT_TRUE(ini.WriteString(L"B", L"k", L""));
    EXPECT_EQ(ini.GetBool(L"B", L"k", 5), 5);
    EXPECT_EQ(CIni::StringToBool(nullptr, 3), 3);

    // A true value is stored as 1, whatever number was passed.
    ASSERT_TRUE(ini.WriteBool(L"B", L"w", 9));
    EXPECT_EQ(ini.GetString(L"B", L"w"), L"1");
    ASSERT_TRUE(ini.InvertBool(L"B", L"w"));
    EXPECT_EQ(ini.GetString(L"B", L"w"), L"0");
    // A missing key is taken as false, so inverting it writes 1.
    ASSERT_TRUE(ini.InvertBool(L"B", L"missing"));
    EXPECT_EQ(ini.GetString(L"B", L"missing"), L"1");
}

TEST_F(Ini, WritesRealsWithTheirPrecision) {
    ASSERT_TRUE(ini.WriteDouble(L"R", L"k", 1.5, 2));
    EXPECT_EQ(ini.GetString(L"R", L"k"), L"1.50");
    // A precision of 0 does not mean no decimals; the text gets the usual six.
    ASSERT_TRUE(ini.WriteDouble(L"R", L"k", 1.5, 0));
    EXPECT_EQ(ini.GetString(L"R", L"k"), L"1.500000");
    ASSERT_TRUE(ini.WriteDouble(L"R", L"k", -0.125));
    EXPECT_EQ(ini.GetDouble(L"R", L"k", 9.0), -0.125);
    // -0.125 + 1.0 = 0.875, written with three decimals.
    ASSERT_TRUE(ini.IncreaseDouble(L"R", L"k", 1.0, 3));
    EXPECT_EQ(ini.GetString(L"R", L"k"), L"0.875");
    // In plain notation this number has 301 digits before the point, so it also tests that neither
    // direction cuts long text.
    ASSERT_TRUE(ini.WriteDouble(L"R", L"big", 1e300));
    EXPECT_EQ(ini.GetDouble(L"R", L"big", 0.0), 1e300);
    ASSERT_TRUE(ini.WriteString(L"R", L"text", L"abc"));
    // Text that is no number reads as 0; the default is only for a missing key.
    EXPECT_EQ(ini.GetDouble(L"R", L"text", 9.0), 0.0);
    EXPECT_EQ(ini.GetDouble(L"R", L"missing", 9.0), 9.0);
}

TEST_F(Ini, ReadsAndWritesCharacters) {
    EXPECT_EQ(ini.GetChar(L"C", L"k", L'd'), L'd');
    // A character outside ASCII has to survive the file's encoding in both directions.
    ASSERT_TRUE(ini.WriteChar(L"C", L"k", L'\u4E2D'));
    EXPECT_EQ(ini.GetString(L"C", L"k"), L"\u4E2D");
    EXPECT_EQ(ini.GetChar(L"C", L"k", L'd'), L'\u4E2D');
}

TEST_F(Ini, EncodesDataBlocksAsHexadecimalText) {
    const BYTE bytes[] = {0x01, 0xAB};
    ASSERT_TRUE(ini.WriteDataBlock(L"D", L"k", bytes, 2));
    EXPECT_EQ(ini.GetString(L"D", L"k"), L"01AB");
    // The length of 1 takes only the first byte, and its two digits are joined to the text already
    // there.
    ASSERT_TRUE(ini.AppendDataBlock(L"D", L"k", bytes, 1));
    EXPECT_EQ(ini.GetString(L"D", L"k"), L"01AB01");
    EXPECT_FALSE(ini.WriteDataBlock(L"D", L"k", nullptr, 2));

    // Small letters are accepted, and the odd digit at the end is ignored because it makes no
    // whole byte.
    ASSERT_TRUE(ini.WriteString(L"D", L"k", L"01ab7"));
    BYTE read[4] = {0, 0, 0, 0};
    EXPECT_EQ(ini.GetDataBlock(L"D", L"k", nullptr, 0), 2U);
    EXPECT_EQ(ini.GetDataBlock(L"D", L"k", read, 4), 2U);
    EXPECT_EQ(read[0], 0x01);
    EXPECT_EQ(read[1], 0xAB);
    // The last argument is an offset in bytes, not digits: 1 skips `01` and leaves `AB`, and 2 is
    // already the end.
    EXPECT_EQ(ini.GetDataBlock(L"D", L"k", read, 4, 1), 1U);
    EXPECT_EQ(read[0], 0xAB);
    EXPECT_EQ(ini.GetDataBlock(L"D", L"k", read, 4, 2), 0U);
    EXPECT_EQ(ini.GetDataBlock(L"D", L"k", read, 1), 1U);

    // One wrong digit rejects the whole block, including the byte before it.
    ASSERT_TRUE(ini.WriteString(L"D", L"k", L"01xz"));
    EXPECT_EQ(ini.GetDataBlock(L"D", L"k", read, 4), 0U);
}

TEST_F(Ini, StoresPointsAndRectanglesAsLittleEndianBlocks) {
    ASSERT_TRUE(ini.WritePoint(L"G", L"p", {1, -2}));
    // The bytes of each coordinate are stored lowest first, so 1 is 01000000 and -2, which is
    // FFFFFFFE, is FEFFFFFF.
    EXPECT_EQ(ini.GetString(L"G", L"p"), L"01000000FEFFFFFF");
    EXPECT_EQ(ini.GetPoint(L"G", L"p", {9, 9}), (POINT{1, -2}));
    ASSERT_TRUE(ini.WriteRect(L"G", L"r", {1, 2, 300, -4}));
    // 300 is 0x12C and is stored as 2C010000.
    EXPECT_EQ(ini.GetString(L"G", L"r"), L"01000000020000002C010000FCFFFFFF");
    EXPECT_EQ(ini.GetRect(L"G", L"r", {}), (RECT{1, 2, 300, -4}));

    // Six bytes are too few for a point of eight, so the default comes back whole. The same
    // happens below when a point's eight bytes are read as a rectangle of sixteen.
    ASSERT_TRUE(ini.WriteString(L"G", L"short", L"010203040506"));
    EXPECT_EQ(ini.GetPoint(L"G", L"short", {9, 9}), (POINT{9, 9}));
    EXPECT_EQ(ini.GetRect(L"G", L"p", {7, 7, 7, 7}), (RECT{7, 7, 7, 7}));
}

TEST_F(Ini, SplitsArraysAtAWholeDelimiter) {
    ASSERT_TRUE(ini.WriteString(L"A", L"k", L" a , , b "));
    wchar_t list[16];
    // By default the parts are trimmed and those left empty are dropped. The count of 4 covers
    // `a`, `b` and a NUL after each; the final NUL at index 4 is written but not counted.
    DWORD count = ini.GetArray(L"A", L"k", list, 16);
    EXPECT_EQ(ListStrings(list, count), (Strings{L"a", L"b"}));
    EXPECT_EQ(count, 4U);
    EXPECT_EQ(list[4], L'\0');
    EXPECT_EQ(ini.GetArray(L"A", L"k", static_cast<wchar_t*>(nullptr), 0), 4U);
    // The file keeps no spaces around a value.
    count = ini.GetArray(L"A", L"k", list, 16, L",", FALSE);
    EXPECT_EQ(ListStrings(list, count), (Strings{L"a ", L" ", L" b"}));

    ASSERT_TRUE(ini.WriteString(L"A", L"m", L"x::y:z"));
    // The delimiter counts only as a whole, so the single colon in `y:z` does not split.
    count = ini.GetArray(L"A", L"m", list, 16, L"::");
    EXPECT_EQ(ListStrings(list, count), (Strings{L"x", L"y:z"}));
    count = ini.GetArray(L"A", L"m", list, 16, L"");
    EXPECT_EQ(ListStrings(list, count), (Strings{L"x::y:z"}));

    ASSERT_TRUE(ini.WriteString(L"A", L"cut", L"aaa,bbb,ccc"));
    std::fill(std::begin(list), std::end(list), L'x');
    // `aaa` and `bbb` with their NULs take 8 of the 9 places and the final NUL takes the last.
    // `ccc` no longer fits and is left out entirely, not cut short.
    count = ini.GetArray(L"A", L"cut", list, 9);
    EXPECT_EQ(ListStrings(list, count), (Strings{L"aaa", L"bbb"}));
    EXPECT_EQ(list[8], L'\0');
    EXPECT_EQ(list[9], L'x');
    EXPECT_EQ(ini.GetArray(L"A", L"missing", list, 16), 0U);

    CStringArray array;
    // Put in first to show that the call replaces the contents of the array and does not add to
    // them.
    array.Add(L"stale");
    ini.GetArray(L"A", L"k", &array, L",", FALSE);
    EXPECT_EQ(ArrayElements(array), (Elements{L"a", L"b"}));
}

TEST_F(Ini, JoinsArrays) {
    CStringArray array;
    array.Add(L"a");
    array.Add(L"b");
    array.Add(L"c");
    ASSERT_TRUE(ini.WriteArray(L"A", L"k", &array));
    EXPECT_EQ(ini.GetString(L"A", L"k"), L"a,b,c");
    // Only the first 2 elements are written. A count above the size of the array, like the 9
    // below, is limited to what is there.
    ASSERT_TRUE(ini.WriteArray(L"A", L"k", &array, 2, L" | "));
    EXPECT_EQ(ini.GetString(L"A", L"k"), L"a | b");
    ASSERT_TRUE(ini.WriteArray(L"A", L"k", &array, 9, L""));
    EXPECT_EQ(ini.GetString(L"A", L"k"), L"a,b,c");
    ASSERT_TRUE(ini.WriteArray(L"A", L"k", &array, 0));
    EXPECT_EQ(ini.GetString(L"A", L"k", L"def"), L"");
    EXPECT_FALSE(ini.WriteArray(L"A", L"k", nullptr));
}

TEST_F(Ini, ListsSectionsKeysAndLines) {
    // The note line is neither a key nor a line to list, and the blanks around the equals sign do
    // not appear in the results.
    Write("a.ini", "[General]\nx = 1\n; note\ny=two\n[Other]\nz=3\n");
    CStringArray array;
    ini.GetSectionNames(&array);
    EXPECT_EQ(ArrayElements(array), (Elements{L"General", L"Other"}));
    ini.GetKeyNames(L"general", &array);
    EXPECT_EQ(ArrayElements(array), (Elements{L"x", L"y"}));
    ini.GetKeyLines(L"General", &array);
    EXPECT_EQ(ArrayElements(array), (Elements{L"x=1", L"y=two"}));

    wchar_t list[32];
    // `General` and `Other` with a NUL each make 8 + 6 = 14, and this length includes the final
    // NUL.
    EXPECT_EQ(ini.GetSectionNames(nullptr, 0), 15U);
    DWORD count = ini.GetSectionNames(list, 32);
    EXPECT_EQ(ListStrings(list, count), (Strings{L"General", L"Other"}));
    // Unlike the two other length queries, this one leaves out the final NUL: `x` and `y` with
    // theirs make 4.
    EXPECT_EQ(ini.GetKeyNames(L"General", nullptr, 0), 4U);
    count = ini.GetKeyNames(L"General", list, 32);
    EXPECT_EQ(ListStrings(list, count), (Strings{L"x", L"y"}));
    // `x=1` and `y=two` with their NULs make 4 + 6 = 10, plus the final NUL.
    EXPECT_EQ(ini.GetKeyLines(L"General", nullptr, 0), 11U);
    EXPECT_EQ(ini.GetKeyLines(nullptr, list, 32), 0U);
    EXPECT_EQ(ini.GetKeyNames(L"None", list, 32), 0U);

    CIni empty(Path("none.ini"));
    // A file that does not exist has no sections, and the length is that of a bare double NUL.
    EXPECT_EQ(empty.GetSectionNames(nullptr, 0), 2U);
}

TEST_F(Ini, FindsSectionsAndKeysIgnoringCase) {
    Write("a.ini", "[General]\nx=1\nblank=\n");
    EXPECT_TRUE(ini.IsSectionExist(L"GENERAL"));
    // The whole name has to match; a beginning is not enough.
    EXPECT_FALSE(ini.IsSectionExist(L"Gen"));
    EXPECT_FALSE(ini.IsSectionExist(nullptr));
    EXPECT_TRUE(ini.IsKeyExist(L"general", L"X"));
    EXPECT_TRUE(ini.IsKeyExist(L"General", L"blank"));
    EXPECT_FALSE(ini.IsKeyExist(L"General", L"y"));
    EXPECT_FALSE(ini.IsKeyExist(L"General", nullptr));
}

TEST_F(Ini, DeletesCopiesAndMoves) {
    Write("a.ini", "[A]\nx=1\ny=2\n[B]\nz=3\n");
    // `A` and `a` are the same section, and copying one onto itself is refused.
    EXPECT_FALSE(ini.CopySection(L"A", L"a", FALSE));
    // The last argument tells the copy to fail when the destination exists, as `B` does.
    EXPECT_FALSE(ini.CopySection(L"A", L"B", TRUE));
    EXPECT_FALSE(ini.CopySection(L"None", L"C", FALSE));
    EXPECT_TRUE(ini.CopySection(L"A", L"B", FALSE));
    CStringArray lines;
    ini.GetKeyLines(L"B", &lines);
    // An existing destination is replaced and not merged, so `z=3` is gone from `B`.
    EXPECT_EQ(ArrayElements(lines), (Elements{L"x=1", L"y=2"}));

    EXPECT_FALSE(ini.CopyKey(L"A", L"x", L"a", L"X", FALSE));
    EXPECT_FALSE(ini.CopyKey(L"A", L"none", L"A", L"w", FALSE));
    EXPECT_FALSE(ini.CopyKey(L"A", L"x", L"A", L"y", TRUE));
    EXPECT_TRUE(ini.CopyKey(L"A", L"x", L"A", L"w", TRUE));
    EXPECT_EQ(ini.GetString(L"A", L"w"), L"1");

    // A move copies first and then removes the source, and it creates section `C` on the way.
    EXPECT_TRUE(ini.MoveKey(L"A", L"w", L"C", L"v"));
    EXPECT_FALSE(ini.IsKeyExist(L"A", L"w"));
    EXPECT_EQ(ini.GetString(L"C", L"v"), L"1");
    EXPECT_TRUE(ini.MoveSection(L"C", L"D"));
    EXPECT_FALSE(ini.IsSectionExist(L"C"));
    EXPECT_EQ(ini.GetString(L"D", L"v"), L"1");
    // Without the last argument an existing destination makes the move fail.
    EXPECT_FALSE(ini.MoveSection(L"D", L"B"));

    EXPECT_TRUE(ini.DeleteKey(L"A", L"x"));
    EXPECT_FALSE(ini.IsKeyExist(L"A", L"x"));
    EXPECT_TRUE(ini.DeleteSection(L"A"));
    EXPECT_FALSE(ini.IsSectionExist(L"A"));
    EXPECT_FALSE(ini.DeleteSection(nullptr));
}

TEST(ParseDNTString, WalksUntilACallbackSaysStop) {
    // The compiler adds one more NUL to the literal, which together with the written one forms the
    // double NUL at the end.
    const wchar_t list[] = L"a\0bb\0ccc\0";
    std::vector<std::wstring> seen;
    auto collect = [](const wchar_t* text, void* param) {
        auto* strings = static_cast<std::vector<std::wstring>*>(param);
        strings->emplace_back(text);
        // Returning 0 stops the walk. It happens at the second string, so `ccc` is not visited and
        // the walk returns 0 as well.
        return strings->size() < 2 ? 1 : 0;
    };
    EXPECT_EQ(CIni::ParseDNTString(list, collect, &seen), 0);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"bb"}));
    auto all = [](const wchar_t*, void*) { return 1; };
    // The result is 1 only when the walk reaches the end of the list; a null list or callback
    // gives 0.
    EXPECT_EQ(CIni::ParseDNTString(list, all), 1);
    EXPECT_EQ(CIni::ParseDNTString(nullptr, all), 0);
    EXPECT_EQ(CIni::ParseDNTString(list, nullptr), 0);
}

}  // namespace
