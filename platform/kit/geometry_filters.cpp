/*
 * Mirrors, flips and turns images by moving whole pixels, so no value is ever blended. Mirror and
 * flip swap pixels or rows in place and need no second image. The quarter turns change the shape,
 * so Turn fills a new image through Remap and then moves it over the old one.
 */
#include <tessarine/platform/kit/geometry_filters.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kTile = 64;

// Fills `target` from `source`, where `sourceOf` gives for each target pixel the source pixel that
// lands there. Tiles keep both images' rows in the cache while a turn reads across them.
template <typename SourceOf>
void Remap(const FCObjImage& source, FCObjImage& target, SourceOf sourceOf) {
    // `sourceOf` must stay inside the source, because GetBits gives null for a pixel outside it
    // and the copy below does not check.
    const std::size_t step = static_cast<std::size_t>(source.BytesPerPixel());
    for (int tileY = 0; tileY < target.Height(); tileY += kTile) {
        for (int tileX = 0; tileX < target.Width(); tileX += kTile) {
            // Tiles at the right and bottom edges are cut short: a width of 100 is covered by
            // columns 0 to 63 and 64 to 99.
            const int endY = std::min(tileY + kTile, target.Height());
            const int endX = std::min(tileX + kTile, target.Width());
            for (int y = tileY; y < endY; ++y) {
                BYTE* out = target.GetBits(tileX, y);
                for (int x = tileX; x < endX; ++x, out += step) {
                    const auto [sourceX, sourceY] = sourceOf(x, y);
                    std::memcpy(out, source.GetBits(sourceX, sourceY), step);
                }
            }
        }
    }
}

// Width and height change places in the new image. If it cannot be created, the caller's image
// stays unturned, and no error is reported.
template <typename SourceOf>
void Turn(FCObjImage& image, SourceOf sourceOf) {
    FCObjImage turned;
    if (!turned.Create(image.Height(), image.Width(), image.ColorBits())) {
        return;
    }
    Remap(image, turned, sourceOf);
    turned.SetPosition(image.GetPosition());
    image = std::move(turned);
}

}  // namespace

bool FCPixelMirror::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelMirror::ProcessImage(FCObjImage& image, FCObjProgress*) {
    const int step = image.BytesPerPixel();
    for (int y = 0; y < image.Height(); ++y) {
        BYTE* left = image.GetBits(0, y);
        BYTE* right = image.GetBits(image.Width() - 1, y);
        // The pointers close in from both ends; with an odd width they meet on the middle pixel,
        // which stays where it is.
        for (; left < right; left += step, right -= step) {
            std::swap_ranges(left, left + step, right);
        }
    }
}

bool FCPixelFlip::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelFlip::ProcessImage(FCObjImage& image, FCObjProgress*) {
    const std::size_t pitch = static_cast<std::size_t>(image.GetPitch());
    // With an odd height the middle row is left alone, and an image of one row does not enter the
    // loop.
    for (int top = 0, bottom = image.Height() - 1; top < bottom; ++top, --bottom) {
        BYTE* upper = image.GetBits(0, top);
        std::swap_ranges(upper, upper + pitch, image.GetBits(0, bottom));
    }
}

bool FCPixelRotate90::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelRotate90::ProcessImage(FCObjImage& image, FCObjProgress*) {
    const int oldHeight = image.Height();
    // A clockwise turn. In an image 3 wide and 2 high, target (0, 0) takes source (0, 1), the
    // bottom left pixel, and target (1, 0) takes (0, 0).
    Turn(image, [oldHeight](int x, int y) { return std::pair{y, oldHeight - 1 - x}; });
}

bool FCPixelRotate270::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelRotate270::ProcessImage(FCObjImage& image, FCObjProgress*) {
    const int oldWidth = image.Width();
    // A counterclockwise turn. In an image 3 wide and 2 high, target (0, 0) takes source (2, 0),
    // the top right pixel, and target (0, 2) takes (0, 0).
    Turn(image, [oldWidth](int x, int y) { return std::pair{oldWidth - 1 - y, x}; });
}
