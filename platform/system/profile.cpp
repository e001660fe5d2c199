/*
 * Answers and edits INI files through the private-profile functions, with ProfileDocument doing
 * the work on the text. Each call loads the file afresh and keeps nothing for the next one. Reads
 * copy their answer out through CopyText or CopyList; writes check their arguments, then load,
 * edit and store the whole file under one mutex. A file that cannot be read gives readers the
 * default or an empty list and makes writers fail.
 */
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/profile.h>

#include "platform/system/profile_document.h"
#include "platform/system/profile_lines.h"

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tessarine {

namespace {

// Keeps two threads of this process from losing each other's edits of one file.
std::mutex g_profileEdits;

/// The document in a file; an empty one for a missing file, nothing for one that cannot be read.
std::optional<ProfileDocument> Load(const wchar_t* file) {
    if (IsNullOrEmpty(file)) {
        return std::nullopt;
    }
    if (const std::optional<Bytes> bytes = ReadFile(file)) {
        return ProfileDocument::Parse(*bytes);
    }
    // Only a file that is really missing counts as empty. If one that exists but cannot be read
    // did too, the next write would replace its contents with a single key.
    if (KindOfEntry(file) == EntryKind::Missing) {
        return ProfileDocument();
    }
    return std::nullopt;
}

bool Store(const ProfileDocument& document, const wchar_t* file) {
    return ReplaceFile(file, document.Serialize(), Durability::Crash);
}

/// A name or a value that would break the line structure of the file.
bool BreaksLines(std::wstring_view text) {
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

// Refuses keys that would not be read back as written: an "=" would move the split between key and
// value, and a leading "[" or ";" would turn the line into a header or a comment. The first
// character is tested after trimming, since the line parser also ignores blanks there.
bool IsValidKey(std::wstring_view key) {
    const std::wstring_view trimmed = TrimBlanks(key);
    return !trimmed.empty() && !BreaksLines(key) && key.find(L'=') == std::wstring_view::npos &&
           trimmed.front() != L'[' && trimmed.front() != L';';
}

// A "]" would cut the name short: "a]b" would be written as "[a]b]" and read back as "a".
bool IsValidSection(std::wstring_view section) {
    return !BreaksLines(section) && section.find(L']') == std::wstring_view::npos;
}

// Cuts a text that does not fit and always ends it with a NUL, which the count leaves out: "hello"
// in a buffer of 4 gives "hel" and 3.
DWORD CopyText(std::wstring_view text, wchar_t* buffer, DWORD size) {
    if (!buffer || size == 0) {
        return 0;
    }
    const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
    std::copy_n(text.data(), count, buffer);
    buffer[count] = L'\0';
    return static_cast<DWORD>(count);
}

/// Writes a double-NUL list. One that does not fit keeps the whole strings that do, or the start
/// of the first, and its count is then `size - 2`.
DWORD CopyList(const std::vector<std::wstring>& items, wchar_t* buffer, DWORD size) {
    if (!buffer || size == 0) {
        return 0;
    }
    // Zeros everywhere supply each item's terminator and the one that ends the list, so the loop
    // copies characters only.
    std::fill(buffer, buffer + size, L'\0');
    if (size < 2) {
        return 0;
    }
    std::size_t at = 0;
    for (const std::wstring& item : items) {
        // One place is held back for the final NUL. With `size` 5, "abc" takes 3 + 1 = 4 places
        // and just fits, while "abcd" is cut to its first 3 characters.
        if (at + item.size() + 1 > size - 1) {
            if (at == 0) {
                std::copy_n(item.data(), size - 2, buffer);
            }
            return size - 2;
        }
        std::copy(item.begin(), item.end(), buffer + at);
        at += item.size() + 1;
    }
    return static_cast<DWORD>(at);
}

// Reads up to the empty string that ends the list; a null list gives no items.
std::vector<std::wstring> SplitList(const wchar_t* list) {
    std::vector<std::wstring> items;
    for (const wchar_t* at = list; at && *at; at += std::wcslen(at) + 1) {
        items.emplace_back(at);
    }
    return items;
}

}  // namespace

}  // namespace tessarine

using tessarine::ProfileDocument;

DWORD GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key,
                               const wchar_t* defaultValue, wchar_t* buffer, DWORD size,
                               const wchar_t* file) {
    const std::optional<ProfileDocument> document = tessarine::Load(file);
    // A null section asks for the names of all sections, and a null key for the names of the keys
    // in one section.
    if (!section) {
        return tessarine::CopyList(
            document ? document->SectionNames() : std::vector<std::wstring>(), buffer, size);
    }
    if (!key) {
        return tessarine::CopyList(
            document ? document->KeyNames(section) : std::vector<std::wstring>(), buffer, size);
    }
    const std::optional<std::wstring> value =
        document ? document->Value(section, key) : std::nullopt;
    return tessarine::CopyText(
        value ? std::wstring_view(*value) : std::wstring_view(defaultValue ? defaultValue : L""),
        buffer, size);
}

UINT GetPrivateProfileIntW(const wchar_t* section, const wchar_t* key, int defaultValue,
                           const wchar_t* file) {
    const std::optional<ProfileDocument> document = tessarine::Load(file);
    const std::optional<std::wstring> value =
        document && section && key ? document->Value(section, key) : std::nullopt;
    // The default stands in only for a key that is not found. One whose value is empty or not a
    // number goes through ParseInt like any other.
    if (!value) {
        return static_cast<UINT>(defaultValue);
    }
    // Cutting at the first character beyond ASCII keeps the narrowing to char from turning a
    // foreign character into a digit.
    const std::string ascii(value->begin(), std::find_if(value->begin(), value->end(),
                                                         [](wchar_t c) { return c >= 0x80; }));
    return static_cast<UINT>(tessarine::ParseInt(ascii));
}

BOOL WritePrivateProfileStringW(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                                const wchar_t* file) {
    if (!section || !tessarine::IsValidSection(section) || (key && !tessarine::IsValidKey(key)) ||
        (value && tessarine::BreaksLines(value))) {
        return FALSE;
    }
    // Held from load to store, so that another writer cannot store between the two and have its
    // edit overwritten.
    const std::lock_guard lock(tessarine::g_profileEdits);
    std::optional<ProfileDocument> document = tessarine::Load(file);
    if (!document) {
        return FALSE;
    }
    // A null key removes the whole section, whatever `value` is; a null value removes one key.
    const bool changed = !key     ? document->RemoveSection(section)
                         : !value ? document->RemoveKey(section, key)
                                  : document->SetValue(section, key, value);
    // An edit that changes nothing succeeds without touching the file, as when the key to remove
    // is not there.
    return !changed || tessarine::Store(*document, file) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSectionW(const wchar_t* section, wchar_t* buffer, DWORD size,
                                const wchar_t* file) {
    const std::optional<ProfileDocument> document = tessarine::Load(file);
    return tessarine::CopyList(
        document && section ? document->KeyLines(section) : std::vector<std::wstring>(), buffer,
        size);
}

BOOL WritePrivateProfileSectionW(const wchar_t* section, const wchar_t* lines,
                                 const wchar_t* file) {
    const std::vector<std::wstring> items = tessarine::SplitList(lines);
    // Every item is checked before the file is loaded, so one bad line rejects the whole call and
    // leaves the file as it was.
    const bool valid = std::all_of(items.begin(), items.end(), [](const std::wstring& item) {
        const std::size_t equals = item.find(L'=');
        return equals != std::wstring::npos && tessarine::IsValidKey(item.substr(0, equals)) &&
               !tessarine::BreaksLines(item);
    });
    if (!section || !tessarine::IsValidSection(section) || !valid) {
        return FALSE;
    }
    const std::lock_guard lock(tessarine::g_profileEdits);
    std::optional<ProfileDocument> document = tessarine::Load(file);
    if (!document) {
        return FALSE;
    }
    // An empty or null list leaves the section with its header and no keys.
    document->ReplaceKeyLines(section, items);
    return tessarine::Store(*document, file) ? TRUE : FALSE;
}

DWORD GetPrivateProfileSectionNamesW(wchar_t* buffer, DWORD size, const wchar_t* file) {
    const std::optional<ProfileDocument> document = tessarine::Load(file);
    return tessarine::CopyList(document ? document->SectionNames() : std::vector<std::wstring>(),
                               buffer, size);
}
