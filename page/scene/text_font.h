#pragma once

#include <tessarine/platform/graphics/cfont.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/font.h>

#include <memory>

/// A device context standing for the client area of the view that shows a page. Every screen
/// has 96 dots per inch, so the view itself does not change what is measured.
class ViewDC {
public:
    ViewDC() { m_dc.CreateCompatibleDC(nullptr); }
    CDC& Get() { return m_dc; }

private:
    CDC m_dc;
};

/// The font that texts and calendars are drawn with: the face of `logfont`, at the em size that
/// `dc` gives it truncated to an integer and taken as points, in the style of that font plus
/// bold when asked.
std::unique_ptr<Gdiplus::Font> MakeDrawingFont(HDC dc, const LOGFONTW& logfont, bool bold);

/// Texts, their boxes and calendars are drawn opaque, whatever their record says of alpha.
inline Gdiplus::Color OpaqueColor(COLORREF color) {
    constexpr BYTE kOpaque = 255;
    return {kOpaque, GetRValue(color), GetGValue(color), GetBValue(color)};
}

/// The alignment of a text's `align` or a calendar's `AlignType`: 0 near, 1 centre, 2 far, and
/// near for any other value.
Gdiplus::StringAlignment TextAlignment(int align);
