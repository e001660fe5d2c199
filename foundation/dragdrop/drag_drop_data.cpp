#include <tessarine/foundation/drag_drop.h>
#include <tessarine/platform/desktop/system_metrics.h>

#include <memory>

CDragDropData::~CDragDropData() = default;

CImageList* CDragDropData::CreateDragImage(CWnd* wnd, CRect& rect) {
    CDC dc;
    if (!dc.CreateCompatibleDC(nullptr)) {
        return nullptr;
    }
    const HFONT font = wnd ? wnd->GetFont() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const HGDIOBJ oldFont = ::SelectObject(dc, font);
    const CSize size = OnGetDragSize(dc);
    rect = CRect(0, 0, size.cx, size.cy);

    m_bitmap.DeleteObject();
    std::unique_ptr<CImageList> list;
    if (m_bitmap.CreateCompatibleBitmap(&dc, size.cx, size.cy)) {
        CBitmap* oldBitmap = dc.SelectObject(&m_bitmap);
        dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        OnDrawData(dc, rect);
        // The list reads the bitmap through a context of its own.
        dc.SelectObject(oldBitmap);
        list = std::make_unique<CImageList>();
        if (!list->Create(size.cx, size.cy, ILC_COLOR24 | ILC_MASK, 0, 1) ||
            list->Add(&m_bitmap, GetSysColor(COLOR_3DLIGHT)) < 0) {
            list.reset();
        }
    }
    if (oldFont) {
        ::SelectObject(dc, oldFont);
    }
    return list.release();
}
