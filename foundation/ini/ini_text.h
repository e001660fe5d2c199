#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/types.h>

#include <string_view>
#include <vector>

// How INI values are written and read back, for the accessor and for whole-section writes.

namespace tessarine::ini {

inline constexpr const wchar_t* kDefaultDelimiter = L",";

/// 2, 8 or 16 as given, any other base 10.
int ValidBase(int base);

/// The 32-bit pattern of `value`: binary, octal or upper-case hexadecimal digits, or decimal.
CString UnsignedText(UINT value, int base);

/// Signed decimal in base 10, the 32-bit pattern in the others.
CString SignedText(int value, int base);

/// Fixed-point with `precision` decimals, six when it is 0 or below, and a ".".
CString RealText(double value, int precision);

/// Reads an unsigned number in `base`, after white space and a sign; a "-" negates it in 32 bits,
/// base 16 allows "0x", a value beyond 32 bits gives 0xFFFFFFFF and text without digits 0.
UINT ParseUnsigned(std::wstring_view text, int base);

/// "true" or "yes" in any case, or a decimal number other than 0; an empty text the default.
BOOL ParseBool(std::wstring_view text, BOOL defaultValue);

/// Removes spaces, tabs, carriage returns and line feeds at both ends.
CString Trimmed(std::wstring_view text);

/// The strings as one double-NUL list: NUL-terminated strings and one more NUL.
CString JoinList(const std::vector<CString>& items);

/// Writes the whole strings that fit into `buffer`, always ending with two NULs when `size`
/// allows, and gives the characters written without the final NUL. Without a buffer, the
/// characters that the whole list needs without its final NUL.
DWORD CopyList(const std::vector<CString>& items, wchar_t* buffer, DWORD size);

}  // namespace tessarine::ini
