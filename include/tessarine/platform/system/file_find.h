#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/types.h>

#include <cstddef>
#include <vector>

namespace tessarine {

/// A file or a folder that a listing found.
struct TESSARINE_API FolderEntry {
    CString name;  ///< with its extension
    CString path;  ///< the full path of the listed folder, a backslash and the name
    bool isFolder = false;

    /// The name without the part from its last "." on.
    CString Title() const;
};

/// Lists what matches a path whose last level may hold "*" and "?". Names match and are sorted
/// ignoring case, and "*.*" also matches a name without a dot. "." and ".." are not listed, nor is
/// a symbolic link back to a folder that the path has passed through, so a recursive scan ends.
TESSARINE_API std::vector<FolderEntry> FindEntries(const wchar_t* pattern);

}  // namespace tessarine

/// Walks the result of `tessarine::FindEntries` one entry at a time. The finder keeps its own
/// copy of the whole listing, taken by `FindFile`, so later changes to the folder do not show; a
/// pattern that is empty or names a folder that cannot be read gives an empty search.
class TESSARINE_API CFileFind {
public:
    /// Starts a search; false when nothing matches.
    BOOL FindFile(const wchar_t* pattern);

    /// Steps to the next entry, the first at the first call; false when that entry is the last.
    BOOL FindNextFile();

    CString GetFileName() const { return m_current.name; }
    CString GetFileTitle() const { return m_current.Title(); }
    CString GetFilePath() const { return m_current.path; }
    BOOL IsDirectory() const { return m_current.isFolder; }

private:
    std::vector<tessarine::FolderEntry> m_entries;
    std::size_t m_next = 0;
    tessarine::FolderEntry m_current;
};
