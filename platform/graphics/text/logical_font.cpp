/*
 * Turns logical fonts into the em-sized fonts that layout uses, and keeps the two stock fonts that
 * handles point to. A negative height already is an em, while a positive one is the height of a
 * line and has to be converted by measuring the face, so `SpecOf` may lay out text on the calling
 * thread.
 */
#include <tessarine/platform/graphics/gdi_types.h>

#include "platform/graphics/text/text.h"

#include <algorithm>
#include <cwchar>

namespace tessarine::text {
namespace {

/// What a device context makes of a height of 0.
constexpr LONG kDefaultCellHeight = 16;
constexpr BYTE kDefaultCharSet = 1;

/// The em of a face whose lines are `cellHeight` pixels high.
double EmOfCell(FontSpec font, LONG cellHeight) {
    constexpr double kProbeEm = 1000;
    font.emPixels = kProbeEm;
    const double probeCell = MetricsOf(font).height;
    // A face whose lines are 1250 high at an em of 1000 turns a cell of 20 into an em of 16. A
    // face that cannot be measured keeps the cell height as its em.
    return probeCell > 0 ? cellHeight * kProbeEm / probeCell : cellHeight;
}

LOGFONTW LogFontOfFace(const wchar_t* face, LONG height) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = kDefaultCharSet;
    // At most LF_FACESIZE - 1 characters are copied, so the zeroed last element ends the name.
    std::wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

}  // namespace

FontSpec SpecOf(const LOGFONTW& font) {
    FontSpec wanted;
    // A name that fills the array has no terminator; the search then stops at the array's end.
    wanted.face.assign(font.lfFaceName,
                       std::find(font.lfFaceName, font.lfFaceName + LF_FACESIZE, 0));
    wanted.weight = font.lfWeight == 0 ? FW_NORMAL : font.lfWeight;
    wanted.italic = font.lfItalic != 0;
    wanted.underline = font.lfUnderline != 0;
    wanted.strikeOut = font.lfStrikeOut != 0;
    if (font.lfHeight < 0) {
        wanted.emPixels = -static_cast<double>(font.lfHeight);
    } else {
        // Comes last, because the probe measures with the face, weight and slant set above.
        wanted.emPixels = EmOfCell(wanted, font.lfHeight == 0 ? kDefaultCellHeight : font.lfHeight);
    }
    return wanted;
}

const LOGFONTW& LogFontOf(HFONT font) {
    return font ? font->logFont : SystemFont()->logFont;
}

HFONT SystemFont() {
    static HFONT__ font{LogFontOfFace(L"sans-serif", kDefaultCellHeight)};
    return &font;
}

HFONT SystemFixedFont() {
    static HFONT__ font{LogFontOfFace(L"monospace", kDefaultCellHeight)};
    return &font;
}

}  // namespace tessarine::text
