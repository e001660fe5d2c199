#pragma once

#include <tessarine/page/scene/undo.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

#include <vector>

class SSceneObject;

/// The process-wide editing context: the modified flag of the document being edited and the host's
/// callback that follows it, the path of the project being edited, the clipboard of copied page
/// objects, one clone that the host stores aside, and the undo history.
///
/// Ownership: the context owns the clipboard's clones, the stored clone and the history. A clone
/// is made by the object's kind (photo, text, clipart, calendar, shape), keeps the object's unique
/// id and belongs to no page, so that it stays usable after its page is gone; an object of no
/// known kind is not cloned. A copy of the context takes the flag, the callback and the path, and
/// starts with an empty clipboard, no stored clone and an empty history.
class TESSARINE_API EditProfile : public tessarine::Singleton<EditProfile> {
public:
    EditProfile();
    EditProfile(const EditProfile& other);
    EditProfile& operator=(const EditProfile& other);
    virtual ~EditProfile();

    /// Called with the new value at every `SetModifyFlag`, also when the value stays; null for
    /// none. The host owns it.
    void SetMofifyFunc(void (*callback)(bool)) { m_pfnModifyFunc = callback; }
    void SetModifyFlag(bool modified);
    bool GetModifyFlag() const { return m_bModifyFlag; }

    /// Kept for the host; the engine never reads it.
    void SetCurEditProject(const wchar_t* path) { m_strCurEditProject = path; }
    CString GetCurEditProject() const { return m_strCurEditProject; }

    /// The clipboard becomes clones of `objects`, in order; the clipboard counts as valid from
    /// then on, also after an empty copy.
    void CopySceneObject(std::vector<SSceneObject*>& objects);
    int GetCopyObjectCount() const { return static_cast<int>(m_CopyObjectList.size()); }
    /// The clone at `index`, which the context keeps; null off the list.
    SSceneObject* GetCopyObject(int index);
    /// The clones, which the context keeps and deletes.
    std::vector<SSceneObject*>& GetCopyObjectList() { return m_CopyObjectList; }
    bool IsCopyObjectValid() const { return m_bCopyObjectValid; }
    /// Deletes the clones; the clipboard stays valid when it was.
    void ClearCopySceneObject();

    /// Replaces the stored clone with a clone of `object`, or with none.
    void CopyEditStoreTempObject(SSceneObject* object);
    /// The stored clone, which the context keeps; null for none.
    SSceneObject* GetEditStoreTempObject() { return m_pEditStoreTempObject; }
    void ReleaseEditStoreTempObject();

    /// The history, valid as long as the context lives.
    UndoRedoManager* GetUndoManager() { return &m_UndoManager; }

    bool m_bModifyFlag = false;
    void (*m_pfnModifyFunc)(bool) = nullptr;
    CString m_strCurEditProject;
    std::vector<SSceneObject*> m_CopyObjectList;
    bool m_bCopyObjectValid = false;
    SSceneObject* m_pEditStoreTempObject = nullptr;
    UndoRedoManager m_UndoManager;
};
