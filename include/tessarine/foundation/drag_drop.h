#pragma once

#include <tessarine/foundation/module.h>
#include <tessarine/platform/desktop/cursor.h>
#include <tessarine/platform/desktop/image_list.h>
#include <tessarine/platform/desktop/window.h>
#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/graphics/gdi_objects.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>

#include <map>

// Drag and drop between the host's own windows. The host registers child windows of its main
// window as sources, targets or both, passes every message through `PreTranslateMessage`, and
// follows the drag by the messages `WM_DD_DRAGENTER`, `WM_DD_DRAGOVER`, `WM_DD_DRAGDROP` and
// `WM_DD_DRAGABORT` (module.h), which are sent to the main window with a `DRAGDROPINFO*` as
// lParam. The host allocates the dragged item with `new` in its `WM_DD_DRAGENTER` handler and
// stores it in the info; from then on the manager owns it and deletes it when the drag ends,
// also when the host answers 0.

// The kinds of a registered window.
inline constexpr UINT DDW_SOURCE = 0x01;
inline constexpr UINT DDW_TARGET = 0x02;

/// One window to register; a table of them ends at the first row whose type is 0.
struct DRAGDROPWND {
    UINT id;
    HWND hwnd;
    UINT type;  ///< `DDW_SOURCE`, `DDW_TARGET` or both
};

class CDragDropData;

/// What the messages carry.
struct DRAGDROPINFO {
    HWND hwndSource;
    HWND hwndTarget;
    CDragDropData* data;
    POINT pt;  ///< in the coordinates each message states
};

/// The dragged item, which draws the picture that follows the pointer.
class TESSARINE_API CDragDropData {
public:
    CDragDropData() = default;
    virtual ~CDragDropData();
    CDragDropData(const CDragDropData&) = delete;
    CDragDropData& operator=(const CDragDropData&) = delete;

    /// Draws the item into its bitmap, filled with the highlight colour, in the window's font and
    /// its text colour, and gives a new list that holds that one picture (the 3D-light colour
    /// masked), which the caller owns; `rect` receives (0, 0, width, height). Null when no
    /// picture can be made.
    virtual CImageList* CreateDragImage(CWnd* wnd, CRect& rect);
    virtual CSize OnGetDragSize(CDC& dc) = 0;
    virtual void OnDrawData(CDC& dc, CRect& rect) = 0;
    virtual void* OnGetData() = 0;
    virtual void* OnGetDragData() = 0;
    virtual int OnGetDragIndex() = 0;

protected:
    CBitmap m_bitmap;
};

/// A text item: the text shown, its payload and an index.
class TESSARINE_API CDragDropText : public CDragDropData {
public:
    /// The index is -1.
    CDragDropText(const wchar_t* text, const wchar_t* payload);
    CDragDropText(const wchar_t* text, const wchar_t* payload, int index);

    /// The text's size on one line (each line break starts another), at most 64 pixels wide.
    CSize OnGetDragSize(CDC& dc) override;
    /// Draws the text, cut with an ellipsis where it does not fit.
    void OnDrawData(CDC& dc, CRect& rect) override;
    /// The text, a `const wchar_t*`.
    void* OnGetData() override;
    /// The payload, a `const wchar_t*`.
    void* OnGetDragData() override;
    int OnGetDragIndex() override;

private:
    CString m_text;
    CString m_data;
    int m_index;
};

namespace tessarine {

/// The state and the behaviour that both managers share.
class TESSARINE_API DragDropManagerBase {
public:
    virtual int OnLButtonDown(const MSG& msg);
    virtual int OnMouseMove(const MSG& msg);
    virtual int OnLButtonUp(const MSG& msg);
    virtual ~DragDropManagerBase();

    /// Registers or re-registers a window under a `DDW_` type.
    void AddWindow(HWND hwnd, int type);
    void RemoveWindow(HWND hwnd);
    void SetCursors(HICON target, HICON noDrop);

    /// Handles the mouse and Escape messages of registered sources; non-zero when the message
    /// was consumed and must not be dispatched.
    int PreTranslateMessage(MSG* msg);

protected:
    using Threshold = const CSize& (*)();

    explicit DragDropManagerBase(Threshold threshold);
    /// Copies the main window, the table and the cursors; the copy is idle.
    DragDropManagerBase(const DragDropManagerBase& other);
    DragDropManagerBase& operator=(const DragDropManagerBase& other);

    UINT GetWindowType(HWND hwnd) const;
    int IsSourceWnd(HWND hwnd) const { return (GetWindowType(hwnd) & DDW_SOURCE) != 0; }
    int IsTargetWnd(HWND hwnd) const { return (GetWindowType(hwnd) & DDW_TARGET) != 0; }
    int IsCaptured() const { return m_iState != 0; }
    int IsDragging() const { return m_iState >= kDragging; }
    void SetState(UINT state);
    /// Registers the rows of `table` by the handle that `windowOf` finds for each; rows without
    /// a window are skipped.
    template <typename WindowOf>
    void Register(const DRAGDROPWND* table, WindowOf windowOf) {
        for (const DRAGDROPWND* row = table; row && row->type != 0; ++row) {
            if (const HWND hwnd = windowOf(*row); IsWindow(hwnd)) {
                AddWindow(hwnd, static_cast<int>(row->type));
            }
        }
    }
    /// Lets the mouse go and ends the drag picture; the state and the item stay.
    void EndDragImage();

    static constexpr UINT kPressed = 1;
    static constexpr UINT kDragging = 2;

    CWnd* m_pMainWnd = nullptr;
    std::map<HWND, UINT> m_mapHwnd;
    HCURSOR m_hCursorDrop;
    HCURSOR m_hCursorNo;
    DRAGDROPINFO m_info{};
    UINT m_iState = 0;
    HWND m_hwndSource = nullptr;
    CPoint m_ptOrg;
    CImageList* m_pDragImage = nullptr;
    HCURSOR m_hCursorSave{};

private:
    LRESULT SendToMain(UINT message, WPARAM wParam, LPARAM lParam) const;
    void DeleteItem();
    void Abort();

    Threshold m_threshold;
};

}  // namespace tessarine

/// The drag-and-drop manager of a main window given as an object. It borrows the main window and
/// the registered windows; during a drag it owns the item and its picture, and frees both when
/// the drag ends or the manager goes. A drag the host refuses leaves the manager idle, and one
/// whose picture cannot be made goes on without it.
class TESSARINE_API CDragDropMgr : public tessarine::DragDropManagerBase {
public:
    CDragDropMgr();
    CDragDropMgr(const CDragDropMgr& other) = default;
    CDragDropMgr& operator=(const CDragDropMgr& other) = default;

    /// Keeps the main window and registers its children by the rows' control identifiers; a row
    /// whose child does not exist is skipped. Always 1.
    int Install(CWnd* mainWnd, DRAGDROPWND* table);
};

/// The drag-and-drop manager of a main window given by its handle.
class TESSARINE_API CDragDropMgrSDI : public tessarine::DragDropManagerBase {
public:
    CDragDropMgrSDI();
    CDragDropMgrSDI(const CDragDropMgrSDI& other) = default;
    CDragDropMgrSDI& operator=(const CDragDropMgrSDI& other) = default;

    /// Keeps the main window and registers the rows' window handles; a row whose handle is not a
    /// window is skipped. Always 1.
    int Install(HWND mainWnd, DRAGDROPWND* table);

    /// Lets the mouse go and ends the drag picture, keeping the state and the item.
    void InvalidDragging() { EndDragImage(); }
};
