/*
 * Turns a filter and a scaling into weights, one run of adjacent source pixels for each output
 * pixel. The constructor visits the output pixels in order and hands each to one of two methods,
 * which append a span and its weights to shared arrays. Float and fixed-point weights grow in
 * step, so one offset serves both.
 */
#include "platform/graphics/raster/kernel.h"

#include "platform/graphics/raster/channels.h"

#include <algorithm>
#include <cmath>

namespace tessarine::raster {

namespace {

constexpr double kCubicRadius = 2;
constexpr double kTriangleRadius = 1;
constexpr double kBoxRadius = 0.5;

// Passes through 1 at distance 0 and through 0 at 1 and 2, so the pieces join without a step.
// Between 1 and 2 it is negative, -0.0625 at 1.5, so weights can have either sign.
double CatmullRom(double x) {
    x = std::abs(x);
    if (x < 1) {
        return (1.5 * x - 2.5) * x * x + 1;
    }
    if (x < 2) {
        return ((-0.5 * x + 2.5) * x - 4) * x + 2;
    }
    return 0;
}

double Triangle(double x) {
    x = std::abs(x);
    return x < 1 ? 1 - x : 0;
}

}  // namespace

double KernelRadius(Filter filter) {
    switch (filter) {
        case Filter::Bicubic:
            return kCubicRadius;
        case Filter::Bilinear:
            return kTriangleRadius;
        case Filter::Nearest:
            break;
    }
    return kBoxRadius;
}

double KernelWeight(Filter filter, double distance) {
    switch (filter) {
        case Filter::Bicubic:
            return CatmullRom(distance);
        case Filter::Bilinear:
            return Triangle(distance);
        case Filter::Nearest:
            break;
    }
    return std::abs(distance) < kBoxRadius ? 1 : 0;
}

WeightTable::WeightTable(Filter filter, double start, double length, int count, int pixelBegin,
                         int pixelEnd) {
    m_spans.reserve(count);
    const double step = length / count;
    // Stretches the kernel only when shrinking: 100 pixels into 25 give a step of 4, so a bicubic
    // kernel reaches 8 pixels instead of 2.
    const double widening = std::max(step, 1.0);
    for (int i = 0; i < count; ++i) {
        const double centre = start + (i + 0.5) * step;
        if (filter == Filter::Nearest) {
            AddNearest(centre, pixelBegin, pixelEnd);
        } else {
            AddFiltered(filter, centre, widening, pixelBegin, pixelEnd);
        }
        // Relies on either branch having added exactly one span.
        m_maxCount = std::max(m_maxCount, m_spans.back().count);
    }
    m_spread.reserve(m_weights.size() * kChannelCount);
    for (const float weight : m_weights) {
        m_spread.insert(m_spread.end(), kChannelCount, weight);
    }
}

void WeightTable::AddNearest(double centre, int pixelBegin, int pixelEnd) {
    // Clamped while still a double, so a far-off centre cannot overflow the cast.
    const double nearest = std::clamp(std::floor(centre), double(pixelBegin), pixelEnd - 1.0);
    m_spans.push_back({static_cast<int>(nearest), 1, m_weights.size()});
    m_weights.push_back(1);
    m_fixed.push_back(kFixedOne);
}

// Appends to m_fixed, which must end at `offset` on entry. Rounding can leave the sum off, so the
// weight of largest magnitude takes the difference: three weights of 1/3 round to 5461 each, 16383
// in all, and the first becomes 5462.
void WeightTable::AddFixed(std::size_t offset, std::size_t count) {
    int sum = 0;
    std::size_t largest = offset;
    for (std::size_t k = offset; k < offset + count; ++k) {
        const auto fixed = static_cast<std::int16_t>(std::lround(m_weights[k] * kFixedOne));
        m_fixed.push_back(fixed);
        sum += fixed;
        largest = std::abs(m_weights[k]) > std::abs(m_weights[largest]) ? k : largest;
    }
    m_fixed[largest] = static_cast<std::int16_t>(m_fixed[largest] + kFixedOne - sum);
}

// Taps beyond the run fold onto its edge pixels, which is what repeating them means.
void WeightTable::AddFiltered(Filter filter, double centre, double widening, int pixelBegin,
                              int pixelEnd) {
    const double reach = KernelRadius(filter) * widening;
    // Far beyond an edge the whole kernel folds onto the edge pixel; nearer is the same.
    centre = std::clamp(centre, pixelBegin - reach, pixelEnd + reach);
    const double lowest = std::floor(centre - 0.5 - reach);
    const double highest = std::ceil(centre - 0.5 + reach);
    const int first = static_cast<int>(std::clamp(lowest, double(pixelBegin), pixelEnd - 1.0));
    const int last = static_cast<int>(std::clamp(highest, double(pixelBegin), pixelEnd - 1.0));

    std::vector<double> folded(last - first + 1, 0.0);
    double sum = 0;
    // Bilinear at centre 3, unwidened, visits pixels 1 to 4 with weights 0, 0.5, 0.5 and 0. In a
    // run that begins at 3, all of it lands on pixel 3.
    for (double k = lowest; k <= highest; ++k) {
        const double weight = KernelWeight(filter, (k + 0.5 - centre) / widening);
        const double pixel = std::clamp(k, double(first), double(last));
        folded[static_cast<std::size_t>(pixel - first)] += weight;
        sum += weight;
    }

    // Zero weights at the ends are dropped to save taps, but one tap stays so that no span is
    // empty.
    std::size_t from = 0;
    std::size_t to = folded.size();
    while (to - from > 1 && folded[from] == 0) {
        ++from;
    }
    while (to - from > 1 && folded[to - 1] == 0) {
        --to;
    }
    m_spans.push_back(
        {first + static_cast<int>(from), static_cast<int>(to - from), m_weights.size()});
    for (std::size_t k = from; k < to; ++k) {
        m_weights.push_back(static_cast<float>(folded[k] / sum));
    }
    AddFixed(m_spans.back().offset, to - from);
}

}  // namespace tessarine::raster
