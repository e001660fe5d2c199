/*
 * Lays out a text object and paints it into its own texture. SetTextFormat supplies a memory
 * device context and hands over to SetGdiplusTextFormat, which stores the record, measures the
 * text, paints box and letters into a bitmap of the measured size, and then derives the bounding
 * box from that size and the current scales. The scales must therefore be set before the call.
 * AutoAdjustTextScale runs on an object already laid out, because it multiplies the natural size
 * kept in m_rcText.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/numeric.h>

#include "text_font.h"
#include "text_geometry.h"

#include <cstdint>
#include <cwchar>
#include <memory>

namespace {

constexpr int kPointsPerInch = 72;
constexpr Gdiplus::INT kVerticalTextFlags =
    Gdiplus::StringFormatFlagsDirectionRightToLeft | Gdiplus::StringFormatFlagsDirectionVertical;
constexpr int kRadiusToDiameter = 2;
constexpr float kSmallestLineShare = 0.05f;

/// The length of the record's text, which a record filled to its last character does not end.
Gdiplus::INT TextLength(const tagCxTextInfo& info) {
    return static_cast<Gdiplus::INT>(wcsnlen(info.text, kMaxTextInfoChars));
}

// A negative lfHeight gives a positive size: -16 with an internal leading of 0 at 96 dots per inch
// is -16 * -72 / 96 = 12. The product is taken in 64 bits, so a huge stored height cannot overflow
// before the result is brought back to int.
int FontSizeInPoints(CDC& dc, const LOGFONTW& logfont) {
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    const std::int64_t height = std::int64_t{logfont.lfHeight} - metrics.tmInternalLeading;
    return tessarine::Saturate(height * -kPointsPerInch / dc.GetDeviceCaps(LOGPIXELSY));
}

void DrawTextBox(Gdiplus::Graphics& graphics, const tagCxTextInfo& info,
                 const Gdiplus::RectF& box) {
    const Gdiplus::SolidBrush brush(OpaqueColor(info.bcolor));
    if (info.r_radius == 0) {
        graphics.FillRectangle(&brush, box);
        return;
    }
    // CreateRoundRectPath wants the corner's diameter as a percentage of each side, hence the
    // doubling: an r_radius of 10 asks for 20 percent. The path comes back as a bare pointer and
    // is owned here.
    const std::unique_ptr<Gdiplus::GraphicsPath> path(STextObject::CreateRoundRectPath(
        CPoint(0, 0), CPoint(tessarine::Truncate(box.Width), tessarine::Truncate(box.Height)),
        kRadiusToDiameter * info.r_radius));
    graphics.FillPath(&brush, path.get());
}

}  // namespace

void STextObject::SetTextFormat(tagCxTextInfo& info) {
    ViewDC dc;
    SetGdiplusTextFormat(info, dc.Get());
}

void STextObject::SetGdiplusTextFormat(tagCxTextInfo& info, CDC& dc) {
    m_TextInfo = info;
    Gdiplus::Graphics measuring(dc.GetSafeHdc());
    const std::unique_ptr<Gdiplus::Font> font =
        MakeDrawingFont(dc.GetSafeHdc(), m_TextInfo.lf, m_TextInfo.b_bold);
    // The computed size goes into the member's copy only; the caller's record keeps its old
    // fontSize.
    m_TextInfo.fontSize = FontSizeInPoints(dc, m_TextInfo.lf);

    Gdiplus::StringFormat format(0, 0);
    format.SetAlignment(TextAlignment(m_TextInfo.align));
    if (m_TextInfo.b_vertical) {
        format.SetFormatFlags(kVerticalTextFlags);
    }

    const Gdiplus::INT length = TextLength(m_TextInfo);
    Gdiplus::RectF bounds;
    measuring.MeasureString(m_TextInfo.text, length, font.get(), Gdiplus::PointF(0, 0), &format,
                            &bounds);
    m_rcText = CRect(tessarine::Truncate(bounds.X), tessarine::Truncate(bounds.Y),
                     tessarine::Truncate(bounds.X + bounds.Width),
                     tessarine::Truncate(bounds.Y + bounds.Height));

    m_Texture.AllocateBitmap(PixelSide(bounds.Width), PixelSide(bounds.Height),
                             Gdiplus::PixelFormat32bppARGB);
    Gdiplus::Graphics graphics(m_Texture.GetRenderBitmap());
    // Leaving here keeps the old bounding box and shadow, while m_TextInfo and m_rcText already
    // describe the new text.
    if (m_Texture.GetRenderBitmap() == nullptr || graphics.GetLastStatus() != Gdiplus::Ok) {
        return;
    }
    const Gdiplus::RectF box(0, 0, bounds.Width, bounds.Height);
    if (m_TextInfo.opaque) {
        // The box is filled first, since the letters must lie on top of it.
        DrawTextBox(graphics, m_TextInfo, box);
    }
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    const Gdiplus::SolidBrush textBrush(OpaqueColor(m_TextInfo.fcolor));
    graphics.DrawString(m_TextInfo.text, length, font.get(), box, &format, &textBrush);

    // The top left corner stays and the other two edges follow: left 10, a measured width of 200
    // and a scale of 1.5 give a right edge of 310.
    m_rcBoundingBox.right = ScaledEnd(m_rcBoundingBox.left, bounds.Width, m_fTextScaleX);
    m_rcBoundingBox.bottom = ScaledEnd(m_rcBoundingBox.top, bounds.Height, m_fTextScaleY);
    ApplyShadowData(m_iShadowOffsetX, m_iShadowOffsetY, m_iShadowAlpha, m_iShadowSmooth,
                    m_dwShadowColor);
    ForceUpdateRenderRect();
    m_Texture.ForceUpdate();
}

void STextObject::AutoAdjustTextScale() {
    if (m_rcBoundingBox.IsRectEmpty() || m_pSceneGraph == nullptr) {
        return;
    }
    ViewDC dc;
    const tagCxTextInfo& original = Preferences::m_OriginalFont;
    const Gdiplus::Font font(dc.Get().GetSafeHdc(), &original.lf);
    const Gdiplus::StringFormat format(0, 0);
    Gdiplus::Graphics measuring(dc.Get().GetSafeHdc());
    Gdiplus::RectF bounds;
    measuring.MeasureString(original.text, TextLength(original), &font, Gdiplus::PointF(0, 0),
                            &format, &bounds);

    const float share = bounds.Height / static_cast<float>(m_pSceneGraph->GetSceneGraphHeight());
    // A line that measures nothing gives no share to grow from.
    if (!(share > 0.0f && share < kSmallestLineShare)) {
        return;
    }
    const float scale = kSmallestLineShare / share;
    m_fTextScaleX = scale;
    m_fTextScaleY = scale;
    m_rcBoundingBox.right =
        ScaledEnd(m_rcBoundingBox.left, static_cast<float>(m_rcText.Width()), scale);
    m_rcBoundingBox.bottom =
        ScaledEnd(m_rcBoundingBox.top, static_cast<float>(m_rcText.Height()), scale);
}
