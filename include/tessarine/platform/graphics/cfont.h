#pragma once

#include <tessarine/platform/graphics/gdi_types.h>
#include <tessarine/platform/system/export.h>

// The font of a device context, held by a handle.

// Handles are pointers to types of these names, as the device-context interface has them.
struct HFONT__;  // NOLINT(bugprone-reserved-identifier)
using HFONT = HFONT__*;

class CDC;

/// Owns the font of its handle until `DeleteObject` or its destruction; a context it is selected
/// into only borrows it, so the font must outlive its use there. A create that fails leaves the
/// object as it was.
class TESSARINE_API CFont {
public:
    CFont() = default;
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    /// Makes the font of `logfont`; fails when the object already holds a font or `logfont` is
    /// null.
    BOOL CreateFontIndirect(const LOGFONTW* logfont);

    /// Makes a font of `pointSize` tenths of a point: its character height is the resolution of
    /// `dc` (of the screen when null; every device has 96 dots per inch) times the size over 720,
    /// truncated. Fails as `CreateFontIndirect` does, and for a null face.
    BOOL CreatePointFont(int pointSize, const wchar_t* faceName, CDC* dc = nullptr);

    /// Copies the logical font into `logfont`; 0 when there is no font or `logfont` is null.
    int GetLogFont(LOGFONTW* logfont) const;

    /// Destroys the font; FALSE when there was none.
    BOOL DeleteObject();

    HFONT GetSafeHandle() const { return m_hObject; }
    operator HFONT() const { return m_hObject; }

    HFONT m_hObject = nullptr;
};
