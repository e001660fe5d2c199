#include "platform/graphics/metafile/metafile.h"

#include <tessarine/platform/system/limits.h>

#include "platform/graphics/metafile/formats.h"

#include <algorithm>
#include <cmath>

namespace tessarine::metafile {

bool IsMetafile(std::span<const BYTE> file) {
    return IsWmf(file) || IsEmf(file);
}

PixelBuffer DecodeMetafile(std::span<const BYTE> file) {
    if (IsEmf(file)) {
        return PlayEmf(file);
    }
    if (IsWmf(file)) {
        return PlayWmf(file);
    }
    return {};
}

std::optional<Gdiplus::Size> PictureSize(double width, double height) {
    width = std::round(std::fabs(width));
    height = std::round(std::fabs(height));
    const double side = static_cast<double>(kMaxBitmapSide);
    if (!(width >= 1 && width <= side && height >= 1 && height <= side)) {
        return std::nullopt;
    }
    // A few bytes can ask for an enormous picture: above the cap it keeps its shape at a lower
    // resolution, as the player maps the whole picture onto whatever size it is given.
    const double pixels = width * height;
    const double cap = static_cast<double>(kMaxMetafilePixels);
    if (pixels > cap) {
        const double scale = std::sqrt(cap / pixels);
        width = std::max(1.0, std::floor(width * scale));
        height = std::max(1.0, std::floor(height * scale));
    }
    const Gdiplus::Size size(static_cast<int>(width), static_cast<int>(height));
    if (!IsBitmapSizeAllowed(size.Width, size.Height)) {
        return std::nullopt;
    }
    return size;
}

}  // namespace tessarine::metafile
