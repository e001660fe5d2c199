#pragma once

#include "platform/graphics/raster/raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessarine::raster {

/// How far from its centre a filter reaches, in source pixels at scale one. Bicubic is the
/// Catmull-Rom spline (Keys' cubic with a = -0.5): it passes through the samples, so a picture
/// drawn at its own size stays exact, and it stays sharp without ringing much.
double KernelRadius(Filter filter);

/// The filter's weight at `distance` pixels from a sample.
double KernelWeight(Filter filter, double distance);

/// One in the fixed-point weights: enough for a tenth of a level at the widest sum of taps, little
/// enough that a weight times two channel values stays within 32 bits.
inline constexpr int kFixedOne = 1 << 14;

/// The weights that resample a run of source pixels into `count` pixels. The run starts at
/// `start` and is `length` long; output pixel i covers the source from start + i * length / count
/// on. When one output pixel covers more than one source pixel the filter widens to match, so
/// nothing aliases. Pixels outside [`pixelBegin`, `pixelEnd`) repeat the nearest edge pixel. The
/// weights of each output pixel sum to one.
class WeightTable {
public:
    WeightTable(Filter filter, double start, double length, int count, int pixelBegin,
                int pixelEnd);

    int Size() const { return static_cast<int>(m_spans.size()); }
    int First(int i) const { return m_spans[i].first; }
    int Count(int i) const { return m_spans[i].count; }
    const float* Weights(int i) const { return m_weights.data() + m_spans[i].offset; }
    /// The weights, each repeated for the four channels of a pixel.
    const float* SpreadWeights(int i) const { return m_spread.data() + 4 * m_spans[i].offset; }
    /// The weights in units of 1 / `kFixedOne`, rounded so that they still sum to one.
    const std::int16_t* FixedWeights(int i) const { return m_fixed.data() + m_spans[i].offset; }
    int MaxCount() const { return m_maxCount; }
    std::size_t TotalCount() const { return m_weights.size(); }

private:
    struct Span {
        int first;
        int count;
        std::size_t offset;
    };

    void AddFixed(std::size_t offset, std::size_t count);
    void AddNearest(double centre, int pixelBegin, int pixelEnd);
    void AddFiltered(Filter filter, double centre, double widening, int pixelBegin, int pixelEnd);

    std::vector<Span> m_spans;
    std::vector<float> m_weights;
    std::vector<float> m_spread;
    std::vector<std::int16_t> m_fixed;
    int m_maxCount = 0;
};

}  // namespace tessarine::raster
