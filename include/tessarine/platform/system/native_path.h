#pragma once

#include <tessarine/platform/system/cstring.h>

#include <filesystem>

// The engine and its files write paths with drive letters and backslashes; "Z:\" is the root of
// the native file system. All of this may be used from any thread.

namespace tessarine {

/// The engine's full path of a native one: "/home/a" gives "Z:\home\a". Below a mapped folder the
/// path takes that folder's drive letter. Every native name survives the way there and back.
TESSARINE_API CString FromNativePath(const std::filesystem::path& path);

/// The native path of an engine path, which may also be relative, use "/" or be native already.
/// A name that is not found as written is looked up ignoring case, level by level. The result is
/// empty for an empty path and for a drive that is not mapped.
TESSARINE_API std::filesystem::path ToNativePath(const wchar_t* path);

/// Makes `folder` the root of a drive; an empty folder unmaps the letter. Z cannot be changed.
TESSARINE_API void MapDrive(wchar_t letter, const std::filesystem::path& folder);

/// Names the program beside which the resource folders lie. The default, which an empty path
/// brings back, is the running program.
TESSARINE_API void SetExecutablePath(const std::filesystem::path& file);

}  // namespace tessarine
