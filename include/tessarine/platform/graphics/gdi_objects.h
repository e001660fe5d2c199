#pragma once

#include <tessarine/platform/graphics/gdi_types.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

// The objects of device contexts: bitmaps and brushes, held by handles. A bitmap is straight
// BGRA pixels; the alpha byte is copied along like the others.

struct HDC__;
using HDC = HDC__*;
struct HFONT__;
using HFONT = HFONT__*;
struct HBITMAP__;
using HBITMAP = HBITMAP__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
using HGDIOBJ = void*;
using HANDLE = void*;

inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  ///< positive for rows from the bottom up, negative for top down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

/// What `GetObject` tells of a bitmap.
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;  ///< the memory of a device-independent bitmap, null for the others
};

// Stock objects.
inline constexpr int OEM_FIXED_FONT = 10;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int SYSTEM_FIXED_FONT = 16;
inline constexpr int DEFAULT_GUI_FONT = 17;

/// A 32-bit bitmap whose pixels the caller writes at `*bits`, rows 4 x width bytes apart; the
/// bitmap owns the memory. Null, with `*bits` null, for another layout or an impossible size.
/// `hdc`, `section` and `offset` are not used.
TESSARINE_API HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits,
                                       HANDLE section, DWORD offset);

/// Opaque black pixels.
TESSARINE_API HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

/// A 32-bit bitmap with rows from the top, copied from `bits` when it is not null.
TESSARINE_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                                   const void* bits);

TESSARINE_API HBRUSH CreateSolidBrush(COLORREF color);

/// Fonts of the stock numbers above; they are never deleted. Null for other numbers.
TESSARINE_API HGDIOBJ GetStockObject(int object);

/// Deletes a bitmap or a brush; FALSE for one selected into a device context, a stock object, or
/// a handle that these functions did not make.
TESSARINE_API BOOL DeleteObject(HGDIOBJ object);

/// Fills a `BITMAP` for a bitmap and a `LOGFONTW` for a font; gives the bytes written, 0 when the
/// buffer is too small.
TESSARINE_API int GetObjectW(HGDIOBJ object, int size, void* buffer);
inline int GetObject(HGDIOBJ object, int size, void* buffer) {
    return GetObjectW(object, size, buffer);
}

/// Holds one object by its handle and deletes it at its end, unless detached. `Attach` refuses a
/// null handle and, keeping the one held, any handle while it holds one. `DeleteObject` lets go
/// of the handle even when the object could not be deleted (one selected into a device context).
class TESSARINE_API CGdiObject {
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;
};

/// A bitmap held by its handle. A `Create` call gives FALSE, and the object holds nothing new,
/// when the bitmap cannot be made or one is held already; the one held then stays.
class TESSARINE_API CBitmap : public CGdiObject {
public:
    BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* bitmap) const;
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
};
