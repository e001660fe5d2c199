/*
 * Appends list items and reads them back by zero-based index; an index out of range gives LB_ERR
 * and leaves the caller's text unchanged.
 */
#include <tessarine/platform/desktop/list_box.h>

int CListBox::AddString(const wchar_t* text) {
    m_items.emplace_back(text);
    return GetCount() - 1;
}

int CListBox::GetText(int index, CString& text) const {
    if (index < 0 || index >= GetCount()) {
        return LB_ERR;
    }
    text = m_items[static_cast<std::size_t>(index)];
    return text.GetLength();
}
