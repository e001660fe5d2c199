#include "foundation/ini/ini_text.h"

#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tessarine::ini {

namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
constexpr std::wstring_view kNumberSpace = L" \t\r\n\v\f";
constexpr std::uint64_t kMaxUnsigned = std::numeric_limits<UINT>::max();

int DigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    if (c >= L'a' && c <= L'z') {
        return c - L'a' + 10;
    }
    if (c >= L'A' && c <= L'Z') {
        return c - L'A' + 10;
    }
    return std::numeric_limits<int>::max();
}

bool EqualsNoCase(std::wstring_view text, std::wstring_view word) {
    return CString(text).CompareNoCase(word) == 0;
}

}  // namespace

int ValidBase(int base) {
    return base == 2 || base == 8 || base == 16 ? base : 10;
}

CString UnsignedText(UINT value, int base) {
    switch (ValidBase(base)) {
        case 2: {
            std::wstring digits;
            do {
                digits.insert(digits.begin(), (value & 1U) ? L'1' : L'0');
                value >>= 1U;
            } while (value != 0);
            return digits;
        }
        case 8:
            return Format(L"%o", value);
        case 16:
            return Format(L"%X", value);
        default:
            return Format(L"%u", value);
    }
}

CString SignedText(int value, int base) {
    return ValidBase(base) == 10 ? Format(L"%d", value)
                                 : UnsignedText(static_cast<UINT>(value), base);
}

CString RealText(double value, int precision) {
    const CString format = precision > 0 ? Format(L"%%.%df", precision) : CString(L"%f");
    return Format(format, value);
}

UINT ParseUnsigned(std::wstring_view text, int base) {
    base = ValidBase(base);
    std::size_t at = std::min(text.find_first_not_of(kNumberSpace), text.size());
    const bool negative = at < text.size() && text[at] == L'-';
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) {
        ++at;
    }
    const std::wstring_view prefix = text.substr(at, 2);
    if (base == 16 && (prefix == L"0x" || prefix == L"0X") && at + 2 < text.size() &&
        DigitValue(text[at + 2]) < base) {
        at += 2;
    }
    std::uint64_t value = 0;
    for (; at < text.size() && DigitValue(text[at]) < base; ++at) {
        value = std::min(value * static_cast<std::uint64_t>(base) +
                             static_cast<std::uint64_t>(DigitValue(text[at])),
                         kMaxUnsigned + 1);
    }
    if (value > kMaxUnsigned) {
        return static_cast<UINT>(kMaxUnsigned);
    }
    const UINT magnitude = static_cast<UINT>(value);
    return negative ? 0U - magnitude : magnitude;
}

BOOL ParseBool(std::wstring_view text, BOOL defaultValue) {
    if (text.empty()) {
        return defaultValue;
    }
    if (EqualsNoCase(text, L"true") || EqualsNoCase(text, L"yes")) {
        return TRUE;
    }
    return ParseInt(ToUtf8(text)) != 0 ? TRUE : FALSE;
}

CString Trimmed(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::wstring_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kWhiteSpace);
    return CString(text.substr(first, last - first + 1));
}

CString JoinList(const std::vector<CString>& items) {
    std::wstring list;
    for (const CString& item : items) {
        list += item.View();
        list += L'\0';
    }
    list += L'\0';
    return list;
}

DWORD CopyList(const std::vector<CString>& items, wchar_t* buffer, DWORD size) {
    std::size_t used = 0;
    for (const CString& item : items) {
        const std::size_t length = static_cast<std::size_t>(item.GetLength());
        if (buffer) {
            // Room for this string, its NUL and the final NUL.
            if (used + length + 2 > size) {
                break;
            }
            std::copy_n(item.GetString(), length + 1, buffer + used);
        }
        used += length + 1;
    }
    if (buffer) {
        if (used < size) {
            buffer[used] = L'\0';
        }
        if (used == 0 && size >= 2) {
            buffer[1] = L'\0';
        }
    }
    return static_cast<DWORD>(used);
}

}  // namespace tessarine::ini
