#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

/// The process-wide editing context: the modified flag of the document being edited and the host's
/// callback that follows it.
class TESSARINE_API EditProfile : public tessarine::Singleton<EditProfile> {
public:
    EditProfile() = default;
    EditProfile(const EditProfile&) = default;
    EditProfile& operator=(const EditProfile&) = default;
    virtual ~EditProfile() = default;

    /// Called with the new value at every `SetModifyFlag`, also when the value stays; null for
    /// none. The host owns it.
    void SetMofifyFunc(void (*callback)(bool)) { m_pfnModifyFunc = callback; }
    void SetModifyFlag(bool modified);
    bool GetModifyFlag() const { return m_bModifyFlag; }

private:
    bool m_bModifyFlag = false;
    void (*m_pfnModifyFunc)(bool) = nullptr;
};
