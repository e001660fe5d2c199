#pragma once

#include "platform/graphics/raster/raster.h"

namespace tessarine::raster {

/// A clip as a drawing reads it, limited to the target.
class ClipMask {
public:
    /// A coverage shorter than its bounds is refused: the clip then lets nothing through.
    ClipMask(const Clip& clip, const CRect& targetBounds);

    /// The pixels that may change; empty when none may.
    const CRect& Region() const { return m_region; }

    /// The coverage of the pixels of row `y` from column `left`, or null when they are all
    /// fully covered.
    const BYTE* Row(int y, int left) const;

private:
    CRect m_bounds;
    CRect m_region;
    const BYTE* m_coverage = nullptr;
};

}  // namespace tessarine::raster
