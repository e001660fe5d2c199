#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/file_find.h>

// The walk of a resource folder, shared with the layers above, whose libraries of resources
// are laid out in folders the same way.

namespace tessarine {

/// Lists `folder` in listing order, skipping names whose title is empty: each sub-folder goes to
/// `onFolder(path, title)` and each file to `onFile(entry, title)`. A folder that cannot be
/// listed gives nothing.
template <typename OnFolder, typename OnFile>
void ListResourceFolder(const CString& folder, OnFolder onFolder, OnFile onFile) {
    for (const FolderEntry& entry : FindEntries(folder + L"\\*.*")) {
        const CString title = entry.Title();
        if (title.IsEmpty()) {
            continue;
        }
        if (entry.isFolder) {
            onFolder(entry.path, title);
        } else {
            onFile(entry, title);
        }
    }
}

/// Whether the lower-cased extension of a file name is of a known image type.
bool IsImageFileName(const CString& name);

}  // namespace tessarine
