/*
 * Checks the random generators against values worked out by separate arithmetic in the test. Step
 * recomputes the sequence in 64 bits, and FirstSeed recomputes how a seed is taken from the seed
 * source, so an error in the library's own integer tricks cannot hide in the expectation. The
 * ranged and floating-point draws are then tied to the raw sequence by seeding with 1, whose first
 * draws are known. The last test depends on state set up at load, so it reads gRandGenSeed before
 * it constructs or reseeds a generator.
 */
#include <tessarine/foundation/random.h>

#include <climits>
#include <cstdint>
#include <set>

#include <gtest/gtest.h>

namespace {

/// The minimal-standard step in 64-bit arithmetic, without Schrage's decomposition.
unsigned int Step(std::int64_t& state) {
    // The product stays below 2^31 * 16807, about 3.6e13, so it cannot overflow 64 bits.
    state = state * 16807 % 2147483647;
    return static_cast<unsigned int>(state);
}

// Advances the seed source once and keeps bits 16 to 30, which gives 0 to 32767. The unsigned
// product may wrap. For 1: 22695478 >> 16 = 346.
unsigned int FirstSeed(unsigned int start) {
    return ((start * 22695477U + 1U) >> 16) & 0x7FFFU;
}

TEST(MRandomLCG, DrawsTheMinimalStandardSequence) {
    MRandomLCG generator(1);
    EXPECT_EQ(generator.randI(), 16807U);
    EXPECT_EQ(generator.randI(), 282475249U);
    EXPECT_EQ(generator.randI(), 1622650073U);
    MRandomLCG long_run(1);
    unsigned int value = 0;
    for (int i = 0; i < 10000; ++i) {
        value = long_run.randI();
    }
    // The 10000th draw from seed 1 is the customary check value for this generator.
    EXPECT_EQ(value, 1043618065U);
    EXPECT_EQ(long_run.getSeed(), 1043618065);
}

TEST(MRandomLCG, AgreesWithTheWideStepFromAnySeed) {
    // 2147483647 / 16807 is 127773, so 127773 and 127774 lie on either side of the point where
    // Schrage's quotient goes from 1 to 2 or nearby; 2147483646 is the largest ordinary state.
    for (const int seed : {2, 127773, 127774, 2147483646, 987654321}) {
        MRandomLCG generator(seed);
        std::int64_t state = seed;
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(generator.randI(), Step(state)) << "seed " << seed << " step " << i;
        }
    }
}

TEST(MRandomLCG, StaysWellDefinedForEverySeed) {
    MRandomLCG zero(0);
    // Zero times the multiplier is zero, so this seed never leaves zero.
    EXPECT_EQ(zero.randI(), 0U);
    EXPECT_EQ(zero.randI(), 0U);
    // The modulus itself is a fixed point, and negative states stay negative.
    MRandomLCG modulus(INT_MAX);
    EXPECT_EQ(modulus.randI(), 2147483647U);
    for (const int seed : {INT_MIN, -127774, -1}) {
        MRandomLCG generator(seed);
        for (int i = 0; i < 100; ++i) {
            // The draw is unsigned; casting it back to int shows the sign of the state.
            const auto value = static_cast<int>(generator.randI());
            EXPECT_GT(value, -2147483647) << seed;
            EXPECT_LE(value, 0) << seed;
        }
    }
}

TEST(MRandomGenerator, DrawsWithinRanges) {
    MRandomLCG generator(42);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(generator.randI(3, 3), 3);
        const int bit = generator.randI(0, 1);
        EXPECT_TRUE(bit == 0 || bit == 1);
        seen.insert(generator.randI(-2, 2));
        const float unit = generator.randF();
        EXPECT_GE(unit, 0.0F);
        EXPECT_LE(unit, 1.0F);
        const float ranged = generator.randF(2.0F, 4.0F);
        EXPECT_GE(ranged, 2.0F);
        EXPECT_LE(ranged, 4.0F);
    }
    // Both bounds are inclusive, and 200 rounds must have reached all five values.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // With the upper bound below the lower one, the lower bound comes back.
    EXPECT_EQ(generator.randI(5, 4), 5);
    EXPECT_EQ(generator.randI(5, -100), 5);
    // This span holds 2^32 values, one more than 32 bits can count. The call just has to return.
    generator.randI(INT_MIN, INT_MAX);
}

TEST(MRandomGenerator, FollowsTheDrawnValues) {
    MRandomLCG generator(1);
    // The first draw from seed 1 is 16807, and 16807 % 10 = 7, so the result is 17.
    EXPECT_EQ(generator.randI(10, 19), 10 + static_cast<int>(16807U % 10U));
    EXPECT_EQ(generator.randF(), static_cast<float>(282475249.0 / 2147483648.0));
    // Going back to seed 1 makes the next draw 16807 again, whatever was drawn before.
    generator.setSeed(1);
    EXPECT_EQ(generator.randF(1.0F, 3.0F),
              1.0F + static_cast<float>(16807.0 / 2147483648.0) * 2.0F);
    MRandomLCG original(123456789);
    MRandomLCG copy = original;
    EXPECT_EQ(copy.randI(), original.randI());
}

TEST(GlobalRandom, StartsFromTheBuiltInSeedAndTakesTheHostsSeed) {
    // Each test runs in a process of its own: only loading has drawn from the seed source.
    const unsigned int first = FirstSeed(gRandGenSeed);
    // A zero seed would make the comparison below pass on zeros alone.
    ASSERT_NE(first, 0U);
    MRandomLCG expected(static_cast<int>(first));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gRandGen.randI(), expected.randI());
    }

    MRandomLCG unseeded;
    // The five draws from gRandGen did not advance the seed source: a generator built without a
    // seed gets the very next value of the chain, and setSeed() without an argument the one after.
    EXPECT_EQ(static_cast<unsigned int>(unseeded.getSeed()), FirstSeed(first));
    unseeded.setSeed();
    EXPECT_EQ(static_cast<unsigned int>(unseeded.getSeed()), FirstSeed(FirstSeed(first)));

    MRandomLCG::setGlobalRandSeed(1);
    EXPECT_EQ(gRandGenSeed, 1U);
    // The given seed goes into gRandGen as it is, without the mixing of FirstSeed.
    EXPECT_EQ(gRandGen.randI(), 16807U);
}

}  // namespace
