/*
 * Passes posted messages through one queue shared by the whole process. PostMessageW stamps a
 * message with time and cursor position and appends it, PeekMessageW looks for the first match
 * without waiting, and DispatchMessageW hands it to SendMessageW. DropQueuedMessages removes what
 * is still waiting for given windows.
 */
#include <tessarine/platform/desktop/window.h>

#include "platform/desktop/window_state.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <mutex>

namespace tessarine {

namespace {

class MessageQueue {
public:
    void Post(const MSG& msg) {
        const std::scoped_lock lock(m_mutex);
        m_messages.push_back(msg);
    }

    // Returns the oldest match, which may lie behind other messages that stay queued. A null
    // window matches all messages, and 0 for both numbers lifts the range; otherwise both ends are
    // included. `msg` is written only on success.
    bool Take(MSG& msg, HWND hwnd, UINT first, UINT last, bool remove) {
        const bool anyNumber = first == 0 && last == 0;
        const std::scoped_lock lock(m_mutex);
        const auto found = std::find_if(m_messages.begin(), m_messages.end(), [&](const MSG& m) {
            return (!hwnd || m.hwnd == hwnd) &&
                   (anyNumber || (m.message >= first && m.message <= last));
        });
        if (found == m_messages.end()) {
            return false;
        }
        msg = *found;
        if (remove) {
            m_messages.erase(found);
        }
        return true;
    }

    void Drop(const std::vector<HWND>& windows) {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_messages, [&windows](const MSG& m) {
            // Messages posted without a window are kept.
            return m.hwnd && std::find(windows.begin(), windows.end(), m.hwnd) != windows.end();
        });
    }

private:
    std::mutex m_mutex;
    std::deque<MSG> m_messages;
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

DWORD Milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps the low 32 bits, so the value wraps after about 49.7 days. Compare times by
    // unsigned subtraction, not by size.
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

void DropQueuedMessages(const std::vector<HWND>& windows) {
    Queue().Drop(windows);
}

}  // namespace tessarine

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !IsWindow(hwnd)) {
        return FALSE;
    }
    MSG msg{hwnd, message, wParam, lParam, tessarine::Milliseconds(), POINT{}};
    // Done before Post, so the mutexes of the input state and the queue are never held together
    // here.
    GetCursorPos(&msg.pt);
    tessarine::Queue().Post(msg);
    return TRUE;
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    if (!msg) {
        return FALSE;
    }
    return tessarine::Queue().Take(*msg, hwnd, first, last, (remove & PM_REMOVE) != 0) ? TRUE
                                                                                       : FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
    return msg ? SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}
