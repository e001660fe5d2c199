/*
 * Checks file searches with Windows patterns on a file system that tells upper from lower case.
 * FindEntries returns all matches as one sorted list, while CFileFind steps through them one at a
 * time. The tests cover matching, order, the spelling of returned paths, and a recursive scan
 * across symbolic links that lead back to their own parents.
 */
#include <tessarine/platform/system/file_find.h>

#include "support/sandbox.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace tessarine::test {
namespace {

class FileFindTest : public Sandbox {
protected:
    // A slash after the name marks folders, so one list shows both names and kinds.
    static std::vector<std::string> Names(const wchar_t* pattern) {
        std::vector<std::string> names;
        for (const FolderEntry& entry : FindEntries(pattern)) {
            names.push_back(ToUtf8(entry.name) + (entry.isFolder ? "/" : ""));
        }
        return names;
    }
};

TEST_F(FileFindTest, WildcardsMatchIgnoringCaseAndListingsSortIgnoringCase) {
    for (const char* name :
         {"lib/b.png", "lib/A.PNG", "lib/c.jpg", "lib/noext", "lib/a.png.bak", "lib/Sub/x"}) {
        Write(name);
    }
    using Names = std::vector<std::string>;
    // The local alias Names hides the fixture's method, hence this->.
    EXPECT_EQ(this->Names(L"T:\\lib\\*.png"), (Names{"A.PNG", "b.png"}));
    // As on Windows, *.* also matches names without a dot, such as noext.
    EXPECT_EQ(this->Names(L"T:\\LIB\\*.*"),
              (Names{"A.PNG", "a.png.bak", "b.png", "c.jpg", "noext", "Sub/"}));
    EXPECT_EQ(this->Names(L"T:\\lib\\*"), this->Names(L"T:\\lib\\*.*"));
    // A pattern ending in a dot matches only names without an extension.
    EXPECT_EQ(this->Names(L"T:\\lib\\*."), (Names{"noext", "Sub/"}));
    EXPECT_EQ(this->Names(L"T:/lib/?.p?G"), (Names{"A.PNG", "b.png"}));
    EXPECT_EQ(this->Names(L"T:\\lib\\sub"), (Names{"Sub/"}));
    EXPECT_EQ(this->Names(L"lib\\C.JPG"), (Names{"c.jpg"}));
    // A folder path with no pattern after it finds nothing.
    EXPECT_EQ(this->Names(L"T:\\lib\\"), (Names{}));
    EXPECT_EQ(this->Names(L"T:\\missing\\*.*"), (Names{}));

    const std::vector<FolderEntry> found = FindEntries(L"t:\\LIB\\a.*");
    ASSERT_EQ(found.size(), 2u);
    // The path carries the spelling found on disk, not that of the pattern.
    EXPECT_EQ(found[0].path, L"T:\\lib\\A.PNG");
    EXPECT_EQ(found[0].Title(), L"A");
    // Only the last extension is removed: a.png.bak becomes a.png.
    EXPECT_EQ(found[1].Title(), L"a.png");
}

TEST_F(FileFindTest, FrameFileIsFoundIgnoringCase) {
    Write("Frame/A.PNG", "frame");
    // A path without a drive is resolved against T:.
    const std::vector<FolderEntry> found = FindEntries(L"frame\\a.png");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, L"T:\\Frame\\A.PNG");
}

TEST_F(FileFindTest, ARecursiveScanEndsOnASymbolicLinkLoop) {
    Write("root/inner/photo.jpg");
    Write("other/pattern.png");
    // The first link leads to a grandparent and the second to its own folder; both would make the
    // scan endless. The third leads to a folder outside the tree and must still be followed.
    fs::create_directory_symlink(Native("root"), Native("root/inner/back"));
    fs::create_directory_symlink(Native("root/inner"), Native("root/inner/self"));
    fs::create_directory_symlink(Native("other"), Native("root/inner/sideways"));

    std::vector<std::string> files;
    const std::function<void(const CString&)> scan = [&](const CString& folder) {
        // Each level of the recursion has its own finder, so scanning a subfolder does not disturb
        // the position in its parent.
        CFileFind finder;
        BOOL more = finder.FindFile(folder + L"\\*.*");
        while (more) {
            // FindFile only prepares the search. FindNextFile makes an entry current and tells
            // whether another follows, so the entry has to be handled even when it returns false.
            more = finder.FindNextFile();
            if (finder.IsDirectory()) {
                scan(finder.GetFilePath());
            } else {
                files.push_back(ToUtf8(finder.GetFilePath()));
            }
        }
    };
    scan(Path("root"));
    EXPECT_EQ(files, (std::vector<std::string>{"T:\\root\\inner\\photo.jpg",
                                               "T:\\root\\inner\\sideways\\pattern.png"}));
}

TEST_F(FileFindTest, TheFinderWalksEveryEntryOnce) {
    Write("x/one.txt");
    Write("x/Two.txt");
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile(Path("x/*.png")));
    EXPECT_FALSE(finder.FindNextFile());
    ASSERT_TRUE(finder.FindFile(Path("x/*.txt")));
    EXPECT_TRUE(finder.FindNextFile());
    // Ignoring case, one sorts before Two; a comparison of character codes would put the capital
    // first.
    EXPECT_EQ(finder.GetFileName(), L"one.txt");
    EXPECT_EQ(finder.GetFileTitle(), L"one");
    EXPECT_FALSE(finder.IsDirectory());
    // False here means that Two.txt is the last entry, not that the step failed.
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFilePath(), L"T:\\x\\Two.txt");
    // A further step past the end leaves the last entry current.
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_EQ(finder.GetFileName(), L"Two.txt");
}

}  // namespace
}  // namespace tessarine::test
