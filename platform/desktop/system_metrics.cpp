/*
 * Answers system metric and colour queries from two small tables that start with fixed defaults
 * and can be overwritten one entry at a time. The free functions go through one shared `Settings`
 * object, whose mutex covers each lookup together with the read or write that follows it.
 */
#include <tessarine/platform/desktop/system_metrics.h>

#include <algorithm>
#include <array>
#include <mutex>

namespace tessarine {

namespace {

template <typename Value>
struct Setting {
    int index;
    Value value;
};

// Gives a pointer into the table itself, so `Set` can write through it; it may be used only while
// the caller holds the mutex.
template <typename Table>
auto* Find(Table& table, int index) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [index](const auto& s) { return s.index == index; });
    return found == table.end() ? nullptr : &*found;
}

/// A plain desktop's values, until the host gives its own.
class Settings {
public:
    int Metric(int index) {
        const std::scoped_lock lock(m_mutex);
        const auto* found = Find(m_metrics, index);
        // An index outside the table reads as 0, the same as an entry whose value is 0.
        return found ? found->value : 0;
    }

    COLORREF Color(int index) {
        const std::scoped_lock lock(m_mutex);
        const auto* found = Find(m_colors, index);
        return found ? found->value : RGB(0, 0, 0);
    }

    bool SetMetric(int index, int value) { return Set(m_metrics, index, value); }

    bool SetColor(int index, COLORREF value) { return Set(m_colors, index, value); }

private:
    // Changes existing entries only: an index that is not in the table gives false and adds
    // nothing.
    template <typename Table, typename Value>
    bool Set(Table& table, int index, Value value) {
        const std::scoped_lock lock(m_mutex);
        auto* found = Find(table, index);
        if (!found) {
            return false;
        }
        found->value = value;
        return true;
    }

    std::mutex m_mutex;
    // The count must match the rows, as missing ones would become entries of index 0 and value 0.
    std::array<Setting<int>, 12> m_metrics = {{
        {SM_CXSCREEN, 1024},
        {SM_CYSCREEN, 768},
        {SM_CXICON, 32},
        {SM_CYICON, 32},
        {SM_CXCURSOR, 32},
        {SM_CYCURSOR, 32},
        {SM_CXDOUBLECLK, 4},
        {SM_CYDOUBLECLK, 4},
        {SM_CXSMICON, 16},
        {SM_CYSMICON, 16},
        {SM_CXDRAG, 4},
        {SM_CYDRAG, 4},
    }};
    std::array<Setting<COLORREF>, 9> m_colors = {{
        {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNFACE, RGB(240, 240, 240)},
        {COLOR_BTNSHADOW, RGB(160, 160, 160)},
        {COLOR_GRAYTEXT, RGB(109, 109, 109)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_3DLIGHT, RGB(227, 227, 227)},
    }};
};

// Built on the first call; the language lets only one thread do it.
Settings& TheSettings() {
    static Settings settings;
    return settings;
}

}  // namespace

bool SetSystemMetric(int index, int value) {
    return TheSettings().SetMetric(index, value);
}

bool SetSystemColor(int index, COLORREF color) {
    return TheSettings().SetColor(index, color);
}

}  // namespace tessarine

int GetSystemMetrics(int index) {
    return tessarine::TheSettings().Metric(index);
}

COLORREF GetSysColor(int index) {
    return tessarine::TheSettings().Color(index);
}
