#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/scene_object.h>

#include "page/scene/undo_clone.h"

EditProfile::EditProfile() = default;

EditProfile::EditProfile(const EditProfile& other)
    : m_bModifyFlag(other.m_bModifyFlag),
      m_pfnModifyFunc(other.m_pfnModifyFunc),
      m_strCurEditProject(other.m_strCurEditProject) {}

EditProfile& EditProfile::operator=(const EditProfile& other) {
    if (this != &other) {
        m_bModifyFlag = other.m_bModifyFlag;
        m_pfnModifyFunc = other.m_pfnModifyFunc;
        m_strCurEditProject = other.m_strCurEditProject;
    }
    return *this;
}

EditProfile::~EditProfile() {
    ClearCopySceneObject();
    ReleaseEditStoreTempObject();
}

void EditProfile::SetModifyFlag(bool modified) {
    m_bModifyFlag = modified;
    if (m_pfnModifyFunc) {
        m_pfnModifyFunc(modified);
    }
}

void EditProfile::CopySceneObject(std::vector<SSceneObject*>& objects) {
    ClearCopySceneObject();
    for (SSceneObject* object : objects) {
        if (!object) {
            continue;
        }
        if (std::unique_ptr<SSceneObject> clone = tessarine::scene::CloneDetached(*object)) {
            m_CopyObjectList.push_back(clone.release());
        }
    }
    m_bCopyObjectValid = true;
}

SSceneObject* EditProfile::GetCopyObject(int index) {
    if (index < 0 || index >= GetCopyObjectCount()) {
        return nullptr;
    }
    return m_CopyObjectList[static_cast<size_t>(index)];
}

void EditProfile::ClearCopySceneObject() {
    std::vector<SSceneObject*> clones;
    clones.swap(m_CopyObjectList);
    for (SSceneObject* clone : clones) {
        delete clone;
    }
}

void EditProfile::CopyEditStoreTempObject(SSceneObject* object) {
    ReleaseEditStoreTempObject();
    if (object) {
        m_pEditStoreTempObject = tessarine::scene::CloneDetached(*object).release();
    }
}

void EditProfile::ReleaseEditStoreTempObject() {
    delete m_pEditStoreTempObject;
    m_pEditStoreTempObject = nullptr;
}
