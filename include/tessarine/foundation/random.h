#pragma once

#include <tessarine/platform/system/export.h>

/// A source of random 32-bit values whose whole state is its seed.
class TESSARINE_API MRandomGenerator {
public:
    virtual ~MRandomGenerator() = default;

    virtual void setSeed(int seed) = 0;
    virtual unsigned int randI() = 0;

    /// `randI()` times 2^-31, so within [0, 1] for the values of the minimal-standard generator.
    virtual float randF();

    /// Seeds from the seed source, as a generator made without a seed is.
    void setSeed();

    /// The state: the seed, or after draws the last value drawn.
    int getSeed() const { return m_iSeed; }

    /// A value from `lo` to `hi`, both reachable; `lo` for a range with `hi` below `lo`.
    int randI(int lo, int hi);

    float randF(float lo, float hi);

protected:
    MRandomGenerator() = default;
    MRandomGenerator(const MRandomGenerator&) = default;
    MRandomGenerator& operator=(const MRandomGenerator&) = default;

    int m_iSeed = 0;
};

/// The Park-Miller minimal-standard generator: s = 16807 s mod (2^31 - 1). A state from 1 to
/// 2^31 - 2 stays in that range; 0 stays 0; a negative state stays outside the sequence.
class TESSARINE_API MRandomLCG : public MRandomGenerator {
public:
    /// Schrage's decomposition of the modulus by the multiplier.
    static const int msQuotient;
    static const int msRemainder;

    /// Seeded from the seed source.
    MRandomLCG();
    explicit MRandomLCG(int seed);
    MRandomLCG(const MRandomLCG&) = default;
    MRandomLCG& operator=(const MRandomLCG&) = default;

    using MRandomGenerator::randI;
    using MRandomGenerator::setSeed;

    void setSeed(int seed) override;
    unsigned int randI() override;

    /// Seeds `gRandGen` and records the seed in `gRandGenSeed`.
    static void setGlobalRandSeed(unsigned int seed);
};

/// The generator of the page generators, seeded at load from the seed source.
extern TESSARINE_API MRandomLCG gRandGen;

/// The seed last given to `MRandomLCG::setGlobalRandSeed`; before that, the seed source's start.
extern TESSARINE_API unsigned int gRandGenSeed;
