/*
 * Converts runs of straight BGRA pixels to and from packed bytes in four layouts. Export and
 * Import mirror each other, one case per layout, and put no padding after a run. Layouts without
 * alpha come out opaque in both directions, and the premultiplied one goes through a pair of
 * rounding helpers. Other formats are copied as straight 32-bit pixels, so callers must rule out
 * unsupported ones with IsKnown.
 */
#include "platform/graphics/pixel_formats.h"

#include <cstring>

namespace tessarine::pixel_formats {

namespace {

using Gdiplus::PixelFormat24bppRGB;
using Gdiplus::PixelFormat32bppARGB;
using Gdiplus::PixelFormat32bppPARGB;
using Gdiplus::PixelFormat32bppRGB;

constexpr BYTE kOpaque = 255;

// Adding 127 rounds to the nearest value: channel 200 at alpha 128 gives 25727 / 255 = 100. At
// alpha 255 the channel is unchanged.
BYTE Premultiplied(BYTE channel, BYTE alpha) {
    return static_cast<BYTE>((channel * alpha + 127) / 255);
}

// Undoes Premultiplied only roughly: 100 at alpha 128 gives 25564 / 128 = 199, where 200 went in.
BYTE Straight(BYTE channel, BYTE alpha) {
    // Colour is lost at alpha 0, and the division below needs a nonzero alpha.
    if (alpha == 0) {
        return 0;
    }
    const int value = (channel * 255 + alpha / 2) / alpha;
    // A channel above its alpha is not valid premultiplied data and would overflow the byte: 200
    // at alpha 100 gives 510, held to 255.
    return static_cast<BYTE>(value > 255 ? 255 : value);
}

}  // namespace

bool IsKnown(Gdiplus::PixelFormat format) {
    return format == PixelFormat24bppRGB || format == PixelFormat32bppRGB ||
           format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB;
}

bool HasAlpha(Gdiplus::PixelFormat format) {
    return format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB;
}

int BytesPerPixel(Gdiplus::PixelFormat format) {
    return static_cast<int>(Gdiplus::GetPixelFormatSize(format) / 8);
}

// `out` needs room for BytesPerPixel bytes for each pixel.
void Export(std::span<const RGBQUAD> pixels, Gdiplus::PixelFormat format, BYTE* out) {
    switch (format) {
        case PixelFormat24bppRGB:
            for (const RGBQUAD& pixel : pixels) {
                *out++ = pixel.rgbBlue;
                *out++ = pixel.rgbGreen;
                *out++ = pixel.rgbRed;
            }
            break;
        case PixelFormat32bppRGB:
            for (const RGBQUAD& pixel : pixels) {
                *out++ = pixel.rgbBlue;
                *out++ = pixel.rgbGreen;
                *out++ = pixel.rgbRed;
                *out++ = kOpaque;
            }
            break;
        case PixelFormat32bppPARGB:
            for (const RGBQUAD& pixel : pixels) {
                *out++ = Premultiplied(pixel.rgbBlue, pixel.rgbReserved);
                *out++ = Premultiplied(pixel.rgbGreen, pixel.rgbReserved);
                *out++ = Premultiplied(pixel.rgbRed, pixel.rgbReserved);
                *out++ = pixel.rgbReserved;
            }
            break;
        default:
            // RGBQUAD already lies in memory as blue, green, red, alpha, so the bytes need no
            // conversion.
            std::memcpy(out, pixels.data(), pixels.size_bytes());
            break;
    }
}

void Import(const BYTE* in, Gdiplus::PixelFormat format, std::span<RGBQUAD> pixels) {
    switch (format) {
        case PixelFormat24bppRGB:
            for (RGBQUAD& pixel : pixels) {
                pixel = {in[0], in[1], in[2], kOpaque};
                in += 3;
            }
            break;
        case PixelFormat32bppRGB:
            for (RGBQUAD& pixel : pixels) {
                // The fourth byte of the input is skipped, as this layout gives it no meaning.
                pixel = {in[0], in[1], in[2], kOpaque};
                in += 4;
            }
            break;
        case PixelFormat32bppPARGB:
            for (RGBQUAD& pixel : pixels) {
                const BYTE alpha = in[3];
                pixel = {Straight(in[0], alpha), Straight(in[1], alpha), Straight(in[2], alpha),
                         alpha};
                in += 4;
            }
            break;
        default:
            std::memcpy(pixels.data(), in, pixels.size_bytes());
            break;
    }
}

void MakeOpaque(std::span<RGBQUAD> pixels) {
    for (RGBQUAD& pixel : pixels) {
        // The colour is straight, so it needs no rescaling when alpha changes.
        pixel.rgbReserved = kOpaque;
    }
}

}  // namespace tessarine::pixel_formats
