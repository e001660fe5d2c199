/*
 * Implements device contexts over in-memory 32-bit pixels: their creation and deletion, the
 * objects and colours they hold, and filling, copying and stretching. A drawing call resolves its
 * HDC to a Surface through SurfaceOf, takes a SurfaceLease to reach the pixel buffer, clips to
 * that buffer and then writes. A context draws on a borrowed surface if it has one, otherwise on
 * its selected bitmap. The context's bitmap pointer and the bitmap's selectedInto pointer mirror
 * each other, and SelectObject and the destructor keep them in step.
 */
#include <tessarine/platform/graphics/device_context.h>

#include "platform/graphics/device_context_state.h"
#include "platform/graphics/gdi_internal.h"
#include "platform/graphics/raster/raster.h"

#include <cstring>
#include <vector>

namespace {

constexpr int kDotsPerInch = 96;
constexpr int kBitsPerPixel = 32;

// COLORREF keeps red in its lowest byte while RGBQUAD starts with blue, so the channels are
// reordered: RGB(255, 0, 0) becomes {0, 0, 255, 255}. Alpha is set because COLORREF carries none.
RGBQUAD Opaque(COLORREF color) {
    return {GetBValue(color), GetGValue(color), GetRValue(color), 255};
}

}  // namespace

namespace tessarine::gdi {

Surface* SurfaceOf(HDC hdc) {
    if (!hdc) {
        return nullptr;
    }
    // The cast from HBITMAP__ to its Surface base may shift the address, so it must stay a typed
    // cast; a null bitmap stays null.
    return hdc->borrowed ? hdc->borrowed : static_cast<Surface*>(hdc->bitmap);
}

// The bitmap and initialBitmap stay null here, so the destructor has no bitmap to release and the
// borrowed surface is left to its owner.
HDC CreateDeviceContextOn(Surface& surface) {
    auto* hdc = new HDC__();
    hdc->borrowed = &surface;
    return hdc;
}

void DeleteDeviceContext(HDC hdc) {
    ::DeleteDC(hdc);
}

bool FillPixels(HDC hdc, const CRect& rect, RGBQUAD value) {
    Surface* surface = SurfaceOf(hdc);
    if (!surface) {
        return false;
    }
    SurfaceLease lease(*surface);
    PixelBuffer& pixels = lease.Pixels();
    // Coordinates outside the buffer are cut off before any pointer is formed. A rectangle wholly
    // outside counts as success, since there is nothing to set.
    const CRect area = rect & pixels.Bounds();
    if (area.IsRectEmpty()) {
        return true;
    }
    const std::span<RGBQUAD> out = pixels.MutablePixels();
    if (out.empty()) {
        return false;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        RGBQUAD* row = out.data() + static_cast<std::ptrdiff_t>(y) * pixels.Width();
        std::fill(row + area.left, row + area.right, value);
    }
    return true;
}

}  // namespace tessarine::gdi

HDC__::HDC__() = default;

// The body runs before the members are destroyed. The old-object wrappers must be detached here,
// because a CGdiObject destructor deletes the handle it still holds, and those handles are not the
// context's to delete.
HDC__::~HDC__() {
    if (bitmap) {
        bitmap->selectedInto = nullptr;
    }
    if (oldBitmap) {
        oldBitmap->Detach();
    }
    if (oldObject) {
        oldObject->Detach();
    }
    if (initialBitmap) {
        // DeleteObject refuses a bitmap that is marked as selected, so the mark has to be cleared
        // first.
        initialBitmap->selectedInto = nullptr;
        DeleteObject(initialBitmap);
    }
}

HDC CreateCompatibleDC(HDC) {
    auto hdc = std::make_unique<HDC__>();
    // A new context gets a 1 x 1 bitmap, so that it has a surface from the start and SelectObject
    // has a previous bitmap to return.
    hdc->initialBitmap = CreateCompatibleBitmap(nullptr, 1, 1);
    if (!hdc->initialBitmap) {
        return nullptr;
    }
    hdc->bitmap = hdc->initialBitmap;
    hdc->bitmap->selectedInto = hdc.get();
    return hdc.release();
}

BOOL DeleteDC(HDC hdc) {
    if (!hdc) {
        return FALSE;
    }
    delete hdc;
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
    if (!hdc || !object) {
        return nullptr;
    }
    // The registry holds bitmaps and brushes, not fonts. A handle that it does not know is
    // therefore taken as a font further down.
    tessarine::gdi::Object* found = tessarine::gdi::Find(object);
    if (auto* bitmap = dynamic_cast<HBITMAP__*>(found)) {
        // A bitmap can be in one context at a time, and a context on a borrowed surface takes
        // none.
        if (hdc->borrowed || (bitmap->selectedInto && bitmap->selectedInto != hdc)) {
            return nullptr;
        }
        HBITMAP previous = hdc->bitmap;
        // Clearing comes before setting because both may be the same bitmap: when it is selected
        // again into its own context, the reverse order would leave it marked as free.
        previous->selectedInto = nullptr;
        bitmap->selectedInto = hdc;
        hdc->bitmap = bitmap;
        return previous;
    }
    if (dynamic_cast<HBRUSH__*>(found)) {
        return std::exchange(hdc->brush, object);
    }
    if (found) {
        return nullptr;
    }
    // A null font stands for the system font, so the caller gets a real handle that can be
    // selected back later.
    HFONT previous = hdc->font ? hdc->font : tessarine::text::SystemFont();
    hdc->font = static_cast<HFONT>(object);
    return previous;
}

int GetDeviceCaps(HDC hdc, int index) {
    tessarine::Surface* surface = tessarine::gdi::SurfaceOf(hdc);
    switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kDotsPerInch;
        case BITSPIXEL:
            return kBitsPerPixel;
        case PLANES:
            return 1;
        // The resolution of a context is the size of its surface, so a fresh context reports 1 x 1
        // until a bitmap is selected.
        case HORZRES:
        case VERTRES: {
            if (!surface) {
                return 0;
            }
            tessarine::SurfaceLease lease(*surface);
            return index == HORZRES ? lease.Pixels().Width() : lease.Pixels().Height();
        }
        default:
            return 0;
    }
}

int SetBkMode(HDC hdc, int mode) {
    // Zero reports failure and cannot be confused with an earlier mode, as TRANSPARENT is 1 and
    // OPAQUE is 2.
    if (!hdc || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    return std::exchange(hdc->bkMode, mode);
}

int GetBkMode(HDC hdc) {
    return hdc ? hdc->bkMode : 0;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    return hdc ? std::exchange(hdc->bkColor, color) : 0;
}

COLORREF GetBkColor(HDC hdc) {
    return hdc ? hdc->bkColor : 0;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    return hdc ? std::exchange(hdc->textColor, color) : 0;
}

COLORREF GetTextColor(HDC hdc) {
    return hdc ? hdc->textColor : 0;
}

BOOL BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    const CRect dest(x, y, x + width, y + height);
    // These two operations need no source, so they are handled before the source handle is looked
    // at.
    if (rop == BLACKNESS || rop == WHITENESS) {
        return tessarine::gdi::FillPixels(
            target, dest, Opaque(rop == BLACKNESS ? RGB(0, 0, 0) : RGB(255, 255, 255)));
    }
    tessarine::Surface* to = tessarine::gdi::SurfaceOf(target);
    tessarine::Surface* from = tessarine::gdi::SurfaceOf(source);
    if (rop != SRCCOPY || !to || !from) {
        return FALSE;
    }
    tessarine::SurfaceLease targetLease(*to);
    tessarine::SurfaceLease sourceLease(*from);
    // A copy of the source, so that a context may copy onto itself.
    const tessarine::PixelBuffer pixels = sourceLease.Pixels();
    tessarine::PixelBuffer& out = targetLease.Pixels();
    // Adding shift to a target position gives the source position. The area is clipped to the
    // target, moved into the source, clipped there and moved back. With x = 10, sourceX = 0, width
    // 20, a target 25 wide and a source 8 wide, it goes from 10..25 to 0..15, then 0..8, and ends
    // as 10..18.
    const CSize shift(sourceX - x, sourceY - y);
    CRect area = dest & out.Bounds();
    CRect inSource = area;
    inSource.OffsetRect(shift);
    inSource = inSource & pixels.Bounds();
    area = inSource;
    area.OffsetRect(CSize(-shift.cx, -shift.cy));
    if (area.IsRectEmpty()) {
        return TRUE;
    }
    const std::span<RGBQUAD> written = out.MutablePixels();
    if (written.empty()) {
        return FALSE;
    }
    const auto count = static_cast<std::size_t>(area.Width());
    for (int row = area.top; row < area.bottom; ++row) {
        const RGBQUAD* in = pixels.Row(row + shift.cy) + area.left + shift.cx;
        RGBQUAD* dst = written.data() + static_cast<std::ptrdiff_t>(row) * out.Width() + area.left;
        for (std::size_t i = 0; i < count; ++i) {
            dst[i] = in[i];
        }
    }
    return TRUE;
}

BOOL StretchBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD rop) {
    tessarine::Surface* to = tessarine::gdi::SurfaceOf(target);
    tessarine::Surface* from = tessarine::gdi::SurfaceOf(source);
    if (rop != SRCCOPY || !to || !from || sourceWidth == 0 || sourceHeight == 0) {
        return FALSE;
    }
    tessarine::SurfaceLease targetLease(*to);
    tessarine::SurfaceLease sourceLease(*from);
    const tessarine::PixelBuffer pixels = sourceLease.Pixels();
    tessarine::PixelBuffer& out = targetLease.Pixels();
    CRect dest(x, y, x + width, y + height);
    dest.NormalizeRect();
    const tessarine::raster::Clip clip{dest & out.Bounds(), {}};
    if (clip.bounds.IsRectEmpty()) {
        return TRUE;
    }
    // The scales keep their sign, so a negative extent mirrors. The offset x - sourceX * sx makes
    // sourceX land on x: with x = 100, width = -50, sourceX = 10 and sourceWidth = 25, sx is -2
    // and the offset 120, so 10 maps to 100 and 35 to 50.
    const double sx = double(width) / sourceWidth;
    const double sy = double(height) / sourceHeight;
    tessarine::raster::DrawOptions options;
    options.filter = tessarine::raster::Filter::Nearest;
    options.replace = true;
    options.smoothEdges = false;
    // A source rectangle with negative extents is turned the right way round here; the mirroring
    // is already in the scales.
    const double left = std::min(sourceX, sourceX + sourceWidth);
    const double top = std::min(sourceY, sourceY + sourceHeight);
    tessarine::raster::DrawImage(
        out, clip, pixels,
        {left, top, double(std::abs(sourceWidth)), double(std::abs(sourceHeight))},
        {sx, 0, 0, sy, x - sourceX * sx, y - sourceY * sy}, options);
    return TRUE;
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    auto* found = dynamic_cast<HBRUSH__*>(tessarine::gdi::Find(brush));
    if (!rect || !found) {
        return 0;
    }
    return tessarine::gdi::FillPixels(hdc, *rect, Opaque(found->color)) ? 1 : 0;
}

BOOL DrawStateW(HDC hdc, HBRUSH, DRAWSTATEPROC, LPARAM data, WPARAM, int x, int y, int width,
                int height, UINT flags) {
    auto* bitmap = dynamic_cast<HBITMAP__*>(tessarine::gdi::Find(reinterpret_cast<void*>(data)));
    // The low four bits of the flags give the kind of image and the rest its state; only a plain
    // bitmap in the normal state is drawn.
    if (!hdc || !bitmap || (flags & 0x000F) != DST_BITMAP || (flags & ~0x000Fu) != DSS_NORMAL) {
        return FALSE;
    }
    if (width == 0 && height == 0) {
        width = bitmap->pixels.Width();
        height = bitmap->pixels.Height();
    }
    HDC source = CreateCompatibleDC(hdc);
    if (!source) {
        return FALSE;
    }
    // This gives null when the bitmap is already selected into a context, the target included, and
    // then nothing is drawn.
    HGDIOBJ previous = SelectObject(source, bitmap);
    const BOOL copied = previous && BitBlt(hdc, x, y, width, height, source, 0, 0, SRCCOPY);
    if (previous) {
        SelectObject(source, previous);
    }
    DeleteDC(source);
    return copied;
}
