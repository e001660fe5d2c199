#include "platform/system/letter_case.h"

#include <algorithm>

namespace tessarine {

namespace {

/// A run of capitals whose small letters lie `offset` code points further on.
struct ShiftedRange {
    char32_t first;
    char32_t last;
    char32_t offset;
};

/// A run in which capitals and small letters alternate, the capital first.
struct AlternatingRange {
    char32_t first;
    char32_t last;
};

constexpr ShiftedRange kShiftedRanges[] = {
    {U'A', U'Z', 0x20},     {0x00C0, 0x00D6, 0x20}, {0x00D8, 0x00DE, 0x20}, {0x0388, 0x038A, 0x25},
    {0x038E, 0x038F, 0x3F}, {0x0391, 0x03A1, 0x20}, {0x03A3, 0x03AB, 0x20}, {0x0400, 0x040F, 0x50},
    {0x0410, 0x042F, 0x20}, {0x0531, 0x0556, 0x30}, {0x1F08, 0x1F0F, -8u},  {0x1F18, 0x1F1D, -8u},
    {0x1F28, 0x1F2F, -8u},  {0x1F38, 0x1F3F, -8u},  {0x1F48, 0x1F4D, -8u},  {0x1F68, 0x1F6F, -8u},
    {0x2160, 0x216F, 0x10}, {0x24B6, 0x24CF, 0x1A}, {0xFF21, 0xFF3A, 0x20},
};

constexpr AlternatingRange kAlternatingRanges[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x0139, 0x0148}, {0x014A, 0x0177},
    {0x0179, 0x017E}, {0x01CD, 0x01DC}, {0x01DE, 0x01EF}, {0x01F8, 0x021F},
    {0x0222, 0x0233}, {0x03D8, 0x03EF}, {0x0460, 0x0481}, {0x048A, 0x04BF},
    {0x04C1, 0x04CE}, {0x04D0, 0x052F}, {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},
};

// Runs of the alternating ranges start at odd code points in some blocks, so the parity of the
// capital is that of the range's first code point.
bool IsCapitalIn(const AlternatingRange& range, char32_t code) {
    return code >= range.first && code <= range.last && (code - range.first) % 2 == 0;
}

}  // namespace

wchar_t ToLowerCase(wchar_t character) {
    const auto code = static_cast<char32_t>(character);
    if (code < 0x80) {
        return code >= U'A' && code <= U'Z' ? static_cast<wchar_t>(code + 0x20) : character;
    }
    for (const ShiftedRange& range : kShiftedRanges) {
        if (code >= range.first && code <= range.last) {
            return static_cast<wchar_t>(code + range.offset);
        }
    }
    for (const AlternatingRange& range : kAlternatingRanges) {
        if (IsCapitalIn(range, code)) {
            return static_cast<wchar_t>(code + 1);
        }
    }
    switch (code) {
        case 0x0178:
            return static_cast<wchar_t>(0x00FF);
        case 0x0386:
            return static_cast<wchar_t>(0x03AC);
        case 0x038C:
            return static_cast<wchar_t>(0x03CC);
        case 0x1E9E:
            return static_cast<wchar_t>(0x00DF);
        default:
            return character;
    }
}

int CompareIgnoringCase(std::wstring_view a, std::wstring_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const wchar_t x = ToLowerCase(a[i]);
        const wchar_t y = ToLowerCase(b[i]);
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace tessarine
