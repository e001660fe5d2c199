#include <tessarine/foundation/preferences.h>

#include "page/scene/scene_graph_move_steps.h"

#include <vector>

using tessarine::scene::LockGeometry;
using tessarine::scene::PlaceBox;
using tessarine::scene::SetModified;

namespace {

/// Whether a changed box asks a photo for a new crop.
enum class Crop { kKeep, kAnew };

void GiveBox(const SceneGraph& page, SSceneObject& object, const CRect& box, Crop crop) {
    {
        const auto lock = LockGeometry(object);
        PlaceBox(page, object, box);
        SPhotoObject* photo = object.CheckPhotoType();
        if (photo && crop == Crop::kAnew && Preferences::m_bAutoCropPhoto) {
            photo->AutoCropRect();
        }
    }
    object.OnResizing();
}

/// Applies `change(reference, box)` to the box of every selected object above the lowest one,
/// whose box is the reference.
template <typename Change>
void ArrangeSelection(SceneGraph& page, Crop crop, Change change) {
    std::vector<SSceneObject*> selection;
    page.GetSelectedSceneObjList(selection, SceneGraph::SELECT_ALL);
    if (selection.empty()) {
        return;
    }
    const CRect reference = selection.front()->m_rcBoundingBox;
    for (auto it = selection.begin() + 1; it != selection.end(); ++it) {
        CRect box = (*it)->m_rcBoundingBox;
        change(reference, box);
        GiveBox(page, **it, box, crop);
    }
    SetModified();
}

}  // namespace

void SceneGraph::SetPosCenterHorizon(SSceneObject* object) {
    if (!object) {
        return;
    }
    CRect box = object->m_rcBoundingBox;
    box.MoveToX(GetSceneGraphWidth() / 2 - box.Width() / 2);
    GiveBox(*this, *object, box, Crop::kKeep);
    SetModified();
}

void SceneGraph::SetPosCenterVertical(SSceneObject* object) {
    if (!object) {
        return;
    }
    CRect box = object->m_rcBoundingBox;
    box.MoveToY(GetSceneGraphHeight() / 2 - box.Height() / 2);
    GiveBox(*this, *object, box, Crop::kKeep);
    SetModified();
}

void SceneGraph::SetPosCenterBoth(SSceneObject* object) {
    SetPosCenterHorizon(object);
    SetPosCenterVertical(object);
}

void SceneGraph::AlignLeft() {
    ArrangeSelection(*this, Crop::kKeep,
                     [](const CRect& reference, CRect& box) { box.MoveToX(reference.left); });
}

void SceneGraph::AlignRight() {
    ArrangeSelection(*this, Crop::kKeep, [](const CRect& reference, CRect& box) {
        box.MoveToX(reference.right - box.Width());
    });
}

void SceneGraph::AlignCenter() {
    ArrangeSelection(*this, Crop::kKeep, [](const CRect& reference, CRect& box) {
        box.MoveToX(reference.left + reference.Width() / 2 - box.Width() / 2);
    });
}

void SceneGraph::AlignTop() {
    ArrangeSelection(*this, Crop::kKeep,
                     [](const CRect& reference, CRect& box) { box.MoveToY(reference.top); });
}

void SceneGraph::AlignBottom() {
    ArrangeSelection(*this, Crop::kKeep, [](const CRect& reference, CRect& box) {
        box.MoveToY(reference.bottom - box.Height());
    });
}

void SceneGraph::AlignMiddle() {
    ArrangeSelection(*this, Crop::kKeep, [](const CRect& reference, CRect& box) {
        box.MoveToY(reference.top + reference.Height() / 2 - box.Height() / 2);
    });
}

void SceneGraph::MakeSameSize_Width() {
    ArrangeSelection(*this, Crop::kAnew, [](const CRect& reference, CRect& box) {
        box.right = box.left + reference.Width();
    });
}

void SceneGraph::MakeSameSize_Height() {
    ArrangeSelection(*this, Crop::kAnew, [](const CRect& reference, CRect& box) {
        box.bottom = box.top + reference.Height();
    });
}

void SceneGraph::MakeSameSize_Both() {
    ArrangeSelection(*this, Crop::kAnew, [](const CRect& reference, CRect& box) {
        box.right = box.left + reference.Width();
        box.bottom = box.top + reference.Height();
    });
}
