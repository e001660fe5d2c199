/*
 * Produces repeatable pseudo-random numbers: the same seed gives the same sequence.
 * MRandomGenerator derives floats and ranges from randI(), which MRandomLCG supplies by stepping
 * its int state. Generators without a given seed draw one from a shared 15-bit source, so their
 * sequences depend on the order in which they are created.
 */
#include <tessarine/foundation/random.h>

#include "foundation/random/seed_source.h"

#include <cstdint>

namespace {

constexpr std::int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int kMultiplier = 16807;
constexpr double kUnitScale = 1.0 / 2147483648.0;  // 2^-31

constinit unsigned int g_seedState = kBuiltInRandSeed;

}  // namespace

unsigned int GenerateRandSeed() {
    g_seedState = g_seedState * 22695477U + 1U;
    // The cut value is also the next state, so there are at most 32768 different seeds.
    g_seedState = (g_seedState >> 16) & 0x7FFFU;
    return g_seedState;
}

// The modulus divided by the multiplier, with its remainder: 16807 * 127773 + 2836 = 2147483647.
const int MRandomLCG::msQuotient = 127773;
const int MRandomLCG::msRemainder = 2836;

float MRandomGenerator::randF() {
    return static_cast<float>(static_cast<double>(randI()) * kUnitScale);
}

void MRandomGenerator::setSeed() {
    setSeed(static_cast<int>(GenerateRandSeed()));
}

int MRandomGenerator::randI(int lo, int hi) {
    if (hi < lo) {
        return lo;
    }
    // Unsigned, so that the widest range (which wraps to 0) neither overflows nor divides by 0.
    const unsigned int span = static_cast<unsigned int>(hi) - static_cast<unsigned int>(lo) + 1U;
    // For 1 to 6 the span is 6, the remainder is 0 to 5 and the result 1 to 6.
    const unsigned int draw = span == 0 ? randI() : randI() % span;
    return static_cast<int>(static_cast<unsigned int>(lo) + draw);
}

float MRandomGenerator::randF(float lo, float hi) {
    return lo + randF() * (hi - lo);
}

MRandomLCG::MRandomLCG() {
    m_iSeed = static_cast<int>(GenerateRandSeed());
}

MRandomLCG::MRandomLCG(int seed) {
    m_iSeed = seed;
}

void MRandomLCG::setSeed(int seed) {
    m_iSeed = seed;
}

unsigned int MRandomLCG::randI() {
    if (m_iSeed <= msQuotient) {
        // Negative states too: the product is taken wide, so none of them overflows.
        m_iSeed = static_cast<int>(std::int64_t{m_iSeed} * kMultiplier % kModulus);
    } else {
        const int hi = m_iSeed / msQuotient;
        const int lo = m_iSeed % msQuotient;
        // Gives the product modulo 2^31 - 1 without leaving 32 bits. For the state 127774 both
        // parts are 1, and 16807 - 2836 = 13971.
        const int t = kMultiplier * lo - msRemainder * hi;
        m_iSeed = t > 0 ? t : t + static_cast<int>(kModulus);
    }
    return static_cast<unsigned int>(m_iSeed);
}

void MRandomLCG::setGlobalRandSeed(unsigned int seed) {
    gRandGenSeed = seed;
    gRandGen.setSeed(static_cast<int>(seed));
}
