/*
 * Sums weighted rows 32 bytes at a time with AVX2. Each block is read as two halves of 16 bytes,
 * and rows are taken in pairs because one multiply-add weighs two of them. The sums stay 32-bit
 * integers until Store scales them to floats, and the plain loop finishes the bytes left over.
 */
#include "platform/graphics/raster/kernel.h"
#include "platform/graphics/raster/opaque_rows.h"

#include <immintrin.h>

// Everything here runs only where the processor has AVX2.
#define TESSARINE_AVX2 [[gnu::target("avx2")]]

namespace tessarine::raster {

namespace {

constexpr int kBlock = 32;
constexpr int kHalf = 16;
constexpr int kWeightShift = 16;
constexpr float kFixedScale = 1.0f / kFixedOne;
constexpr int kLowLanes = 0x20;
constexpr int kHighLanes = 0x31;
constexpr int kFloatsPerRegister = 8;

struct Sums {
    __m256i low;
    __m256i high;
};

TESSARINE_AVX2 Sums NoSums() {
    return {_mm256_setzero_si256(), _mm256_setzero_si256()};
}

// Two rows' channels interleaved in 16 bits, so that one multiply-add weighs both.
TESSARINE_AVX2 inline void AddPair(Sums& sums, const BYTE* row0, const BYTE* row1,
                                   __m256i weightPair) {
    const __m256i first =
        _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row0)));
    // A null `row1` stands for a row of zeros, used for the last row when the number of taps is
    // odd.
    const __m256i second =
        row1 ? _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row1)))
             : _mm256_setzero_si256();
    // Unpacking leaves values 0 to 3 and 8 to 11 in `low`, and 4 to 7 and 12 to 15 in `high`.
    sums.low = _mm256_add_epi32(
        sums.low, _mm256_madd_epi16(_mm256_unpacklo_epi16(first, second), weightPair));
    sums.high = _mm256_add_epi32(
        sums.high, _mm256_madd_epi16(_mm256_unpackhi_epi16(first, second), weightPair));
}

// Interleaving works within each half of a register; the two permutes put the values in order.
TESSARINE_AVX2 inline void Store(const Sums& sums, float* sum) {
    const __m256 scale = _mm256_set1_ps(kFixedScale);
    // Takes the lower halves of both, values 0 to 7; the next line takes the upper halves, 8 to
    // 15.
    const __m256i first = _mm256_permute2x128_si256(sums.low, sums.high, kLowLanes);
    const __m256i second = _mm256_permute2x128_si256(sums.low, sums.high, kHighLanes);
    _mm256_storeu_ps(sum, _mm256_mul_ps(_mm256_cvtepi32_ps(first), scale));
    _mm256_storeu_ps(sum + kFloatsPerRegister, _mm256_mul_ps(_mm256_cvtepi32_ps(second), scale));
}

// `first` must be the low half, since AddPair interleaves `row0` first. The casts to unsigned keep
// a negative `first` from spreading its sign bits over `second`.
TESSARINE_AVX2 inline __m256i WeightPair(std::int16_t first, std::int16_t second) {
    return _mm256_set1_epi32(static_cast<std::uint16_t>(first) |
                             static_cast<std::uint32_t>(static_cast<std::uint16_t>(second))
                                 << kWeightShift);
}

}  // namespace

TESSARINE_AVX2 void SumOpaqueRowsWide(const BYTE* const* rows, const std::int16_t* weights,
                                      int taps, int count, float* sum) {
    int x = 0;
    // Whole blocks only, so no load passes `count`: of 100 bytes, 96 go through here and 4 through
    // the plain loop.
    for (; x + kBlock <= count; x += kBlock) {
        Sums front = NoSums();
        Sums back = NoSums();
        int t = 0;
        for (; t + 1 < taps; t += 2) {
            const __m256i pair = WeightPair(weights[t], weights[t + 1]);
            AddPair(front, rows[t] + x, rows[t + 1] + x, pair);
            AddPair(back, rows[t] + x + kHalf, rows[t + 1] + x + kHalf, pair);
        }
        if (t < taps) {
            const __m256i single = WeightPair(weights[t], 0);
            AddPair(front, rows[t] + x, nullptr, single);
            AddPair(back, rows[t] + x + kHalf, nullptr, single);
        }
        Store(front, sum + x);
        Store(back, sum + x + kHalf);
    }
    SumOpaqueRowsPlain(rows, weights, taps, x, count, sum);
}

}  // namespace tessarine::raster
