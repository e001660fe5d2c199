#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/imaging/shadow_layer.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>
#include <memory>

using tessarine::Truncate;

namespace {

// However large the object, its shadow is blurred on a bitmap no larger than this a side.
constexpr float kMaxShadowSide = 128.0f;
constexpr BYTE kOpaque = 255;

bool HasArea(const CRect& rect) {
    return rect.Width() >= 1 && rect.Height() >= 1;
}

}  // namespace

void SSceneObject::PrepareShadow(const CRect& frameRect, const CRect& shadowRect) {
    if (!HasArea(frameRect) || !HasArea(shadowRect)) {
        return;
    }
    CRect rect = shadowRect;
    CheckShadowRect(rect);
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
    float scale = 1.0f / static_cast<float>(std::max(1, m_iShadowPrecise));
    if (width * scale > kMaxShadowSide || height * scale > kMaxShadowSide) {
        scale = std::min(kMaxShadowSide / width, kMaxShadowSide / height);
    }
    CRect small(0, 0, Truncate(width * scale), Truncate(height * scale));
    ValidateRectangle(small);

    const std::unique_ptr<Gdiplus::Bitmap> silhouette(
        CreateBitmap(small.Width(), small.Height(), Gdiplus::PixelFormat32bppARGB));
    if (!silhouette || silhouette->GetLastStatus() != Gdiplus::Ok) {
        return;
    }
    {
        Gdiplus::Graphics g(silhouette.get());
        g.DrawImage(cache, Gdiplus::Rect(0, 0, small.Width(), small.Height()));
    }
    FCObjImage layer;
    if (!layer.FromBitmap(*silhouette)) {
        return;
    }

    int offsetX = m_iShadowOffsetX;
    int offsetY = m_iShadowOffsetY;
    if (Preferences::m_bShadowRatioFix && m_pSceneGraph) {
        offsetX = Truncate(offsetX * m_pSceneGraph->GetZoomRatio());
        offsetY = Truncate(offsetY * m_pSceneGraph->GetZoomRatio());
    }
    const RGBQUAD color{GetBValue(m_dwShadowColor), GetGValue(m_dwShadowColor),
                        GetRValue(m_dwShadowColor), kOpaque};
    auto shadow = std::make_unique<FCPixelAddShadow2>(m_iShadowSmooth, color, m_iShadowAlpha,
                                                      offsetX, offsetY);
    layer.SinglePixelProcessProc(*shadow);
    shadow.reset();

    m_pShadowBitmap = layer.CreateBitmap();
    const double toObject = 0.5 / scale;
    m_ShadowMargin = CSize(Truncate((layer.Width() - small.Width()) * toObject),
                           Truncate((layer.Height() - small.Height()) * toObject));
}
