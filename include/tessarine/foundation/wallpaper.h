#pragma once

#include <tessarine/platform/desktop/wallpaper.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/singleton.h>

#include <memory>

/// How `WallPaperManager::SetWallPaper` lays the picture on the desktop; any other value
/// stretches it.
enum EWallPaperMode : int {
    WALLPAPER_CENTER = 0,
    WALLPAPER_TILE = 1,
    WALLPAPER_STRETCH = 2,
};

/// Sets the desktop's wallpaper and holds the desktop's size as the host reports it. The manager
/// owns its link to the desktop's wallpaper settings, when the desktop offers them; without it,
/// the wallpaper goes through the registry and the host. Nothing here reports a failure.
class TESSARINE_API WallPaperManager : public tessarine::Singleton<WallPaperManager> {
public:
    /// Takes the desktop's wallpaper settings where the desktop offers them. Until the host
    /// reports its own, the desktop is 1024 x 768 pixels at 32 bits.
    WallPaperManager();
    WallPaperManager(const WallPaperManager&) = delete;
    WallPaperManager& operator=(const WallPaperManager&) = delete;
    ~WallPaperManager();

    void SetDesktopCaps(int width, int height, int colorDepth);
    int GetDesktopWidth() const { return m_iDesktopWidth; }
    int GetDesktopHeight() const { return m_iDesktopHeight; }
    int GetDesktopColorDepth() const { return m_iColorDepth; }

    /// Whether the desktop's own wallpaper settings are at hand.
    bool SupportActiveDesktop() const { return m_pActiveDesktop != nullptr; }

    /// Makes the file or folder at `path` the wallpaper in an `EWallPaperMode`; nothing when it
    /// is missing. Without the desktop's settings, the values "TileWallpaper" and
    /// "WallpaperStyle" of the existing registry key "Control Panel\Desktop" are written and the
    /// host is asked to change the wallpaper. Failures are not reported.
    void SetWallPaper(const wchar_t* path, int mode);

private:
    std::unique_ptr<IActiveDesktop> m_pActiveDesktop;
    int m_iDesktopWidth;
    int m_iDesktopHeight;
    int m_iColorDepth;
};

/// Where the notification area of a task bar would be: there is none here, so the bottom-right
/// corner of the desktop, 150 x 30 pixels, by the size that `WallPaperManager` holds.
TESSARINE_API void GetTrayWndRect(RECT* rect);
