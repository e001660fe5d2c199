#include <tessarine/page/scene/calendar_object.h>

#include "text_texture_render.h"

void SCalendarObject::RenderGdiPlus(Gdiplus::Graphics& g, const CRect& rect, bool highQuality) {
    {
        const RotatedRender rotated(*this, g, rect);
        RefreshObjectCache(*this, g, rect);
        DrawObjectTexture(*this, g, rect, highQuality);
        RenderSelection(g);
        RenderOverObj(g);
    }
    DrawObjectPositionText(*this, g, rect);
}
