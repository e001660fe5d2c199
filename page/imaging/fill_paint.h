#pragma once

#include <tessarine/page/imaging/fill_pattern.h>
#include <tessarine/platform/graphics/brush.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/graphics/graphics_path.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <memory>

namespace tessarine::fill {

/// The brush of a colour fill over `rect`, its colours at `alpha`; null for an unknown colour
/// mode, or a gradient over a rectangle that gives it no length.
std::unique_ptr<Gdiplus::Brush> MakeColorBrush(const FillPattern& fill, const CRect& rect,
                                               BYTE alpha);

/// Interpolation and smoothing for an image fill: high quality, or both defaults.
void SetImageQuality(Gdiplus::Graphics& graphics, bool highQuality);

/// Fills `path` with the tile brush scaled by `zoom` times the tile factor; nothing without a
/// brush. The brush's transform is reset afterwards.
void FillWithTiles(FillPattern& fill, Gdiplus::Graphics& graphics,
                   const Gdiplus::GraphicsPath& path, float zoom);
void FillWithTiles(FillPattern& fill, Gdiplus::Graphics& graphics, const CRect& rect, float zoom);

/// Fills `path` as `FillPattern::RenderPath` does, a colour fill's colours at `colorAlpha`.
void PaintPath(FillPattern& fill, Gdiplus::Graphics& graphics, const CRect& rect,
               const Gdiplus::GraphicsPath& path, float zoom, bool highQuality, BYTE colorAlpha);

}  // namespace tessarine::fill
