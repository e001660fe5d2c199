#pragma once

/// The seed source's start, the same in every run. Its first value is not 0, and a state other
/// than 0 never leads to 0, so no generator seeded from it is stuck at 0.
inline constexpr unsigned int kBuiltInRandSeed = 20260101;

/// The next value of the 15-bit seed source.
unsigned int GenerateRandSeed();
