#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/graphics/raster/premultiplied.h"

namespace tessarine::raster {

/// Lays `source` over a straight `target` pixel, translucent targets included: the alpha becomes
/// a + b (1 - a) and the colour is straight again. A source of no alpha leaves the target as it is.
[[gnu::always_inline]] inline void BlendOver(RGBQUAD& target, const Premultiplied& source) {
    if (!(source[kAlpha] > 0)) {
        return;
    }
    if (source[kAlpha] >= kChannelMax) {
        target = ToStraight(source);
        return;
    }
    const float kept = 1 - source[kAlpha] * kChannelStep;
    target = ToStraight(source + ToPremultiplied(target) * kept);
}

/// Writes `source` into the `coverage` (0 to 1) of a straight `target` pixel; the rest of the pixel
/// keeps the target.
[[gnu::always_inline]] inline void BlendReplace(RGBQUAD& target, const Premultiplied& source,
                                                float coverage) {
    if (coverage >= 1) {
        target = ToStraight(source);
        return;
    }
    target = ToStraight(source * coverage + ToPremultiplied(target) * (1 - coverage));
}

}  // namespace tessarine::raster
