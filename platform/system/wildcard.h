#pragma once

#include <string_view>

namespace tessarine {

/// Whether `name` matches `pattern`, in which "*" stands for any run of characters and "?" for
/// any one, ignoring case. A name without a dot also matches as if it ended in one, so that "*.*"
/// and "*." find it.
bool MatchesWildcard(std::wstring_view pattern, std::wstring_view name);

bool HasWildcard(std::wstring_view pattern);

}  // namespace tessarine
