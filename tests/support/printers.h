/*
 * Stream operators that write text, geometry and pixels in readable form, so that a failed
 * expectation shows values.
 */
#pragma once

#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/geometry.h>

#include <ostream>

// How failed expectations show the interface's value types.

inline std::ostream& operator<<(std::ostream& out, const CString& text) {
    return out << '"' << tessarine::ToUtf8(text) << '"';
}

inline std::ostream& operator<<(std::ostream& out, const POINT& point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const SIZE& size) {
    return out << size.cx << " x " << size.cy;
}

// The numbers are the four edges, not a width and height: left 10, top 20, right 30, bottom 60
// prints "(10, 20, 30, 60)".
inline std::ostream& operator<<(std::ostream& out, const RECT& rect) {
    return out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom
               << ')';
}

// Unary plus promotes each byte to int; without it the stream would write a raw character.
inline std::ostream& operator<<(std::ostream& out, const RGBQUAD& pixel) {
    return out << "rgba(" << +pixel.rgbRed << ", " << +pixel.rgbGreen << ", " << +pixel.rgbBlue
               << ", " << +pixel.rgbReserved << ')';
}
