#include <tessarine/platform/system/limits.h>

#include "platform/graphics/raster/area.h"
#include "platform/graphics/raster/kernel.h"
#include "platform/graphics/raster/raster.h"
#include "platform/graphics/raster/rows.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace tessarine::raster {

namespace {

constexpr int kChannels = 4;

// Enough for the premultiplied rows of one output row at any sensible size; beyond it rows are
// loaded again for each output row that uses them, which is slower but bounded.
constexpr std::size_t kRowCacheBytes = std::size_t{16} << 20;
constexpr int kMinCachedRows = 2;

/// Premultiplied rows of the source's columns [`left`, `left` + `width`), each loaded once while
/// they fit.
class RowCache {
public:
    RowCache(const PixelBuffer& source, bool opaque, int left, int width, int rowsWanted)
        : m_source(source),
          m_left(left),
          m_floats(static_cast<std::size_t>(width) * kChannels),
          m_opaque(opaque) {
        const std::size_t fitting = kRowCacheBytes / (m_floats * sizeof(float));
        const std::size_t capacity =
            std::max<std::size_t>(kMinCachedRows, std::min<std::size_t>(rowsWanted, fitting));
        m_keys.assign(capacity, -1);
        m_rows.resize(capacity * m_floats);
    }

    const float* Row(int y) {
        const std::size_t slot = static_cast<std::size_t>(y) % m_keys.size();
        float* row = m_rows.data() + slot * m_floats;
        if (m_keys[slot] != y) {
            LoadRow(m_source.Row(y) + m_left, static_cast<int>(m_floats / kChannels), m_opaque,
                    row);
            m_keys[slot] = y;
        }
        return row;
    }

private:
    const PixelBuffer& m_source;
    int m_left;
    std::size_t m_floats;
    bool m_opaque;
    std::vector<int> m_keys;
    std::vector<float> m_rows;
};

struct Resampler {
    const PixelBuffer& source;
    bool opaque;
    CRect pixels;
    WeightTable columns;
    WeightTable rows;
    RGBQUAD* out;

    void Band(int top, int bottom) const {
        const int floats = pixels.Width() * kChannels;
        RowCache cache(source, opaque, pixels.left, pixels.Width(), rows.MaxCount());
        std::vector<float> sum(floats);
        for (int j = top; j < bottom; ++j) {
            const float* weight = rows.Weights(j);
            const int first = rows.First(j);
            const int count = rows.Count(j);
            StartSum(cache.Row(first), weight[0], floats, sum.data());
            int k = 1;
            for (; k + 1 < count; k += 2) {
                const float* row0 = cache.Row(first + k);
                const float* row1 = cache.Row(first + k + 1);
                AddToSum(row0, weight[k], row1, weight[k + 1], floats, sum.data());
            }
            if (k < count) {
                AddToSum(cache.Row(first + k), weight[k], floats, sum.data());
            }
            ResampleRow(sum.data(), columns, out + static_cast<std::size_t>(j) * columns.Size());
        }
    }

    std::int64_t CostPerRow() const {
        return std::int64_t{rows.MaxCount()} * pixels.Width() / 2 +
               std::int64_t{columns.MaxCount()} * columns.Size();
    }
};

bool IsWholeOf(const Area& part, const PixelBuffer& source) {
    return part.x == 0 && part.y == 0 && part.width == source.Width() &&
           part.height == source.Height();
}

}  // namespace

PixelBuffer Scale(const PixelBuffer& source, const Area& part, CSize size, Filter filter) {
    if (source.IsEmpty() || !IsBitmapSizeAllowed(size.cx, size.cy) || !IsUsable(part)) {
        return {};
    }
    const CRect pixels = PixelsOf(part, source.Bounds());
    if (pixels.IsRectEmpty()) {
        return {};
    }
    if (IsWholeOf(part, source) && size == source.Size()) {
        return source;
    }
    try {
        PixelBuffer result = PixelBuffer::CreateUninitialized(size.cx, size.cy);
        const std::span<RGBQUAD> out = result.MutablePixels();
        if (out.empty()) {
            return {};
        }
        const Resampler resampler{
            source,
            source.IsOpaque(),
            pixels,
            WeightTable(filter, part.x - pixels.left, part.width, size.cx, 0, pixels.Width()),
            WeightTable(filter, part.y, part.height, size.cy, pixels.top, pixels.bottom),
            out.data(),
        };
        ParallelRows(size.cy, resampler.CostPerRow(),
                     [&](int top, int bottom) { resampler.Band(top, bottom); });
        if (resampler.opaque) {
            result.MarkOpaque();
        }
        return result;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace tessarine::raster
