#pragma once

#include <tessarine/platform/system/cstring.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <vector>

namespace tessarine::test {

/// A host that keeps the wallpapers it is asked to set.
class WallpaperHost : public RecordingHost {
public:
    bool SetDesktopWallpaper(const CString& path) override {
        wallpapers.push_back(path);
        return true;
    }

    std::vector<CString> wallpapers;
};

/// A sandbox whose desktop offers no wallpaper settings, so that the registry and the host set
/// the wallpaper. GIO reads the environment once, before the first wallpaper manager.
class DesktopSandbox : public Sandbox {
protected:
    DesktopSandbox() {
        std::filesystem::create_directories(Native("no-data"));
        setenv("XDG_DATA_DIRS", Native("no-data").c_str(), 1);
        unsetenv("GSETTINGS_SCHEMA_DIR");
        SetHost(&desktop);
    }

    WallpaperHost desktop;
};

}  // namespace tessarine::test
