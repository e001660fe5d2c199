#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

#include <vector>

inline constexpr int LB_ERR = -1;

/// The items of a list box: texts in the order they were added.
class TESSARINE_API CListBox {
public:
    /// Appends an item and gives its index.
    int AddString(const wchar_t* text);

    int GetCount() const { return static_cast<int>(m_items.size()); }

    /// Gives the length of the item's text, or `LB_ERR` for an index outside the list, which
    /// leaves `text` alone.
    int GetText(int index, CString& text) const;

    void ResetContent() { m_items.clear(); }

private:
    std::vector<CString> m_items;
};
