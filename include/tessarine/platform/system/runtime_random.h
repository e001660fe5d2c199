#pragma once

#include <tessarine/platform/system/export.h>

// The engine's `rand()`: 15 bits, and the same sequence for a seed on every machine. Each thread
// has a state of its own, which starts from the seed 1.

namespace tessarine {

inline constexpr int kRandMax = 0x7FFF;

/// The next value, 0 to `kRandMax`.
TESSARINE_API int Rand();

TESSARINE_API void SeedRand(unsigned seed);

/// Seeds with the current time in seconds.
TESSARINE_API void SeedRandFromClock();

}  // namespace tessarine
