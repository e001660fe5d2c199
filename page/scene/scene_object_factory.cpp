#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include <memory>

namespace {

void ApplyDefaultShadow(SSceneObject& object, Preferences::ObjectKind kind) {
    object.EnableShadow(Preferences::m_bDefaultEnableShadow[kind]);
    object.ApplyShadowData(
        Preferences::m_iDefaultShadowOffsetX[kind], Preferences::m_iDefaultShadowOffsetY[kind],
        Preferences::m_iDefaultShadowAlpha[kind], Preferences::m_iDefaultShadowSmooth[kind],
        Preferences::m_DefaultShadowColor[kind]);
}

template <typename Kind>
std::unique_ptr<SSceneObject> Place(SceneGraph* page, const CRect& rect) {
    auto object = std::make_unique<Kind>(page);
    object->m_rcBoundingBox = rect;
    return object;
}

}  // namespace

SSceneObject* SSceneObject::CreateSceneObject(SceneGraph* page, const wchar_t* path, CRect& rect,
                                              int type) {
    if (!path) {
        return nullptr;
    }
    if (rect.IsRectEmpty()) {
        rect = CRect();
    }
    std::unique_ptr<SSceneObject> object;
    switch (type) {
        case SCENE_OBJECT_TEXT:
            object = Place<STextObject>(page, rect);
            ApplyDefaultShadow(*object, Preferences::kText);
            break;
        case SCENE_OBJECT_CLIPART: {
            auto clipart = std::make_unique<SClipartObject>(page);
            clipart->LoadImageW(path);
            clipart->m_rcBoundingBox = rect;
            object = std::move(clipart);
            break;
        }
        case SCENE_OBJECT_CALENDAR:
            object = Place<SCalendarObject>(page, rect);
            break;
        case SCENE_OBJECT_SHAPE:
            object = Place<SShapeObject>(page, rect);
            break;
        default:
            break;
    }
    if (object) {
        object->EnsureRenderRect();
    }
    return object.release();
}
