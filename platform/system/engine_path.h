#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

/// How an engine path begins.
enum class PathStart {
    Relative,    ///< "a\b": below the current folder
    Drive,       ///< "C:\a" or "C:a"
    DriveRoot,   ///< "\a": at the root of the current folder's drive
    NativeRoot,  ///< "/a"
    Network,     ///< "\\server\share"
};

struct EnginePathStart {
    PathStart start;
    wchar_t drive;           ///< the letter in upper case, for `PathStart::Drive`
    std::wstring_view rest;  ///< what follows the drive or the leading separators
};

EnginePathStart ParsePathStart(std::wstring_view path);

/// Appends the levels of `rest`, split at "\" and "/", to `levels`: "." and empty levels are
/// dropped and ".." takes back the last level, but never one of the first `kept`.
void AppendLevels(std::vector<std::wstring>& levels, std::wstring_view rest, std::size_t kept = 0);

bool EndsWithSeparator(std::wstring_view path);

}  // namespace tessarine
