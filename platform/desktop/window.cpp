/*
 * Keeps one shared table of windows and builds the window calls and `CWnd` on it. Each record
 * holds a rectangle relative to its parent, so screen positions are summed along the parent chain.
 * The table locks its mutex for each operation, while window procedures run outside the lock and
 * may call back in. Destroying a window sends `WM_DESTROY` through its whole subtree first, then
 * clears input and queued messages, and only then drops the records.
 */
#include <tessarine/platform/desktop/window.h>
#include <tessarine/platform/system/numeric.h>

#include "platform/desktop/window_state.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tessarine {

namespace {

using Handle = std::uintptr_t;
// Counting starts well above 0, which stands for no window and, in `parent`, for a top-level one.
constexpr Handle kFirstHandle = 0x10000;

struct WindowRecord {
    Handle parent = 0;
    CString className;
    CString name;
    UINT id = 0;
    // Relative to the parent's top-left corner, or to the screen for a top-level window; right and
    // bottom lie just outside.
    RECT rect{};
    WindowProcedure procedure;
    CWnd* object = nullptr;         ///< attached by `CWnd::Create`
    std::unique_ptr<CWnd> wrapper;  ///< made by `CWnd::FromHandle`
    HFONT font = nullptr;
    std::vector<Handle> children;  ///< in the order they were made
};

Handle ToHandle(HWND hwnd) {
    return reinterpret_cast<Handle>(hwnd);
}

HWND ToHwnd(Handle handle) {
    return reinterpret_cast<HWND>(handle);
}

class WindowTable {
public:
    HWND Create(const wchar_t* className, const wchar_t* name, RECT rect, HWND parent, UINT id) {
        const std::scoped_lock lock(m_mutex);
        WindowRecord* parentRecord = nullptr;
        if (parent) {
            parentRecord = Find(ToHandle(parent));
            if (!parentRecord) {
                return nullptr;
            }
        }
        const Handle handle = m_next++;
        WindowRecord record;
        record.parent = ToHandle(parent);
        record.className = className;
        record.name = name;
        record.id = id;
        record.rect = rect;
        // `parentRecord` stays valid across this insertion because a `std::map` does not move its
        // elements.
        m_windows.emplace(handle, std::move(record));
        if (parentRecord) {
            parentRecord->children.push_back(handle);
        } else {
            m_topLevel.push_back(handle);
        }
        return ToHwnd(handle);
    }

    /// The window and everything inside it, the window first.
    std::vector<HWND> Subtree(HWND hwnd) {
        const std::scoped_lock lock(m_mutex);
        std::vector<HWND> windows;
        if (Find(ToHandle(hwnd))) {
            Collect(ToHandle(hwnd), windows);
        }
        return windows;
    }

    /// Removes the windows and gives the objects made for them, to be deleted outside the lock.
    std::vector<std::unique_ptr<CWnd>> Remove(const std::vector<HWND>& windows) {
        const std::scoped_lock lock(m_mutex);
        std::vector<std::unique_ptr<CWnd>> wrappers;
        for (const HWND hwnd : windows) {
            const auto found = m_windows.find(ToHandle(hwnd));
            if (found == m_windows.end()) {
                continue;
            }
            WindowRecord& record = found->second;
            // The objects outlive the record, so their handles are cleared to keep them from
            // naming a window that is gone.
            if (record.object) {
                record.object->m_hWnd = nullptr;
            }
            if (record.wrapper) {
                record.wrapper->m_hWnd = nullptr;
                wrappers.push_back(std::move(record.wrapper));
            }
            // The parent may have gone just before, in the same call.
            WindowRecord* parent = record.parent ? Find(record.parent) : nullptr;
            // With parents listed first, a child can find its parent already erased, and then
            // there is no list to take it from. Only a parent of 0 means the top-level list.
            if (parent || !record.parent) {
                std::vector<Handle>& siblings = parent ? parent->children : m_topLevel;
                std::erase(siblings, found->first);
            }
            m_windows.erase(found);
        }
        return wrappers;
    }

    // Runs the action under the lock and gives an empty result for an unknown window. The action
    // must not call back into the table, as the mutex is not recursive, and must return a value,
    // since there is no `std::optional<void>`; hence the bare `return true` in some callers.
    template <typename Action>
    auto With(HWND hwnd, Action action)
        -> std::optional<decltype(action(std::declval<WindowRecord&>()))> {
        const std::scoped_lock lock(m_mutex);
        WindowRecord* record = Find(ToHandle(hwnd));
        if (!record) {
            return std::nullopt;
        }
        return action(*record);
    }

    /// The window's top-left corner on the screen.
    std::optional<POINT> Origin(HWND hwnd) {
        const std::scoped_lock lock(m_mutex);
        return OriginOf(ToHandle(hwnd));
    }

    // Looks one level deep, with `point` relative to the parent's corner. A point outside the
    // parent gives null, one in no child gives the parent itself, and of overlapping children the
    // one made first wins.
    HWND ChildAt(HWND parent, POINT point) {
        const std::scoped_lock lock(m_mutex);
        const WindowRecord* record = Find(ToHandle(parent));
        if (!record || !Holds(ClientRect(*record), point)) {
            return nullptr;
        }
        for (const Handle child : record->children) {
            if (Holds(m_windows[child].rect, point)) {
                return ToHwnd(child);
            }
        }
        return parent;
    }

    // Tries top-level windows from the newest to the oldest, then descends while a child holds the
    // point. With a window at (100, 50) and in it a child at (10, 20), 30 wide and 40 high, the
    // screen point (115, 75) becomes (15, 25) and then (5, 5) as the child is entered.
    HWND At(POINT screen) {
        const std::scoped_lock lock(m_mutex);
        for (auto top = m_topLevel.rbegin(); top != m_topLevel.rend(); ++top) {
            if (!Holds(m_windows[*top].rect, screen)) {
                continue;
            }
            Handle inner = *top;
            POINT point{screen.x - m_windows[inner].rect.left,
                        screen.y - m_windows[inner].rect.top};
            for (bool deeper = true; deeper;) {
                deeper = false;
                for (const Handle child : m_windows[inner].children) {
                    const RECT& rect = m_windows[child].rect;
                    if (Holds(rect, point)) {
                        point = POINT{point.x - rect.left, point.y - rect.top};
                        inner = child;
                        deeper = true;
                        break;
                    }
                }
            }
            return ToHwnd(inner);
        }
        return nullptr;
    }

private:
    WindowRecord* Find(Handle handle) {
        const auto found = m_windows.find(handle);
        return found == m_windows.end() ? nullptr : &found->second;
    }

    // Lists a parent before its children. Indexing with `[]` would add an empty record for a
    // missing handle, so `children` must name live windows only.
    void Collect(Handle handle, std::vector<HWND>& windows) {
        windows.push_back(ToHwnd(handle));
        for (const Handle child : m_windows[handle].children) {
            Collect(child, windows);
        }
    }

    // Ends at a record with no parent. An unknown handle on the way up gives an empty result
    // instead of a partial sum.
    std::optional<POINT> OriginOf(Handle handle) {
        POINT origin{};
        for (const WindowRecord* record = Find(handle); record; record = Find(record->parent)) {
            origin.x = SaturatingAdd(origin.x, record->rect.left);
            origin.y = SaturatingAdd(origin.y, record->rect.top);
            if (!record->parent) {
                return origin;
            }
        }
        return std::nullopt;
    }

    static RECT ClientRect(const WindowRecord& record) {
        return RECT{0, 0, record.rect.right - record.rect.left,
                    record.rect.bottom - record.rect.top};
    }

    // Left and top are inside, right and bottom are not: a window from 0 to 10 holds 0 to 9, and
    // one of zero size holds no point.
    static bool Holds(const RECT& rect, POINT point) {
        return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
               point.y < rect.bottom;
    }

    // Locked by the public methods; the private ones expect it to be held already and must not
    // take it again.
    std::mutex m_mutex;
    std::map<Handle, WindowRecord> m_windows;
    std::vector<Handle> m_topLevel;
    Handle m_next = kFirstHandle;
};

WindowTable& Windows() {
    static WindowTable table;
    return table;
}

}  // namespace

}  // namespace tessarine

using tessarine::WindowRecord;
using tessarine::Windows;

// Takes a size but stores edges: x 10 and width 30 give a right edge of 40. A negative size is
// refused, 0 is not, and null strings become empty ones.
HWND CreateWindowW(const wchar_t* className, const wchar_t* windowName, int x, int y, int width,
                   int height, HWND parent, UINT id) {
    if (width < 0 || height < 0) {
        return nullptr;
    }
    const RECT rect{x, y, tessarine::SaturatingAdd(x, width), tessarine::SaturatingAdd(y, height)};
    return Windows().Create(className ? className : L"", windowName ? windowName : L"", rect,
                            parent, id);
}

// The list is taken before any handler runs. The records still exist while `WM_DESTROY` is sent,
// so a handler can query its window. If it destroys one of the listed windows itself,
// `SendMessageW` gives 0 for that one and `Remove` passes over it.
BOOL DestroyWindow(HWND hwnd) {
    const std::vector<HWND> windows = Windows().Subtree(hwnd);
    if (windows.empty()) {
        return FALSE;
    }
    for (const HWND window : windows) {
        SendMessageW(window, WM_DESTROY, 0, 0);
    }
    tessarine::ForgetInputOf(windows);
    tessarine::DropQueuedMessages(windows);
    // The returned objects are deleted at the end of this statement, after `Remove` has let go of
    // the lock.
    Windows().Remove(windows);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return Windows().With(hwnd, [](WindowRecord&) { return true; }).has_value() ? TRUE : FALSE;
}

BOOL SetWindowProcedure(HWND hwnd, WindowProcedure procedure) {
    return Windows()
                   .With(hwnd,
                         [&procedure](WindowRecord& record) {
                             record.procedure = std::move(procedure);
                             return true;
                         })
                   .has_value()
               ? TRUE
               : FALSE;
}

// Only the font messages have an effect. The font handle is stored as it is, and reading it gives
// 0 if none was set.
LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
        case WM_SETFONT:
            Windows().With(hwnd, [wParam](WindowRecord& record) {
                record.font = reinterpret_cast<HFONT>(wParam);
                return true;
            });
            return 0;
        case WM_GETFONT:
            return Windows()
                .With(hwnd,
                      [](WindowRecord& record) { return reinterpret_cast<LRESULT>(record.font); })
                .value_or(0);
        default:
            return 0;
    }
}

HWND GetParent(HWND hwnd) {
    return Windows()
        .With(hwnd, [](WindowRecord& record) { return reinterpret_cast<HWND>(record.parent); })
        .value_or(nullptr);
}

HWND GetDlgItem(HWND parent, int id) {
    const std::vector<HWND> windows = Windows().Subtree(parent);
    // Entry 0 is the parent itself, and the list also holds deeper descendants, hence the check on
    // `GetParent`. Of children with the same id, the first made is found.
    for (std::size_t i = 1; i < windows.size(); ++i) {
        if (GetParent(windows[i]) == parent && GetDlgCtrlID(windows[i]) == id) {
            return windows[i];
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    return Windows()
        .With(hwnd, [](WindowRecord& record) { return static_cast<int>(record.id); })
        .value_or(0);
}

int GetClassNameW(HWND hwnd, wchar_t* name, int size) {
    if (!name || size <= 0) {
        return 0;
    }
    const CString className =
        Windows().With(hwnd, [](WindowRecord& record) { return record.className; }).value_or(L"");
    // One place is kept for the terminator: with a size of 5, "Button" is cut to "Butt" and 4 is
    // returned. An unknown window gives an empty string and 0.
    const int length = std::min(className.GetLength(), size - 1);
    std::wmemcpy(name, className.GetString(), static_cast<std::size_t>(length));
    name[length] = L'\0';
    return length;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height) {
    if (width < 0 || height < 0) {
        return FALSE;
    }
    // Children need no update, as their rectangles are relative to this window.
    const RECT rect{x, y, tessarine::SaturatingAdd(x, width), tessarine::SaturatingAdd(y, height)};
    return Windows()
                   .With(hwnd,
                         [&rect](WindowRecord& record) {
                             record.rect = rect;
                             return true;
                         })
                   .has_value()
               ? TRUE
               : FALSE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    const std::optional<RECT> found = Windows().With(hwnd, [](WindowRecord& record) {
        return RECT{0, 0, record.rect.right - record.rect.left,
                    record.rect.bottom - record.rect.top};
    });
    if (!found || !rect) {
        return FALSE;
    }
    *rect = *found;
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    RECT client{};
    const std::optional<POINT> origin = Windows().Origin(hwnd);
    if (!origin || !rect || !GetClientRect(hwnd, &client)) {
        return FALSE;
    }
    *rect = RECT{origin->x, origin->y, tessarine::SaturatingAdd(origin->x, client.right),
                 tessarine::SaturatingAdd(origin->y, client.bottom)};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    const std::optional<POINT> origin = Windows().Origin(hwnd);
    if (!origin || !point) {
        return FALSE;
    }
    point->x = tessarine::SaturatingAdd(point->x, origin->x);
    point->y = tessarine::SaturatingAdd(point->y, origin->y);
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    const std::optional<POINT> origin = Windows().Origin(hwnd);
    if (!origin || !point) {
        return FALSE;
    }
    point->x = tessarine::SaturatingSubtract(point->x, origin->x);
    point->y = tessarine::SaturatingSubtract(point->y, origin->y);
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    // A null window stands for the screen, whose origin is (0, 0); an unknown one fails the call.
    const std::optional<POINT> source = from ? Windows().Origin(from) : POINT{};
    const std::optional<POINT> target = to ? Windows().Origin(to) : POINT{};
    if (!source || !target || (count > 0 && !points)) {
        return 0;
    }
    // From an origin of (110, 70) to one of (100, 50) the shift is (10, 20), so the point (5, 5)
    // becomes (15, 25).
    const int dx = tessarine::SaturatingSubtract(source->x, target->x);
    const int dy = tessarine::SaturatingSubtract(source->y, target->y);
    for (UINT i = 0; i < count; ++i) {
        points[i].x = tessarine::SaturatingAdd(points[i].x, dx);
        points[i].y = tessarine::SaturatingAdd(points[i].y, dy);
    }
    // The low word carries dx and the high word dy. Equal origins also give 0, so that value alone
    // does not show a failure.
    return static_cast<int>(MAKELPARAM(dx, dy));
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    return Windows().ChildAt(parent, point);
}

HWND WindowFromPoint(POINT point) {
    return Windows().At(point);
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A copy, so that the procedure may replace itself or destroy its window.
    const std::optional<WindowProcedure> procedure =
        Windows().With(hwnd, [](WindowRecord& record) { return record.procedure; });
    if (!procedure) {
        return 0;
    }
    // Called without the table's lock, in the sender's thread. An empty function leaves the
    // message to the default handling.
    return *procedure ? (*procedure)(hwnd, message, wParam, lParam)
                      : DefWindowProcW(hwnd, message, wParam, lParam);
}

// `Create` sets the flag and `FromHandle` does not, so deleting a wrapper does not destroy its
// window.
CWnd::~CWnd() {
    if (m_created) {
        DestroyWindow();
    }
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, const RECT& rect,
                  CWnd* parent, UINT id) {
    if (m_hWnd) {
        return FALSE;
    }
    const HWND hwnd =
        CreateWindowW(className, windowName, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id);
    if (!hwnd) {
        return FALSE;
    }
    Windows().With(hwnd, [this](WindowRecord& record) {
        record.object = this;
        return true;
    });
    // The procedure keeps `this`, so the object must stay at its address while the window exists.
    SetWindowProcedure(hwnd, [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        return WindowProc(message, wParam, lParam);
    });
    m_hWnd = hwnd;
    m_created = true;
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    m_created = false;
    // The `::` is needed, as the member hides the global function of the same name.
    return ::DestroyWindow(m_hWnd);
}

// Gives the object attached by `Create`, or else a wrapper that is made on first use and returned
// again later. The table owns the wrapper, so callers must not delete it or keep it past the
// window's end.
CWnd* CWnd::FromHandle(HWND hwnd) {
    return Windows()
        .With(hwnd,
              [hwnd](WindowRecord& record) {
                  if (record.object) {
                      return record.object;
                  }
                  if (!record.wrapper) {
                      record.wrapper = std::make_unique<CWnd>();
                      record.wrapper->m_hWnd = hwnd;
                  }
                  return record.wrapper.get();
              })
        .value_or(nullptr);
}

// Asks by message, so a window procedure can answer with a font of its own; a null answer gives
// the stock GUI font.
HFONT CWnd::GetFont() const {
    auto* const font = reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}
