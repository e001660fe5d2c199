/*
 * Deletes a file or a whole folder tree, naming each entry relative to its open parent folder.
 * RemoveTree opens the parent, and RemoveBelow removes one name in it; for a folder it first calls
 * RemoveContent, which calls RemoveBelow again for the names inside. A failure does not stop the
 * walk: whatever can go is removed, and the result is false.
 */
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/system/file_descriptor.h"

#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarine {

namespace {

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

bool RemoveBelow(int parent, const char* name);

/// Empties an open folder. Each level is opened without following a link, so a link that was
/// swapped in for a folder during the walk is removed, not entered.
bool RemoveContent(int folder) {
    // closedir also closes the descriptor given to fdopendir, so it gets a duplicate and `folder`
    // stays usable for the removals below.
    const int listing = dup(folder);
    const std::unique_ptr<DIR, DirectoryCloser> directory(listing >= 0 ? fdopendir(listing)
                                                                       : nullptr);
    if (!directory) {
        // fdopendir takes over the descriptor only when it succeeds.
        if (listing >= 0) {
            close(listing);
        }
        return false;
    }
    // The names are collected first, so that the folder does not change while it is being read.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    bool removed = true;
    for (const std::string& name : names) {
        // The call stands before `removed`, so an earlier failure does not skip the remaining
        // names.
        removed = RemoveBelow(folder, name.c_str()) && removed;
    }
    return removed;
}

bool RemoveBelow(int parent, const char* name) {
    struct stat status {};
    if (fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return false;
    }
    // The status is that of a link itself, so a link to a folder is unlinked here and its target
    // is left alone.
    if (!S_ISDIR(status.st_mode)) {
        return unlinkat(parent, name, 0) == 0;
    }
    const FileDescriptor folder(
        openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    const bool emptied = folder.IsOpen() && RemoveContent(folder.Get());
    return unlinkat(parent, name, AT_REMOVEDIR) == 0 && emptied;
}

}  // namespace

bool RemoveTree(const wchar_t* path) {
    const std::filesystem::path native = ToNativePath(path);
    // The root folder has no relative part and is refused.
    if (native.empty() || !native.has_relative_path()) {
        return false;
    }
    const std::string parent = native.parent_path().string();
    const FileDescriptor folder(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.IsOpen() && RemoveBelow(folder.Get(), native.filename().c_str());
}

}  // namespace tessarine
