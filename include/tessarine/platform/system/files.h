#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/limits.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Whole-file operations on engine paths (see native_path.h). None throws or blocks on a pipe or a
// device, none leaves a file half written, and all may be used from any thread.

namespace tessarine {

/// The path with a drive letter and backslashes, its "." and ".." levels resolved. The file need
/// not exist. An empty path stays empty and a network path keeps its two leading backslashes.
TESSARINE_API CString FullPath(const wchar_t* path);

/// The full path of the host's executable; see `SetExecutablePath`.
TESSARINE_API CString ExecutablePath();

enum class EntryKind { Missing, File, Folder, Other };

/// What lies at `path`, symbolic links followed. `File` is a regular file.
TESSARINE_API EntryKind KindOfEntry(const wchar_t* path);

/// Whether `path` is a regular file that can be opened for reading.
TESSARINE_API bool IsReadableFile(const wchar_t* path);

/// The content of a regular file; nothing when it cannot be read or exceeds `maxBytes`.
TESSARINE_API std::optional<Bytes> ReadFile(const wchar_t* path,
                                            std::uint64_t maxBytes = kMaxFileBytes);

/// The first `count` bytes of a regular file, or all of a shorter one.
TESSARINE_API std::optional<Bytes> ReadFileStart(const wchar_t* path, std::uint64_t count);

/// What a written file must outlast.
enum class Durability {
    PowerCut,  ///< it is flushed to the disk before it takes the place of the old one
    Crash,     ///< a killed process or a full disk; much cheaper
};

/// Creates or replaces a file in one step: whatever happens, either the old content or the new is
/// there whole. The file keeps its permissions and a symbolic link keeps pointing at it. False
/// for a read-only file, for anything but a regular file, and when writing fails.
TESSARINE_API bool ReplaceFile(const wchar_t* path, std::span<const BYTE> content,
                               Durability durability = Durability::PowerCut);

/// Copies a regular file to a name that is still free. A failure leaves nothing behind.
TESSARINE_API bool CopyToNewFile(const wchar_t* source, const wchar_t* target);

/// Whether both are readable regular files with the same bytes.
TESSARINE_API bool HaveSameContent(const wchar_t* first, const wchar_t* second);

/// Creates one level; false when its parent is missing or the name is taken.
TESSARINE_API bool CreateFolder(const wchar_t* path);

/// Removes a file or a symbolic link.
TESSARINE_API bool RemoveFile(const wchar_t* path);

TESSARINE_API bool RemoveEmptyFolder(const wchar_t* path);

/// Removes a file, or a folder with all that it holds. Symbolic links are never followed.
TESSARINE_API bool RemoveTree(const wchar_t* path);

/// Whether `path` itself is a symbolic link.
TESSARINE_API bool IsSymbolicLink(const wchar_t* path);

inline std::span<const BYTE> AsBytes(std::string_view text) {
    return {reinterpret_cast<const BYTE*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const BYTE> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace tessarine
