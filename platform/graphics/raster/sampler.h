#pragma once

#include "platform/graphics/raster/premultiplied.h"
#include "platform/graphics/raster/raster.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessarine::raster {

/// Reads a source through a filter at any point, in premultiplied form. Points are in source
/// pixels; pixels outside `pixels` repeat its nearest edge pixel. The source must outlive it and
/// stay unwritten. Defined here so that the loops that sample are built with it for each
/// instruction set.
class Sampler {
public:
    Sampler(const PixelBuffer& source, const CRect& pixels, Filter filter)
        : m_source(source.Pixels().data()),
          m_stride(source.Width()),
          m_pixels(pixels),
          m_filter(filter),
          m_opaque(source.IsOpaque()) {}

    /// Reads translucent pixels from `premultiplied` instead, the premultiplied form of the
    /// sampled pixels row by row, which must outlive the sampler.
    void UsePremultiplied(const Channels* premultiplied) { m_premultiplied = premultiplied; }

    Filter GetFilter() const { return m_filter; }
    bool IsOpaque() const { return m_opaque; }

    /// The sample at (u, v), for this sampler's filter and opacity.
    template <Filter kFilter, bool kOpaque>
    [[gnu::always_inline]] Premultiplied At(double u, double v) const {
        if constexpr (kFilter == Filter::Bicubic) {
            return Filtered<kOpaque, 4>(u, v);
        } else if constexpr (kFilter == Filter::Bilinear) {
            return Filtered<kOpaque, 2>(u, v);
        } else {
            return Pixel<kOpaque>(Row(Line(Nearest(v)))[Column(Nearest(u))]);
        }
    }

private:
    static constexpr double kPixelCentre = 0.5;
    // Far enough outside any bitmap to clamp to its edge, near enough to stay an `int`.
    static constexpr double kFarOutside = 1 << 30;

    template <bool kOpaque>
    [[gnu::always_inline]] static Premultiplied Pixel(const RGBQUAD& pixel) {
        return kOpaque ? ChannelsOf(pixel) : ToPremultiplied(pixel);
    }

    [[gnu::always_inline]] static int Nearest(double position) {
        return static_cast<int>(std::clamp(std::floor(position), -kFarOutside, kFarOutside));
    }

    /// The pixel whose centre is at or before `position`, and how far past that centre it lies.
    [[gnu::always_inline]] static int PixelBefore(double position, float& fraction) {
        const double before = std::floor(position - kPixelCentre);
        fraction = static_cast<float>(position - kPixelCentre - before);
        return static_cast<int>(std::clamp(before, -kFarOutside, kFarOutside));
    }

    /// Catmull-Rom weights of four samples around a point `t` (0 to 1) past the second; the
    /// triangle's of two around a point `t` past the first.
    template <int kTaps>
    [[gnu::always_inline]] static void Weights(float t, float (&weights)[kTaps]) {
        if constexpr (kTaps == 4) {
            weights[0] = ((-0.5f * t + 1) * t - 0.5f) * t;
            weights[1] = (1.5f * t - 2.5f) * t * t + 1;
            weights[2] = ((-1.5f * t + 2) * t + 0.5f) * t;
            weights[3] = (0.5f * t - 0.5f) * t * t;
        } else {
            weights[0] = 1 - t;
            weights[1] = t;
        }
    }

    const RGBQUAD* Row(int y) const { return m_source + static_cast<std::ptrdiff_t>(y) * m_stride; }
    int Column(int x) const { return std::clamp(x, int(m_pixels.left), int(m_pixels.right) - 1); }
    int Line(int y) const { return std::clamp(y, int(m_pixels.top), int(m_pixels.bottom) - 1); }

    template <bool kOpaque, int kTaps>
    [[gnu::always_inline]] Premultiplied Filtered(double u, double v) const {
        constexpr int kBefore = kTaps / 2 - 1;
        float across = 0;
        float down = 0;
        const int column = PixelBefore(u, across) - kBefore;
        const int line = PixelBefore(v, down) - kBefore;
        float columnWeights[kTaps];
        float rowWeights[kTaps];
        Weights(across, columnWeights);
        Weights(down, rowWeights);
        Premultiplied sum{};
#if defined(__SSE2__)
        if (column >= m_pixels.left && column + kTaps <= m_pixels.right) {
            // Of a translucent source, the pixels under most points are all opaque or all clear.
            const Alphas alphas = kOpaque ? Alphas::Opaque : AlphasOf<kTaps>(column, line);
            if (alphas == Alphas::Opaque) {
                sum = OpaqueInside(column, line, columnWeights, rowWeights);
                sum[kAlpha] = kChannelMax;
                return sum;
            }
            if (alphas == Alphas::Clear) {
                return sum;
            }
        }
#endif
        int columns[kTaps];
        for (int i = 0; i < kTaps; ++i) {
            columns[i] = Column(column + i);
        }
        for (int j = 0; j < kTaps; ++j) {
            const int y = Line(line + j);
            Premultiplied along{};
            if (!kOpaque && m_premultiplied) {
                const Channels* row =
                    m_premultiplied +
                    static_cast<std::ptrdiff_t>(y - m_pixels.top) * m_pixels.Width() -
                    m_pixels.left;
                for (int i = 0; i < kTaps; ++i) {
                    along += row[columns[i]] * columnWeights[i];
                }
            } else {
                const RGBQUAD* row = Row(y);
                for (int i = 0; i < kTaps; ++i) {
                    along += Pixel<kOpaque>(row[columns[i]]) * columnWeights[i];
                }
            }
            sum += along * rowWeights[j];
        }
        // Weights that sum to one leave opaque pixels opaque; rounding must not say otherwise.
        if (kOpaque) {
            sum[kAlpha] = kChannelMax;
        }
        return sum;
    }

#if defined(__SSE2__)
    static constexpr float kFixedOne = 1 << 14;
    // The alpha bytes of four pixels in a register, as `_mm_movemask_epi8` lists them.
    static constexpr int kAlphaBits = 0x8888;

    enum class Alphas { Opaque, Clear, Mixed };

    /// Whether the `kTaps` x `kTaps` pixels from (`column`, `line`) are all opaque, all of alpha
    /// 0, or neither. The columns must lie inside the sampled pixels.
    template <int kTaps>
    [[gnu::always_inline]] Alphas AlphasOf(int column, int line) const {
        __m128i all = _mm_set1_epi8(-1);
        __m128i any = _mm_setzero_si128();
        for (int j = 0; j < kTaps; ++j) {
            const RGBQUAD* row = Row(Line(line + j)) + column;
            __m128i pixels;
            if constexpr (kTaps == 4) {
                pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
            } else {
                // Two pixels, twice, so that the other lanes do not change the answer.
                pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row));
                pixels = _mm_unpacklo_epi64(pixels, pixels);
            }
            all = _mm_and_si128(all, pixels);
            any = _mm_or_si128(any, pixels);
        }
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) & kAlphaBits) ==
            kAlphaBits) {
            return Alphas::Opaque;
        }
        if ((_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) & kAlphaBits) ==
            kAlphaBits) {
            return Alphas::Clear;
        }
        return Alphas::Mixed;
    }

    /// Opaque pixels side by side, summed along each row in 16-bit fixed point: one multiply-add
    /// weighs a channel of two pixels at once.
    template <int kTaps>
    [[gnu::always_inline]] Premultiplied OpaqueInside(int column, int line,
                                                      const float (&columnWeights)[kTaps],
                                                      const float (&rowWeights)[kTaps]) const {
        Channels spread{};
        for (int i = 0; i < kTaps; ++i) {
            spread[i] = columnWeights[i] * kFixedOne;
        }
        const __m128i fixed = _mm_cvtps_epi32(__m128(spread));
        const __m128i packed = _mm_packs_epi32(fixed, fixed);
        const __m128i firstPair = _mm_shuffle_epi32(packed, 0x00);
        const __m128i secondPair = _mm_shuffle_epi32(packed, 0x55);
        const __m128i zero = _mm_setzero_si128();
        Channels sum{};
        for (int j = 0; j < kTaps; ++j) {
            const RGBQUAD* row = Row(Line(line + j)) + column;
            const __m128i pixels = kTaps == 4
                                       ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(row))
                                       : _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row));
            // Channels of neighbours side by side: b0 b1 g0 g1 r0 r1 a0 a1.
            const __m128i low = _mm_unpacklo_epi8(pixels, zero);
            __m128i along =
                _mm_madd_epi16(_mm_unpacklo_epi16(low, _mm_srli_si128(low, 8)), firstPair);
            if constexpr (kTaps == 4) {
                const __m128i high = _mm_unpackhi_epi8(pixels, zero);
                along = _mm_add_epi32(
                    along,
                    _mm_madd_epi16(_mm_unpacklo_epi16(high, _mm_srli_si128(high, 8)), secondPair));
            }
            sum += Channels(_mm_cvtepi32_ps(along)) * rowWeights[j];
        }
        return sum * (1 / kFixedOne);
    }
#endif

    // Values, not references, so that writing pixels does not make the compiler read them again.
    const RGBQUAD* m_source;
    int m_stride;
    CRect m_pixels;
    Filter m_filter;
    bool m_opaque;
    const Channels* m_premultiplied = nullptr;
};

}  // namespace tessarine::raster
