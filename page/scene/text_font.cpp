/*
 * Turns a stored font record and an alignment number into the GDI+ values that drawing uses,
 * keeping no state between calls.
 */
#include "text_font.h"

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/numeric.h>

std::unique_ptr<Gdiplus::Font> MakeDrawingFont(HDC dc, const LOGFONTW& logfont, bool bold) {
    const Gdiplus::Font deviceFont(dc, &logfont);
    Gdiplus::INT style = deviceFont.GetStyle();
    // The bit is added to the style the record already gave: an italic face becomes bold italic,
    // and false does not take away a bold that the record itself holds.
    if (bold) {
        style |= Gdiplus::FontStyleBold;
    }
    const auto emSize = static_cast<Gdiplus::REAL>(tessarine::Truncate(deviceFont.GetSize()));
    // A face name read from a file may fill its field without an end.
    const CString face = tessarine::FieldText(logfont.lfFaceName);
    return std::make_unique<Gdiplus::Font>(face.GetString(), emSize, style, Gdiplus::UnitPoint);
}

Gdiplus::StringAlignment TextAlignment(int align) {
    switch (align) {
        case Gdiplus::StringAlignmentCenter:
            return Gdiplus::StringAlignmentCenter;
        case Gdiplus::StringAlignmentFar:
            return Gdiplus::StringAlignmentFar;
        default:
            return Gdiplus::StringAlignmentNear;
    }
}
