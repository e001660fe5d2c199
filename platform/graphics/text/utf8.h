#pragma once

#include <string>
#include <string_view>

namespace tessarine::text {

/// The text in UTF-8 for Pango. NUL characters are left out; a code point that no character can
/// have becomes U+FFFD.
std::string Utf8Of(std::wstring_view text);

}  // namespace tessarine::text
