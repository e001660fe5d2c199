#pragma once

#include <tessarine/platform/system/export.h>

namespace tessarine {

/// Gives `T` its one process-wide instance, which the host destroys. There is no locking: these
/// operations belong to the user-interface thread.
template <typename T>
class TESSARINE_API Singleton {
public:
    static inline T* m_pInstance = nullptr;

    /// Creates the instance when there is none.
    static void StaticCreate() {
        if (!m_pInstance) {
            m_pInstance = new T;
        }
    }

    static T* GetInstance() {
        StaticCreate();
        return m_pInstance;
    }

    static void StaticDestroy() {
        delete m_pInstance;
        m_pInstance = nullptr;
    }

protected:
    Singleton() = default;
};

}  // namespace tessarine
