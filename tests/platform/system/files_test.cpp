/*
 * Checks path resolution, entry queries, reading, replacing, copying and removal against real
 * entries on disk. A test prepares the disk through Write or std::filesystem, calls the function
 * under test, and then looks at the disk again through Read, List or Mode. Path and Native give
 * the same entry in its two forms, the first for the functions under test and the second for
 * system calls. List expects "app" and "home" beside a test's own entries, so a temporary file
 * left behind fails the comparison.
 */
#include <tessarine/platform/system/file_status.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "support/sandbox.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarine::test {
namespace {

class FilesTest : public Sandbox {
protected:
    // The mask 07777 keeps the permission bits and drops the file type. A failed stat gives 0,
    // which differs from the modes expected here, so a missing file cannot pass. stat follows
    // links.
    mode_t Mode(std::string_view name) const {
        struct stat status {};
        return stat(Native(name).c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    bool Replace(std::string_view name, std::string_view content,
                 Durability durability = Durability::PowerCut) const {
        return ReplaceFile(Path(name), AsBytes(content), durability);
    }
};

TEST_F(FilesTest, FullPathResolvesLevelsWithoutTouchingTheDisk) {
    struct Case {
        const wchar_t* path;
        const wchar_t* full;
    };
    const Case cases[] = {
        {L"T:\\a\\.\\b\\..\\c", L"T:\\a\\c"},
        {L"c:/x/y/", L"C:\\x\\y\\"},
        {L"C:\\..\\..", L"C:\\"},
        {L"sub\\f.txt", L"T:\\sub\\f.txt"},
        {L"..\\up", L"T:\\up"},
        {L"\\x", L"T:\\x"},
        {L"/usr/./lib", L"Z:\\usr\\lib"},
        {L"\\\\server\\share\\..\\..\\x", L"\\\\server\\share\\x"},
        {L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FullPath(c.path), c.full) << c.path;
    }
}

TEST_F(FilesTest, KindsOfEntries) {
    Write("file.txt", "x");
    fs::create_directory(Native("folder"));
    fs::create_symlink(Native("file.txt"), Native("link"));
    // A pipe is neither a regular file nor a folder, which makes it the example of
    // EntryKind::Other.
    ASSERT_EQ(mkfifo(Native("pipe").c_str(), 0600), 0);
    EXPECT_EQ(KindOfEntry(Path("file.txt")), EntryKind::File);
    EXPECT_EQ(KindOfEntry(Path("folder")), EntryKind::Folder);
    // The kind is that of the link's target; IsSymbolicLink is the query that looks at the link
    // itself.
    EXPECT_EQ(KindOfEntry(Path("link")), EntryKind::File);
    EXPECT_EQ(KindOfEntry(Path("pipe")), EntryKind::Other);
    EXPECT_EQ(KindOfEntry(Path("missing")), EntryKind::Missing);
    EXPECT_TRUE(IsSymbolicLink(Path("link")));
    EXPECT_FALSE(IsSymbolicLink(Path("file.txt")));
    EXPECT_TRUE(IsReadableFile(Path("link")));
    EXPECT_FALSE(IsReadableFile(Path("pipe")));
    EXPECT_FALSE(IsReadableFile(Path("folder")));
}

TEST_F(FilesTest, StatusTellsSizeKindAndWritability) {
    Write("file.txt", "12345");
    fs::create_directory(Native("folder"));
    fs::permissions(Native("file.txt"), fs::perms::owner_read);
    CFileStatus status;
    // The name is asked for in another case, and m_szFullName has to come back as it is spelled on
    // disk.
    ASSERT_TRUE(CFile::GetStatus(Path("FILE.TXT"), status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(status.m_szFullName, Path("file.txt"));
    EXPECT_NE(status.m_mtime, 0);
    if (geteuid() != 0) {  // the superuser may write anything
        EXPECT_EQ(status.m_attribute, CFile::readOnly);
    }
    ASSERT_TRUE(CFile::GetStatus(Path("folder"), status));
    // Only the directory bit is compared, so other attribute bits may be set beside it.
    EXPECT_EQ(status.m_attribute & CFile::directory, CFile::directory);
    EXPECT_EQ(status.m_size, 0u);

    CFileStatus untouched;
    // The mark 77 shows that a failed query leaves the caller's size alone, be the path missing,
    // empty or null.
    untouched.m_size = 77;
    EXPECT_FALSE(CFile::GetStatus(Path("missing"), untouched));
    EXPECT_FALSE(CFile::GetStatus(L"", untouched));
    EXPECT_FALSE(CFile::GetStatus(nullptr, untouched));
    EXPECT_EQ(untouched.m_size, 77u);
}

TEST_F(FilesTest, ReadingTakesOnlyRegularFilesWithinTheLimit) {
    Write("six.bin", "abcdef");
    // Nothing ever writes to this pipe, so a blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(mkfifo(Native("pipe").c_str(), 0600), 0);
    EXPECT_EQ(AsText(*ReadFile(Path("six.bin"))), "abcdef");
    // The limit is inclusive: six bytes pass a limit of 6, and a limit of 5 gives no result at all
    // instead of a cut one. ReadFileStart is the call that cuts, and it accepts a count beyond the
    // end.
    EXPECT_EQ(AsText(*ReadFile(Path("six.bin"), 6)), "abcdef");
    EXPECT_FALSE(ReadFile(Path("six.bin"), 5));
    EXPECT_EQ(AsText(*ReadFileStart(Path("six.bin"), 4)), "abcd");
    EXPECT_EQ(AsText(*ReadFileStart(Path("six.bin"), 99)), "abcdef");
    EXPECT_FALSE(ReadFile(Path("pipe")));
    EXPECT_FALSE(ReadFile(Path("missing")));
    EXPECT_FALSE(ReadFile(L"T:\\"));
    EXPECT_FALSE(ReadFile(nullptr));
}

TEST_F(FilesTest, ReplacingKeepsPermissionsAndLinks) {
    // A mask of 027 turns the usual 0666 of a new file into 0640. The mask belongs to the whole
    // process, so it is put back before the next step.
    const mode_t previousMask = umask(027);
    EXPECT_TRUE(Replace("new.ini", "first"));
    EXPECT_EQ(Read("new.ini"), "first");
    EXPECT_EQ(Mode("new.ini"), 0640u);
    umask(previousMask);

    Write("kept.ini", "old");
    // 0604 is unlike the 0644 that a new file commonly gets, so it shows that the old file's mode
    // was carried over.
    fs::permissions(Native("kept.ini"), fs::perms(0604));
    EXPECT_TRUE(Replace("kept.ini", "new", Durability::Crash));
    EXPECT_EQ(Read("kept.ini"), "new");
    EXPECT_EQ(Mode("kept.ini"), 0604u);

    Write("real/target.ini", "old");
    // The relative target is resolved from the folder that holds the link, not from the working
    // directory.
    fs::create_symlink("real/target.ini", Native("link.ini"));
    EXPECT_TRUE(Replace("link.ini", "through the link"));
    EXPECT_TRUE(fs::is_symlink(Native("link.ini")));
    EXPECT_EQ(Read("real/target.ini"), "through the link");

    EXPECT_EQ(List(""),
              (std::vector<std::string>{"app", "home", "kept.ini", "link.ini", "new.ini", "real"}));
}

TEST_F(FilesTest, ANameOfTheLongestLengthCanBeReplaced) {
    // 255 bytes is the longest name on the common Linux file systems, so a temporary name built by
    // adding to the target's name would not fit. The first call creates the file and the second
    // replaces it.
    const std::string longest(255, 'n');
    EXPECT_TRUE(Replace(longest, "first"));
    EXPECT_TRUE(Replace(longest, "second"));
    EXPECT_EQ(Read(longest), "second");
    EXPECT_EQ(List(""), (std::vector<std::string>{"app", "home", longest}));
}

TEST_F(FilesTest, ReplacingRefusesWhatItMustNotWrite) {
    Write("read-only.ini", "keep me");
    // Renaming over a file needs write permission on the folder only, so a rename alone would not
    // be stopped by the mode 0444.
    fs::permissions(Native("read-only.ini"), fs::perms(0444));
    EXPECT_FALSE(Replace("read-only.ini", "lost"));
    EXPECT_EQ(Read("read-only.ini"), "keep me");

    fs::create_directory(Native("folder"));
    EXPECT_FALSE(Replace("folder", "x"));
    EXPECT_TRUE(fs::is_directory(Native("folder")));
    EXPECT_FALSE(Replace("missing/x.ini", "x"));
    EXPECT_FALSE(ReplaceFile(L"Q:\\x.ini", AsBytes("x")));
    // The list also shows that the absent folder "missing" was not created on the way.
    EXPECT_EQ(List(""), (std::vector<std::string>{"app", "folder", "home", "read-only.ini"}));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileWhole) {
    Write("page.ini", "old content");
    // The file-size limit makes a write fail after so many bytes, like a disk that fills up.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    std::vector<rlim_t> failedAt;
    // Every limit is below the 100000 bytes written, so each attempt has to fail: at the first
    // byte, around 4096, or one byte before the end.
    for (const rlim_t limit : {0, 1, 16, 4095, 4096, 99999}) {
        rlimit small = previous;
        // Only the soft limit is lowered; the hard one stays, so the old value can be restored
        // without privileges.
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool replaced = Replace("page.ini", std::string(100000, 'n'), Durability::Crash);
        const bool created = Replace("fresh.ini", std::string(100000, 'n'));
        setrlimit(RLIMIT_FSIZE, &previous);
        // A limit counts only if both calls failed, the old content is whole and neither fresh.ini
        // nor a temporary file is left. A mismatch in the final list therefore tells which limits
        // went wrong.
        if (!replaced && !created && Read("page.ini") == "old content" &&
            List("") == std::vector<std::string>{"app", "home", "page.ini"}) {
            failedAt.push_back(limit);
        }
    }
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(failedAt, (std::vector<rlim_t>{0, 1, 16, 4095, 4096, 99999}));
}

TEST_F(FilesTest, CopyingGoesOnlyToAFreeName) {
    Write("a.jpg", "photo");
    fs::permissions(Native("a.jpg"), fs::perms(0640));
    EXPECT_TRUE(CopyToNewFile(Path("a.jpg"), Path("b.jpg")));
    EXPECT_EQ(Read("b.jpg"), "photo");
    EXPECT_TRUE(HaveSameContent(Path("a.jpg"), Path("b.jpg")));

    Write("taken.jpg", "other");
    EXPECT_FALSE(CopyToNewFile(Path("a.jpg"), Path("taken.jpg")));
    EXPECT_EQ(Read("taken.jpg"), "other");
    EXPECT_FALSE(HaveSameContent(Path("a.jpg"), Path("taken.jpg")));
    // The same size with one letter changed, so comparing sizes is not enough.
    Write("same-size.jpg", "phoTo");
    EXPECT_FALSE(HaveSameContent(Path("a.jpg"), Path("same-size.jpg")));

    EXPECT_FALSE(CopyToNewFile(Path("missing.jpg"), Path("c.jpg")));
    EXPECT_FALSE(Exists("c.jpg"));
    // Files that cannot be read do not count as equal, even under one and the same name.
    EXPECT_FALSE(HaveSameContent(Path("missing.jpg"), Path("missing.jpg")));
}

TEST_F(FilesTest, FoldersAreCreatedAndRemovedOneLevelAtATime) {
    EXPECT_TRUE(CreateFolder(Path("one")));
    // A folder that already exists is a failure, and so is a missing parent, which is not created.
    EXPECT_FALSE(CreateFolder(Path("one")));
    EXPECT_FALSE(CreateFolder(Path("two/three")));
    Write("one/file", "x");
    EXPECT_FALSE(RemoveEmptyFolder(Path("one")));
    EXPECT_FALSE(RemoveFile(Path("one")));
    EXPECT_TRUE(RemoveFile(Path("one/file")));
    EXPECT_TRUE(RemoveEmptyFolder(Path("one")));
    EXPECT_FALSE(Exists("one"));
}

TEST_F(FilesTest, RemovingATreeNeverFollowsALink) {
    Write("outside/precious.txt", "keep");
    Write("tree/a/b/file.txt", "x");
    // Three links to trip over: one to a folder outside, one to a file outside, and one back to
    // the top of the tree, which a walk that followed links would enter again and again.
    fs::create_directory_symlink(Native("outside"), Native("tree/a/to-outside"));
    fs::create_symlink(Native("outside/precious.txt"), Native("tree/link.txt"));
    fs::create_directory_symlink(Native("tree"), Native("tree/a/b/loop"));
    EXPECT_TRUE(RemoveTree(Path("tree")));
    EXPECT_FALSE(Exists("tree"));
    EXPECT_EQ(Read("outside/precious.txt"), "keep");

    // When the path given is itself a link, the link goes and the folder behind it stays.
    fs::create_directory_symlink(Native("outside"), Native("dir-link"));
    EXPECT_TRUE(RemoveTree(Path("dir-link")));
    EXPECT_FALSE(fs::is_symlink(Native("dir-link")));
    EXPECT_EQ(Read("outside/precious.txt"), "keep");
    EXPECT_FALSE(RemoveTree(Path("missing")));
}

}  // namespace
}  // namespace tessarine::test
