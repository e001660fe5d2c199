/*
 * Exercises the path and folder helpers on real files in a sandbox folder: existence checks,
 * creating and deleting folders, choosing free file names and finding special folders. Each test
 * builds a small tree with `Write()`, calls a helper with a Windows style path, and then looks at
 * the disk through `std::filesystem` or `List()`, so that a wrong return value and a wrong effect
 * are both noticed.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>

#include "support/sandbox.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

using FileSystem = tessarine::test::Sandbox;
using Names = std::vector<std::string>;

TEST_F(FileSystem, TellsWhatExists) {
    const CString file = Write("a/pic.png", "x");
    EXPECT_TRUE(IsFileExist(file));
    // Both checks ask only whether something is there: a folder passes `IsFileExist()` and a file
    // passes `IsFolderExist()`.
    EXPECT_TRUE(IsFileExist(Path("a")));
    EXPECT_FALSE(IsFileExist(Path("a/none.png")));
    EXPECT_EQ(IsFolderExist(Path("a")), 1);
    EXPECT_EQ(IsFolderExist(file), 1);
    EXPECT_EQ(IsFolderExist(Path("b")), 0);

    CString full = L"stale";
    // A relative name is resolved against the current directory, which is the sandbox here.
    EXPECT_TRUE(GetFileWholePath(L"a\\pic.png", full));
    EXPECT_EQ(full, file);
    // A failed lookup clears the output, so an old path cannot be mistaken for a result. A folder
    // fails as well.
    EXPECT_FALSE(GetFileWholePath(Path("a/none.png"), full));
    EXPECT_EQ(full, L"");
    EXPECT_FALSE(GetFileWholePath(Path("a"), full));
}

TEST_F(FileSystem, CheckFolderExistCreatesOneLevel) {
    // The argument is the path of a file; the part before its last separator is the folder to
    // create. A bare file name has no such part and succeeds.
    EXPECT_EQ(CheckFolderExist(Path("one/pic.png")), 1);
    EXPECT_TRUE(fs::is_directory(Native("one")));
    EXPECT_EQ(CheckFolderExist(Path("one/pic.png")), 1);
    EXPECT_EQ(CheckFolderExist(L"pic.png"), 1);
    // Two levels are missing here. Nothing is created then, not even the first.
    EXPECT_EQ(CheckFolderExist(Path("two/three/pic.png")), 0);
    EXPECT_FALSE(fs::exists(Native("two")));
}

TEST_F(FileSystem, CreateMultipleDirectoryCreatesEveryLevel) {
    EXPECT_EQ(CreateMultipleDirectory(Path("t/u/v")), 1);
    EXPECT_TRUE(fs::is_directory(Native("t/u/v")));
    EXPECT_EQ(CreateMultipleDirectory(Path("t/u/v")), 1);

    // With a separator at the end the result is 0 although both levels are created, so callers
    // that rely on the result should pass the path without one.
    EXPECT_EQ(CreateMultipleDirectory(Path("x/y") + L"\\"), 0);
    EXPECT_TRUE(fs::is_directory(Native("x/y")));

    Write("file", "x");
    // An ordinary file stands where a folder is needed.
    EXPECT_EQ(CreateMultipleDirectory(Path("file/sub")), 0);
    EXPECT_EQ(CreateMultipleDirectory(L"rel\\sub"), 1);
    EXPECT_TRUE(fs::is_directory(Native("rel/sub")));
}

TEST_F(FileSystem, DeleteDirectoryKeepsOnlyDotEntries) {
    Write("gone/a.png");
    Write("gone/sub/b.png");
    DeleteDirectory(Path("gone"));
    EXPECT_FALSE(fs::exists(Native("gone")));

    Write("kept/a.png");
    // An entry whose name begins with a dot is not deleted, and so its folder has to stay too.
    Write("kept/.hidden");
    DeleteDirectory(Path("kept"));
    EXPECT_EQ(List("kept"), Names{".hidden"});

    DeleteDirectory(L"");
    DeleteDirectory(Path("missing"));
}

TEST_F(FileSystem, DeletesNothingThroughSymbolicLinks) {
    Write("outside/precious.png", "x");
    Write("tree/a.png");
    // The link itself may be removed, but the files behind it lie outside the tree and must
    // survive.
    fs::create_directory_symlink(Native("outside"), Native("tree/link"));
    DeleteDirectory(Path("tree"));
    EXPECT_FALSE(fs::exists(Native("tree")));
    EXPECT_TRUE(Exists("outside/precious.png"));

    Write("files/b.png");
    fs::create_directory_symlink(Native("outside"), Native("files/link"));
    std::vector<CString> keep;
    DeleteFilesInDirectory(Path("files"), keep);
    EXPECT_TRUE(Exists("outside/precious.png"));
    EXPECT_FALSE(Exists("files/b.png"));
}

TEST_F(FileSystem, DeleteFilesInDirectorySparesExactlyTheKeptPaths) {
    Write("d/keep.png");
    Write("d/Case.png");
    Write("d/sub/deep.png");
    Write("d/sub/kept.png");
    // Paths are compared with case: `d/case.png` does not protect `Case.png`, which is deleted.
    // The subfolder stays with the one file kept in it.
    std::vector<CString> keep = {Path("d/keep.png"), Path("d/case.png"), Path("d/sub/kept.png")};
    DeleteFilesInDirectory(Path("d"), keep);
    EXPECT_EQ(List("d"), (Names{"keep.png", "sub"}));
    EXPECT_EQ(List("d/sub"), Names{"kept.png"});
}

TEST_F(FileSystem, RenameFileFindsTheFirstFreeNumber) {
    const CString folder = Path("out") + L"\\";
    EXPECT_EQ(RenameFile(folder, L"Page", L"jpg"), folder + L"Page1.jpg");
    Write("out/Page1.jpg");
    // A folder takes a number just as a file does, so with 1, 2 and 4 in use the first gap is 3.
    fs::create_directories(Native("out/Page2.jpg"));
    Write("out/Page4.jpg");
    EXPECT_EQ(RenameFile(folder, L"Page", L"jpg"), folder + L"Page3.jpg");
    // Only a name is returned; no file is created or renamed, and the number stays free until the
    // caller uses it.
    EXPECT_FALSE(Exists("out/Page3.jpg"));
}

TEST_F(FileSystem, SpecialFoldersEndAsTold) {
    const CString pictures = GetMyPicturesFolderPath();
    ASSERT_FALSE(pictures.IsEmpty());
    // The pictures path ends in a separator and the documents path does not, while
    // `GetSpecialFolderPath()` adds one for both. Code that appends a file name has to know which
    // it has.
    EXPECT_EQ(pictures.Right(1), L"\\");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_MYPICTURES), pictures);
    const CString documents = GetMyDocumentFolderPath();
    ASSERT_FALSE(documents.IsEmpty());
    EXPECT_NE(documents.Right(1), L"\\");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_PERSONAL), documents + L"\\");
    EXPECT_EQ(GetSpecialFolderPath(12345), L"");
}

TEST(FindSpeicifiedProcess, FindsARunningProgramIgnoringCase) {
    // Needs a process of this name, in whatever case, to be running. An id of 0 means that none
    // was found.
    EXPECT_NE(FindSpeicifiedProcess(L"FOUNDATION_TESTS"), 0U);
    EXPECT_EQ(FindSpeicifiedProcess(L"no-such-program-here"), 0U);
}

}  // namespace
