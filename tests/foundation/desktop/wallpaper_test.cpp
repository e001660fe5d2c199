/*
 * Runs the wallpaper manager inside a sandboxed desktop and compares what it reports and changes
 * with fixed values. Setting a picture has two routes, and `SupportActiveDesktop()` tells which
 * one a test is on: without the desktop's background settings the registry values and the host are
 * updated, and with them the picture goes into GSettings instead. The tests tell the routes apart
 * by looking at the registry key, the host's `wallpapers` list and the settings store. The caps
 * belong to a shared instance as well as to local managers, so a test that changes the shared one
 * destroys it at its end.
 */
#include <tessarine/foundation/registry.h>
#include <tessarine/foundation/wallpaper.h>
#include <tessarine/platform/system/code_page.h>

#include "foundation/desktop/desktop_host.h"
#include "support/background_schema.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using WallpaperTest = DesktopSandbox;

TEST_F(WallpaperTest, DesktopCapsAndTrayCorner) {
    WallPaperManager manager;
    EXPECT_EQ(manager.GetDesktopWidth(), 1024);
    EXPECT_EQ(manager.GetDesktopHeight(), 768);
    EXPECT_EQ(manager.GetDesktopColorDepth(), 32);

    RECT tray{};
    GetTrayWndRect(&tray);
    EXPECT_EQ(tray, (RECT{874, 738, 1024, 768}));

    // The tray rectangle follows the caps of the shared instance and keeps its size of 150 by 30
    // in the bottom right corner: 1920 - 150 = 1770 and 1080 - 30 = 1050, as 874 and 738 come from
    // 1024 by 768.
    WallPaperManager::GetInstance()->SetDesktopCaps(1920, 1080, 24);
    EXPECT_EQ(WallPaperManager::GetInstance()->GetDesktopColorDepth(), 24);
    GetTrayWndRect(&tray);
    EXPECT_EQ(tray, (RECT{1770, 1050, 1920, 1080}));
    WallPaperManager::StaticDestroy();
}

TEST_F(WallpaperTest, WithoutDesktopSettingsRegistryAndHostSetIt) {
    // The key has to exist beforehand, because setting a wallpaper does not create it.
    CRegistry().SetKey(L"Control Panel\\Desktop", true);
    const CString picture = Write("page.jpg", "jpeg");
    WallPaperManager manager;
    ASSERT_FALSE(manager.SupportActiveDesktop());

    struct Case {
        int mode;
        const wchar_t* tile;
        const wchar_t* style;
    };
    // Only mode 1 tiles. Modes 5 and -1 store the same pair as mode 2, so a mode outside 0 to 2
    // ends up stretched.
    for (const Case& c : {Case{0, L"0", L"1"}, Case{1, L"1", L"1"}, Case{2, L"0", L"2"},
                          Case{5, L"0", L"2"}, Case{-1, L"0", L"2"}}) {
        SCOPED_TRACE(c.mode);
        // Emptied for each mode so that the comparison below also proves exactly one host call per
        // change.
        desktop.wallpapers.clear();
        manager.SetWallPaper(picture, c.mode);
        CRegistry registry;
        ASSERT_TRUE(registry.SetKey(L"Control Panel\\Desktop", false));
        EXPECT_EQ(registry.ReadString(L"TileWallpaper", L"-"), CString(c.tile));
        EXPECT_EQ(registry.ReadString(L"WallpaperStyle", L"-"), CString(c.style));
        EXPECT_EQ(desktop.wallpapers, std::vector<CString>{picture});
    }
}

TEST_F(WallpaperTest, MissingKeyIsNotCreatedAndMissingFileChangesNothing) {
    const CString picture = Write("page.jpg", "jpeg");
    WallPaperManager manager;
    manager.SetWallPaper(Path("gone.jpg"), 1);
    EXPECT_TRUE(desktop.wallpapers.empty());

    // The absent key stops only the registry part; the host still gets the picture.
    manager.SetWallPaper(picture, 1);
    EXPECT_EQ(desktop.wallpapers, std::vector<CString>{picture});
    EXPECT_FALSE(CRegistry().SetKey(L"Control Panel\\Desktop", false));
}

/// Reads the settings store of this process, which the library's GIO shares.
std::string ReadSetting(const char* key) {
    using New = void* (*)(const char*);
    using GetString = char* (*)(void*, const char*);
    using Release = void (*)(void*);
    const auto create = reinterpret_cast<New>(dlsym(RTLD_DEFAULT, "g_settings_new"));
    const auto get = reinterpret_cast<GetString>(dlsym(RTLD_DEFAULT, "g_settings_get_string"));
    const auto unref = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    const auto release = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "g_free"));
    if (!create || !get || !unref || !release) {
        ADD_FAILURE() << "GIO is not loaded";
        return {};
    }
    // `g_settings_new` ends the process when the schema is not installed, so callers need the
    // compiled schema in place first.
    void* settings = create("org.gnome.desktop.background");
    char* text = get(settings, key);
    // The string is a fresh allocation owned by the caller, hence the copy before it is freed.
    std::string value = text;
    release(text);
    unref(settings);
    return value;
}

TEST_F(WallpaperTest, DesktopSettingsTakeTheWallpaper) {
    Write("schemas/background.gschema.xml", kBackgroundSchema);
    const std::string compile =
        "glib-compile-schemas " + Native("schemas").string() + " 2>/dev/null";
    if (std::system(compile.c_str()) != 0) {
        GTEST_SKIP() << "glib-compile-schemas is missing";
    }
    // Set before the manager first asks, since GLib takes this variable into account when it sets
    // up its default schema source.
    setenv("GSETTINGS_SCHEMA_DIR", Native("schemas").c_str(), 1);
    CRegistry().SetKey(L"Control Panel\\Desktop", true);
    const CString picture = Write("my page.jpg", "jpeg");
    // The blank in the file name has to appear as %20 in the stored URI.
    const std::string uri = "file://" + Native("my%20page.jpg").string();

    WallPaperManager manager;
    ASSERT_TRUE(manager.SupportActiveDesktop());
    for (const auto& [mode, options] :
         {std::pair{0, "centered"}, {1, "wallpaper"}, {2, "stretched"}, {5, "stretched"}}) {
        SCOPED_TRACE(mode);
        manager.SetWallPaper(picture, WALLPAPER_CENTER);  // a change each time
        manager.SetWallPaper(picture, mode);
        EXPECT_EQ(ReadSetting("picture-options"), options);
        EXPECT_EQ(ReadSetting("picture-uri"), uri);
    }
    manager.SetWallPaper(Path("gone.jpg"), 1);
    EXPECT_EQ(ReadSetting("picture-uri"), uri);
    EXPECT_TRUE(desktop.wallpapers.empty());
    CRegistry registry;
    ASSERT_TRUE(registry.SetKey(L"Control Panel\\Desktop", false));
    // The key was created above, so a missing value means that this route left the registry alone,
    // not that there was nowhere to write.
    EXPECT_EQ(registry.GetDataType(L"TileWallpaper"), REG_NONE);
}

}  // namespace
}  // namespace tessarine::test
