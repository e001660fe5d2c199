/*
 * Turns and mirrors a bitmap in one pass by walking the output and looking up the source pixel
 * that lands on each spot. The result is built in a second buffer that replaces the image's own
 * only once it is complete, so an error leaves the picture as it was.
 */
#include <tessarine/platform/graphics/bitmap.h>

namespace Gdiplus {

namespace {

constexpr int kQuarterTurnsMask = 3;
constexpr int kMirrorBit = 4;

}  // namespace

Status Image::RotateFlip(RotateFlipType type) {
    if (type < RotateNoneFlipNone || type > Rotate270FlipX) {
        return Fail(InvalidParameter);
    }
    if (m_pixels.IsEmpty()) {
        return Fail(WrongState);
    }
    if (type == RotateNoneFlipNone) {
        return Ok;
    }
    // Type 5 is 4 + 1: one clockwise quarter turn, then a left-right mirror of the turned picture.
    const int turns = type & kQuarterTurnsMask;
    const bool mirror = (type & kMirrorBit) != 0;
    const int width = m_pixels.Width();
    const int height = m_pixels.Height();
    const int outWidth = turns % 2 ? height : width;
    const int outHeight = turns % 2 ? width : height;
    tessarine::PixelBuffer turned =
        tessarine::PixelBuffer::CreateUninitialized(outWidth, outHeight);
    const std::span<RGBQUAD> out = turned.MutablePixels();
    if (out.empty()) {
        return Fail(OutOfMemory);
    }
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            const int rx = mirror ? outWidth - 1 - x : x;
            int sx = rx;
            int sy = y;
            switch (turns) {
                // Clockwise, the source's bottom left becomes the top left. With a 3 by 2 source
                // and no mirror, output (0, 0) reads sx = 0, sy = 2 - 1 - 0 = 1.
                case 1:
                    sx = y;
                    sy = height - 1 - rx;
                    break;
                case 2:
                    sx = width - 1 - rx;
                    sy = height - 1 - y;
                    break;
                case 3:
                    sx = width - 1 - y;
                    sy = rx;
                    break;
                default:
                    break;
            }
            out[static_cast<std::size_t>(y) * outWidth + x] = m_pixels.Row(sy)[sx];
        }
    }
    m_pixels = std::move(turned);
    return Ok;
}

}  // namespace Gdiplus
