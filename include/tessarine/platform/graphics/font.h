#pragma once

#include <tessarine/platform/graphics/gdi_types.h>
#include <tessarine/platform/graphics/gdiplus_types.h>
#include <tessarine/platform/system/export.h>

#include <string>

// The fonts and string formats of the drawing interface. A face that the machine lacks falls back
// to one that has the characters, Chinese included; the screen has 96 dots per inch.

struct HDC__;  // NOLINT(bugprone-reserved-identifier): the handle type of device contexts
using HDC = HDC__*;

namespace Gdiplus {

class Graphics;

/// Bits of a font's style; bold and italic combine with underline and strike-out.
enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

/// A font face by its name. Every name is available: a missing one falls back when drawn.
class TESSARINE_API FontFamily {
public:
    FontFamily() = default;
    /// A null or empty name gives a family whose status is `InvalidParameter`.
    explicit FontFamily(const wchar_t* name);

    /// Copies the name, cut to `LF_FACESIZE` characters with the terminator, into `name`.
    Status GetFamilyName(wchar_t name[LF_FACESIZE], WORD language = 0) const;
    BOOL IsAvailable() const { return m_status == Ok; }
    Status GetLastStatus() const { return m_status; }
    FontFamily* Clone() const { return new FontFamily(*this); }

private:
    std::wstring m_name;
    Status m_status = InvalidParameter;
};

/// A face, an em size in a unit and a style. A font that could not be made (no family, an em
/// size that is not above 0, a unit that is no length) reports `InvalidParameter` through
/// `GetLastStatus`; drawing with it fails. The font keeps its own copy of the face's name, not
/// the family it was made from.
class TESSARINE_API Font {
public:
    Font(const FontFamily* family, REAL emSize, INT style = FontStyleRegular,
         Unit unit = UnitPoint);
    Font(const wchar_t* familyName, REAL emSize, INT style = FontStyleRegular,
         Unit unit = UnitPoint);

    /// The font that a device context would make of `logfont`: an em size in pixels (unit world)
    /// that is the character height of a negative `lfHeight`, or the part of a positive
    /// (cell) height that the face gives its em. Every device context has 96 dots per inch.
    Font(HDC hdc, const LOGFONTW* logfont);

    Font* Clone() const { return new Font(*this); }

    REAL GetSize() const { return m_size; }
    INT GetStyle() const { return m_style; }
    Unit GetUnit() const { return m_unit; }
    Status GetFamily(FontFamily* family) const;

    /// The logical font of this font on a screen of 96 dots per inch; `graphics` may be null.
    Status GetLogFontW(const Graphics* graphics, LOGFONTW* logfont) const;

    /// The distance between two baselines, in pixels at `dpi` dots per inch.
    REAL GetHeight(REAL dpi) const;

    BOOL IsAvailable() const { return m_status == Ok; }
    Status GetLastStatus() const { return m_status; }

private:
    std::wstring m_face;
    REAL m_size = 0;
    INT m_style = FontStyleRegular;
    Unit m_unit = UnitPoint;
    Status m_status = Ok;
};

enum StringAlignment {
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

/// Bits of a string format.
enum StringFormatFlags {
    StringFormatFlagsDirectionRightToLeft = 0x0001,  ///< of horizontal lines; near is the right
    StringFormatFlagsDirectionVertical = 0x0002,     ///< lines run from the top down
    StringFormatFlagsNoWrap = 0x1000,                ///< lines break only at line breaks
    StringFormatFlagsLineLimit = 0x2000,             ///< only lines that fit whole are shown
    StringFormatFlagsNoClip = 0x4000,                ///< text may pass the layout rectangle
};

/// How a text sits in its layout rectangle: the alignment along the lines, the alignment of the
/// lines across it, and the flags above. Vertical lines follow each other from right to left.
/// A plain value, copied whole; none of its calls fails.
class StringFormat {
public:
    explicit StringFormat(INT formatFlags = 0, WORD language = 0)
        : m_flags(formatFlags), m_language(language) {}

    Status SetAlignment(StringAlignment align) {
        m_align = align;
        return Ok;
    }
    StringAlignment GetAlignment() const { return m_align; }
    Status SetLineAlignment(StringAlignment align) {
        m_lineAlign = align;
        return Ok;
    }
    StringAlignment GetLineAlignment() const { return m_lineAlign; }
    Status SetFormatFlags(INT flags) {
        m_flags = flags;
        return Ok;
    }
    INT GetFormatFlags() const { return m_flags; }
    WORD GetLanguage() const { return m_language; }

    StringFormat* Clone() const { return new StringFormat(*this); }
    Status GetLastStatus() const { return Ok; }

private:
    INT m_flags;
    WORD m_language;
    StringAlignment m_align = StringAlignmentNear;
    StringAlignment m_lineAlign = StringAlignmentNear;
};

}  // namespace Gdiplus
