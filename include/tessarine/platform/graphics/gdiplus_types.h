#pragma once

#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <algorithm>

// The value types of the drawing interface: colours, points, sizes and rectangles in integers and
// in floats, and the codes that its operations give.

namespace Gdiplus {

using INT = int;
using REAL = float;
using ARGB = DWORD;

/// What an operation gives, or what an object that could not be made reports.
enum Status {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
};

/// A colour with alpha, packed as 0xAARRGGBB.
class Color {
public:
    static constexpr ARGB AlphaMask = 0xFF000000;

    constexpr Color() : m_argb(0xFF000000) {}
    constexpr Color(BYTE red, BYTE green, BYTE blue) : Color(255, red, green, blue) {}
    constexpr Color(BYTE alpha, BYTE red, BYTE green, BYTE blue)
        : m_argb(static_cast<ARGB>(alpha) << 24 | static_cast<ARGB>(red) << 16 |
                 static_cast<ARGB>(green) << 8 | blue) {}
    constexpr explicit Color(ARGB argb) : m_argb(argb) {}

    constexpr BYTE GetA() const { return static_cast<BYTE>(m_argb >> 24); }
    constexpr BYTE GetR() const { return static_cast<BYTE>(m_argb >> 16); }
    constexpr BYTE GetG() const { return static_cast<BYTE>(m_argb >> 8); }
    constexpr BYTE GetB() const { return static_cast<BYTE>(m_argb); }
    constexpr BYTE GetAlpha() const { return GetA(); }
    constexpr BYTE GetRed() const { return GetR(); }
    constexpr BYTE GetGreen() const { return GetG(); }
    constexpr BYTE GetBlue() const { return GetB(); }
    constexpr ARGB GetValue() const { return m_argb; }
    constexpr void SetValue(ARGB argb) { m_argb = argb; }

    /// Takes red, green and blue from a COLORREF and makes the colour opaque.
    constexpr void SetFromCOLORREF(COLORREF color) {
        *this = Color(GetRValue(color), GetGValue(color), GetBValue(color));
    }
    constexpr COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }

    static constexpr ARGB MakeARGB(BYTE alpha, BYTE red, BYTE green, BYTE blue) {
        return Color(alpha, red, green, blue).GetValue();
    }

    constexpr bool operator==(const Color&) const = default;

    enum : ARGB {
        Black = 0xFF000000,
        White = 0xFFFFFFFF,
        Transparent = 0x00FFFFFF,
        Red = 0xFFFF0000,
        Green = 0xFF008000,
        Blue = 0xFF0000FF,
        Gray = 0xFF808080,
        LightGray = 0xFFD3D3D3,
        DarkGray = 0xFFA9A9A9,
        Yellow = 0xFFFFFF00,
    };

private:
    ARGB m_argb;
};

struct Point {
    INT X = 0;
    INT Y = 0;

    constexpr Point() = default;
    constexpr Point(INT x, INT y) : X(x), Y(y) {}
    constexpr bool operator==(const Point&) const = default;
};

struct PointF {
    REAL X = 0;
    REAL Y = 0;

    constexpr PointF() = default;
    constexpr PointF(REAL x, REAL y) : X(x), Y(y) {}
    constexpr bool operator==(const PointF&) const = default;
};

struct Size {
    INT Width = 0;
    INT Height = 0;

    constexpr Size() = default;
    constexpr Size(INT width, INT height) : Width(width), Height(height) {}
    constexpr bool operator==(const Size&) const = default;
};

struct SizeF {
    REAL Width = 0;
    REAL Height = 0;

    constexpr SizeF() = default;
    constexpr SizeF(REAL width, REAL height) : Width(width), Height(height) {}
    constexpr bool operator==(const SizeF&) const = default;
};

/// A rectangle by its corner and size. Its right and bottom edges are excluded.
struct Rect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;

    constexpr Rect() = default;
    constexpr Rect(INT x, INT y, INT width, INT height)
        : X(x), Y(y), Width(width), Height(height) {}
    constexpr INT GetLeft() const { return X; }
    constexpr INT GetTop() const { return Y; }
    constexpr INT GetRight() const { return X + Width; }
    constexpr INT GetBottom() const { return Y + Height; }
    constexpr bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    constexpr bool operator==(const Rect&) const = default;
};

struct RectF {
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;

    constexpr RectF() = default;
    constexpr RectF(REAL x, REAL y, REAL width, REAL height)
        : X(x), Y(y), Width(width), Height(height) {}
    constexpr RectF(PointF corner, SizeF size)
        : X(corner.X), Y(corner.Y), Width(size.Width), Height(size.Height) {}
    constexpr REAL GetLeft() const { return X; }
    constexpr REAL GetTop() const { return Y; }
    constexpr REAL GetRight() const { return X + Width; }
    constexpr REAL GetBottom() const { return Y + Height; }
    constexpr bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    constexpr bool operator==(const RectF&) const = default;
};

/// The unit of a length: of a font size, or of the page of a graphics.
enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,  ///< 1/72 inch
    UnitInch = 4,
    UnitDocument = 5,  ///< 1/300 inch
    UnitMillimeter = 6,
};

/// The layout of a pixel in memory. Only the formats below are known.
using PixelFormat = INT;
inline constexpr PixelFormat PixelFormatUndefined = 0;
inline constexpr PixelFormat PixelFormat8bppIndexed = 0x00030803;
inline constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
inline constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
inline constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
inline constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

/// Bits per pixel of a format.
constexpr UINT GetPixelFormatSize(PixelFormat format) {
    return static_cast<UINT>(format >> 8) & 0xFF;
}

}  // namespace Gdiplus
