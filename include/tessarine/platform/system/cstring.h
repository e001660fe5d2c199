#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/format.h>

#include <compare>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A wide string with value semantics. Positions and counts outside the text are clamped to it, a
/// null pointer stands for the empty text, and letter case follows Unicode, not the locale.
class TESSARINE_API CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(std::wstring text) : m_text(std::move(text)) {}
    explicit CString(std::wstring_view text) : m_text(text) {}
    CString(const wchar_t* text, int length) : m_text(text, static_cast<std::size_t>(length)) {}

    /// Converts from the ANSI code page.
    explicit CString(const char* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    /// The text with a terminating NUL, valid until the string changes.
    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return GetString(); }

    /// The text with any NULs that it holds.
    std::wstring_view View() const { return m_text; }
    operator std::wstring_view() const { return m_text; }

    /// The character at `index`; NUL outside the text.
    wchar_t GetAt(int index) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    /// Each search gives the position found, or -1.
    int Find(wchar_t character, int start = 0) const;
    int Find(std::wstring_view text, int start = 0) const;
    int ReverseFind(wchar_t character) const;

    /// Negative, zero or positive, by character code.
    int Compare(std::wstring_view other) const { return View().compare(other); }
    int CompareNoCase(std::wstring_view other) const;

    CString& MakeLower();

    /// Removes spaces, tabs, carriage returns and line feeds at both ends.
    CString& Trim();

    /// Gives the number of characters replaced.
    int Replace(wchar_t from, wchar_t to);

    /// Replaces the text with a formatted one; see `tessarine::FormatText`.
    template <typename... Arguments>
    void Format(std::wstring_view format, const Arguments&... arguments) {
        m_text = tessarine::FormatText(format, {arguments...});
    }

    CString& operator+=(const CString& tail) {
        m_text += tail.m_text;
        return *this;
    }

    CString& operator+=(wchar_t tail) {
        m_text += tail;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return a.m_text + b.m_text; }
    friend CString operator+(const CString& a, wchar_t b) { return a.m_text + b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_text <=> b.m_text;
    }

private:
    std::wstring m_text;
};

/// A list of strings.
class CStringArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    const CString& GetAt(int index) const { return m_items.at(static_cast<std::size_t>(index)); }
    const CString& operator[](int index) const { return GetAt(index); }

    /// Appends `text` and gives its index.
    int Add(CString text) {
        m_items.push_back(std::move(text));
        return GetSize() - 1;
    }

    void RemoveAll() { m_items.clear(); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<CString> m_items;
};

namespace tessarine {

/// A formatted text as a value; see `FormatText`.
template <typename... Arguments>
CString Format(std::wstring_view format, const Arguments&... arguments) {
    return FormatText(format, {arguments...});
}

inline bool IsNullOrEmpty(const wchar_t* text) {
    return text == nullptr || *text == L'\0';
}

/// Fills a fixed-size field with as much of `text` as fits before a terminating NUL, and clears
/// the rest of it. `text` may lie in the field itself.
TESSARINE_API void CopyToField(std::span<wchar_t> field, std::wstring_view text);

/// The text of a fixed-size field, which need not be terminated.
TESSARINE_API CString FieldText(std::span<const wchar_t> field);

}  // namespace tessarine
