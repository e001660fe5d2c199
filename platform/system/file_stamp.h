#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>
#include <optional>
#include <string>

// Shared with the layers above; exported for the tests.

namespace tessarine {

/// What tells one content of a file from another without reading it: the file's place and its
/// size and times. A file written again gets a new stamp, even within the same second.
struct FileStamp {
    std::string file;  ///< the native path
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t bytes = 0;
    std::int64_t modified = 0;  ///< nanoseconds
    std::int64_t changed = 0;   ///< nanoseconds, of the inode

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of a regular file at an engine path; nothing when there is none.
TESSARINE_API std::optional<FileStamp> StampOfFile(const wchar_t* path);

}  // namespace tessarine
