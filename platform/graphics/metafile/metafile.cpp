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
    const Gdiplus::Size size(static_cast<int>(width), static_cast<int>(height));
    if (!IsBitmapSizeAllowed(size.Width, size.Height)) {
        return std::nullopt;
    }
    return size;
}

}  // namespace tessarine::metafile
