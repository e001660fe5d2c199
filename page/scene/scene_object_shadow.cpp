/*
 * Builds the shadow of an object as a small bitmap, which is to be stretched when drawn. The
 * object's thumbnail is scaled down to a silhouette, a pixel filter turns this into the shadow,
 * and the extra size of the result gives the margin around the object. Drawings are shared between
 * objects with equal pixels and settings. Depending on where a step fails, the earlier shadow is
 * kept or dropped.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/shadow_layer.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/shared_drawings.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using tessarine::Truncate;

namespace {

// However large the object, its shadow is blurred on a bitmap no larger than this a side.
constexpr float kMaxShadowSide = 128.0f;
constexpr BYTE kOpaque = 255;

// Asks for at least one whole pixel each way, so rectangles that are empty or turned inside out
// are refused.
bool HasArea(const CRect& rect) {
    return rect.Width() >= 1 && rect.Height() >= 1;
}

}  // namespace

void SSceneObject::PrepareShadow(const CRect& frameRect, const CRect& shadowRect) {
    if (!HasArea(frameRect) || !HasArea(shadowRect)) {
        return;
    }
    // A copy, because CheckShadowRect takes a rectangle it can adjust and the parameter is const.
    // The call is made even when the shadow is off.
    CRect rect = shadowRect;
    CheckShadowRect(rect);
    // Turning the shadow off frees its bitmap, while a missing thumbnail just below leaves the
    // earlier one in place.
    if (!m_bShadowEnabled) {
        m_pShadowBitmap.reset();
        return;
    }
    Gdiplus::Bitmap* cache = m_Texture.GetThumbnail();
    if (!cache) {
        return;
    }

    const auto width = static_cast<float>(rect.Width());
    const auto height = static_cast<float>(rect.Height());
    // A precision of 2 halves the size, and values below 1 count as 1, which avoids a division by
    // zero. If a side is still over the limit, the tighter side decides: 512 by 256 at a half is
    // 256 by 128, so the scale becomes 128 / 512 = 0.25 and the bitmap 128 by 64.
    float scale = 1.0f / static_cast<float>(std::max(1, m_iShadowPrecise));
    if (width * scale > kMaxShadowSide || height * scale > kMaxShadowSide) {
        scale = std::min(kMaxShadowSide / width, kMaxShadowSide / height);
    }
    CRect small(0, 0, Truncate(width * scale), Truncate(height * scale));
    ValidateRectangle(small);

    int offsetX = m_iShadowOffsetX;
    int offsetY = m_iShadowOffsetY;
    // With this preference the offset follows the zoom: 12 at zoom 0.5 becomes 6. Otherwise it
    // stays the same at every zoom.
    if (Preferences::m_bShadowRatioFix && m_pSceneGraph) {
        offsetX = Truncate(offsetX * m_pSceneGraph->GetZoomRatio());
        offsetY = Truncate(offsetY * m_pSceneGraph->GetZoomRatio());
    }
    // RGBQUAD lists blue first, while COLORREF keeps red in its lowest byte, hence the reversed
    // order.
    const RGBQUAD color{GetBValue(m_dwShadowColor), GetGValue(m_dwShadowColor),
                        GetRValue(m_dwShadowColor), kOpaque};
    const int smooth = m_iShadowSmooth;
    const int alpha = m_iShadowAlpha;
    // Objects of the same pixels and shadow share its drawing.
    const std::vector<int> recipe{
        small.Width(), small.Height(), smooth, static_cast<int>(m_dwShadowColor & 0xFFFFFF),
        alpha,         offsetX,        offsetY};
    bool laid = false;  // whether a shadow was laid, though its bitmap may have failed
    // When a drawing for the same content exists, the lambda need not run, and then laid stays
    // false although a bitmap is returned. Whatever changes the drawing has to be in the recipe; a
    // setting used in the lambda but absent there would let objects with different shadows share
    // one bitmap.
    std::unique_ptr<Gdiplus::Bitmap> drawn = tessarine::texture::SharedByContent(
        *cache, recipe, [&]() -> std::unique_ptr<Gdiplus::Bitmap> {
            const std::unique_ptr<Gdiplus::Bitmap> silhouette(
                CreateBitmap(small.Width(), small.Height(), Gdiplus::PixelFormat32bppARGB));
            if (!silhouette || silhouette->GetLastStatus() != Gdiplus::Ok) {
                return nullptr;
            }
            {
                // The inner block ends the graphics before the layer reads the silhouette's
                // pixels.
                Gdiplus::Graphics g(silhouette.get());
                g.DrawImage(cache, Gdiplus::Rect(0, 0, small.Width(), small.Height()));
            }
            FCObjImage layer;
            if (!layer.FromBitmap(*silhouette)) {
                return nullptr;
            }
            auto shadow =
                std::make_unique<FCPixelAddShadow2>(smooth, color, alpha, offsetX, offsetY);
            layer.SinglePixelProcessProc(*shadow);
            shadow.reset();
            // Set before the bitmap is made, so a failure in that last step can be told from one
            // before it.
            laid = true;
            return layer.CreateBitmap();
        });
    // An early failure keeps the previous shadow and margin. Once a shadow was laid, a failed
    // bitmap replaces the old one with null and leaves the margin alone.
    if (!laid && !drawn) {
        return;
    }
    m_pShadowBitmap = std::move(drawn);
    if (!m_pShadowBitmap) {
        return;
    }
    // Half of the growth belongs to each side, and dividing by the scale turns it back into object
    // pixels. At scale 0.25 a silhouette 128 wide that grew to 148 gives 20 * 2 = 40 on each side.
    const double toObject = 0.5 / scale;
    const auto across = static_cast<int>(m_pShadowBitmap->GetWidth());
    const auto down = static_cast<int>(m_pShadowBitmap->GetHeight());
    m_ShadowMargin = CSize(Truncate((across - small.Width()) * toObject),
                           Truncate((down - small.Height()) * toObject));
}
