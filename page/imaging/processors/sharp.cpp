/*
 * Sets up a 3 by 3 sharpening kernel. For strength 2 the centre is 10 and the eight neighbours are
 * -1, which adds up to the 2 passed along with it.
 */
#include <tessarine/page/imaging/processors/artistic_effects.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kKernelSize = 3;
constexpr int kCentre = 4;
constexpr int kNeighbours = 8;

}  // namespace

FCPixelSharp::FCPixelSharp(int strength) {
    // Leaves room for the 8 added to the centre, which could otherwise overflow.
    const int bounded = std::min(strength, std::numeric_limits<int>::max() - kNeighbours);
    std::array<int, kKernelSize * kKernelSize> kernel;
    kernel.fill(-1);
    kernel[kCentre] = bounded + kNeighbours;
    SetKernel(kernel, kKernelSize, std::max(1, bounded), 0);
}
