/*
 * Lets one thread at a time hold a photo, as many times over as it needs, and keeps new ordinary
 * holders out while a load is due. lock and try_lock respect the load flag; LockAsShown ignores
 * it, so paints and the loader itself get in. Waiters recheck their condition when the lock is
 * freed or EndLoad clears the flag.
 */
#include <tessarine/page/scene/photo_object.h>

// Runs with m_Mutex held; on false nothing has changed.
bool SPhotoResourceLock::TakeIf(std::thread::id self, bool waitForLoad) {
    if (m_Owner == self) {
        // Held already: whatever the loader does meanwhile waits for this thread.
        ++m_iDepth;
        return true;
    }
    if (m_iDepth > 0 || (waitForLoad && m_bLoadDue)) {
        return false;
    }
    m_Owner = self;
    m_iDepth = 1;
    return true;
}

void SPhotoResourceLock::Take(bool waitForLoad) {
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock guard(m_Mutex);
    m_Changed.wait(guard, [&] { return TakeIf(self, waitForLoad); });
}

void SPhotoResourceLock::lock() {
    Take(true);
}

bool SPhotoResourceLock::try_lock() {
    const std::lock_guard guard(m_Mutex);
    return TakeIf(std::this_thread::get_id(), true);
}

void SPhotoResourceLock::LockAsShown() {
    Take(false);
}

void SPhotoResourceLock::unlock() {
    {
        const std::lock_guard guard(m_Mutex);
        // Only the outermost unlock frees the lock; inner ones just count down.
        if (--m_iDepth > 0) {
            return;
        }
        m_Owner = std::thread::id();
    }
    m_Changed.notify_all();
}

// Wakes nobody, as a load that becomes due can only make waiters wait longer.
void SPhotoResourceLock::BeginLoad() {
    const std::lock_guard guard(m_Mutex);
    m_bLoadDue = true;
}

void SPhotoResourceLock::EndLoad() {
    {
        const std::lock_guard guard(m_Mutex);
        m_bLoadDue = false;
    }
    m_Changed.notify_all();
}

bool SPhotoResourceLock::IsLoadDue() const {
    const std::lock_guard guard(m_Mutex);
    return m_bLoadDue;
}

void SPhotoResourceLock::WaitForLoad() const {
    std::unique_lock guard(m_Mutex);
    // The loader cannot install its result while this thread holds the lock: a holder sees the
    // photo as it took it.
    if (m_Owner == std::this_thread::get_id()) {
        return;
    }
    m_Changed.wait(guard, [&] { return !m_bLoadDue; });
}
