/*
 * Checks the translation between drive-letter paths and native ones in both directions, on top of
 * the sandbox's drives. T: stands for the sandbox folder and Z: for the native root. MapDrive
 * changes the mapping within a test, and files are written where the lookup depends on what
 * exists.
 */
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "support/sandbox.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace tessarine::test {
namespace {

using NativePathTest = Sandbox;

TEST_F(NativePathTest, NativePathsTakeTheDriveOfTheirFolder) {
    EXPECT_EQ(FromNativePath("/"), L"Z:\\");
    EXPECT_EQ(FromNativePath("/usr/lib/"), L"Z:\\usr\\lib");
    // This folder also lies below Z:, but the drive whose folder is nearest to the path wins.
    EXPECT_EQ(FromNativePath(Native("")), L"T:\\");
    EXPECT_EQ(FromNativePath(Native("a/b.png")), L"T:\\a\\b.png");
    EXPECT_EQ(FromNativePath("a/../b"), L"T:\\b");
    EXPECT_EQ(FromNativePath(fs::path()), L"");

    // Z: cannot be moved away from the root.
    MapDrive(L'Z', Native("app"));
    EXPECT_EQ(ToNativePath(L"Z:\\usr"), fs::path("/usr"));
    MapDrive(L'D', Native("app"));
    EXPECT_EQ(FromNativePath(Native("app/x")), L"D:\\x");
    // An empty folder removes the mapping, and the letter's case does not matter. The path then
    // falls back to T:.
    MapDrive(L'd', {});
    EXPECT_EQ(FromNativePath(Native("app/x")), L"T:\\app\\x");
    EXPECT_EQ(ToNativePath(L"D:\\x"), fs::path());
}

TEST_F(NativePathTest, EnginePathsBecomeNative) {
    struct Case {
        const wchar_t* path;
        fs::path native;
    };
    // An unmapped drive, a network share and an empty path all give an empty native path.
    const Case cases[] = {
        {L"T:\\a\\b", Native("a/b")},
        {L"t:/a/b", Native("a/b")},
        {L"T:\\a\\.\\..\\..\\b", Native("b")},
        {L"a\\b", Native("a/b")},
        {L"\\a", Native("a")},
        {L"Z:\\usr\\lib", "/usr/lib"},
        {L"/usr/./lib", "/usr/lib"},
        {L"Q:\\x", {}},
        {L"\\\\server\\share", {}},
        {L"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToNativePath(c.path), c.native) << c.path;
    }
    EXPECT_EQ(ToNativePath(nullptr), fs::path());
}

TEST_F(NativePathTest, NamesNotFoundAsWrittenAreLookedUpIgnoringCase) {
    Write("Frame/A.PNG", "frame");
    Write("Frame/Sub Folder/\u00C9t\u00E9.jpg", "summer");
    EXPECT_EQ(ToNativePath(L"T:\\frame\\a.png"), Native("Frame/A.PNG"));
    // Ignoring case covers letters beyond ASCII too.
    EXPECT_EQ(ToNativePath(L"T:\\FRAME\\sub folder\\\u00E9T\u00C9.JPG"),
              Native("Frame/Sub Folder/\u00C9t\u00E9.jpg"));
    // The lookup goes level by level: "frame" finds "Frame", while the absent "New\x.png" stays as
    // written, so a new file lands in the existing folder.
    EXPECT_EQ(ToNativePath(L"T:\\frame\\New\\x.png"), Native("Frame/New/x.png"));
    EXPECT_EQ(AsText(*ReadFile(L"frame\\a.png")), "frame");

    // A name that exists as written wins over one that differs only in case.
    Write("frame/a.png", "lower");
    EXPECT_EQ(ToNativePath(L"T:\\frame\\a.png"), Native("frame/a.png"));
}

TEST_F(NativePathTest, EveryNativeNameSurvivesTheWayThereAndBack) {
    // The names hold bytes that are not valid UTF-8, a backslash that is no separator, and plain
    // UTF-8. Each has to come back byte for byte.
    for (const char* name : {"stray\xFF\xC3.png", "back\\slash", "\xE4\xB8\xAD\xE6\x96\x87"}) {
        Write(name, name);
        const CString path = FromNativePath(Native(name));
        EXPECT_EQ(ToNativePath(path), Native(name)) << name;
        const std::optional<Bytes> content = ReadFile(path);
        ASSERT_TRUE(content) << name;
        EXPECT_EQ(AsText(*content), name);
    }
    EXPECT_EQ(FromNativePath(Native("\xE4\xB8\xAD\xE6\x96\x87")), L"T:\\\u4E2D\u6587");
}

TEST_F(NativePathTest, TheExecutableIsTheHostsOrTheRunningProgram) {
    EXPECT_EQ(ExecutablePath(), L"T:\\app\\host");
    // An empty path drops the host's setting and makes the running program the answer.
    SetExecutablePath({});
    const CString running = ExecutablePath();
    // This ties the test to the name of its own program, which must stay platform_system_tests.
    EXPECT_TRUE(running.View().ends_with(L"\\platform_system_tests")) << running;
    EXPECT_EQ(KindOfEntry(running), EntryKind::File);
}

}  // namespace
}  // namespace tessarine::test
