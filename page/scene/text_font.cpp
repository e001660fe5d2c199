#include "text_font.h"

std::unique_ptr<Gdiplus::Font> MakeDrawingFont(HDC dc, const LOGFONTW& logfont, bool bold) {
    const Gdiplus::Font deviceFont(dc, &logfont);
    Gdiplus::INT style = deviceFont.GetStyle();
    if (bold) {
        style |= Gdiplus::FontStyleBold;
    }
    const auto emSize = static_cast<Gdiplus::REAL>(static_cast<int>(deviceFont.GetSize()));
    return std::make_unique<Gdiplus::Font>(logfont.lfFaceName, emSize, style, Gdiplus::UnitPoint);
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
