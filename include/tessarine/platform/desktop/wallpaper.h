#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <memory>

// How a wallpaper covers the desktop.
inline constexpr DWORD WPSTYLE_CENTER = 0;
inline constexpr DWORD WPSTYLE_TILE = 1;
inline constexpr DWORD WPSTYLE_STRETCH = 2;

/// The desktop's own wallpaper settings. Changes wait until `ApplyChanges`.
class TESSARINE_API IActiveDesktop {
public:
    virtual ~IActiveDesktop();

    /// False for a path that is not a native file name.
    virtual bool SetWallpaper(const wchar_t* path) = 0;

    /// False for an unknown style.
    virtual bool SetWallpaperOptions(DWORD style) = 0;

    /// Applies and saves what was set since the last call.
    virtual bool ApplyChanges() = 0;
};

namespace tessarine {

/// The desktop's wallpaper settings ("org.gnome.desktop.background"), which the caller owns; null
/// where their schema is not installed.
TESSARINE_API std::unique_ptr<IActiveDesktop> CreateActiveDesktop();

}  // namespace tessarine

// What `SystemParametersInfoW` can do.
inline constexpr UINT SPI_SETDESKWALLPAPER = 0x0014;
inline constexpr UINT SPIF_UPDATEINIFILE = 0x01;
inline constexpr UINT SPIF_SENDCHANGE = 0x02;

/// With `SPI_SETDESKWALLPAPER`, asks the host to make `parameter`, a `const wchar_t*` path, the
/// wallpaper; false when the host did not. False for any other action.
TESSARINE_API BOOL SystemParametersInfoW(UINT action, UINT, void* parameter, UINT flags);
