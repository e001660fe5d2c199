#include <tessarine/foundation/ini.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/format.h>
#include <tessarine/platform/system/profile.h>

#include "foundation/ini/ini_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ini = tessarine::ini;

namespace {

constexpr DWORD kValueChunk = 512;
constexpr int kNumberChars = 63;  // numbers are read through a buffer of 64 characters
constexpr std::size_t kPointBytes = 8;
constexpr std::size_t kRectBytes = 16;
constexpr wchar_t kHexDigits[] = L"0123456789ABCDEF";

bool IsHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

int HexValue(wchar_t c) {
    return c <= L'9' ? c - L'0' : (c | 0x20) - L'a' + 10;
}

CString HexText(const void* data, DWORD size) {
    std::wstring text;
    text.reserve(static_cast<std::size_t>(size) * 2);
    for (const BYTE byte : std::span(static_cast<const BYTE*>(data), size)) {
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0xF];
    }
    return text;
}

template <std::size_t N>
void PutIntegers(std::array<BYTE, N>& bytes, std::initializer_list<LONG> values) {
    std::size_t at = 0;
    for (const LONG value : values) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes[at++] = static_cast<BYTE>(bits >> shift);
        }
    }
}

template <std::size_t N>
LONG IntegerAt(const std::array<BYTE, N>& bytes, std::size_t index) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= static_cast<std::uint32_t>(bytes[index * 4 + i]) << (8 * i);
    }
    return static_cast<LONG>(bits);
}

}  // namespace

CIni::CIni(const wchar_t* path) : m_pszPathName(CString(path)) {}

CIni::~CIni() = default;

void CIni::SetPathName(const wchar_t* path) {
    m_pszPathName = CString(path);
}

DWORD CIni::GetPathName(wchar_t* buffer, DWORD size) const {
    const CString path = GetPathName();
    const auto length = static_cast<DWORD>(path.GetLength());
    if (!buffer) {
        return length;
    }
    const DWORD count = std::min(length, size);
    std::copy_n(path.GetString(), count, buffer);
    if (count < size) {
        buffer[count] = L'\0';
    }
    return count;
}

CString CIni::GetPathName() const {
    return m_pszPathName.value_or(CString());
}

const wchar_t* CIni::File() const {
    return m_pszPathName && !m_pszPathName->IsEmpty() ? m_pszPathName->GetString() : nullptr;
}

BOOL CIni::Write(const wchar_t* section, const wchar_t* key, const wchar_t* value) const {
    const wchar_t* file = File();
    return file ? WritePrivateProfileStringW(section, key, value, file) : FALSE;
}

CString CIni::__GetStringDynamic(const wchar_t* section, const wchar_t* key,
                                 const wchar_t* defaultValue) const {
    const wchar_t* file = File();
    if (!section || !key || !file) {
        return CString(defaultValue);
    }
    std::vector<wchar_t> buffer(kValueChunk);
    DWORD count = 0;
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        count = GetPrivateProfileStringW(section, key, defaultValue, buffer.data(), size, file);
        if (count + 1 < size) {
            break;
        }
        buffer.resize(buffer.size() + kValueChunk);
    }
    return CString(buffer.data(), static_cast<int>(count));
}

DWORD CIni::GetString(const wchar_t* section, const wchar_t* key, wchar_t* buffer, DWORD size,
                      const wchar_t* defaultValue) const {
    const CString value = __GetStringDynamic(section, key, defaultValue);
    const auto length = static_cast<DWORD>(value.GetLength());
    if (!buffer) {
        return length;
    }
    const DWORD count = std::min(length, size);
    std::copy_n(value.GetString(), count, buffer);
    if (count < size) {
        buffer[count] = L'\0';
    }
    return count;
}

CString CIni::GetString(const wchar_t* section, const wchar_t* key,
                        const wchar_t* defaultValue) const {
    return __GetStringDynamic(section, key, defaultValue);
}

BOOL CIni::WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) const {
    if (!section || !key) {
        return FALSE;
    }
    return Write(section, key, value ? value : L"");
}

BOOL CIni::AppendString(const wchar_t* section, const wchar_t* key, const wchar_t* text) const {
    if (!text) {
        return FALSE;
    }
    return WriteString(section, key, GetString(section, key) + text);
}

int CIni::GetInt(const wchar_t* section, const wchar_t* key, int defaultValue, int base) const {
    return static_cast<int>(GetUInt(section, key, static_cast<UINT>(defaultValue), base));
}

UINT CIni::GetUInt(const wchar_t* section, const wchar_t* key, UINT defaultValue, int base) const {
    const CString value = GetString(section, key).Left(kNumberChars);
    return value.IsEmpty() ? defaultValue : ini::ParseUnsigned(value, base);
}

BOOL CIni::WriteInt(const wchar_t* section, const wchar_t* key, int value, int base) const {
    return WriteString(section, key, __IntToString(value, base));
}

BOOL CIni::WriteUInt(const wchar_t* section, const wchar_t* key, UINT value, int base) const {
    return WriteString(section, key, __UIntToString(value, base));
}

BOOL CIni::IncreaseInt(const wchar_t* section, const wchar_t* key, int delta, int base) const {
    const UINT sum = static_cast<UINT>(GetInt(section, key, 0, base)) + static_cast<UINT>(delta);
    return WriteInt(section, key, static_cast<int>(sum), base);
}

BOOL CIni::IncreaseUInt(const wchar_t* section, const wchar_t* key, UINT delta, int base) const {
    return WriteUInt(section, key, GetUInt(section, key, 0, base) + delta, base);
}

BOOL CIni::GetBool(const wchar_t* section, const wchar_t* key, BOOL defaultValue) const {
    return StringToBool(GetString(section, key), defaultValue);
}

BOOL CIni::WriteBool(const wchar_t* section, const wchar_t* key, BOOL value) const {
    return WriteString(section, key, value ? L"1" : L"0");
}

BOOL CIni::InvertBool(const wchar_t* section, const wchar_t* key) const {
    return WriteBool(section, key, !GetBool(section, key, FALSE));
}

double CIni::GetDouble(const wchar_t* section, const wchar_t* key, double defaultValue) const {
    const CString value = GetString(section, key);
    return value.IsEmpty() ? defaultValue : tessarine::ParseReal(tessarine::ToUtf8(value));
}

BOOL CIni::WriteDouble(const wchar_t* section, const wchar_t* key, double value,
                       int precision) const {
    return WriteString(section, key, ini::RealText(value, precision));
}

BOOL CIni::IncreaseDouble(const wchar_t* section, const wchar_t* key, double delta,
                          int precision) const {
    return WriteDouble(section, key, GetDouble(section, key, 0.0) + delta, precision);
}

wchar_t CIni::GetChar(const wchar_t* section, const wchar_t* key, wchar_t defaultValue) const {
    const CString value = GetString(section, key);
    return value.IsEmpty() ? defaultValue : value.GetAt(0);
}

BOOL CIni::WriteChar(const wchar_t* section, const wchar_t* key, wchar_t c) const {
    const wchar_t text[] = {c, L'\0'};
    return WriteString(section, key, text);
}

DWORD CIni::GetDataBlock(const wchar_t* section, const wchar_t* key, void* buffer, DWORD size,
                         DWORD offset) const {
    const CString value = GetString(section, key);
    const auto bytes = static_cast<DWORD>(value.GetLength() / 2);
    if (bytes <= offset || !std::all_of(value.View().begin(), value.View().end(), IsHexDigit)) {
        return 0;
    }
    if (!buffer) {
        return bytes - offset;
    }
    const DWORD count = std::min(bytes - offset, size);
    auto* out = static_cast<BYTE*>(buffer);
    for (DWORD i = 0; i < count; ++i) {
        const int at = static_cast<int>(2 * (offset + i));
        out[i] = static_cast<BYTE>(HexValue(value.GetAt(at)) << 4 | HexValue(value.GetAt(at + 1)));
    }
    return count;
}

BOOL CIni::WriteDataBlock(const wchar_t* section, const wchar_t* key, const void* data,
                          DWORD size) const {
    return data ? WriteString(section, key, HexText(data, size)) : FALSE;
}

BOOL CIni::AppendDataBlock(const wchar_t* section, const wchar_t* key, const void* data,
                           DWORD size) const {
    return data ? AppendString(section, key, HexText(data, size)) : FALSE;
}

POINT CIni::GetPoint(const wchar_t* section, const wchar_t* key, POINT defaultValue) const {
    std::array<BYTE, kPointBytes> bytes{};
    if (GetDataBlock(section, key, bytes.data(), kPointBytes) != kPointBytes) {
        return defaultValue;
    }
    return {IntegerAt(bytes, 0), IntegerAt(bytes, 1)};
}

RECT CIni::GetRect(const wchar_t* section, const wchar_t* key, RECT defaultValue) const {
    std::array<BYTE, kRectBytes> bytes{};
    if (GetDataBlock(section, key, bytes.data(), kRectBytes) != kRectBytes) {
        return defaultValue;
    }
    return {IntegerAt(bytes, 0), IntegerAt(bytes, 1), IntegerAt(bytes, 2), IntegerAt(bytes, 3)};
}

BOOL CIni::WritePoint(const wchar_t* section, const wchar_t* key, POINT point) const {
    std::array<BYTE, kPointBytes> bytes{};
    PutIntegers(bytes, {point.x, point.y});
    return WriteDataBlock(section, key, bytes.data(), kPointBytes);
}

BOOL CIni::WriteRect(const wchar_t* section, const wchar_t* key, RECT rect) const {
    std::array<BYTE, kRectBytes> bytes{};
    PutIntegers(bytes, {rect.left, rect.top, rect.right, rect.bottom});
    return WriteDataBlock(section, key, bytes.data(), kRectBytes);
}

BOOL CIni::StringToBool(const wchar_t* text, BOOL defaultValue) {
    return ini::ParseBool(text ? std::wstring_view(text) : std::wstring_view(), defaultValue);
}

CString CIni::__ToBinaryString(UINT value) {
    return ini::UnsignedText(value, 2);
}

int CIni::__ValidateBase(int base) {
    return ini::ValidBase(base);
}

CString CIni::__IntToString(int value, int base) {
    return ini::SignedText(value, base);
}

CString CIni::__UIntToString(UINT value, int base) {
    return ini::UnsignedText(value, base);
}

void CIni::__TrimString(CString& text) {
    text = ini::Trimmed(text);
}

CString CIni::__StrDupEx(const wchar_t* first, const wchar_t* last) {
    return first && last > first ? CString(first, static_cast<int>(last - first)) : CString();
}
