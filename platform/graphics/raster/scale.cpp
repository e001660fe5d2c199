/*
 * Scales part of a bitmap in two steps for each output row: source rows are summed down into one
 * row of floats, which is then resampled across into finished pixels. Scale checks its input,
 * builds a weight table for each axis and hands bands of output rows to ParallelRows. The bands
 * share one constant Resampler, while each makes its own row source and buffers. Opaque bitmaps
 * are summed from their bytes where they lie, unless too many rows meet in one; the rest go
 * through a cache of premultiplied rows.
 */
#include <tessarine/platform/system/limits.h>

#include "platform/graphics/raster/area.h"
#include "platform/graphics/raster/channels.h"
#include "platform/graphics/raster/kernel.h"
#include "platform/graphics/raster/opaque_rows.h"
#include "platform/graphics/raster/raster.h"
#include "platform/graphics/raster/rows.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace tessarine::raster {

namespace {

// Enough for the premultiplied rows of one output row at any sensible size; beyond it rows are
// loaded again for each output row that uses them, which is slower but bounded.
constexpr std::size_t kRowCacheBytes = std::size_t{16} << 20;
// Holds even when two rows exceed the byte limit: a capacity of 0 would divide by zero in Row and
// leave Band's loop without a step.
constexpr int kMinCachedRows = 2;

// Fixed-point weights lose a little with each row; past this many, the rows are summed in floats.
constexpr int kMostFixedPointRows = 256;

/// Premultiplied rows of the source's columns [`left`, `left` + `width`), each loaded once while
/// they fit.
class RowCache {
public:
    RowCache(const PixelBuffer& source, int left, int width, int rowsWanted)
        : m_source(source), m_left(left), m_width(width) {
        const std::size_t floats = static_cast<std::size_t>(width) * kChannelCount;
        const std::size_t fitting = kRowCacheBytes / (floats * sizeof(float));
        // A width of 1000 takes 4000 floats or 16000 bytes a row, so 1048 rows fit; if 30 are
        // wanted, the capacity is 30. The width must not be 0.
        const std::size_t capacity =
            std::max<std::size_t>(kMinCachedRows, std::min<std::size_t>(rowsWanted, fitting));
        // No row has the number -1, so each slot starts out as not loaded.
        m_keys.assign(capacity, -1);
        m_rows.resize(capacity * floats);
    }

    /// The row, valid until `capacity` other rows have been asked for.
    const float* Row(int y) {
        // Consecutive rows, up to the capacity, fall into different slots, so the pointers
        // gathered for one chunk stay valid together. With three slots, rows 7, 8, 9 use 1, 2, 0;
        // moving on to 8, 9, 10 loads row 10 alone, over row 7.
        const std::size_t slot = static_cast<std::size_t>(y) % m_keys.size();
        float* row = m_rows.data() + slot * m_width * kChannelCount;
        if (m_keys[slot] != y) {
            LoadRow(m_source.Row(y) + m_left, m_width, row);
            m_keys[slot] = y;
        }
        return row;
    }

    int Capacity() const { return static_cast<int>(m_keys.size()); }

private:
    const PixelBuffer& m_source;
    int m_left;
    std::size_t m_width;
    std::vector<int> m_keys;
    std::vector<float> m_rows;
};

// Opaque pixels are their own premultiplied form, so their rows are summed where they lie.
class OpaqueRows {
public:
    OpaqueRows(const PixelBuffer& source, int left) : m_source(source), m_left(left) {}

    const BYTE* Row(int y) const { return reinterpret_cast<const BYTE*>(m_source.Row(y) + m_left); }

    // Nothing is copied, so there is no limit and Band sums all rows of an output row in one
    // chunk.
    int Capacity() const { return std::numeric_limits<int>::max(); }

private:
    const PixelBuffer& m_source;
    int m_left;
};

// Holds the source by reference and the output as a bare pointer, so both must outlive every band.
struct Resampler {
    const PixelBuffer& source;
    bool opaque;
    CRect pixels;
    WeightTable columns;
    WeightTable rows;
    RGBQUAD* out;

    // The cache is local to the band because Row writes to it; bands running at once must not
    // share one.
    void Band(int top, int bottom) const {
        if (opaque && rows.MaxCount() <= kMostFixedPointRows) {
            OpaqueRows opaqueRows(source, pixels.left);
            Band(opaqueRows, top, bottom);
        } else {
            RowCache cache(source, pixels.left, pixels.Width(), rows.MaxCount());
            Band(cache, top, bottom);
        }
    }

    // The pointer type that Row returns selects the Sum overload: bytes take fixed-point weights,
    // floats take float weights.
    template <typename Rows>
    void Band(Rows& sourceRows, int top, int bottom) const {
        using Row = decltype(sourceRows.Row(0));
        const int floats = pixels.Width() * kChannelCount;
        std::vector<float> sum(floats);
        std::vector<Row> taps(rows.MaxCount());
        std::vector<float> part;
        for (int j = top; j < bottom; ++j) {
            const int first = rows.First(j);
            const int count = rows.Count(j);
            // Rows that do not all fit in the cache are summed a few at a time.
            const int step = std::min(count, sourceRows.Capacity());
            // With 5 rows and room for 2, the chunks are 2, 2 and 1 rows. The taps are gathered
            // anew for each, as a later chunk reuses the slots of the one before.
            for (int k = 0; k < count; k += step) {
                const int chunk = std::min(step, count - k);
                for (int t = 0; t < chunk; ++t) {
                    taps[t] = sourceRows.Row(first + k + t);
                }
                if (k == 0) {
                    // The first chunk overwrites what the previous output row left in the buffer;
                    // later chunks go through `part` and are added.
                    Sum(taps.data(), j, k, chunk, floats, sum.data());
                } else {
                    part.resize(floats);
                    Sum(taps.data(), j, k, chunk, floats, part.data());
                    for (int i = 0; i < floats; ++i) {
                        sum[i] += part[i];
                    }
                }
            }
            ResampleRow(sum.data(), columns, out + static_cast<std::size_t>(j) * columns.Size());
        }
    }

    void Sum(const BYTE* const* taps, int j, int from, int count, int floats, float* sum) const {
        SumOpaqueRows(taps, rows.FixedWeights(j) + from, count, floats, sum);
    }

    void Sum(const float* const* taps, int j, int from, int count, int floats, float* sum) const {
        SumRows(taps, rows.Weights(j) + from, count, floats, sum);
    }

    // A rough weight for sharing out the work, not a time: 4 rows of 1000 pixels and 4 columns for
    // each of 500 outputs give 2000 + 2000. It is computed in 64 bits so that large bitmaps do not
    // overflow.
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

// An empty buffer stands for every failure here: an empty source, a refused size, a part without
// source pixels, or no memory. PrepareSource relies on this to fall back to the source itself.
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
        // The pixels start out undefined, so the bands must between them write every row.
        PixelBuffer result = PixelBuffer::CreateUninitialized(size.cx, size.cy);
        const std::span<RGBQUAD> out = result.MutablePixels();
        if (out.empty()) {
            return {};
        }
        // Column weights count from pixels.left, because the row sources start there: with a left
        // of 10, a part from 10.5 starts at 0.5. Row weights keep the source's own line numbers,
        // which Row expects.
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
