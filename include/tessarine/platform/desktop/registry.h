#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>

// A registry of keys and typed values, kept in the file "tessarine\registry" of the user's
// configuration folder, so that values outlive the process. Every hive is kept there, the
// machine's too. Key paths and value names ignore letter case; "\" separates the levels.

struct HKEY__;
using HKEY = HKEY__*;
using LSTATUS = LONG;

namespace tessarine::detail {
inline HKEY Hive(std::uintptr_t code) {
    return reinterpret_cast<HKEY>(code);
}
}  // namespace tessarine::detail

inline const HKEY HKEY_CLASSES_ROOT = tessarine::detail::Hive(0x80000000);
inline const HKEY HKEY_CURRENT_USER = tessarine::detail::Hive(0x80000001);
inline const HKEY HKEY_LOCAL_MACHINE = tessarine::detail::Hive(0x80000002);
inline const HKEY HKEY_USERS = tessarine::detail::Hive(0x80000003);

// Result codes.
inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_INVALID_PARAMETER = 87;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;

/// Opens the existing key `subKey` below `parent` (a hive or an open key) into `*result`, which
/// the caller closes with `RegCloseKey`. An empty `subKey` opens `parent` again.
TESSARINE_API LSTATUS RegOpenKeyExW(HKEY parent, const wchar_t* subKey, HKEY* result);

/// Like `RegOpenKeyExW`, but creates the key and the levels above it when they are missing.
TESSARINE_API LSTATUS RegCreateKeyExW(HKEY parent, const wchar_t* subKey, HKEY* result);

/// Reads a value. `type` and `data` may be null. `*size` gives the room in `data` and receives
/// the value's size; with too little room nothing is copied and the result is `ERROR_MORE_DATA`.
TESSARINE_API LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* type, BYTE* data,
                                       DWORD* size);

/// Writes a value, replacing one of the same name, and saves the registry before it returns.
TESSARINE_API LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, DWORD type, const BYTE* data,
                                     DWORD size);

/// Waits until the registry is on the disk, so that it outlasts a power cut too.
TESSARINE_API LSTATUS RegFlushKey(HKEY key);

TESSARINE_API LSTATUS RegCloseKey(HKEY key);
