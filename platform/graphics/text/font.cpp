/*
 * Describes fonts by family, size, unit and style, and converts them to and from LOGFONTW and the
 * FontSpec that the text code measures with. Constructors report bad input through a status
 * instead of throwing, and the later calls that depend on it check that status. Sizes stay in the
 * unit they were given in until PixelsOf converts them. SpecOf and LayoutOf translate the public
 * font and string format types into the internal ones.
 */
#include <tessarine/platform/graphics/font.h>
#include <tessarine/platform/system/numeric.h>

#include "platform/graphics/text/text.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace Gdiplus {
namespace {

constexpr double kScreenDotsPerInch = 96;
constexpr double kPointsPerInch = 72;
constexpr double kDocumentUnitsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr LONG kSemiBold = 600;
constexpr BYTE kDefaultCharSet = 1;

/// How many of `unit` make an inch; 0 for a unit of device pixels.
double PerInch(Unit unit) {
    switch (unit) {
        case UnitPoint:
            return kPointsPerInch;
        case UnitInch:
            return 1;
        case UnitDocument:
            return kDocumentUnitsPerInch;
        case UnitMillimeter:
            return kMillimetresPerInch;
        case UnitWorld:
        case UnitDisplay:
        case UnitPixel:
            break;
    }
    return 0;
}

// A 12 point size at 96 dpi is 12 * 96 / 72 = 16 pixels. Sizes in units without a fixed length
// pass through unchanged, whatever the dpi.
double PixelsOf(REAL size, Unit unit, double dpi) {
    const double perInch = PerInch(unit);
    return perInch == 0 ? size : size * dpi / perInch;
}

// World and pixel units are named here because PerInch gives 0 for them; UnitDisplay also gives 0
// and is thereby refused.
bool IsFontUnit(Unit unit) {
    return unit == UnitWorld || unit == UnitPixel || PerInch(unit) != 0;
}

}  // namespace

// A null or empty name leaves both the name and the status at their initial values.
FontFamily::FontFamily(const wchar_t* name) {
    if (name != nullptr && *name != L'\0') {
        m_name = name;
        m_status = Ok;
    }
}

Status FontFamily::GetFamilyName(wchar_t name[LF_FACESIZE], WORD /*language*/) const {
    if (name == nullptr) {
        return InvalidParameter;
    }
    // Longer names are cut to LF_FACESIZE - 1 characters, which leaves room for the terminator.
    const std::size_t length = std::min<std::size_t>(m_name.size(), LF_FACESIZE - 1);
    std::wmemcpy(name, m_name.data(), length);
    name[length] = L'\0';
    return m_status;
}

Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit)
    : m_size(emSize), m_style(style), m_unit(unit) {
    // Cleared first, so a null family leaves an empty face instead of reading an unset buffer.
    wchar_t name[LF_FACESIZE] = {};
    const bool usable = family != nullptr && family->GetFamilyName(name) == Ok;
    m_face = name;
    if (!usable || !std::isfinite(emSize) || emSize <= 0 || !IsFontUnit(unit)) {
        m_status = InvalidParameter;
    }
}

Font::Font(const wchar_t* familyName, REAL emSize, INT style, Unit unit) {
    const FontFamily family(familyName);
    *this = Font(&family, emSize, style, unit);
}

// SpecOf delivers the size in pixels, so the unit is UnitWorld, which PixelsOf does not scale
// again.
Font::Font(HDC /*hdc*/, const LOGFONTW* logfont) : m_unit(UnitWorld) {
    if (logfont == nullptr) {
        m_status = InvalidParameter;
        return;
    }
    const tessarine::text::FontSpec wanted = tessarine::text::SpecOf(*logfont);
    m_face = wanted.face;
    m_size = static_cast<REAL>(wanted.emPixels);
    // Only bold or not bold survives of the weight: 600 and above becomes bold, 500 becomes
    // regular.
    m_style = (logfont->lfWeight >= kSemiBold ? FontStyleBold : 0) |
              (wanted.italic ? FontStyleItalic : 0) | (wanted.underline ? FontStyleUnderline : 0) |
              (wanted.strikeOut ? FontStyleStrikeout : 0);
}

Status Font::GetFamily(FontFamily* family) const {
    if (family == nullptr) {
        return InvalidParameter;
    }
    *family = FontFamily(m_face.c_str());
    return family->GetLastStatus();
}

Status Font::GetLogFontW(const Graphics* /*graphics*/, LOGFONTW* logfont) const {
    if (logfont == nullptr) {
        return InvalidParameter;
    }
    if (m_status != Ok) {
        return m_status;
    }
    *logfont = LOGFONTW{};
    // A negative height in a LOGFONTW means the em height, not the cell height. A 12 point font
    // gives -16.
    logfont->lfHeight =
        -static_cast<LONG>(std::lround(PixelsOf(m_size, m_unit, kScreenDotsPerInch)));
    logfont->lfWeight = (m_style & FontStyleBold) != 0 ? FW_BOLD : FW_NORMAL;
    logfont->lfItalic = (m_style & FontStyleItalic) != 0;
    logfont->lfUnderline = (m_style & FontStyleUnderline) != 0;
    logfont->lfStrikeOut = (m_style & FontStyleStrikeout) != 0;
    logfont->lfCharSet = kDefaultCharSet;
    std::wcsncpy(logfont->lfFaceName, m_face.c_str(), LF_FACESIZE - 1);
    return Ok;
}

REAL Font::GetHeight(REAL dpi) const {
    if (m_status != Ok || !std::isfinite(dpi) || dpi <= 0) {
        return 0;
    }
    // SpecOf works out the size at 96 dpi, so it is computed again for the requested resolution. A
    // 12 point font at 192 dpi is measured at 32 pixels, while one sized in pixels keeps its size.
    tessarine::text::FontSpec wanted = tessarine::text::SpecOf(*this);
    wanted.emPixels = PixelsOf(m_size, m_unit, dpi);
    return static_cast<REAL>(tessarine::text::MetricsOf(wanted).height);
}

}  // namespace Gdiplus

namespace tessarine::text {

// Does not look at the font's status, so the size of a font that failed its checks is passed on as
// it is. The weight is either FW_BOLD or FW_NORMAL.
FontSpec SpecOf(const Gdiplus::Font& font) {
    FontSpec wanted;
    Gdiplus::FontFamily family;
    font.GetFamily(&family);
    wchar_t name[LF_FACESIZE] = {};
    family.GetFamilyName(name);
    wanted.face = name;
    wanted.emPixels =
        Gdiplus::PixelsOf(font.GetSize(), font.GetUnit(), Gdiplus::kScreenDotsPerInch);
    const Gdiplus::INT style = font.GetStyle();
    wanted.weight = (style & Gdiplus::FontStyleBold) != 0 ? FW_BOLD : FW_NORMAL;
    wanted.italic = (style & Gdiplus::FontStyleItalic) != 0;
    wanted.underline = (style & Gdiplus::FontStyleUnderline) != 0;
    wanted.strikeOut = (style & Gdiplus::FontStyleStrikeout) != 0;
    return wanted;
}

Layout LayoutOf(const Gdiplus::StringFormat* format, double width, double height) {
    // Stands in when the caller passes no format, so both cases read their settings the same way.
    const Gdiplus::StringFormat defaults;
    const Gdiplus::StringFormat& used = format != nullptr ? *format : defaults;
    const auto align = [](Gdiplus::StringAlignment value) {
        return value == Gdiplus::StringAlignmentCenter ? Align::Center
               : value == Gdiplus::StringAlignmentFar  ? Align::Far
                                                       : Align::Near;
    };
    const Gdiplus::INT flags = used.GetFormatFlags();
    Layout layout;
    layout.width = width;
    layout.height = height;
    layout.align = align(used.GetAlignment());
    layout.lineAlign = align(used.GetLineAlignment());
    // Wrapping and clipping are on unless a flag turns them off, hence the comparison with 0; the
    // other flags switch their feature on.
    layout.wrap = (flags & Gdiplus::StringFormatFlagsNoWrap) == 0;
    layout.vertical = (flags & Gdiplus::StringFormatFlagsDirectionVertical) != 0;
    layout.clip = (flags & Gdiplus::StringFormatFlagsNoClip) == 0;
    layout.lineLimit = (flags & Gdiplus::StringFormatFlagsLineLimit) != 0;
    layout.rightToLeft = (flags & Gdiplus::StringFormatFlagsDirectionRightToLeft) != 0;
    return layout;
}

}  // namespace tessarine::text
