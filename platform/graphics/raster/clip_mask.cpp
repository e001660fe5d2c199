/*
 * Cuts a clip down to the target and finds its coverage bytes row by row, borrowing them from the
 * clip, which must outlive the mask.
 */
#include "platform/graphics/raster/clip_mask.h"

#include <cstdint>

namespace tessarine::raster {

ClipMask::ClipMask(const Clip& clip, const CRect& targetBounds)
    : m_bounds(clip.bounds), m_region(clip.bounds & targetBounds) {
    if (clip.coverage.empty() || m_region.IsRectEmpty()) {
        return;
    }
    const auto needed = std::int64_t{m_bounds.Width()} * m_bounds.Height();
    if (static_cast<std::int64_t>(clip.coverage.size()) < needed) {
        m_region = {};
        return;
    }
    m_coverage = clip.coverage.data();
}

const BYTE* ClipMask::Row(int y, int left) const {
    if (!m_coverage) {
        return nullptr;
    }
    // Rows are spaced by the clip's full width, not the region's, since the coverage spans the
    // uncut bounds.
    return m_coverage + static_cast<std::int64_t>(y - m_bounds.top) * m_bounds.Width() +
           (left - m_bounds.left);
}

}  // namespace tessarine::raster
