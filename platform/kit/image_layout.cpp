/*
 * Changes an image's pixel depth or grows a border round it. Either way a second image is created,
 * filled row by row from the old one, given the old position and moved over the original as the
 * last step. A refused size or a failed creation therefore leaves the original as it was, and the
 * caller sees false.
 */
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/limits.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr BYTE kOpaque = 255;

// Writes one pixel of `source` (at its depth) into `target` of 24 or 32 bits.
void WidenPixel(const BYTE* source, int sourceBits, BYTE* target, int targetBits) {
    // A single-byte pixel is treated as a gray level and repeated into the three colour bytes; the
    // other depths are read as at least three bytes per pixel.
    if (sourceBits == 8) {
        target[0] = target[1] = target[2] = source[0];
    } else {
        target[0] = source[0];
        target[1] = source[1];
        target[2] = source[2];
    }
    if (targetBits == 32) {
        target[3] = sourceBits == 32 ? source[3] : kOpaque;
    }
}

bool ConvertDepth(FCObjImage& image, int colorBits) {
    if (!image.IsValidImage()) {
        return false;
    }
    if (image.ColorBits() == colorBits) {
        return true;
    }
    FCObjImage converted;
    if (!converted.Create(image.Width(), image.Height(), colorBits)) {
        return false;
    }
    const int sourceStep = image.BytesPerPixel();
    const int targetStep = converted.BytesPerPixel();
    for (int y = 0; y < image.Height(); ++y) {
        const BYTE* source = image.GetBits(0, y);
        BYTE* target = converted.GetBits(0, y);
        for (int x = 0; x < image.Width(); ++x) {
            WidenPixel(source, image.ColorBits(), target, colorBits);
            source += sourceStep;
            target += targetStep;
        }
    }
    // The position has to be read before the move below overwrites `image`.
    converted.SetPosition(image.GetPosition());
    image = std::move(converted);
    return true;
}

}  // namespace

bool FCObjImage::ConvertTo24Bit() {
    return ConvertDepth(*this, 24);
}

bool FCObjImage::ConvertTo32Bit() {
    return ConvertDepth(*this, 32);
}

bool FCObjImage::ExpandFrame(bool copyEdge, int left, int top, int right, int bottom) {
    if (!IsValidImage() || left < 0 || top < 0 || right < 0 || bottom < 0) {
        return false;
    }
    // The sums are made in 64 bits so that large borders cannot overflow `int`. The narrowing
    // casts to `int` further down come after the size check for the same reason.
    const std::int64_t width = std::int64_t{m_width} + left + right;
    const std::int64_t height = std::int64_t{m_height} + top + bottom;
    if (!tessarine::IsBitmapSizeAllowed(width, height)) {
        return false;
    }
    FCObjImage grown;
    if (!grown.Create(static_cast<int>(width), static_cast<int>(height), m_colorBits)) {
        return false;
    }
    const int step = BytesPerPixel();
    for (int y = 0; y < grown.Height(); ++y) {
        const int sourceY = y - top;
        if (!copyEdge && (sourceY < 0 || sourceY >= m_height)) {
            continue;
        }
        // Clamping picks the nearest real row. With a height of 10 and `top` 2, y = 0 gives -2 and
        // reads row 0, while y = 13 gives 11 and reads row 9.
        const BYTE* source = GetBits(0, std::clamp(sourceY, 0, m_height - 1));
        BYTE* target = grown.GetBits(0, y);
        std::memcpy(target + std::size_t{static_cast<unsigned>(left)} * step, source,
                    static_cast<std::size_t>(GetPitch()));
        if (copyEdge) {
            const BYTE* last = source + static_cast<std::size_t>(m_width - 1) * step;
            for (int x = 0; x < left; ++x) {
                std::memcpy(target + static_cast<std::size_t>(x) * step, source, step);
            }
            // With `left` 2, an old width of 5 and `right` 2, columns 0 and 1 repeat the row's
            // first pixel and columns 7 and 8 its last.
            for (int x = left + m_width; x < grown.Width(); ++x) {
                std::memcpy(target + static_cast<std::size_t>(x) * step, last, step);
            }
        }
    }
    grown.SetPosition(m_position);
    *this = std::move(grown);
    return true;
}
