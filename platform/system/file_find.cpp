/*
 * Lists the entries of one folder whose names match a wildcard pattern. FindEntries splits the
 * pattern at its last separator, reads the whole folder, and filters and sorts what it finds;
 * CFileFind then steps through the finished list by index. A search is therefore a snapshot, which
 * later changes on disk do not alter. FindFile has to come first, and FindNextFile has to be
 * called even for the first entry.
 */
#include <tessarine/platform/system/file_find.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/system/letter_case.h"
#include "platform/system/native_names.h"
#include "platform/system/wildcard.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace tessarine {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

using FileIdentity = std::pair<dev_t, ino_t>;

/// The folders that a path passes through, itself included, as the file system knows them.
std::set<FileIdentity> FoldersPassed(const fs::path& folder) {
    std::set<FileIdentity> passed;
    fs::path prefix;
    // stat follows links, so a level is recorded as the real folder it leads to. Levels that
    // cannot be examined are left out.
    for (const fs::path& level : folder) {
        prefix /= level;
        struct stat status {};
        if (stat(prefix.c_str(), &status) == 0) {
            passed.emplace(status.st_dev, status.st_ino);
        }
    }
    return passed;
}

std::size_t LastSeparator(std::wstring_view pattern) {
    return pattern.find_last_of(L"\\/");
}

// Names that differ only in case tie at first; the exact comparison then settles them, so the
// order does not depend on what readdir returns first.
bool ComesBefore(const FolderEntry& a, const FolderEntry& b) {
    const int order = CompareIgnoringCase(a.name, b.name);
    return order != 0 ? order < 0 : a.name < b.name;
}

}  // namespace

CString FolderEntry::Title() const {
    // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".profile" gives an empty title.
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

std::vector<FolderEntry> FindEntries(const wchar_t* pattern) {
    if (IsNullOrEmpty(pattern)) {
        return {};
    }
    const std::wstring_view text = pattern;
    const std::size_t separator = LastSeparator(text);
    const std::wstring_view last =
        separator == std::wstring_view::npos ? text : text.substr(separator + 1);
    // The separator stays on the folder, so "C:\*.txt" is split into "C:\" and "*.txt" and the
    // root remains a root.
    std::wstring folderText = separator == std::wstring_view::npos
                                  ? std::wstring(L".")
                                  : std::wstring(text.substr(0, separator + 1));
    const fs::path folder = ToNativePath(folderText.c_str());
    if (folder.empty() || last.empty()) {
        return {};
    }
    const std::unique_ptr<DIR, DirectoryCloser> directory(opendir(folder.c_str()));
    if (!directory) {
        return {};
    }
    const CString folderPath = FromNativePath(folder);
    // Up to three characters is taken for a root such as "C:\", which ends in a separator already;
    // "C:\a" has four and gets one added.
    const std::wstring prefix = folderPath.GetLength() > 3 ? std::wstring(folderPath.View()) + L'\\'
                                                           : std::wstring(folderPath.View());
    const std::set<FileIdentity> passed = FoldersPassed(folder);

    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view nativeName = entry->d_name;
        if (nativeName == "." || nativeName == "..") {
            continue;
        }
        CString name = DecodeNativeName(nativeName);
        if (!MatchesWildcard(last, name)) {
            continue;
        }
        const fs::path native = folder / nativeName;
        struct stat status {};
        struct stat linkStatus {};
        // stat looks through a link and lstat at the link itself. A broken link fails the first
        // test and is listed as a non-folder.
        const bool isFolder = stat(native.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        const bool isLink = lstat(native.c_str(), &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode);
        // A link back to a folder on the way here would send a recursive search round in circles,
        // so it is left out. Links to other folders stay.
        if (isFolder && isLink && passed.contains({status.st_dev, status.st_ino})) {
            continue;
        }
        CString path = CString(prefix) + name;
        entries.push_back({std::move(name), std::move(path), isFolder});
    }
    std::sort(entries.begin(), entries.end(), ComesBefore);
    return entries;
}

}  // namespace tessarine

BOOL CFileFind::FindFile(const wchar_t* pattern) {
    m_entries = tessarine::FindEntries(pattern);
    m_next = 0;
    m_current = {};
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (m_next >= m_entries.size()) {
        return FALSE;
    }
    m_current = m_entries[m_next++];
    // The result tells whether more entries follow, not whether this call loaded one. With two
    // entries the calls return TRUE, then FALSE, and the second entry is current all the same.
    return m_next < m_entries.size() ? TRUE : FALSE;
}
