#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/types.h>

#include <ctime>

// Identifiers of the user's special folders.
inline constexpr DWORD CSIDL_DESKTOP = 0;
inline constexpr DWORD CSIDL_PERSONAL = 5;  ///< documents
inline constexpr DWORD CSIDL_MYMUSIC = 13;
inline constexpr DWORD CSIDL_MYVIDEO = 14;
inline constexpr DWORD CSIDL_DESKTOPDIRECTORY = 16;
inline constexpr DWORD CSIDL_APPDATA = 26;        ///< configuration
inline constexpr DWORD CSIDL_LOCAL_APPDATA = 28;  ///< data
inline constexpr DWORD CSIDL_MYPICTURES = 39;
inline constexpr DWORD CSIDL_PROFILE = 40;  ///< home

namespace tessarine {

/// The full path of a special folder by the XDG conventions, without a trailing backslash; empty
/// for an unknown identifier. The folder need not exist.
TESSARINE_API CString SpecialFolder(DWORD identifier);

/// The identifier of the first process whose executable has this file name, ignoring case, or 0.
TESSARINE_API DWORD FindProcess(const wchar_t* executableName);

/// The present moment in the local time zone.
TESSARINE_API std::tm LocalTime();

}  // namespace tessarine
