#include <tessarine/page/scene/edit_profile.h>

void EditProfile::SetModifyFlag(bool modified) {
    m_bModifyFlag = modified;
    if (m_pfnModifyFunc) {
        m_pfnModifyFunc(modified);
    }
}
