/*
 * Copies pixels between the kit's image, which has 1, 3 or 4 bytes a pixel, and the four-byte
 * pixel buffer that the codecs and bitmaps use. Both directions walk row by row and keep the blue,
 * green, red order of the bytes, so no colour is scaled or mixed on the way.
 */
#include "platform/kit/buffer_bridge.h"

#include <utility>

namespace tessarine::kit {

namespace {

constexpr BYTE kOpaque = 255;

}  // namespace

PixelBuffer ToPixelBuffer(const FCObjImage& image) {
    if (!image.IsValidImage()) {
        return {};
    }
    PixelBuffer pixels = PixelBuffer::CreateUninitialized(image.Width(), image.Height());
    if (pixels.IsEmpty()) {
        return {};
    }
    const std::span<RGBQUAD> target = pixels.MutablePixels();
    if (target.empty()) {
        return {};
    }
    const int bits = image.ColorBits();
    const int step = image.BytesPerPixel();
    RGBQUAD* out = target.data();
    // `in` is fetched anew for each row, while `out` runs straight on through the buffer's pixels.
    for (int y = 0; y < image.Height(); ++y) {
        const BYTE* in = image.GetBits(0, y);
        for (int x = 0; x < image.Width(); ++x, in += step, ++out) {
            // A grey value fills the three colours alike: 90 becomes (90, 90, 90, 255).
            if (bits == 8) {
                *out = {in[0], in[0], in[0], kOpaque};
            } else {
                *out = {in[0], in[1], in[2], bits == 32 ? in[3] : kOpaque};
            }
        }
    }
    if (bits != 32) {
        pixels.MarkOpaque();
    }
    return pixels;
}

bool FromPixelBuffer(const PixelBuffer& pixels, int colorBits, FCObjImage& image) {
    if (pixels.IsEmpty() || (colorBits != 24 && colorBits != 32)) {
        return false;
    }
    // Built apart from `image`, so that a failed Create leaves the caller's pixels alone.
    FCObjImage result;
    if (!result.Create(pixels.Width(), pixels.Height(), colorBits)) {
        return false;
    }
    const int step = result.BytesPerPixel();
    for (int y = 0; y < pixels.Height(); ++y) {
        const RGBQUAD* in = pixels.Row(y);
        BYTE* out = result.GetBits(0, y);
        for (int x = 0; x < pixels.Width(); ++x, ++in, out += step) {
            out[0] = in->rgbBlue;
            out[1] = in->rgbGreen;
            out[2] = in->rgbRed;
            if (colorBits == 32) {
                out[3] = in->rgbReserved;
            }
        }
    }
    // Move assignment takes over the position as well, so the old one has to be put into `result`
    // first or it would be lost.
    result.SetPosition(image.GetPosition());
    image = std::move(result);
    return true;
}

}  // namespace tessarine::kit
