/*
 * Paints a text object from back to front: shadow, texture, selection, overlay, and the position
 * label at the end.
 */
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/graphics/graphics.h>

#include "text_texture_render.h"

void STextObject::RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) {
    {
        const RotatedRender rotated(*this, g, rect);
        const bool rebuilt = RefreshObjectCache(*this, g, rect);
        // A rebuilt cache calls for a new shadow too, even when the shadow's own settings are
        // unchanged.
        if (rebuilt || m_bShadowDirty) {
            PrepareShadow(rect, rect);
            m_bShadowDirty = false;
        }
        if (m_bShadowEnabled && m_pShadowBitmap) {
            const CSize margin = m_ShadowMargin;
            // The margin counts on both sides: a width of 100 with a margin of 8 draws 116 wide.
            g.DrawImage(m_pShadowBitmap.get(),
                        Gdiplus::Rect(rect.left - margin.cx, rect.top - margin.cy,
                                      rect.Width() + 2 * margin.cx, rect.Height() + 2 * margin.cy));
        }
        DrawObjectTexture(*this, g, rect, highQuality);
        RenderSelection(g);
        RenderOverObj(g);
    }
    DrawObjectPositionText(*this, g, rect);
}
