/*
 * Hands out message numbers by name, the same number for the same name regardless of case. Numbers
 * are given in order of first registration and last as long as the process, so they must not be
 * stored.
 */
#include <tessarine/platform/desktop/messages.h>
#include <tessarine/platform/system/cstring.h>

#include <map>
#include <mutex>

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr UINT kLastRegisteredMessage = 0xFFFF;

class MessageTable {
public:
    UINT Register(CString name) {
        name.MakeLower();
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_identifiers.find(name); found != m_identifiers.end()) {
            return found->second;
        }
        // The counter may step one past the range, which marks it as used up; known names are
        // still found. The first new name gets 0xC000, the next 0xC001, and 0 reports failure.
        if (m_next > kLastRegisteredMessage) {
            return 0;
        }
        m_identifiers.emplace(std::move(name), m_next);
        return m_next++;
    }

private:
    std::mutex m_mutex;
    std::map<CString, UINT> m_identifiers;
    UINT m_next = kFirstRegisteredMessage;
};

// Reached through a function so that static objects of other files may register while they are
// constructed.
MessageTable& Table() {
    static MessageTable table;
    return table;
}

}  // namespace

UINT RegisterWindowMessageW(const wchar_t* name) {
    if (tessarine::IsNullOrEmpty(name)) {
        return 0;
    }
    return Table().Register(name);
}
