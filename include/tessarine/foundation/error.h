#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

#include <string_view>

inline constexpr int kMaxErrorChars = 4096;  ///< the NUL included

namespace tessarine {

/// Copies `message`, cut to `kMaxErrorChars - 1` characters, into the one message buffer and
/// throws a `wchar_t*` to it, which a handler may also catch as `const wchar_t*` or `void*`. The
/// text stays valid until the next failure report.
[[noreturn]] TESSARINE_API void ThrowMessage(std::wstring_view message);

}  // namespace tessarine

/// Reports a failure: formats like `CString::Format` and throws as `tessarine::ThrowMessage`.
/// Callers catch it at their public entry points.
template <typename... Arguments>
[[noreturn]] void ThrowError(std::wstring_view format, const Arguments&... arguments) {
    tessarine::ThrowMessage(tessarine::FormatText(format, {arguments...}));
}
