#pragma once

#include <tessarine/platform/graphics/device_context.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/types.h>

#include <cstdint>
#include <functional>

// Windows without a screen: a host mirrors its widgets into them, with their parents, classes,
// control identifiers and rectangles, and feeds them its input as messages. A child's rectangle
// is in its parent's client coordinates, a top-level window's on the screen; the client area is
// the whole window. Everything but `PostMessageW` belongs to the user-interface thread.

using LRESULT = std::intptr_t;

/// A message as the queue holds it.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;  ///< milliseconds of the monotonic clock when it was posted
    POINT pt;    ///< the pointer on the screen when it was posted
};

// Messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_USER = 0x0400;

// Keys and buttons.
inline constexpr WPARAM VK_RETURN = 0x0D;
inline constexpr WPARAM VK_ESCAPE = 0x1B;
inline constexpr WPARAM MK_LBUTTON = 0x0001;
inline constexpr WPARAM MK_RBUTTON = 0x0002;

// `PeekMessageW`'s choice.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

/// A point packed as mouse messages carry it: x in the low word, y in the high word.
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(static_cast<DWORD>(static_cast<WORD>(low)) |
                               static_cast<DWORD>(static_cast<WORD>(high)) << 16);
}
/// The signed coordinates of a point packed by `MAKELPARAM`.
constexpr int GET_X_LPARAM(LPARAM value) {
    return static_cast<std::int16_t>(static_cast<WORD>(value & 0xFFFF));
}
constexpr int GET_Y_LPARAM(LPARAM value) {
    return static_cast<std::int16_t>(static_cast<WORD>((value >> 16) & 0xFFFF));
}

/// What a window does with the messages sent to it.
using WindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

/// Makes a window of the class `className` (any name the host chooses) inside `parent`, or on
/// the screen when `parent` is null, with the rectangle (x, y, x + width, y + height). Its
/// procedure is `DefWindowProcW` until `SetWindowProcedure`. Null for a parent that is not a
/// window or a negative size. Handles are never used again after their window is gone.
TESSARINE_API HWND CreateWindowW(const wchar_t* className, const wchar_t* windowName, int x, int y,
                                 int width, int height, HWND parent, UINT id);

/// Sends `WM_DESTROY` to the window and then to its children, and removes them all together with
/// the messages posted to them; the capture and the focus go when they were in one of them.
TESSARINE_API BOOL DestroyWindow(HWND hwnd);

TESSARINE_API BOOL IsWindow(HWND hwnd);
TESSARINE_API BOOL SetWindowProcedure(HWND hwnd, WindowProcedure procedure);

/// Keeps the font set by `WM_SETFONT` and gives it for `WM_GETFONT`; 0 for every other message.
TESSARINE_API LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

TESSARINE_API HWND GetParent(HWND hwnd);
/// The direct child of `parent` with the control identifier `id`, the first made when several
/// have it; null when none has.
TESSARINE_API HWND GetDlgItem(HWND parent, int id);
/// 0 for a window that is not one.
TESSARINE_API int GetDlgCtrlID(HWND hwnd);
/// Copies the class name, cut to `size` - 1 characters and a NUL; gives the characters copied.
TESSARINE_API int GetClassNameW(HWND hwnd, wchar_t* name, int size);

TESSARINE_API BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height);
/// (0, 0, width, height).
TESSARINE_API BOOL GetClientRect(HWND hwnd, RECT* rect);
/// On the screen.
TESSARINE_API BOOL GetWindowRect(HWND hwnd, RECT* rect);
TESSARINE_API BOOL ClientToScreen(HWND hwnd, POINT* point);
TESSARINE_API BOOL ScreenToClient(HWND hwnd, POINT* point);
/// Maps points from the client coordinates of `from` to those of `to`; null stands for the
/// screen. Gives the horizontal distance in the low word and the vertical in the high word.
TESSARINE_API int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);

/// The child of `parent` that holds `point`, a point in the parent's client coordinates: the
/// first made of those that overlap there, `parent` itself where no child is, and null outside
/// the parent.
TESSARINE_API HWND ChildWindowFromPoint(HWND parent, POINT point);
/// The innermost window at a point of the screen; among top-level windows that overlap, the
/// last made. Null where there is none.
TESSARINE_API HWND WindowFromPoint(POINT point);

/// Runs the window's procedure now and gives its result; 0 when `hwnd` is not a window.
TESSARINE_API LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
/// Queues a message for the window, or for the thread when `hwnd` is null; false when `hwnd` is
/// not a window. Safe from any thread.
TESSARINE_API BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
/// Takes the first queued message for `hwnd` (any window when null) whose number lies in
/// [first, last] (every number when both are 0); false, without waiting, when there is none.
TESSARINE_API BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
/// Sends the message to its window; 0 for a thread message.
TESSARINE_API LRESULT DispatchMessageW(const MSG* msg);

/// Gives the pointer's input to `hwnd` (nothing for one that is not a window) and tells the host;
/// gives the window that had it.
TESSARINE_API HWND SetCapture(HWND hwnd);
TESSARINE_API BOOL ReleaseCapture();
TESSARINE_API HWND GetCapture();

/// The window that receives the keys; gives the one that had them.
TESSARINE_API HWND SetFocus(HWND hwnd);
TESSARINE_API HWND GetFocus();

/// Where the host last saw the pointer on the screen.
TESSARINE_API BOOL GetCursorPos(POINT* point);
TESSARINE_API BOOL SetCursorPos(int x, int y);

namespace tessarine {

/// Posts the host's pointer input as a desktop routes it: `message` (`WM_MOUSEMOVE`, a button
/// message) goes to the capturing window, or else to the innermost window at `screen`, with the
/// point in that window's client coordinates and the buttons `keys` held. The pointer moves to
/// `screen`. False when no window takes it.
TESSARINE_API bool PostPointerInput(UINT message, POINT screen, WPARAM keys);

/// Posts a key message (`WM_KEYDOWN`, `WM_KEYUP`) to the window with the focus; false when none
/// has it.
TESSARINE_API bool PostKeyInput(UINT message, WPARAM key);

}  // namespace tessarine

/// A window held by an object, whose `WindowProc` receives its messages. The object owns the
/// window that `Create` made and destroys it, children and all, when it goes; a window destroyed
/// first leaves the object without a handle. A `Create` that fails leaves the object as it was.
class TESSARINE_API CWnd {
public:
    CWnd() = default;
    /// Destroys the window that `Create` made.
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// Makes a window as `CreateWindowW` does, inside `parent`'s window when `parent` is given,
    /// and attaches it; false when the object already has one.
    BOOL Create(const wchar_t* className, const wchar_t* windowName, const RECT& rect, CWnd* parent,
                UINT id);
    BOOL DestroyWindow();

    /// The object of `hwnd`: the one attached by `Create`, or else one that lives as long as the
    /// window. Null for a handle that is not a window.
    static CWnd* FromHandle(HWND hwnd);

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void ClientToScreen(POINT* point) const { ::ClientToScreen(m_hWnd, point); }
    void ScreenToClient(POINT* point) const { ::ScreenToClient(m_hWnd, point); }

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }
    CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }

    /// The font the window draws with: the one set by `WM_SETFONT`, or the stock GUI font.
    HFONT GetFont() const;
    void SetFont(HFONT font) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font)); }

    HWND m_hWnd = nullptr;

protected:
    /// Handles a message of the window; the default is `DefWindowProcW`.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

private:
    bool m_created = false;
};
