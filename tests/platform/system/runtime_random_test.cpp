/*
 * Checks that the library's random numbers follow the well-known linear congruential sequence with
 * 15-bit results, and that each thread draws from its own state.
 */
#include <tessarine/platform/system/runtime_random.h>

#include <array>
#include <thread>

#include <gtest/gtest.h>

namespace {

using tessarine::Rand;

// Braced initializers are evaluated left to right, so the array holds the draws in order.
std::array<int, 5> FirstFive() {
    return {Rand(), Rand(), Rand(), Rand(), Rand()};
}

TEST(RuntimeRandomTest, EachThreadStartsFromSeedOne) {
    // The well-known start of the sequence for seed 1.
    const std::array<int, 5> expected{41, 18467, 6334, 26500, 19169};
    std::array<int, 5> fromThread{};
    std::thread([&] { fromThread = FirstFive(); }).join();
    EXPECT_EQ(fromThread, expected);
    // The other thread's five draws have not advanced this thread's state.
    EXPECT_EQ(FirstFive(), expected);
    tessarine::SeedRand(1);
    EXPECT_EQ(FirstFive(), expected);
}

TEST(RuntimeRandomTest, ASeedGivesItsSequenceWithinFifteenBits) {
    tessarine::SeedRand(0x12345678);
    // state = state * 214013 + 2531011 modulo 2^32; the result is bits 16 to 30.
    unsigned state = 0x12345678;
    for (int i = 0; i < 1000; ++i) {
        // Unsigned arithmetic wraps modulo 2^32 by itself. From seed 1 the first state is 2745024,
        // and 2745024 >> 16 gives 41.
        state = state * 214013u + 2531011u;
        const int value = Rand();
        ASSERT_EQ(value, static_cast<int>((state >> 16) & 0x7FFF));
        ASSERT_LE(value, tessarine::kRandMax);
    }
}

}  // namespace
