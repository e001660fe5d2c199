/*
 * Checks how Windows folder numbers map to the desktop's XDG folders, how processes are found by
 * name, and that the local time is current. The sandbox stands in for the home folder: its root
 * appears as drive T:, while paths outside it appear under Z:. The folder tests go from the
 * defaults to user-dirs.dirs and then to the environment variables.
 */
#include <tessarine/platform/system/environment.h>
#include <tessarine/platform/system/native_path.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace tessarine::test {
namespace {

using EnvironmentTest = Sandbox;

TEST_F(EnvironmentTest, SpecialFoldersFollowTheXdgDefaults) {
    EXPECT_EQ(SpecialFolder(CSIDL_PROFILE), L"T:\\home");
    EXPECT_EQ(SpecialFolder(CSIDL_APPDATA), L"T:\\home\\.config");
    EXPECT_EQ(SpecialFolder(CSIDL_LOCAL_APPDATA), L"T:\\home\\.local\\share");
    EXPECT_EQ(SpecialFolder(CSIDL_PERSONAL), L"T:\\home\\Documents");
    EXPECT_EQ(SpecialFolder(CSIDL_MYPICTURES), L"T:\\home\\Pictures");
    EXPECT_EQ(SpecialFolder(CSIDL_DESKTOPDIRECTORY), L"T:\\home\\Desktop");
    // An unknown folder number gives an empty path.
    EXPECT_EQ(SpecialFolder(99), L"");
}

TEST_F(EnvironmentTest, UserFoldersComeFromUserDirs) {
    // Covers a comment line, $HOME, an absolute path, escaped quotes and leading blanks. The
    // relative entry is ignored, so Documents keeps its default, and the slash after $HOME is
    // dropped.
    Write("home/.config/user-dirs.dirs",
          "# written by the desktop\n"
          "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
          "XDG_MUSIC_DIR=\"/srv/music\"\n"
          "XDG_DOCUMENTS_DIR=\"relative\"\n"
          "XDG_VIDEOS_DIR=\"$HOME/My \\\"Films\\\"\"\n"
          "  XDG_DESKTOP_DIR=\"$HOME/\"\n");
    EXPECT_EQ(SpecialFolder(CSIDL_MYPICTURES), L"T:\\home\\Bilder");
    EXPECT_EQ(SpecialFolder(CSIDL_MYMUSIC), L"Z:\\srv\\music");
    EXPECT_EQ(SpecialFolder(CSIDL_PERSONAL), L"T:\\home\\Documents");
    EXPECT_EQ(SpecialFolder(CSIDL_MYVIDEO), L"T:\\home\\My \"Films\"");
    EXPECT_EQ(SpecialFolder(CSIDL_DESKTOP), L"T:\\home");
}

TEST_F(EnvironmentTest, XdgVariablesMoveTheFolders) {
    Write("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    // Moves both the application data folder and the place where user-dirs.dirs is looked up.
    setenv("XDG_CONFIG_HOME", Native("config").c_str(), 1);
    // A relative path does not count, so the default applies.
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(SpecialFolder(CSIDL_APPDATA), L"T:\\config");
    EXPECT_EQ(SpecialFolder(CSIDL_MYPICTURES), L"T:\\home\\Fotos");
    EXPECT_EQ(SpecialFolder(CSIDL_LOCAL_APPDATA), L"T:\\home\\.local\\share");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
}

TEST_F(EnvironmentTest, ProcessesAreFoundByTheirExecutablesName) {
    // The process sought is this test program; letter case and a trailing .exe make no difference.
    for (const wchar_t* name : {L"platform_system_tests", L"PLATFORM_SYSTEM_TESTS.exe"}) {
        const DWORD found = FindProcess(name);
        ASSERT_NE(found, 0u) << name;
        const auto executable =
            std::filesystem::read_symlink("/proc/" + std::to_string(found) + "/exe");
        EXPECT_EQ(executable.filename(), "platform_system_tests");
    }
    EXPECT_EQ(FindProcess(L"no-such-program-here"), 0u);
    // One letter short: the whole name must match, not just its beginning.
    EXPECT_EQ(FindProcess(L"platform_system_test"), 0u);
    EXPECT_EQ(FindProcess(nullptr), 0u);
}

TEST_F(EnvironmentTest, LocalTimeIsNow) {
    // Not const, because mktime may adjust the fields it is given.
    std::tm local = LocalTime();
    const std::time_t now = std::time(nullptr);
    // Allows for the clock moving on between the two readings.
    EXPECT_LE(std::abs(std::difftime(std::mktime(&local), now)), 2.0);
}

}  // namespace
}  // namespace tessarine::test
