/*
 * Keeps one progress number per type; a type out of range is ignored when set and reads as 0.
 */
#include <tessarine/foundation/progress.h>

namespace {

constexpr bool IsProgressType(int type) {
    return type >= 0 && type < kProgressTypes;
}

}  // namespace

ProgressManager::ProgressManager() = default;

ProgressManager::~ProgressManager() = default;

void ProgressManager::SetProcProgress(int type, int value) {
    if (IsProgressType(type)) {
        m_iValues[type] = value;
    }
}

int ProgressManager::GetProcProgress(EProgressType type) const {
    return IsProgressType(type) ? m_iValues[type] : 0;
}

// Types below PROGRESS_HOST_1 read as 0 here, even when SetProcProgress has stored a value for
// them.
int ProgressManager::GetCurProcProgress() const {
    return m_eCurType >= PROGRESS_HOST_1 && IsProgressType(m_eCurType) ? m_iValues[m_eCurType] : 0;
}
