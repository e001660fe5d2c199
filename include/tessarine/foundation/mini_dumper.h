#pragma once

#include <tessarine/platform/system/export.h>

#include <array>

inline constexpr int kMiniDumperNameLength = 260;  ///< the application's name, its NUL included

/// The crash handler that the host installs. When the process fails, on a fatal signal or an
/// exception that nothing catches, it asks the user through the host whether to save a report,
/// writes it beside the host's executable, says where, and ends the process as a failure.
class TESSARINE_API CMiniDumper {
public:
    CMiniDumper& operator=(const CMiniDumper&) = default;

    /// Installs the handler for the application `appName`, the caption of its messages and the
    /// base of the report's name: "My App 2.1" saves "My_App_2-1.dmp". A stack overflow is
    /// handled only on the calling thread. Nothing here can be missing, so `showErrors` has
    /// nothing to report.
    static void Enable(const wchar_t* appName, bool showErrors);

    /// The name given to `Enable`, cut to 259 characters; empty before.
    static std::array<wchar_t, kMiniDumperNameLength> m_szAppName;
};
