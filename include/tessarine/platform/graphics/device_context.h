#pragma once

#include <tessarine/platform/graphics/cfont.h>
#include <tessarine/platform/graphics/gdi_objects.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

#include <cstdint>
#include <memory>

// Device contexts: drawing on the bitmap selected into them, in device pixels. Every device has
// 96 dots per inch. A memory context starts with a bitmap of one black pixel.

// Raster operations.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// `GetDeviceCaps` indices.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// `DrawText` formats.
inline constexpr UINT DT_TOP = 0x0000;
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_NOCLIP = 0x0100;
inline constexpr UINT DT_CALCRECT = 0x0400;

// `DrawState` kinds and states.
inline constexpr UINT DST_BITMAP = 0x0004;
inline constexpr UINT DSS_NORMAL = 0x0000;

using LPARAM = std::intptr_t;
using WPARAM = std::uintptr_t;
using DRAWSTATEPROC = BOOL (*)(HDC hdc, LPARAM data, WPARAM more, int width, int height);

struct TEXTMETRICW {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
using TEXTMETRIC = TEXTMETRICW;

/// A memory device context; `hdc` is not used. Null when memory runs out.
TESSARINE_API HDC CreateCompatibleDC(HDC hdc);
TESSARINE_API BOOL DeleteDC(HDC hdc);

/// Selects a bitmap, a brush or a font and gives the one it replaces; null for a bitmap that is
/// selected into another context.
TESSARINE_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

TESSARINE_API int GetDeviceCaps(HDC hdc, int index);
TESSARINE_API int SetBkMode(HDC hdc, int mode);
TESSARINE_API int GetBkMode(HDC hdc);
TESSARINE_API COLORREF SetBkColor(HDC hdc, COLORREF color);
TESSARINE_API COLORREF GetBkColor(HDC hdc);
TESSARINE_API COLORREF SetTextColor(HDC hdc, COLORREF color);
TESSARINE_API COLORREF GetTextColor(HDC hdc);

/// Copies pixels; `SRCCOPY`, `BLACKNESS` and `WHITENESS` only. The parts outside either bitmap
/// are left out.
TESSARINE_API BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                          int sourceY, DWORD rop);
/// Copies pixels scaled, nearest pixel; negative sizes mirror.
TESSARINE_API BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source,
                              int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                              DWORD rop);
TESSARINE_API int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);

/// Copies the bitmap `data` (an `HBITMAP`) to (x, y), `width` by `height` of it, or all of it
/// when both are 0. Only `DST_BITMAP` in the normal state; the brush and the procedure are not
/// used.
TESSARINE_API BOOL DrawStateW(HDC hdc, HBRUSH brush, DRAWSTATEPROC procedure, LPARAM data,
                              WPARAM more, int x, int y, int width, int height, UINT flags);

/// Text with the selected font in the text colour, the top-left corner of its box at (x, y);
/// `count` -1 takes it to its terminator.
TESSARINE_API BOOL TextOutW(HDC hdc, int x, int y, const wchar_t* text, int count);
/// Text laid out in `rect` by the `DT_` format; gives its height. `DT_CALCRECT` only measures,
/// setting the right and bottom of `rect`.
TESSARINE_API int DrawTextW(HDC hdc, const wchar_t* text, int count, RECT* rect, UINT format);
TESSARINE_API BOOL GetTextExtentPoint32W(HDC hdc, const wchar_t* text, int count, SIZE* size);
TESSARINE_API BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* metrics);

/// A device context held by its handle. The object deletes a context it made with
/// `CreateCompatibleDC` when it goes; an attached context stays its owner's, and the bitmaps,
/// brushes and fonts selected into a context stay their owners'. A call on an object that holds
/// no context fails and changes nothing.
class TESSARINE_API CDC {
public:
    CDC() = default;
    /// Deletes a context made by `CreateCompatibleDC`; an attached one is only let go.
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    /// The object of `hdc`, which lives as long as the context; null for a null handle.
    static CDC* FromHandle(HDC hdc);

    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    BOOL Attach(HDC hdc);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    /// The previous bitmap, as an object that lives as long as the context.
    CBitmap* SelectObject(CBitmap* bitmap);
    /// The font selected before, when it was selected as a `CFont`; null otherwise.
    CFont* SelectObject(CFont* font);
    /// Selects the object of `object` and gives the previous one of its kind, as an object that
    /// lives as long as the context.
    CGdiObject* SelectObject(CGdiObject* object);
    CGdiObject* SelectStockObject(int index);

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }

    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, DWORD rop);
    BOOL DrawState(CPoint point, CSize size, CBitmap* bitmap, UINT flags, HBRUSH brush = nullptr);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);

    BOOL TextOut(int x, int y, const wchar_t* text, int count);
    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format);
    int DrawText(const CString& text, RECT* rect, UINT format);
    CSize GetTextExtent(const wchar_t* text, int count) const;
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const;

    HDC m_hDC = nullptr;

private:
    bool m_owned = false;
};
