/*
 * Shared drawing steps for textured objects: refresh the cache, draw it, then label it, in the
 * order the caller chooses.
 */
#include "text_texture_render.h"

#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/graphics/graphics.h>

bool RefreshObjectCache(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect) {
    // False also tells the text renderer that its shadow can stay, unless that is marked dirty by
    // itself.
    if (object.StretchesLastCache()) {
        return false;
    }
    return object.m_Texture.RefreshCache(&g, rect);
}

void DrawObjectTexture(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect,
                       bool highQuality) {
    g.SetInterpolationMode(highQuality ? Gdiplus::InterpolationModeHighQualityBicubic
                                       : Gdiplus::InterpolationModeDefault);
    g.SetSmoothingMode(highQuality ? Gdiplus::SmoothingModeAntiAlias
                                   : Gdiplus::SmoothingModeDefault);
    // The texture draws with its own transparency value, so the object's is handed over before
    // each draw.
    object.m_Texture.SetTransparency(object.m_dTransparent);
    object.m_Texture.Draw(g, rect, true);
}

void DrawObjectPositionText(SSceneObject& object, Gdiplus::Graphics& g, const CRect& rect) {
    if (object.m_pSceneGraph != nullptr && object.m_pSceneGraph->IsEditMode()) {
        object.RenderPositionText(g, rect);
    }
}
