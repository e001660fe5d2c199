#pragma once

#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/codecs/pixel_buffer.h>
#include <tessarine/platform/system/files.h>

#include "platform/graphics/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include <gtest/gtest.h>

// How close a picture drawn through reduced decoding comes to a full decode: the yardstick, and
// pictures to hold it to. Header-only, so that only the test programs of the layers that have the
// codecs and the scaler build it.

namespace tessarine::test {

/// What a reduced decode must show at least, in decibels.
inline constexpr double kLeastPsnr = 40;

/// Peak signal to noise over the colour channels, in decibels; infinite for equal pictures, 0 for
/// pictures of different sizes.
inline double Psnr(const PixelBuffer& a, const PixelBuffer& b) {
    EXPECT_EQ(a.Size(), b.Size());
    if (a.Size() != b.Size() || a.IsEmpty()) {
        return 0;
    }
    double squares = 0;
    const std::size_t count = a.Pixels().size();
    for (std::size_t i = 0; i < count; ++i) {
        const RGBQUAD p = a.Pixels()[i];
        const RGBQUAD q = b.Pixels()[i];
        for (const int d : {p.rgbBlue - q.rgbBlue, p.rgbGreen - q.rgbGreen, p.rgbRed - q.rgbRed}) {
            squares += double(d) * d;
        }
    }
    return squares == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 * 3 * double(count) / squares);
}

/// A photo-like picture: soft gradients under fine detail and sharp edges, for pictures about
/// 2400 x 1800.
inline RGBQUAD Scenery(int x, int y) {
    const auto wave = [](double t) { return 0.5 + 0.5 * std::sin(t); };
    const double detail = wave(x * 0.9) * wave(y * 0.7) * 40;
    const bool edge = (x / 97 + y / 61) % 2 == 0;
    return {BYTE(60 + x * 120 / 2400 + detail), BYTE(40 + y * 150 / 1800 + detail * 0.5),
            BYTE(edge ? 200 - detail : 90 + detail), 255};
}

/// A full decode of the file and a bicubic scaling of it to `size`; empty when it does not decode.
inline PixelBuffer FullThenScaled(const CString& path, CSize size) {
    const std::optional<Bytes> file = ReadFile(path);
    const std::optional<DecodedImage> full = file ? DecodeImage(*file) : std::nullopt;
    return full ? raster::Scale(full->pixels, size, raster::Filter::Bicubic) : PixelBuffer();
}

/// A copy of the pixels of `area`, which lies within `pixels`.
inline PixelBuffer PixelsIn(const PixelBuffer& pixels, const CRect& area) {
    PixelBuffer part = PixelBuffer::Create(area.Width(), area.Height());
    const auto out = part.MutablePixels();
    for (int y = 0; y < area.Height(); ++y) {
        const RGBQUAD* row = pixels.Row(area.top + y) + area.left;
        std::copy(row, row + area.Width(), out.begin() + std::ptrdiff_t{y} * area.Width());
    }
    return part;
}

}  // namespace tessarine::test
