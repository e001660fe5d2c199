/*
 * Builds the brush that repeats a pattern's image, with the opacity worked into its pixels by a
 * colour matrix. The brush is stored only once it is complete.
 */
#include <tessarine/page/imaging/fill_pattern.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/image_attributes.h>

#include <memory>

namespace {

Gdiplus::ColorMatrix OpacityMatrix(double opacity) {
    Gdiplus::ColorMatrix matrix{};
    for (int i = 0; i < 5; ++i) {
        // Ones on the diagonal leave a colour unchanged; the fourth is then replaced to scale
        // alpha, so opacity 0.5 turns alpha 200 into 100.
        matrix.m[i][i] = 1.0f;
    }
    matrix.m[3][3] = static_cast<Gdiplus::REAL>(opacity);
    return matrix;
}

}  // namespace

void FillPattern::RebuildTileBrush() {
    // Cleared before the early returns, so that an unreadable image leaves no brush instead of an
    // outdated one.
    m_pTileBrush.reset();
    // The brush takes the file as it is stored, not the texture's upright working copy.
    const Gdiplus::Bitmap decoded(m_strImagePath.GetString());
    const auto width = static_cast<Gdiplus::INT>(decoded.GetWidth());
    const auto height = static_cast<Gdiplus::INT>(decoded.GetHeight());
    if (decoded.GetLastStatus() != Gdiplus::Ok || width <= 0 || height <= 0) {
        return;
    }
    const Gdiplus::ColorMatrix matrix = OpacityMatrix(m_dTextureTransparent);
    Gdiplus::ImageAttributes attributes;
    attributes.SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault,
                              Gdiplus::ColorAdjustTypeBitmap);
    auto brush = std::make_unique<Gdiplus::TextureBrush>(
        &decoded, Gdiplus::Rect(0, 0, width, height), &attributes);
    if (brush->GetLastStatus() != Gdiplus::Ok) {
        return;
    }
    brush->SetWrapMode(Gdiplus::WrapModeTile);
    m_pTileBrush = std::move(brush);
}
