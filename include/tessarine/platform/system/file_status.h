#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>

/// What the file system tells of one entry, symbolic links followed.
struct CFileStatus {
    std::int64_t m_mtime = 0;  ///< last change, seconds since 1970 (UTC)
    std::uint64_t m_size = 0;  ///< bytes; 0 for a folder
    BYTE m_attribute = 0;      ///< `CFile::readOnly` and `CFile::directory` combined
    CString m_szFullName;      ///< the entry's full engine path
};

/// The file questions that the engine asks by name. Nothing is held or kept open between
/// calls, and an answer that cannot be had leaves the caller's status untouched.
class TESSARINE_API CFile {
public:
    enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, directory = 0x10 };

    /// Fills `status` and gives true when something lies at `path`; false, leaving `status`
    /// as it was, for a null or empty path and when nothing is there.
    static BOOL GetStatus(const wchar_t* path, CFileStatus& status);
};
