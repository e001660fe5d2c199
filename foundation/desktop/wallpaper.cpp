#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/registry.h>
#include <tessarine/foundation/wallpaper.h>

namespace {

constexpr int kDefaultDesktopWidth = 1024;
constexpr int kDefaultDesktopHeight = 768;
constexpr int kDefaultColorDepth = 32;

DWORD StyleOf(int mode) {
    switch (mode) {
        case WALLPAPER_CENTER:
            return WPSTYLE_CENTER;
        case WALLPAPER_TILE:
            return WPSTYLE_TILE;
        default:
            return WPSTYLE_STRETCH;
    }
}

struct DesktopValues {
    const wchar_t* tileWallpaper;
    const wchar_t* wallpaperStyle;
};

DesktopValues RegistryValuesOf(int mode) {
    switch (mode) {
        case WALLPAPER_CENTER:
            return {L"0", L"1"};
        case WALLPAPER_TILE:
            return {L"1", L"1"};
        default:
            return {L"0", L"2"};
    }
}

}  // namespace

WallPaperManager::WallPaperManager()
    : m_pActiveDesktop(tessarine::CreateActiveDesktop()),
      m_iDesktopWidth(kDefaultDesktopWidth),
      m_iDesktopHeight(kDefaultDesktopHeight),
      m_iColorDepth(kDefaultColorDepth) {}

WallPaperManager::~WallPaperManager() = default;

void WallPaperManager::SetDesktopCaps(int width, int height, int colorDepth) {
    m_iDesktopWidth = width;
    m_iDesktopHeight = height;
    m_iColorDepth = colorDepth;
}

void WallPaperManager::SetWallPaper(const wchar_t* path, int mode) {
    if (!path || !IsFileExist(path)) {
        return;
    }
    if (m_pActiveDesktop) {
        m_pActiveDesktop->SetWallpaperOptions(StyleOf(mode));
        m_pActiveDesktop->SetWallpaper(path);
        m_pActiveDesktop->ApplyChanges();
        return;
    }
    const DesktopValues values = RegistryValuesOf(mode);
    CRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.SetKey(L"Control Panel\\Desktop", false)) {
        registry.WriteString(L"TileWallpaper", values.tileWallpaper);
        registry.WriteString(L"WallpaperStyle", values.wallpaperStyle);
    }
    SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, const_cast<wchar_t*>(path),
                          SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

void GetTrayWndRect(RECT* rect) {
    constexpr LONG kTrayWidth = 150;
    constexpr LONG kTrayHeight = 30;
    if (!rect) {
        return;
    }
    const WallPaperManager& desktop = *WallPaperManager::GetInstance();
    *rect = RECT{0, 0, desktop.GetDesktopWidth(), desktop.GetDesktopHeight()};
    rect->left = rect->right - kTrayWidth;
    rect->top = rect->bottom - kTrayHeight;
}
