#pragma once

#include <tessarine/platform/system/cstring.h>

#include <vector>

/// A named group of a resource library's items. The library owns both the record and the items;
/// the record only points at them, in the order they were filed.
template <typename Item>
struct SResourceCategory {
    CString m_strName;
    std::vector<Item*> m_ItemList;
};
