/*
 * Handles one action, setting the desktop wallpaper, by passing the string in `parameter` to the
 * host; other actions and a null parameter give FALSE.
 */
#include <tessarine/platform/desktop/wallpaper.h>
#include <tessarine/platform/system/host.h>

BOOL SystemParametersInfoW(UINT action, UINT /*unused*/, void* parameter, UINT /*flags*/) {
    if (action != SPI_SETDESKWALLPAPER || !parameter) {
        return FALSE;
    }
    return tessarine::GetHost().SetDesktopWallpaper(static_cast<const wchar_t*>(parameter)) ? TRUE
                                                                                            : FALSE;
}
