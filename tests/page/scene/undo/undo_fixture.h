#pragma once

#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/undo.h>

#include "support/sandbox.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace tessarine::test {

inline constexpr wchar_t kNoFile[] = L"NULL";

/// What an edit changes in one object: its box in page pixels, its angle and its opacity.
using ObjectState = std::tuple<CRect, int, double>;
/// The objects of a page by unique id.
using PageState = std::map<DWORD, ObjectState>;

inline UndoRedoManager& History() {
    return *EditProfile::GetInstance()->GetUndoManager();
}

inline PageState StateOf(const SceneGraph& page) {
    PageState state;
    for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
        const SSceneObject* object = page.GetSceneObject(i);
        state[object->GetUniqueId()] = {object->GetBoundingBox(), object->m_iAngle,
                                        object->m_dTransparent};
    }
    return state;
}

/// A page that takes photos in as a host's own page may.
class PhotoPage : public SceneGraph {
public:
    SPhotoObject* AddPhoto(const CString& path, const CRect& box) {
        auto photo = std::make_unique<SPhotoObject>(this);
        photo->LoadImageW(path, false);
        photo->ChangeBoundingBox(box, false);
        m_PhotoList.push_back(photo.get());
        return photo.release();
    }
};

/// An 800 x 800 page with an empty history, shown as a render shows it.
class UndoTest : public Sandbox {
protected:
    UndoTest() {
        page.GetPageObject()->SetSize(800.0f, 800.0f);
        Show(CRect(0, 0, 800, 800));
        History().ClearAllUndoInst();
    }
    ~UndoTest() override { History().ClearAllUndoInst(); }

    /// Fits the page into `view` and gives every object its render rectangle there.
    void Show(const CRect& view) {
        page.CalculateBestFitZoomRatio(view);
        for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
            page.GetSceneObject(i)->ForceUpdateRenderRect();
            page.GetPhotoDrawRect(i);
        }
    }

    SSceneObject* AddShape(CRect box) {
        return page.CreateSceneObject(kNoFile, box, SCENE_OBJECT_SHAPE);
    }

    /// Moves or resizes `object` to `rect`, view pixels, as the host does, and records it.
    void Resize(SSceneObject& object, const CRect& rect) {
        std::vector<SSceneObject*> objects{&object};
        std::vector<CRect> before{page.GetPhotoDrawRect(&object)};
        std::vector<CRect> after{rect};
        std::vector<CRect> noCrops{CRect(), CRect()};
        object.m_rcRender = rect;
        object.UpdateBoundingBoxByRenderRect();
        History().SubmitUndo_Resize(1, objects, before, after, noCrops, noCrops);
    }

    void SetOpacity(SSceneObject& object, double opacity) {
        History().SubmitUndo_Opacity(&page, &object, object.m_dTransparent, opacity);
        object.SetTransparent(opacity);
    }

    PhotoPage page;
};

}  // namespace tessarine::test
