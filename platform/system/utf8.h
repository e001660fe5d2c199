#pragma once

#include <string>
#include <string_view>

namespace tessarine {

inline constexpr wchar_t kReplacementCharacter = 0xFFFD;

/// Appends the UTF-8 form of a code point; false, with nothing appended, for a surrogate or a
/// value beyond U+10FFFF.
bool AppendUtf8(std::string& out, char32_t code);

/// Decodes the sequence at the front of `bytes` and drops it. An invalid sequence gives nothing
/// and drops only its longest valid start, at least one byte.
bool TakeUtf8(std::string_view& bytes, char32_t& code);

}  // namespace tessarine
