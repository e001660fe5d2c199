#pragma once

#include <tessarine/platform/graphics/gdi_types.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

inline constexpr int kMaxTextInfoChars = 4096;  ///< the terminating NUL included

/// How a text object looks: its text, its font and its drawing options. A plain record, copied
/// whole by assignment.
struct tagCxTextInfo {
    wchar_t text[kMaxTextInfoChars];  ///< NUL-terminated; line breaks are characters of it
    LOGFONTW lf;
    int fontSize;  ///< in points, set at each rendering
    COLORREF fcolor;
    int align;    ///< 0 left, 1 centre, 2 right
    bool opaque;  ///< a box of `bcolor` behind the text
    COLORREF bcolor;
    float opacity;   ///< kept with the text; the box is drawn opaque
    bool b_outline;  ///< kept with the text; not drawn
    BYTE r_radius;   ///< corner rounding of the box, in per cent of its size; 0 square
    bool b_bold;
    bool b_vertical;
};

/// Fills `info` with the defaults of a new text: "Add text here" in 35-pixel Tahoma, centred,
/// black on a light grey box that is off. Every other byte becomes 0. Nothing for a null `info`.
TESSARINE_API void InitTextInfo(tagCxTextInfo* info);
