#include <tessarine/foundation/ini.h>
#include <tessarine/platform/system/profile.h>

#include "foundation/ini/ini_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace ini = tessarine::ini;

namespace {

constexpr DWORD kListChunk = 1024;
constexpr DWORD kEmptyListChars = 2;

// Not a value that anyone stores: a key that reads as this is missing.
constexpr const wchar_t* kMissingValue = L"{6F1C3B8E-2D4A-4E97-B05C-8A13D7E24F69}";

bool EqualNoCase(const wchar_t* a, const wchar_t* b) {
    return CString(a).CompareNoCase(b) == 0;
}

std::vector<CString> Split(std::wstring_view text, const wchar_t* delimiter, BOOL trim) {
    const std::wstring_view separator = delimiter ? delimiter : ini::kDefaultDelimiter;
    std::vector<CString> pieces;
    auto add = [&](std::wstring_view piece) {
        CString kept = trim ? ini::Trimmed(piece) : CString(piece);
        if (!kept.IsEmpty()) {
            pieces.push_back(std::move(kept));
        }
    };
    if (separator.empty()) {
        add(text);
        return pieces;
    }
    for (std::size_t at = text.find(separator); at != std::wstring_view::npos;
         at = text.find(separator)) {
        add(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    add(text);
    return pieces;
}

CString Joined(const CStringArray& array, int count, const wchar_t* delimiter) {
    const int last = count < 0 ? array.GetSize() : std::min(count, array.GetSize());
    const CString separator =
        tessarine::IsNullOrEmpty(delimiter) ? ini::kDefaultDelimiter : delimiter;
    CString text;
    for (int i = 0; i < last; ++i) {
        if (i > 0) {
            text += separator;
        }
        text += array[i];
    }
    return text;
}

void Fill(CStringArray* array, const std::vector<CString>& items) {
    if (!array) {
        return;
    }
    array->RemoveAll();
    for (const CString& item : items) {
        array->Add(item);
    }
}

std::vector<CString> Items(const CStringArray& array) {
    return std::vector<CString>(array.begin(), array.end());
}

}  // namespace

template <typename Read>
CString CIni::ReadList(Read read) {
    std::vector<wchar_t> buffer(kListChunk);
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        const DWORD count = read(buffer.data(), size);
        // A list that was cut fills the buffer but for its two NULs.
        if (count + kEmptyListChars < size) {
            return CString(buffer.data(), static_cast<int>(count));
        }
        buffer.resize(buffer.size() * 2);
    }
}

DWORD CIni::GetArray(const wchar_t* section, const wchar_t* key, wchar_t* buffer, DWORD size,
                     const wchar_t* delimiter, BOOL trim) const {
    if (!section || !key) {
        return 0;
    }
    return __StringSplit(GetString(section, key), buffer, size, delimiter, trim);
}

void CIni::GetArray(const wchar_t* section, const wchar_t* key, CStringArray* array,
                    const wchar_t* delimiter, BOOL /*trim*/) const {
    Fill(array, Split(GetString(section, key), delimiter, TRUE));
}

BOOL CIni::WriteArray(const wchar_t* section, const wchar_t* key, const CStringArray* array,
                      int count, const wchar_t* delimiter) const {
    return array ? WriteString(section, key, Joined(*array, count, delimiter)) : FALSE;
}

DWORD CIni::__StringSplit(const wchar_t* text, wchar_t* buffer, DWORD size,
                          const wchar_t* delimiter, BOOL trim) {
    return ini::CopyList(Split(text ? text : L"", delimiter, trim), buffer, size);
}

DWORD CIni::GetSectionNames(wchar_t* buffer, DWORD size) const {
    const wchar_t* file = File();
    if (!file) {
        return 0;
    }
    if (buffer) {
        return GetPrivateProfileSectionNamesW(buffer, size, file);
    }
    const CString list = ReadList([file](wchar_t* chunk, DWORD chunkSize) {
        return GetPrivateProfileSectionNamesW(chunk, chunkSize, file);
    });
    return std::max<DWORD>(static_cast<DWORD>(list.GetLength()) + 1, kEmptyListChars);
}

DWORD CIni::GetKeyLines(const wchar_t* section, wchar_t* buffer, DWORD size) const {
    const wchar_t* file = File();
    if (!section || !file) {
        return 0;
    }
    if (buffer) {
        return GetPrivateProfileSectionW(section, buffer, size, file);
    }
    const CString list = ReadList([section, file](wchar_t* chunk, DWORD chunkSize) {
        return GetPrivateProfileSectionW(section, chunk, chunkSize, file);
    });
    return std::max<DWORD>(static_cast<DWORD>(list.GetLength()) + 1, kEmptyListChars);
}

DWORD CIni::GetKeyNames(const wchar_t* section, wchar_t* buffer, DWORD size) const {
    if (!section) {
        return 0;
    }
    CStringArray names;
    GetKeyNames(section, &names);
    return ini::CopyList(Items(names), buffer, size);
}

void CIni::GetSectionNames(CStringArray* array) const {
    const wchar_t* file = File();
    if (!array || !file) {
        Fill(array, {});
        return;
    }
    const CString list = ReadList([file](wchar_t* chunk, DWORD chunkSize) {
        return GetPrivateProfileSectionNamesW(chunk, chunkSize, file);
    });
    array->RemoveAll();
    ParseDNTString(list, __SubStrAdd, array);
}

void CIni::GetKeyLines(const wchar_t* section, CStringArray* array) const {
    const wchar_t* file = File();
    if (!array || !section || !file) {
        Fill(array, {});
        return;
    }
    const CString list = ReadList([section, file](wchar_t* chunk, DWORD chunkSize) {
        return GetPrivateProfileSectionW(section, chunk, chunkSize, file);
    });
    array->RemoveAll();
    ParseDNTString(list, __SubStrAdd, array);
}

void CIni::GetKeyNames(const wchar_t* section, CStringArray* array) const {
    if (!array) {
        return;
    }
    CStringArray lines;
    GetKeyLines(section, &lines);
    const CString list = ini::JoinList(Items(lines));
    array->RemoveAll();
    ParseDNTString(list, __KeyPairProc, array);
}

BOOL CIni::IsSectionExist(const wchar_t* section) const {
    if (!section) {
        return FALSE;
    }
    CStringArray names;
    GetSectionNames(&names);
    const CString list = ini::JoinList(Items(names));
    return names.GetSize() > 0 &&
           !ParseDNTString(list, __SubStrCompare, const_cast<wchar_t*>(section));
}

BOOL CIni::IsKeyExist(const wchar_t* section, const wchar_t* key) const {
    if (!section || !key) {
        return FALSE;
    }
    return GetString(section, key, kMissingValue) != kMissingValue;
}

BOOL CIni::DeleteSection(const wchar_t* section) const {
    return section ? Write(section, nullptr, nullptr) : FALSE;
}

BOOL CIni::DeleteKey(const wchar_t* section, const wchar_t* key) const {
    return section && key ? Write(section, key, nullptr) : FALSE;
}

BOOL CIni::CopySection(const wchar_t* source, const wchar_t* target, BOOL failIfExists) const {
    const wchar_t* file = File();
    if (!source || !target || !file || EqualNoCase(source, target) || !IsSectionExist(source) ||
        (failIfExists && IsSectionExist(target))) {
        return FALSE;
    }
    CStringArray lines;
    GetKeyLines(source, &lines);
    const CString list = ini::JoinList(Items(lines));
    DeleteSection(target);
    return WritePrivateProfileSectionW(target, list, file);
}

BOOL CIni::CopyKey(const wchar_t* sourceSection, const wchar_t* sourceKey,
                   const wchar_t* targetSection, const wchar_t* targetKey,
                   BOOL failIfExists) const {
    if (!sourceSection || !sourceKey || !targetSection || !targetKey ||
        (EqualNoCase(sourceSection, targetSection) && EqualNoCase(sourceKey, targetKey)) ||
        !IsKeyExist(sourceSection, sourceKey) ||
        (failIfExists && IsKeyExist(targetSection, targetKey))) {
        return FALSE;
    }
    return WriteString(targetSection, targetKey, GetString(sourceSection, sourceKey));
}

BOOL CIni::MoveSection(const wchar_t* source, const wchar_t* target, BOOL failIfExists) const {
    return CopySection(source, target, failIfExists) && DeleteSection(source) ? TRUE : FALSE;
}

BOOL CIni::MoveKey(const wchar_t* sourceSection, const wchar_t* sourceKey,
                   const wchar_t* targetSection, const wchar_t* targetKey,
                   BOOL failIfExists) const {
    return CopyKey(sourceSection, sourceKey, targetSection, targetKey, failIfExists) &&
                   DeleteKey(sourceSection, sourceKey)
               ? TRUE
               : FALSE;
}

BOOL CIni::ParseDNTString(const wchar_t* list, SubStrProc callback, void* param) {
    if (!list || !callback) {
        return FALSE;
    }
    for (const wchar_t* text = list; *text; text += std::wstring_view(text).size() + 1) {
        if (!callback(text, param)) {
            return FALSE;
        }
    }
    return TRUE;
}

int CIni::__SubStrCompare(const wchar_t* text, void* param) {
    return EqualNoCase(text, static_cast<const wchar_t*>(param)) ? 0 : 1;
}

int CIni::__KeyPairProc(const wchar_t* line, void* param) {
    const std::wstring_view text(line);
    const std::size_t equals = text.find(L'=');
    if (equals != std::wstring_view::npos && equals > 0) {
        CString name(text.substr(0, equals));
        __TrimString(name);
        static_cast<CStringArray*>(param)->Add(name);
    }
    return 1;
}

int CIni::__SubStrAdd(const wchar_t* text, void* param) {
    static_cast<CStringArray*>(param)->Add(text);
    return 1;
}
