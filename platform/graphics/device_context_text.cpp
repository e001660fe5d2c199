/*
 * Draws and measures text for a device context. The entry points check their arguments, turn the
 * string and flags into a view and a Layout, and either measure with text::Measure or hand over to
 * Show. Show fills the background when the mode is opaque and then paints the glyphs through a
 * cairo layer. Font, colours and background mode are read from the context on each call, so they
 * must be set beforehand. Measured sizes are fractional and are rounded up to whole pixels for the
 * caller.
 */
#include <tessarine/platform/graphics/device_context.h>

#include "platform/graphics/brush_pattern.h"
#include "platform/graphics/device_context_state.h"
#include "platform/graphics/gdi_internal.h"
#include "platform/graphics/vector_layer.h"

#include <cmath>
#include <cwchar>
#include <string_view>

namespace {

namespace text = tessarine::text;

// Italic and accented glyphs may pass the measured box by a part of the em.
constexpr double kOverhangPerEm = 0.5;

// A negative count means that the string ends at its terminator. The view does not own the
// characters, so the string must outlive it.
std::wstring_view TextOf(const wchar_t* string, int count) {
    if (!string) {
        return {};
    }
    return {string, count < 0 ? std::wcslen(string) : static_cast<std::size_t>(count)};
}

text::FontSpec FontOf(HDC hdc) {
    return text::SpecOf(text::LogFontOf(hdc->font));
}

// DT_LEFT and DT_TOP are zero and cannot be tested, so they are what remains when no other flag is
// set. Centring wins over right or bottom, and DT_SINGLELINE wins over DT_WORDBREAK.
text::Layout LayoutOf(const RECT& rect, UINT format) {
    text::Layout layout;
    layout.width = rect.right - rect.left;
    layout.height = rect.bottom - rect.top;
    layout.align = (format & DT_CENTER)  ? text::Align::Center
                   : (format & DT_RIGHT) ? text::Align::Far
                                         : text::Align::Near;
    layout.lineAlign = (format & DT_VCENTER)  ? text::Align::Center
                       : (format & DT_BOTTOM) ? text::Align::Far
                                              : text::Align::Near;
    layout.wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    layout.clip = !(format & DT_NOCLIP);
    return layout;
}

// Draws the text in the context's colours, its box's corner at (x, y), on the context's pixels.
bool Show(HDC hdc, std::wstring_view string, const text::Layout& layout, double x, double y) {
    tessarine::Surface* surface = tessarine::gdi::SurfaceOf(hdc);
    if (!surface) {
        return false;
    }
    const text::FontSpec font = FontOf(hdc);
    const text::Extent extent = text::Measure(string, font, layout);
    // The box is rounded outwards so that it covers every pixel touched. With x = 10, extent.x =
    // 2.4 and a width of 20.3, it runs from floor(12.4) = 12 to ceil(32.7) = 33.
    const CRect box(tessarine::Truncate(std::floor(x + extent.x)),
                    tessarine::Truncate(std::floor(y + extent.y)),
                    tessarine::Truncate(std::ceil(x + extent.x + extent.width)),
                    tessarine::Truncate(std::ceil(y + extent.y + extent.height)));
    // The background goes first, or it would cover the glyphs. FillPixels takes its own lease,
    // which has ended before the one for the text begins.
    if (hdc->bkMode == OPAQUE) {
        tessarine::gdi::FillPixels(
            hdc, box,
            {GetBValue(hdc->bkColor), GetGValue(hdc->bkColor), GetRValue(hdc->bkColor), 255});
    }
    tessarine::SurfaceLease lease(*surface);
    tessarine::PixelBuffer& pixels = lease.Pixels();
    // A default Gdiplus::Region is infinite, so the clip is the whole target.
    const tessarine::DeviceClip clip(Gdiplus::Region(), pixels.Size());
    tessarine::VectorStyle style;
    style.onPixelCentres = false;
    style.antialias = true;
    tessarine::CairoPattern ink = tessarine::PatternOf(Gdiplus::Color(
        GetRValue(hdc->textColor), GetGValue(hdc->textColor), GetBValue(hdc->textColor)));
    CRect reach = box;
    // Only the painted area grows, not the background box. An em of 15 pixels gives ceil(7.5) = 8
    // more pixels on each side.
    const int overhang = tessarine::Truncate(std::ceil(font.emPixels * kOverhangPerEm));
    reach.InflateRect(overhang, overhang);
    return tessarine::PaintLayer(pixels, clip, reach, style, ink.get(),
                                 [&](cairo_t* cr) { text::Draw(cr, string, font, layout, x, y); });
}

}  // namespace

BOOL TextOutW(HDC hdc, int x, int y, const wchar_t* string, int count) {
    if (!hdc || !string) {
        return FALSE;
    }
    text::Layout layout;
    layout.wrap = false;
    return Show(hdc, TextOf(string, count), layout, x, y) ? TRUE : FALSE;
}

int DrawTextW(HDC hdc, const wchar_t* string, int count, RECT* rect, UINT format) {
    if (!hdc || !string || !rect) {
        return 0;
    }
    const std::wstring_view view = TextOf(string, count);
    text::Layout layout = LayoutOf(*rect, format);
    // Measures without drawing. The given width still limits wrapped text but is dropped for
    // unwrapped text, and near alignment keeps the result at the rectangle's left and top. Only
    // right and bottom change: left = 10 and a width of 52.3 give right = 63.
    if (format & DT_CALCRECT) {
        if (!layout.wrap) {
            layout.width = 0;
        }
        layout.height = 0;
        layout.align = text::Align::Near;
        layout.lineAlign = text::Align::Near;
        const text::Extent extent = text::Measure(view, FontOf(hdc), layout);
        rect->right = rect->left + tessarine::Truncate(std::ceil(extent.width));
        rect->bottom = rect->top + tessarine::Truncate(std::ceil(extent.height));
        return rect->bottom - rect->top;
    }
    const text::Extent extent = text::Measure(view, FontOf(hdc), layout);
    Show(hdc, view, layout, rect->left, rect->top);
    // The height comes from the measurement, not from Show.
    return tessarine::Truncate(std::ceil(extent.height));
}

BOOL GetTextExtentPoint32W(HDC hdc, const wchar_t* string, int count, SIZE* size) {
    if (!hdc || !string || !size) {
        return FALSE;
    }
    // Line breaking is off, as in TextOutW, so the size matches what that function draws.
    text::Layout layout;
    layout.wrap = false;
    const text::Extent extent = text::Measure(TextOf(string, count), FontOf(hdc), layout);
    *size = {tessarine::Truncate(std::ceil(extent.width)),
             tessarine::Truncate(std::ceil(extent.height))};
    return TRUE;
}

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics) {
    if (!hdc || !metrics) {
        return FALSE;
    }
    const LOGFONTW& logFont = text::LogFontOf(hdc->font);
    const text::FontSpec font = text::SpecOf(logFont);
    const text::Metrics measured = text::MetricsOf(font);
    TEXTMETRICW out{};
    out.tmAscent = tessarine::Truncate(std::ceil(measured.ascent));
    out.tmDescent = tessarine::Truncate(std::ceil(measured.descent));
    // The height is the sum of the rounded parts, so ascent and descent add up exactly. Ascent
    // 11.2 and descent 2.9 give 12 + 3 = 15; an em of 13 then leaves an internal leading of 2, and
    // a line height of 15.6, rounded to 16, an external leading of 1. Both leadings stop at zero.
    out.tmHeight = out.tmAscent + out.tmDescent;
    out.tmInternalLeading =
        std::max(0, out.tmHeight - tessarine::Truncate(std::lround(font.emPixels)));
    out.tmExternalLeading =
        std::max(0, tessarine::Truncate(std::lround(measured.height)) - out.tmHeight);
    out.tmAveCharWidth = tessarine::Truncate(std::lround(measured.averageWidth));
    SIZE widest{};
    GetTextExtentPoint32W(hdc, L"W", 1, &widest);
    // The width of W stands in for the widest character and is never reported below the average
    // width.
    out.tmMaxCharWidth = std::max<LONG>(widest.cx, out.tmAveCharWidth);
    out.tmWeight = font.weight;
    out.tmItalic = font.italic ? 1 : 0;
    out.tmUnderlined = font.underline ? 1 : 0;
    out.tmStruckOut = font.strikeOut ? 1 : 0;
    out.tmPitchAndFamily = logFont.lfPitchAndFamily;
    out.tmCharSet = logFont.lfCharSet;
    *metrics = out;
    return TRUE;
}
