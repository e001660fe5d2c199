#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The scalar vocabulary of the interface. The widths are fixed: `DWORD` and `LONG` are 32 bits.
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using BOOL = int;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/// A colour without alpha: red in the lowest byte, then green, then blue.
using COLORREF = DWORD;

/// Composes a colour from the lowest byte of each argument.
constexpr COLORREF RGB(int red, int green, int blue) {
    return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

constexpr BYTE GetRValue(COLORREF color) {
    return static_cast<BYTE>(color);
}

constexpr BYTE GetGValue(COLORREF color) {
    return static_cast<BYTE>(color >> 8);
}

constexpr BYTE GetBValue(COLORREF color) {
    return static_cast<BYTE>(color >> 16);
}

/// One pixel as it lies in memory; `rgbReserved` is its alpha.
struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;

    bool operator==(const RGBQUAD&) const = default;
};

/// A 128-bit identifier, such as that of an image encoder.
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    std::array<BYTE, 8> Data4;

    bool operator==(const GUID&) const = default;
};
using CLSID = GUID;

namespace tessarine {

using Bytes = std::vector<BYTE>;

}  // namespace tessarine
