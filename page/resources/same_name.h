#pragma once

#include <tessarine/platform/system/cstring.h>

#include <string_view>

namespace tessarine {

/// Whether two resource names are equal ignoring case; a null name equals no name.
inline bool SameName(std::wstring_view held, const wchar_t* name) {
    return name != nullptr && CString(held).CompareNoCase(name) == 0;
}

}  // namespace tessarine
