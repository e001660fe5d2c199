#pragma once

#include <vector>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

// What the mosaic and the album wizard share beyond the photo cache: the order in which they
// deal the photos of their lists, and which cached photos can be shown at all.

namespace tessarine::layouts {

/// 0 to n - 1, then n swaps of the places a = gRandGen.randI(0, n - 1) and
/// b = gRandGen.randI(0, n - 1), a drawn first.
std::vector<int> ShuffledOrder(int n);

/// The bitmap at `index` when it holds pixels; null otherwise, also outside the cache. A photo
/// whose file did not decode has no thumbnail to show, and is left out.
Gdiplus::Bitmap* ShowableAt(const std::vector<Gdiplus::Bitmap*>& cache, int index);

}  // namespace tessarine::layouts
