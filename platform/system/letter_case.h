#pragma once

#include <string_view>

namespace tessarine {

/// The simple lower-case mapping of Unicode for the scripts that names are written in: Latin,
/// Greek, Cyrillic, Armenian and the full-width forms. Other characters stay as they are.
wchar_t ToLowerCase(wchar_t character);

/// Negative, zero or positive, comparing the lower-case forms by character code.
int CompareIgnoringCase(std::wstring_view a, std::wstring_view b);

inline bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

}  // namespace tessarine
