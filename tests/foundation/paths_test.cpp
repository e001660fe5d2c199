/*
 * Checks the path and text helpers, first those that work on their arguments alone, then those
 * that depend on the folder of the executable, which the sandbox places at T:\app\. The latter
 * return a pointer either to a buffer or to their own argument when nothing needs changing.
 * Comparing two plain wchar_t pointers therefore tests identity, while wrapping a result in
 * CString or std::wstring tests its text.
 */
#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/code_page.h>

#include "support/sandbox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tessarine::test::Sandbox;

// The extension must match as a whole and in lower case; anything else gives 0, including "jpe"
// and "png" with a trailing space.
TEST(FindType, KnowsOnlyLowerCaseExtensions) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"bmp", 1},  {L"gif", 2},  {L"jpg", 3}, {L"jpeg", 3}, {L"png", 4},
        {L"tif", 6},  {L"tiff", 6}, {L"wmf", 9}, {L"emf", 9},  {L"pdf", 15},
        {L"psd", 16}, {L"JPG", 0},  {L"", 0},    {L"jpe", 0},  {L"png ", 0},
    };
    for (const auto& [extension, type] : cases) {
        EXPECT_EQ(FindType(extension), type) << CString(extension);
    }
}

TEST(PathText, TakesPathsApartAtTheLastSeparator) {
    // The last dot decides, even when it stands in a folder name.
    EXPECT_EQ(FindExtension(L"D:\\photo.set\\pic"), L"set\\pic");
    EXPECT_EQ(FindExtension(L"D:\\pic"), L"");
    EXPECT_EQ(FindExtension(L"a.tar.gz"), L"gz");
    EXPECT_EQ(ExtractExtension(L"D:\\a\\pic.png"), L"D:\\a\\pic");
    // Without a dot the part before the extension is empty, not the whole name, which is why
    // ReplaceExtension turns "readme" into ".txt" below.
    EXPECT_EQ(ExtractExtension(L"readme"), L"");
    EXPECT_EQ(ReplaceExtension(L"D:\\a\\pic.png", L"jpg"), L"D:\\a\\pic.jpg");
    EXPECT_EQ(ReplaceExtension(L"readme", L"txt"), L".txt");
    EXPECT_EQ(ExtractFileTitle(L"D:\\a\\pic.png"), L"pic.png");
    EXPECT_EQ(ExtractFileTitle(L"pic.png"), L"");
    // Only a backslash separates here; a path with forward slashes counts as having no folder and
    // gives an empty title.
    EXPECT_EQ(ExtractFileTitle(L"D:/a/pic.png"), L"");
    EXPECT_EQ(PathWithSlash(L""), L"");
    EXPECT_EQ(PathWithSlash(nullptr), L"");
    EXPECT_EQ(PathWithSlash(L"D:\\a"), L"D:\\a\\");
    EXPECT_EQ(PathWithSlash(L"D:\\a\\"), L"D:\\a\\");

    CString folder = L"untouched";
    EXPECT_EQ(ParseDirectory(L"D:\\a\\pic.png", folder), 1);
    EXPECT_EQ(folder, L"D:\\a");
    // Without a backslash the result is 0, yet the output is still overwritten, with the whole
    // input.
    EXPECT_EQ(ParseDirectory(L"pic.png", folder), 0);
    EXPECT_EQ(folder, L"pic.png");
}

TEST(ExtractDelimit, GivesTheNthFieldOrTheLast) {
    // Fields count from 1, and a number outside the range gives the last field: 5, 0 and -2 all
    // yield "c" for "a,b,c". An empty field is still a field, so the third of "a,b," is empty.
    const std::tuple<const wchar_t*, int, const wchar_t*> cases[] = {
        {L"a,b,c", 1, L"a"}, {L"a,b,c", 2, L"b"},  {L"a,b,c", 3, L"c"}, {L"a,b,c", 5, L"c"},
        {L"a,b,c", 0, L"c"}, {L"a,b,c", -2, L"c"}, {L"a,b,", 3, L""},   {L"a,,c", 2, L""},
        {L"abc", 1, L"abc"}, {L"abc", 4, L"abc"},  {L"", 1, L""},       {L",x", 1, L""},
    };
    for (const auto& [text, n, field] : cases) {
        EXPECT_EQ(ExtractDelimit(text, L',', n), field) << CString(text) << " #" << n;
    }
}

TEST(QuickSortString, SortsARangeByCharacterCode) {
    std::vector<CString> list = {L"b", L"B", L"a"};
    CString scratch;
    QuickSortString(list, 0, 2, scratch);
    // Order follows the character codes: B is 0x42, a is 0x61 and b is 0x62.
    EXPECT_EQ(list, (std::vector<CString>{L"B", L"a", L"b"}));

    std::vector<CString> part = {L"z", L"y", L"x", L"w"};
    // Both bounds are inclusive, so only "y" and "x" change places and the outer two stay.
    QuickSortString(part, 1, 2, scratch);
    EXPECT_EQ(part, (std::vector<CString>{L"z", L"x", L"y", L"w"}));
    QuickSortString(part, 2, 2, scratch);
    // A range of one element, or one whose start lies past its end, changes nothing.
    QuickSortString(part, 3, 0, scratch);
    EXPECT_EQ(part, (std::vector<CString>{L"z", L"x", L"y", L"w"}));
    // Bounds outside the list are limited to it, so -5 to 40 sorts elements 0 to 3.
    QuickSortString(part, -5, 40, scratch);
    EXPECT_EQ(part, (std::vector<CString>{L"w", L"x", L"y", L"z"}));
}

using ModulePaths = Sandbox;

TEST_F(ModulePaths, PutNamesBelowTheExecutableFolderInOneBuffer) {
    const wchar_t* first = ModulePathStrcat(L"mask");
    EXPECT_EQ(CString(first), L"T:\\app\\mask");
    const wchar_t* second = ModulePathStrcat(L"data\\dragover.png");
    // Both calls return the same buffer, so the first result now reads as the second path. A
    // caller has to copy a result it wants to keep.
    EXPECT_EQ(first, second);
    EXPECT_EQ(CString(first), L"T:\\app\\data\\dragover.png");
}

TEST_F(ModulePaths, MakeStoredPathsAbsolute) {
    const wchar_t* empty = L"";
    EXPECT_EQ(CheckRelativePath(empty), empty);
    const wchar_t* absolute = L"D:\\x.png";
    EXPECT_EQ(CheckRelativePath(absolute), absolute);
    const wchar_t* network = L"\\\\server\\share\\x.png";
    EXPECT_EQ(CheckRelativePath(network), network);
    const wchar_t* root = L"/srv/x.png";
    EXPECT_EQ(CheckRelativePath(root), root);
    // A drive counts only when a colon and a backslash follow it, and one leading backslash is not
    // enough for an absolute path. Such paths are appended as they are, which leaves two
    // backslashes in the last case.
    const std::pair<const wchar_t*, const wchar_t*> relative[] = {
        {L"frame\\a.png", L"T:\\app\\frame\\a.png"},
        {L"D:/x.png", L"T:\\app\\D:/x.png"},
        {L"D:x.png", L"T:\\app\\D:x.png"},
        {L"\\frame\\a.png", L"T:\\app\\\\frame\\a.png"},
    };
    for (const auto& [path, full] : relative) {
        EXPECT_EQ(CString(CheckRelativePath(path)), full);
    }
}

TEST_F(ModulePaths, MakeStoredPathsAbsoluteBelowABase) {
    const wchar_t* path = L"photo\\a.jpg";
    EXPECT_EQ(CString(CheckRelativePath(L"D:\\proj\\", path)), L"D:\\proj\\photo\\a.jpg");
    // The base is used up to its last backslash, so a project file serves as well as its folder.
    EXPECT_EQ(CString(CheckRelativePath(L"D:\\proj\\file.xml", path)), L"D:\\proj\\photo\\a.jpg");
    EXPECT_EQ(CheckRelativePath(L"", path), path);
    // A base without a backslash names no folder, and the path comes back untouched.
    EXPECT_EQ(CheckRelativePath(L"proj", path), path);
    const wchar_t* absolute = L"E:\\a.jpg";
    EXPECT_EQ(CheckRelativePath(L"D:\\proj\\", absolute), absolute);
}

TEST_F(ModulePaths, StoreOnlyPathsThatBeginWithTheFolderRelative) {
    // The folder is matched without regard to case and the stored rest is put in lower case,
    // including letters such as Ä.
    EXPECT_EQ(CString(CheckSaveRelativePath(L"T:\\App\\Frame\\A.png")), L"frame\\a.png");
    EXPECT_EQ(CString(CheckSaveRelativePath(L"t:\\app\\Frame\\Ä.png")), L"frame\\ä.png");
    const wchar_t* outside = L"D:\\Photos\\A.png";
    EXPECT_EQ(CheckSaveRelativePath(outside), outside);
    // The folder has to stand at the very start; finding it further inside the path does not
    // count.
    const wchar_t* containing = L"D:\\copy\\T:\\app\\Frame\\A.png";
    EXPECT_EQ(CheckSaveRelativePath(containing), containing);
    // The comparison includes the closing backslash, so "T:\apps" is not taken for something below
    // "T:\app\".
    const wchar_t* sibling = L"T:\\apps\\A.png";
    EXPECT_EQ(CheckSaveRelativePath(sibling), sibling);
    const wchar_t* empty = L"";
    EXPECT_EQ(CheckSaveRelativePath(empty), empty);
}

TEST_F(ModulePaths, RefuseResultsBeyondTheirBuffers) {
    const std::wstring fits(kPathBufferChars - 1 - 7, L'n');  // "T:\app\" is 7 characters
    EXPECT_EQ(std::wstring(ModulePathStrcat(fits.c_str())), L"T:\\app\\" + fits);
    const std::wstring tooLong = fits + L'n';
    // One character more leaves no place for the terminator, and the result is an empty string,
    // not a shortened path.
    EXPECT_EQ(std::wstring(ModulePathStrcat(tooLong.c_str())), L"");
    EXPECT_EQ(std::wstring(CheckRelativePath(tooLong.c_str())), L"");
    EXPECT_EQ(std::wstring(CheckRelativePath(L"D:\\proj\\", tooLong.c_str())), L"");

    // Only the part after the folder must fit with its terminator. When it does not, the caller
    // gets its own pointer back instead of an empty string.
    const std::wstring longInside = L"T:\\app\\" + std::wstring(kPathBufferChars, L'N');
    EXPECT_EQ(CheckSaveRelativePath(longInside.c_str()), longInside.c_str());
    const std::wstring fitsInside = L"T:\\app\\" + std::wstring(kPathBufferChars - 1, L'N');
    EXPECT_EQ(std::wstring(CheckSaveRelativePath(fitsInside.c_str())),
              std::wstring(kPathBufferChars - 1, L'n'));
}

TEST_F(ModulePaths, JudgeDrivesInTheAnsiForm) {
    // A first character of two UTF-8 bytes moves the colon out of its place.
    const wchar_t* path = L"Ä:\\x.png";
    EXPECT_EQ(CString(CheckRelativePath(path)), L"T:\\app\\Ä:\\x.png");
    // In code page 1252 Ä is the single byte 0xC4, so the colon is the second byte again and the
    // path counts as absolute.
    ASSERT_TRUE(tessarine::SetAnsiCodePage(1252));
    EXPECT_EQ(CheckRelativePath(path), path);
}

}  // namespace
