#pragma once

#include <tessarine/platform/graphics/device_context.h>

#include "platform/graphics/gdi_registry.h"
#include "platform/graphics/text/text.h"

#include <memory>

/// A device context: what it draws on and with.
struct HDC__ {
    HDC__();
    ~HDC__();
    HDC__(const HDC__&) = delete;
    HDC__& operator=(const HDC__&) = delete;

    tessarine::Surface* borrowed = nullptr;  ///< the pixels of a graphics, instead of a bitmap
    HBITMAP bitmap = nullptr;
    HBITMAP initialBitmap = nullptr;  ///< owned
    HGDIOBJ brush = nullptr;
    HFONT font = nullptr;  ///< null for the system font
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;

    // What `CDC` hands out.
    std::unique_ptr<CDC> wrapper;
    std::unique_ptr<CBitmap> oldBitmap;
    std::unique_ptr<CGdiObject> oldObject;
    CFont* selectedFont = nullptr;
};

namespace tessarine::gdi {

/// Sets the pixels of `rect` that the context's bitmap has.
bool FillPixels(HDC hdc, const CRect& rect, RGBQUAD value);

}  // namespace tessarine::gdi
