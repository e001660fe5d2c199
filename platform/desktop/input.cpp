/*
 * Tracks which window has the mouse capture, which has the keyboard focus and where the cursor is,
 * and turns raw input into posted messages. The three values share one mutex, which is held for
 * the access alone; the host is told of capture changes after it is released. Pointer input goes
 * to the capturing window or else to the one under the cursor, key input to the focused one.
 */
#include <tessarine/platform/desktop/window.h>
#include <tessarine/platform/system/host.h>

#include "platform/desktop/window_state.h"

#include <algorithm>
#include <mutex>

namespace tessarine {

namespace {

struct InputState {
    std::mutex mutex;
    HWND capture = nullptr;
    HWND focus = nullptr;
    POINT cursor{};
};

InputState& Input() {
    static InputState state;
    return state;
}

// A null handle is never among them, so an unset capture or focus does not count as a match.
bool IsAmong(HWND hwnd, const std::vector<HWND>& windows) {
    return hwnd && std::find(windows.begin(), windows.end(), hwnd) != windows.end();
}

}  // namespace

// Clears capture and focus if they belong to one of the windows. The host hears only of a lost
// capture.
void ForgetInputOf(const std::vector<HWND>& windows) {
    bool released = false;
    {
        const std::scoped_lock lock(Input().mutex);
        if (IsAmong(Input().capture, windows)) {
            Input().capture = nullptr;
            released = true;
        }
        if (IsAmong(Input().focus, windows)) {
            Input().focus = nullptr;
        }
    }
    if (released) {
        GetHost().SetCapture(nullptr);
    }
}

bool PostPointerInput(UINT message, POINT screen, WPARAM keys) {
    // Comes first because PostMessageW stamps each message with the position from GetCursorPos.
    SetCursorPos(screen.x, screen.y);
    HWND target = GetCapture();
    if (!target) {
        target = WindowFromPoint(screen);
    }
    POINT point = screen;
    if (!ScreenToClient(target, &point)) {
        return false;
    }
    // Coordinates are relative to the target and can be negative under capture. The client point
    // (-10, 10) is packed as 0x000AFFF6, so a receiver has to read both halves as signed 16-bit
    // numbers.
    return PostMessageW(target, message, keys, MAKELPARAM(point.x, point.y)) != FALSE;
}

bool PostKeyInput(UINT message, WPARAM key) {
    const HWND focus = GetFocus();
    return focus && PostMessageW(focus, message, key, 0) != FALSE;
}

}  // namespace tessarine

using tessarine::Input;

HWND SetCapture(HWND hwnd) {
    // A rejected handle changes nothing and yields the present capture; giving it up is the work
    // of ReleaseCapture.
    if (!IsWindow(hwnd)) {
        return GetCapture();
    }
    HWND previous = nullptr;
    {
        const std::scoped_lock lock(Input().mutex);
        previous = std::exchange(Input().capture, hwnd);
    }
    tessarine::GetHost().SetCapture(hwnd);
    return previous;
}

BOOL ReleaseCapture() {
    {
        const std::scoped_lock lock(Input().mutex);
        // Having nothing to release is a success, and the host is not called.
        if (!Input().capture) {
            return TRUE;
        }
        Input().capture = nullptr;
    }
    tessarine::GetHost().SetCapture(nullptr);
    return TRUE;
}

HWND GetCapture() {
    const std::scoped_lock lock(Input().mutex);
    return Input().capture;
}

HWND SetFocus(HWND hwnd) {
    // Null is allowed and takes the focus away. A null result can mean a bad handle or that no
    // window had the focus.
    if (hwnd && !IsWindow(hwnd)) {
        return nullptr;
    }
    const std::scoped_lock lock(Input().mutex);
    return std::exchange(Input().focus, hwnd);
}

HWND GetFocus() {
    const std::scoped_lock lock(Input().mutex);
    return Input().focus;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) {
        return FALSE;
    }
    const std::scoped_lock lock(Input().mutex);
    *point = Input().cursor;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    const std::scoped_lock lock(Input().mutex);
    Input().cursor = POINT{x, y};
    return TRUE;
}
