/*
 * Fills a CFileStatus from one stat call and a test for write access, following links.
 */
#include <tessarine/platform/system/file_status.h>
#include <tessarine/platform/system/native_path.h>

#include <sys/stat.h>
#include <unistd.h>

BOOL CFile::GetStatus(const wchar_t* path, CFileStatus& status) {
    if (!path || !*path) {
        return FALSE;
    }
    const std::filesystem::path native = tessarine::ToNativePath(path);
    struct stat entry {};
    if (native.empty() || stat(native.c_str(), &entry) != 0) {
        return FALSE;
    }
    const bool folder = S_ISDIR(entry.st_mode);
    // The fields are set only after the lookup has succeeded, so a FALSE result leaves the
    // caller's values untouched.
    status.m_mtime = entry.st_mtime;
    status.m_size = folder ? 0 : static_cast<std::uint64_t>(entry.st_size);
    // The readOnly flag reflects what this process may do, not the mode bits alone.
    status.m_attribute = static_cast<BYTE>((folder ? directory : normal) |
                                           (access(native.c_str(), W_OK) != 0 ? readOnly : normal));
    status.m_szFullName = tessarine::FromNativePath(native);
    return TRUE;
}
