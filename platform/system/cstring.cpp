/*
 * Offers string operations with `int` positions on top of a `std::wstring`, and copies text to and
 * from fixed-size fields. Positions and counts out of range are pulled into range by `Clamp`,
 * since `substr` would throw for a start past the end. Searches that find nothing return -1.
 * `Left`, `Right` and `Mid` return new strings, while `MakeLower`, `Trim` and `Replace` change the
 * string itself.
 */
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/cstring.h>

#include "platform/system/letter_case.h"

#include <algorithm>
#include <cwchar>

namespace {

constexpr std::wstring_view kTrimmed = L" \t\r\n";

std::size_t Clamp(int value, std::size_t size) {
    // Negative values must be caught before the cast, which would turn -1 into a huge count.
    return value <= 0 ? 0 : std::min(static_cast<std::size_t>(value), size);
}

int Position(std::size_t found) {
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

}  // namespace

CString::CString(const char* text) : CString(tessarine::FromAnsi(text ? text : "")) {}

wchar_t CString::GetAt(int index) const {
    // An index out of range gives the same result as a stored null character, so callers cannot
    // tell the two apart.
    return index >= 0 && index < GetLength() ? m_text[static_cast<std::size_t>(index)] : L'\0';
}

CString CString::Left(int count) const {
    return m_text.substr(0, Clamp(count, m_text.size()));
}

CString CString::Right(int count) const {
    return m_text.substr(m_text.size() - Clamp(count, m_text.size()));
}

CString CString::Mid(int first) const {
    return m_text.substr(Clamp(first, m_text.size()));
}

CString CString::Mid(int first, int count) const {
    const std::size_t start = Clamp(first, m_text.size());
    // The count is limited to what is left after `start`: `Mid(4, 10)` on "abcdef" gives "ef".
    return m_text.substr(start, Clamp(count, m_text.size() - start));
}

int CString::Find(wchar_t character, int start) const {
    return Position(m_text.find(character, Clamp(start, m_text.size())));
}

int CString::Find(std::wstring_view text, int start) const {
    // An empty `text` is found at the clamped start, so looking for it from 9 in a string of 5
    // returns 5, not -1.
    return Position(m_text.find(text, Clamp(start, m_text.size())));
}

int CString::ReverseFind(wchar_t character) const {
    return Position(m_text.rfind(character));
}

int CString::CompareNoCase(std::wstring_view other) const {
    return tessarine::CompareIgnoringCase(m_text, other);
}

CString& CString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), tessarine::ToLowerCase);
    return *this;
}

CString& CString::Trim() {
    const std::size_t first = m_text.find_first_not_of(kTrimmed);
    // A string of nothing but blanks has no first position to cut from, and `substr` would throw
    // on `npos`. For "  ab " the positions are 2 and 3, so the length is 2.
    if (first == std::wstring::npos) {
        m_text.clear();
    } else {
        m_text = m_text.substr(first, m_text.find_last_not_of(kTrimmed) - first + 1);
    }
    return *this;
}

int CString::Replace(wchar_t from, wchar_t to) {
    int count = 0;
    for (wchar_t& character : m_text) {
        if (character == from) {
            character = to;
            ++count;
        }
    }
    return count;
}

namespace tessarine {

void CopyToField(std::span<wchar_t> field, std::wstring_view text) {
    if (field.empty()) {
        return;
    }
    // One place is kept for the terminator: a field of 8 takes at most 7 characters and longer
    // text is cut.
    const std::size_t count = std::min(text.size(), field.size() - 1);
    // The move variant allows `text` to overlap the field.
    std::wmemmove(field.data(), text.data(), count);
    // Clears the whole remainder, so nothing of a longer earlier text stays behind the terminator.
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(count), field.end(), L'\0');
}

CString FieldText(std::span<const wchar_t> field) {
    // A field without a terminator is taken in full, and nothing beyond its end is read.
    const auto end = std::find(field.begin(), field.end(), L'\0');
    return CString(std::wstring(field.begin(), end));
}

}  // namespace tessarine
