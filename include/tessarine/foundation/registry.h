#pragma once

#include <tessarine/platform/desktop/registry.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

/// Reads and writes the values of one registry key. Each call opens the key, does its work and
/// closes it again; a failure leaves the accessor as it was and gives false or the caller's
/// default.
class TESSARINE_API CRegistry {
public:
    CRegistry() = default;
    ~CRegistry();

    /// Back to the current user's hive, no key and lazy writing; always true.
    bool ClearKey();

    /// Accepts only the classes-root, current-user, local-machine and users hives.
    bool SetRootKey(HKEY root);

    /// Makes `path` below the root key the current key, creating it with `create`; an empty path
    /// gives no key. False, keeping the old key, when it cannot be opened.
    bool SetKey(CString path, bool create);

    /// The type of a value of the current key; 0 when it cannot be read.
    DWORD GetDataType(CString name);

    /// A plain or expandable string value, left unexpanded; `defaultValue` for any other.
    CString ReadString(CString name, CString defaultValue);

    /// The bytes of a value of at most 4 bytes, whatever its type, as a little-endian number
    /// whose missing high bytes are zero; `defaultValue` for a longer or unreadable one.
    DWORD ReadInt(CString name, DWORD defaultValue);

    /// Writes a plain string value, its NUL included.
    bool WriteString(CString name, CString value);

    /// Writes the 4 bytes of `value` as a binary value.
    bool WriteInt(CString name, DWORD value);

private:
    bool Write(const CString& name, DWORD type, const BYTE* data, DWORD size);

    DWORD m_nLastError = ERROR_SUCCESS;  ///< of the last key opened or type asked for
    HKEY m_hRootKey = HKEY_CURRENT_USER;
    BOOL m_bLazyWrite = TRUE;  ///< false: every change goes to the disk before the call returns
    CString m_strCurrentPath;
};
