/*
 * Implements the CDC wrapper on top of the plain device context functions. A CDC either owns its
 * handle, after CreateCompatibleDC, or merely refers to it, after Attach or FromHandle, and
 * m_owned decides whether the destructor deletes it. Wrappers for previously selected objects are
 * stored in the device context's state, not in the CDC, so every CDC on the same handle shares
 * them.
 */
#include <tessarine/platform/graphics/device_context.h>

#include "platform/graphics/device_context_state.h"

namespace {

// Reuses one wrapper per slot: the old handle is let go before the new one is attached. A pointer
// returned earlier therefore shows the new handle after the next call on that slot.
template <typename Wrapper>
Wrapper* Rewrap(std::unique_ptr<Wrapper>& slot, HGDIOBJ handle) {
    if (!handle) {
        return nullptr;
    }
    if (!slot) {
        slot = std::make_unique<Wrapper>();
    }
    slot->Detach();
    slot->Attach(handle);
    return slot.get();
}

}  // namespace

CDC::~CDC() {
    if (m_owned) {
        DeleteDC();
    }
}

// The wrapper is made on first use and belongs to the context's state, so repeated calls give the
// same pointer and callers must not delete it.
CDC* CDC::FromHandle(HDC hdc) {
    if (!hdc) {
        return nullptr;
    }
    if (!hdc->wrapper) {
        hdc->wrapper = std::make_unique<CDC>();
        hdc->wrapper->m_hDC = hdc;
    }
    return hdc->wrapper.get();
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    if (m_hDC) {
        return FALSE;
    }
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_owned = m_hDC != nullptr;
    return m_owned ? TRUE : FALSE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC || !m_owned) {
        return FALSE;
    }
    // The members are cleared before the handle is deleted, so the object does not keep a dead
    // handle and a second call returns FALSE.
    HDC hdc = std::exchange(m_hDC, nullptr);
    m_owned = false;
    return ::DeleteDC(hdc);
}

BOOL CDC::Attach(HDC hdc) {
    if (m_hDC || !hdc) {
        return FALSE;
    }
    m_hDC = hdc;
    m_owned = false;
    return TRUE;
}

// Hands the handle back without deleting it; the caller takes over any ownership.
HDC CDC::Detach() {
    m_owned = false;
    return std::exchange(m_hDC, nullptr);
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!m_hDC || !bitmap) {
        return nullptr;
    }
    return Rewrap(m_hDC->oldBitmap, ::SelectObject(m_hDC, bitmap->GetSafeHandle()));
}

// Returns the very CFont passed in last time instead of a wrapper, or null if none is recorded.
// The pointer is stored as it is, so the font must outlive its stay here.
CFont* CDC::SelectObject(CFont* font) {
    if (!m_hDC || !font || !font->GetSafeHandle()) {
        return nullptr;
    }
    ::SelectObject(m_hDC, font->GetSafeHandle());
    return std::exchange(m_hDC->selectedFont, font);
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
    if (!m_hDC || !object) {
        return nullptr;
    }
    // The object may itself be a font, so the recorded CFont can no longer be relied on.
    m_hDC->selectedFont = nullptr;
    return Rewrap(m_hDC->oldObject, ::SelectObject(m_hDC, object->GetSafeHandle()));
}

CGdiObject* CDC::SelectStockObject(int index) {
    if (!m_hDC) {
        return nullptr;
    }
    HGDIOBJ stock = ::GetStockObject(index);
    if (!stock) {
        return nullptr;
    }
    m_hDC->selectedFont = nullptr;
    return Rewrap(m_hDC->oldObject, ::SelectObject(m_hDC, stock));
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                 DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                    rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX,
                        sourceY, sourceWidth, sourceHeight, rop);
}

BOOL CDC::DrawState(CPoint point, CSize size, CBitmap* bitmap, UINT flags, HBRUSH brush) {
    if (!bitmap) {
        return FALSE;
    }
    // The bitmap handle travels in the LPARAM, and DST_BITMAP tells the function to read it as
    // one.
    return ::DrawStateW(m_hDC, brush, nullptr, reinterpret_cast<LPARAM>(bitmap->GetSafeHandle()), 0,
                        point.x, point.y, size.cx, size.cy, flags | DST_BITMAP);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
    if (rect) {
        // Pixels are stored blue first, and a COLORREF has no alpha, so 255 makes the fill opaque:
        // RGB(255, 0, 0) becomes {0, 0, 255, 255}.
        tessarine::gdi::FillPixels(m_hDC, *rect,
                                   {GetBValue(color), GetGValue(color), GetRValue(color), 255});
    }
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
    const CRect rect(x, y, x + width, y + height);
    FillSolidRect(&rect, color);
}

BOOL CDC::TextOut(int x, int y, const wchar_t* text, int count) {
    return ::TextOutW(m_hDC, x, y, text, count);
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return ::TextOutW(m_hDC, x, y, text, text.GetLength());
}

int CDC::DrawText(const wchar_t* text, int count, RECT* rect, UINT format) {
    return ::DrawTextW(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, RECT* rect, UINT format) {
    return ::DrawTextW(m_hDC, text, text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(const wchar_t* text, int count) const {
    // Starts at zero, so a call that fails without writing gives an empty size.
    SIZE size{};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return size;
}

CSize CDC::GetTextExtent(const CString& text) const {
    return GetTextExtent(text, text.GetLength());
}

BOOL CDC::GetTextMetrics(TEXTMETRICW* metrics) const {
    return ::GetTextMetricsW(m_hDC, metrics);
}
