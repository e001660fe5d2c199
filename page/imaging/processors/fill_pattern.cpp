/*
 * Tiles a pattern over a 32-bit image, either blended on top with an opacity or, in texture mode,
 * as a light and dark relief on the picture's own colours. ProcessPixel picks the pattern pixel by
 * remainder, so the tiling starts at the image's top left corner.
 */
#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>

namespace {

constexpr int kPatternBits = 24;
constexpr int kImageBits = 32;
constexpr int kAlphaByte = 3;
constexpr int kTripleMidGrey = 3 * 128;
constexpr int kTripleWhite = 3 * 255;

// Lays `top` over `pixel` with opacity `alpha`, both straight BGRA; `top` is opaque BGR.
void CombineAlphaPixel(BYTE* pixel, const BYTE* top, int alpha) {
    const int below = pixel[kAlphaByte];
    // Nothing over nothing has no colour to average, and the general formula would divide by zero.
    // The pixel becomes transparent white.
    if (below == 0 && alpha == 0) {
        std::fill_n(pixel, kAlphaByte, BYTE{255});
        pixel[kAlphaByte] = 0;
        return;
    }
    if (alpha == 0) {
        return;
    }
    if (below == 0 || alpha == 255) {
        std::copy_n(top, kAlphaByte, pixel);
        pixel[kAlphaByte] = static_cast<BYTE>(alpha);
        return;
    }
    // The two weights add up to total, so the mean stays within a byte. With alpha and below both
    // 128 they are 32640 and 16256, total is 48896 and the new alpha 191.
    const int topWeight = 255 * alpha;
    const int belowWeight = (255 - alpha) * below;
    const int total = (alpha + below) * 255 - below * alpha;
    for (int channel = 0; channel < kAlphaByte; ++channel) {
        pixel[channel] =
            static_cast<BYTE>((top[channel] * topWeight + belowWeight * pixel[channel]) / total);
    }
    pixel[kAlphaByte] = static_cast<BYTE>(total / 255);
}

}  // namespace

FCPixelFillPattern::FCPixelFillPattern(FCObjImage* pattern, int alpha, bool texture)
    : m_pattern(pattern), m_alpha(tessarine::ClampToByte(alpha)), m_texture(texture) {
    // This changes the very object passed in; ProcessPixel then reads its pixels as three colour
    // bytes.
    if (m_pattern != nullptr) {
        m_pattern->ConvertTo24Bit();
    }
}

FCPixelFillPattern::~FCPixelFillPattern() = default;

bool FCPixelFillPattern::AcceptsImage(const FCObjImage& image) {
    // ProcessPixel uses the pattern without a check and blending writes a fourth byte, so both
    // rely on these conditions.
    return image.IsValidImage() && image.ColorBits() == kImageBits && m_pattern != nullptr &&
           m_pattern->IsValidImage() && m_pattern->ColorBits() >= kPatternBits;
}

void FCPixelFillPattern::ProcessPixel(FCObjImage&, int x, int y, BYTE* pixel) {
    const BYTE* top = m_pattern->GetBits(x % m_pattern->Width(), y % m_pattern->Height());
    if (!m_texture) {
        CombineAlphaPixel(pixel, top, m_alpha);
        return;
    }
    // The pattern's distance from mid grey, scaled by the opacity. At alpha 255 a white pattern
    // pixel gives 381 * 255 / 765 = 127 and darkens, a black one gives -128 and lightens.
    const int shift = (top[0] + top[1] + top[2] - kTripleMidGrey) * m_alpha / kTripleWhite;
    for (int channel = 0; channel < kAlphaByte; ++channel) {
        pixel[channel] = tessarine::ClampToByte(pixel[channel] - shift);
    }
}
