/*
 * Checks reading and writing of INI files through the private-profile functions. Each test starts
 * from the same small file, queries it into buffers or changes it, and then compares the file byte
 * for byte, because a write must leave unrelated lines untouched. Lists are passed as strings that
 * each end in a NUL, with an empty string closing the list. The later tests cover refused writes,
 * several writers at once and other encodings.
 */
#include <tessarine/platform/system/profile.h>

#include "support/sandbox.h"

#include <array>
#include <cwchar>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace tessarine::test {
namespace {

// The text holds the awkward cases: blanks around a value, a value ending in a backslash, a
// comment between the keys and the blank line, and a last line without a line end.
constexpr std::string_view kProfile =
    "; settings\r\n"
    "\r\n"
    "[General]\r\n"
    "Unknown = keep me \r\n"
    "LastPath=c:\\\r\n"
    "# not a key\r\n"
    "\r\n"
    "[Other]\r\n"
    "x=1";

class ProfileTest : public Sandbox {
protected:
    // Each test gets a new fixture, so the file is written afresh before every test body.
    CString ini = Write("user.ini", kProfile);

    std::wstring Get(const wchar_t* section, const wchar_t* key, const wchar_t* fallback = L"?",
                     DWORD size = 256) const {
        // The filling of # makes a wrong count visible: too large a count returns some of it, too
        // small a one cuts the value.
        std::wstring buffer(size, L'#');
        const DWORD count =
            GetPrivateProfileStringW(section, key, fallback, buffer.data(), size, ini);
        return buffer.substr(0, count);
    }

    /// The whole buffer after a list query, NULs included, and the count.
    std::pair<std::wstring, DWORD> List(const wchar_t* section, const wchar_t* key,
                                        DWORD size) const {
        std::wstring buffer(size, L'#');
        const DWORD count = GetPrivateProfileStringW(section, key, L"", buffer.data(), size, ini);
        return {buffer, count};
    }
};

TEST_F(ProfileTest, ValuesAreFoundIgnoringCaseAndTrimmed) {
    EXPECT_EQ(Get(L"general", L"UNKNOWN"), L"keep me");
    EXPECT_EQ(Get(L" General ", L"lastpath"), L"c:\\");
    EXPECT_EQ(Get(L"Other", L"x"), L"1");
    EXPECT_EQ(Get(L"General", L"x"), L"?");
    // A null fallback counts as an empty one.
    EXPECT_EQ(Get(L"Missing", L"x", nullptr), L"");
    EXPECT_EQ(Get(L"General", L"# not a key"), L"?");
    EXPECT_EQ(GetPrivateProfileIntW(L"Other", L"x", 7, ini), 1u);
    EXPECT_EQ(GetPrivateProfileIntW(L"Other", L"y", 7, ini), 7u);
}

TEST_F(ProfileTest, ALongValueIsCutAndTerminated) {
    std::array<wchar_t, 5> buffer;
    buffer.fill(L'#');
    // Room for four means three characters and the NUL, and the count leaves the NUL out. The # in
    // the fifth place shows that nothing is written past the given size.
    EXPECT_EQ(GetPrivateProfileStringW(L"General", L"Unknown", L"", buffer.data(), 4, ini), 3u);
    EXPECT_EQ((std::array<wchar_t, 5>{L'k', L'e', L'e', L'\0', L'#'}), buffer);
    // With size 0 not even a NUL is written, so the k from before is still there.
    EXPECT_EQ(GetPrivateProfileStringW(L"General", L"Unknown", L"", buffer.data(), 0, ini), 0u);
    EXPECT_EQ(buffer[0], L'k');
}

TEST_F(ProfileTest, NullNamesListSectionsAndKeys) {
    using namespace std::string_literals;
    // "General" and "Other" with their NULs make 8 + 6 = 14. The rest of the buffer is filled with
    // NULs, so no # is left.
    EXPECT_EQ(List(nullptr, nullptr, 16), std::make_pair(L"General\0Other\0\0\0"s, DWORD{14}));
    EXPECT_EQ(List(L"GENERAL", nullptr, 20),
              std::make_pair(L"Unknown\0LastPath\0\0\0\0"s, DWORD{17}));
    // A list that does not fit is cut at a whole string, or within the first when none fits.
    EXPECT_EQ(List(nullptr, nullptr, 10), std::make_pair(L"General\0\0\0"s, DWORD{8}));
    EXPECT_EQ(List(nullptr, nullptr, 5), std::make_pair(L"Gen\0\0"s, DWORD{3}));
    EXPECT_EQ(List(L"Missing", nullptr, 3), std::make_pair(L"\0\0\0"s, DWORD{0}));

    std::wstring lines(40, L'#');
    // Lines come without the blanks around the equals sign and without comments: 16 + 13 = 29,
    // NULs included.
    EXPECT_EQ(GetPrivateProfileSectionW(L"general", lines.data(), 40, ini), 29u);
    EXPECT_EQ(lines.substr(0, 30), L"Unknown=keep me\0LastPath=c:\\\0\0"s);
    std::wstring names(20, L'#');
    EXPECT_EQ(GetPrivateProfileSectionNamesW(names.data(), 20, ini), 14u);
    EXPECT_EQ(names.substr(0, 15), L"General\0Other\0\0"s);
}

TEST_F(ProfileTest, WritingKeepsEveryOtherLineAndCharacter) {
    // The key is found ignoring case and keeps the spelling it has in the file.
    EXPECT_TRUE(WritePrivateProfileStringW(L"general", L"LASTPATH", L"D:\\\u4E2D\u6587\\", ini));
    // A new key goes right after the section's last key, ahead of the comment, and its value is
    // trimmed.
    EXPECT_TRUE(WritePrivateProfileStringW(L"General", L"New", L" v ", ini));
    // A new section goes to the end, and "x=1" first gets the line end it lacked.
    EXPECT_TRUE(WritePrivateProfileStringW(L"Third", L"a", L"b", ini));
    EXPECT_EQ(Read("user.ini"),
              "; settings\r\n"
              "\r\n"
              "[General]\r\n"
              "Unknown = keep me \r\n"
              "LastPath=D:\\\xE4\xB8\xAD\xE6\x96\x87\\\r\n"
              "New=v\r\n"
              "# not a key\r\n"
              "\r\n"
              "[Other]\r\n"
              "x=1\r\n"
              "[Third]\r\n"
              "a=b\r\n");
    EXPECT_EQ(Get(L"General", L"LastPath"), L"D:\\\u4E2D\u6587\\");

    // A null value removes the key and a null key the whole section. Removing something that is
    // not there succeeds.
    EXPECT_TRUE(WritePrivateProfileStringW(L"General", L"Unknown", nullptr, ini));
    EXPECT_TRUE(WritePrivateProfileStringW(L"Other", nullptr, nullptr, ini));
    EXPECT_TRUE(WritePrivateProfileStringW(L"Nowhere", L"x", nullptr, ini));
    EXPECT_EQ(Read("user.ini"),
              "; settings\r\n"
              "\r\n"
              "[General]\r\n"
              "LastPath=D:\\\xE4\xB8\xAD\xE6\x96\x87\\\r\n"
              "New=v\r\n"
              "# not a key\r\n"
              "\r\n"
              "[Third]\r\n"
              "a=b\r\n");
}

TEST_F(ProfileTest, ASectionsKeysAreReplacedAndItsOtherLinesStay) {
    // The literal's own closing NUL supplies the second one that ends the list. Lines are stored
    // as given, blanks included.
    EXPECT_TRUE(WritePrivateProfileSectionW(L"General", L"A=1\0b = 2\0", ini));
    EXPECT_EQ(Read("user.ini"),
              "; settings\r\n\r\n[General]\r\nA=1\r\nb = 2\r\n# not a key\r\n\r\n[Other]\r\nx=1");
    EXPECT_EQ(Get(L"General", L"B"), L"2");
    EXPECT_FALSE(WritePrivateProfileSectionW(L"General", L"no equals sign\0", ini));
}

TEST_F(ProfileTest, AFileIsCreatedWithItsFolderPresent) {
    const CString fresh = Path("fresh.ini");
    EXPECT_EQ(GetPrivateProfileIntW(L"General", L"Width", 1024, fresh), 1024u);
    // Removing from an absent file succeeds without creating it.
    EXPECT_TRUE(WritePrivateProfileStringW(L"Nothing", nullptr, nullptr, fresh));
    EXPECT_FALSE(Exists("fresh.ini"));
    EXPECT_TRUE(WritePrivateProfileStringW(L"General", L"Width", L"-5", fresh));
    EXPECT_EQ(Read("fresh.ini"), "[General]\r\nWidth=-5\r\n");
    // The result is unsigned, so a negative number shows only after the cast back to int.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(L"General", L"Width", 0, fresh)), -5);
    EXPECT_FALSE(WritePrivateProfileStringW(L"General", L"x", L"1", Path("missing/a.ini")));
}

TEST_F(ProfileTest, AFailedOrUnsafeWriteLeavesTheFileAsItWas) {
    fs::permissions(Native("user.ini"), fs::perms(0444));
    EXPECT_FALSE(WritePrivateProfileStringW(L"General", L"LastPath", L"lost", ini));
    // The file is writable again, so the refusals that follow come from the arguments and not from
    // the mode.
    fs::permissions(Native("user.ini"), fs::perms(0644));
    // A line break in a value would start a new line in the file, an equals sign would split the
    // key early, and a bracket would close the section name early.
    EXPECT_FALSE(WritePrivateProfileStringW(L"General", L"Key", L"two\r\nlines", ini));
    EXPECT_FALSE(WritePrivateProfileStringW(L"General", L"a=b", L"x", ini));
    EXPECT_FALSE(WritePrivateProfileStringW(L"Gen]eral", L"a", L"x", ini));
    EXPECT_FALSE(WritePrivateProfileStringW(nullptr, L"a", L"x", ini));
    EXPECT_EQ(Read("user.ini"), kProfile);
}

TEST_F(ProfileTest, WritesFromSeveralThreadsAreAllKept) {
    constexpr int kKeysPerThread = 40;
    std::vector<std::thread> writers;
    // All four threads change the same section of one file under keys of their own. If two updates
    // overlapped, the later could drop the key of the earlier, and the count would fall below 160.
    for (int thread = 0; thread < 4; ++thread) {
        writers.emplace_back([this, thread] {
            for (int i = 0; i < kKeysPerThread; ++i) {
                const std::wstring key = L"k" + std::to_wstring(thread) + L"_" + std::to_wstring(i);
                WritePrivateProfileStringW(L"Threads", key.c_str(), L"1", ini);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    std::wstring lines(8192, L'\0');
    GetPrivateProfileSectionW(L"Threads", lines.data(), 8192, ini);
    int kept = 0;
    // Steps from one string to the next; the empty string at the end stops the loop.
    for (const wchar_t* at = lines.c_str(); *at; at += std::wcslen(at) + 1) {
        ++kept;
    }
    EXPECT_EQ(kept, 4 * kKeysPerThread);
}

TEST_F(ProfileTest, Utf16FilesAndStrayBytesGoBackAsTheyCame) {
    // "[S]", "k=\u4E2D" in UTF-16 LE after its byte-order mark; the new value needs a surrogate
    // pair.
    const std::string utf16("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0", 22);
    const CString wide = Write("wide.ini", utf16);
    std::array<wchar_t, 8> buffer{};
    EXPECT_EQ(GetPrivateProfileStringW(L"s", L"K", L"", buffer.data(), 8, wide), 1u);
    EXPECT_EQ(buffer[0], L'\u4E2D');
    EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"e", L"\U0001F600", wide));
    // U+1F600 becomes the pair D83D DE00, stored with the low byte first. The new line's six units
    // make 12 bytes.
    EXPECT_EQ(Read("wide.ini"), utf16 + std::string("e\0=\0\x3D\xD8\x00\xDE\r\0\n\0", 12));

    // A lone E9 byte is not valid UTF-8 and still has to survive the rewrite, as do the line ends
    // without a carriage return.
    const std::string stray = "; caf\xE9\n[S]\nk=1\n";
    const CString narrow = Write("stray.ini", stray);
    EXPECT_TRUE(WritePrivateProfileStringW(L"S", L"k", L"2", narrow));
    EXPECT_EQ(Read("stray.ini"), "; caf\xE9\n[S]\nk=2\n");
}

}  // namespace
}  // namespace tessarine::test
