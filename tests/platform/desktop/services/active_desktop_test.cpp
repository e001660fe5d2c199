#include <tessarine/platform/desktop/wallpaper.h>

#include "support/background_schema.h"
#include "support/sandbox.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

/// The output of a command, without its last line break; empty when it failed.
std::string Output(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"),
                                               pclose);
    if (!pipe) {
        return {};
    }
    std::string output;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe.get())) {
        output += chunk.data();
    }
    if (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

/// Settings kept in a key file of the sandbox's own configuration folder, which the `gsettings`
/// command reads too; the schema is the system's or, where it is missing, a copy made here.
class ActiveDesktopTest : public Sandbox {
protected:
    ActiveDesktopTest() {
        setenv("GSETTINGS_BACKEND", "keyfile", 1);
        setenv("XDG_CONFIG_HOME", Native("home/.config").c_str(), 1);
        unsetenv("GSETTINGS_SCHEMA_DIR");
        if (Output("gsettings list-keys org.gnome.desktop.background").find("picture-options") ==
            std::string::npos) {
            Write("schemas/background.gschema.xml", kBackgroundSchema);
            Output("glib-compile-schemas " + Native("schemas").string());
            setenv("GSETTINGS_SCHEMA_DIR", Native("schemas").c_str(), 1);
        }
    }

    static std::string Setting(const char* key) {
        return Output(std::string("gsettings get org.gnome.desktop.background ") + key);
    }
};

TEST_F(ActiveDesktopTest, GsettingsShowsTheWallpaperAndStyleSet) {
    if (Output("gsettings list-keys org.gnome.desktop.background").empty()) {
        GTEST_SKIP() << "the gsettings command or the schema compiler is missing";
    }
    const std::string before = Setting("picture-uri");
    const std::unique_ptr<IActiveDesktop> desktop = CreateActiveDesktop();
    ASSERT_NE(desktop, nullptr);
    Write("my page.jpg", "jpeg");
    const std::string uri = "'file://" + Native("my%20page.jpg").string() + "'";

    for (const auto& [style, nick] : {std::pair{WPSTYLE_TILE, "'wallpaper'"},
                                      {WPSTYLE_CENTER, "'centered'"},
                                      {WPSTYLE_STRETCH, "'stretched'"}}) {
        SCOPED_TRACE(nick);
        ASSERT_TRUE(desktop->SetWallpaperOptions(style));
        ASSERT_TRUE(desktop->SetWallpaper(L"T:\\my page.jpg"));
        // Nothing shows before the changes are applied.
        if (style == WPSTYLE_TILE) {
            EXPECT_EQ(Setting("picture-uri"), before);
        }
        ASSERT_TRUE(desktop->ApplyChanges());
        EXPECT_EQ(Setting("picture-options"), nick);
        EXPECT_EQ(Setting("picture-uri"), uri);
    }
    EXPECT_FALSE(desktop->SetWallpaperOptions(3));
    EXPECT_TRUE(Exists("home/.config/glib-2.0/settings/keyfile"));
}

}  // namespace
}  // namespace tessarine::test
