/*
 * Yields pseudo-random numbers from a linear congruential generator whose state is separate for
 * each thread, so seeding affects the calling thread only.
 */
#include <tessarine/platform/system/runtime_random.h>

#include <cstdint>
#include <ctime>

namespace tessarine {

namespace {

constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr unsigned kFirstSeed = 1;

thread_local std::uint32_t t_state = kFirstSeed;

}  // namespace

int Rand() {
    // Unsigned arithmetic wraps modulo 2^32, as the generator needs.
    t_state = t_state * kMultiplier + kIncrement;
    return static_cast<int>((t_state >> 16) & kRandMax);
}

void SeedRand(unsigned seed) {
    t_state = seed;
}

void SeedRandFromClock() {
    SeedRand(static_cast<unsigned>(std::time(nullptr)));
}

}  // namespace tessarine
