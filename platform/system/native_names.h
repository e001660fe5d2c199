#pragma once

#include <tessarine/platform/system/cstring.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tessarine {

/// A native name as engine text. Bytes that are not UTF-8 and backslashes, which the engine takes
/// for separators, become characters of their own, so that `EncodeNativeName` gives the name back.
CString DecodeNativeName(std::string_view name);

std::string EncodeNativeName(std::wstring_view name);

/// The running program, or the one that `SetExecutablePath` named.
std::filesystem::path NativeExecutablePath();

}  // namespace tessarine
