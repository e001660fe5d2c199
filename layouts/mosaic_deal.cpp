/*
 * Gives the mosaic deal a random order of photo indices and a check that a cached thumbnail has
 * something to show.
 */
#include "layouts/mosaic_deal.h"

#include <tessarine/foundation/random.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "layouts/photo_cache.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tessarine::layouts {

std::vector<int> ShuffledOrder(int n) {
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k) {
        order.push_back(k);
    }
    // Makes n swaps of two draws each, so 3 photos use six draws. Swapping keeps each index
    // exactly once, and n below 1 returns an empty order without drawing.
    for (int k = 0; k < n; ++k) {
        const int a = gRandGen.randI(0, n - 1);
        const int b = gRandGen.randI(0, n - 1);
        std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
    return order;
}

Gdiplus::Bitmap* ShowableAt(const std::vector<Gdiplus::Bitmap*>& cache, int index) {
    Gdiplus::Bitmap* bitmap = CachedPhotoAt(cache, index);
    // A bitmap with no width or height counts as missing, so callers need only test for null.
    return bitmap && bitmap->GetWidth() > 0 && bitmap->GetHeight() > 0 ? bitmap : nullptr;
}

}  // namespace tessarine::layouts
