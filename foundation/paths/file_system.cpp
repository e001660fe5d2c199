/*
 * Answers questions about files and folders and creates, clears or deletes them, leaving the disk
 * work to the tessarine system layer. The existence checks rest on KindOfEntry. Folder creation
 * and the two deleting functions take a path apart or walk it entry by entry, and most results
 * come back as 1 or 0 instead of an error.
 */
#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/environment.h>
#include <tessarine/platform/system/file_find.h>
#include <tessarine/platform/system/files.h>

#include <algorithm>

using tessarine::EntryKind;
using tessarine::KindOfEntry;

namespace {

bool IsFolder(const CString& path) {
    // A final "\" names nothing to look up.
    return !path.IsEmpty() && path.GetAt(path.GetLength() - 1) != L'\\' &&
           KindOfEntry(path) == EntryKind::Folder;
}

bool IsDrive(const CString& level) {
    return level.GetLength() == 2 && level.GetAt(1) == L':';
}

}  // namespace

CString GetMyDocumentFolderPath() {
    return tessarine::SpecialFolder(CSIDL_PERSONAL);
}

CString GetMyPicturesFolderPath() {
    return PathWithSlash(tessarine::SpecialFolder(CSIDL_MYPICTURES));
}

CString GetSpecialFolderPath(DWORD csidl) {
    return PathWithSlash(tessarine::SpecialFolder(csidl));
}

// A folder counts as well as a file, and CheckFolderExist relies on that.
bool IsFileExist(const wchar_t* path) {
    return KindOfEntry(path) != EntryKind::Missing;
}

// On failure `full` is emptied, so a caller cannot go on with a path left from an earlier call.
bool GetFileWholePath(const wchar_t* path, CString& full) {
    if (!tessarine::IsReadableFile(path)) {
        full.Empty();
        return false;
    }
    full = tessarine::FullPath(path);
    return true;
}

int IsFolderExist(CString path) {
    return IsFileExist(path) ? 1 : 0;
}

// Takes the path of a file, not of a folder: for "C:\out\a.jpg" it looks for "C:\out" and creates
// it if missing. A path without "\" has no folder to create and gives 1.
int CheckFolderExist(const CString& path) {
    CString folder;
    if (!ParseDirectory(path, folder) || IsFileExist(folder)) {
        return 1;
    }
    return tessarine::CreateFolder(folder) ? 1 : 0;
}

int CreateMultipleDirectory(CString path) {
    if (IsFolder(path)) {
        return 1;
    }
    // Each level is the text before a "\", and the last the whole path. A drive, or the empty
    // start of a path from the root, is never created.
    for (int slash = path.Find(L'\\');; slash = path.Find(L'\\', slash + 1)) {
        const CString level = slash < 0 ? path : path.Left(slash);
        // For "\\srv\pics" the levels are an empty text, "\", "\\srv" and the whole path, and the
        // first two are skipped here.
        if (!level.IsEmpty() && !IsDrive(level) && level != L"\\") {
            tessarine::CreateFolder(level);
        }
        if (slash < 0) {
            break;
        }
    }
    return IsFolder(path) ? 1 : 0;
}

void DeleteDirectory(CString folder) {
    // An empty folder must stop here, because the search below would become "\*", the root of the
    // current drive.
    if (folder.IsEmpty() || KindOfEntry(folder) != EntryKind::Folder ||
        tessarine::IsSymbolicLink(folder)) {
        return;
    }
    for (const tessarine::FolderEntry& entry : tessarine::FindEntries(folder + L"\\*")) {
        // Passes over "." and "..", which lead back to the folder and its parent, and over other
        // names that start with a dot.
        if (!entry.name.View().starts_with(L'.')) {
            tessarine::RemoveTree(folder + L'\\' + entry.name);
        }
    }
    tessarine::RemoveEmptyFolder(folder);
}

void DeleteFilesInDirectory(CString folder, std::vector<CString>& keep) {
    if (folder.IsEmpty()) {
        return;
    }
    for (const tessarine::FolderEntry& entry :
         tessarine::FindEntries(tessarine::Format(L"%s\\*.*", folder))) {
        const bool isLink = tessarine::IsSymbolicLink(entry.path);
        if (entry.isFolder) {
            // A linked folder is not entered, so files that live elsewhere stay. Folders
            // themselves are never removed here.
            if (!isLink) {
                DeleteFilesInDirectory(entry.path, keep);
            }
        } else if (std::find(keep.begin(), keep.end(), entry.path) == keep.end()) {
            tessarine::RemoveFile(entry.path);
        }
    }
}

DWORD FindSpeicifiedProcess(const wchar_t* exeName) {
    return tessarine::FindProcess(exeName);
}
