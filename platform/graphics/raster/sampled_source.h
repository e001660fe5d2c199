#pragma once

#include "platform/graphics/raster/raster.h"

namespace tessarine::raster {

/// What a drawing samples: the source itself, or a copy of the part of it that shows, scaled first
/// to about the drawn size when the drawing shrinks, so that a filter of the copy's own size does
/// not alias.
struct SampledSource {
    PixelBuffer pixels;
    CRect bounds;  ///< the pixels that may be sampled; the nearest of them stands for the rest
    Affine targetToSampled;
};

/// What a drawing of `part` through `sourceToTarget` samples for the target pixels of `work`.
/// The source itself when the copy cannot be made.
SampledSource PrepareSource(const PixelBuffer& source, const Area& part,
                            const Affine& sourceToTarget, const Affine& targetToSource,
                            const CRect& work, Filter filter);

}  // namespace tessarine::raster
