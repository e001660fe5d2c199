#pragma once

#include <tessarine/platform/system/cstring.h>

#include <string>
#include <string_view>

// Wide text to the byte strings of a numbered code page and back, and the process's choice of
// the "ANSI" page. Conversions never fail: what a page cannot hold becomes "?" or U+FFFD. The
// choice is one value that any thread may read while another sets it; nothing else keeps state.

namespace tessarine {

/// UTF-8 as a code page.
inline constexpr unsigned kUtf8CodePage = 65001;

/// Chooses the code page of "ANSI" byte strings, such as the texts of older project files: 1252,
/// 936 and so on. The default is UTF-8. False, with no change, for a page that is not available.
TESSARINE_API bool SetAnsiCodePage(unsigned codePage);
TESSARINE_API unsigned GetAnsiCodePage();

/// The console code page that goes with the ANSI one.
TESSARINE_API unsigned GetOemCodePage();

/// A character that the code page lacks becomes "?". A page that is not available acts as ASCII.
TESSARINE_API std::string EncodeText(std::wstring_view text, unsigned codePage);

/// A byte that is not valid in the code page becomes U+FFFD.
TESSARINE_API CString DecodeText(std::string_view bytes, unsigned codePage);

/// Combines the surrogate pairs of UTF-16; a lone surrogate becomes U+FFFD.
TESSARINE_API CString FromUtf16(std::u16string_view units);

TESSARINE_API bool IsValidUtf8(std::string_view bytes);

inline std::string ToUtf8(std::wstring_view text) {
    return EncodeText(text, kUtf8CodePage);
}

inline CString FromUtf8(std::string_view bytes) {
    return DecodeText(bytes, kUtf8CodePage);
}

inline std::string ToAnsi(std::wstring_view text) {
    return EncodeText(text, GetAnsiCodePage());
}

inline CString FromAnsi(std::string_view bytes) {
    return DecodeText(bytes, GetAnsiCodePage());
}

}  // namespace tessarine
