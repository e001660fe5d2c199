/*
 * Replaces each channel value by the median of the square window round it. The whole image is
 * first copied into floats, then its rows are shared out in strips. Each strip takes its samples
 * from that copy and stores only its own rows, so no strip sees another's results.
 */
#include <tessarine/platform/kit/neighbourhood_filters.h>

#include "platform/kit/float_image.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <vector>

namespace {

using tessarine::kit::FloatImage;

constexpr int kMaxRadius = 127;
constexpr int kCostPerSample = 4;

// Rows `top` to `bottom` of `image` from the windows of `values`, the image as it was.
void FilterRows(const FloatImage& values, int radius, FCObjImage& image, int top, int bottom) {
    const int channels = values.Channels();
    const int width = values.Width();
    const int height = values.Height();
    const int side = 2 * radius + 1;
    // The side is odd, so the sample count is odd too and has one true middle: radius 1 gives 9
    // samples and index 4.
    const std::size_t middle = static_cast<std::size_t>(side) * side / 2;
    // Both buffers belong to this call, so strips running at once do not share them.
    std::vector<float> window;
    std::vector<float> medians(values.RowLength());
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                window.clear();
                for (int dy = -radius; dy <= radius; ++dy) {
                    // Rows and columns outside the image repeat the edge. The window thus holds
                    // side * side samples even in a corner, which the fixed `middle` index depends
                    // on.
                    const float* row = values.Row(std::clamp(y + dy, 0, height - 1));
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const int column = std::clamp(x + dx, 0, width - 1);
                        window.push_back(row[static_cast<std::size_t>(column) * channels + c]);
                    }
                }
                // Only the middle element has to land in its sorted place, which is cheaper than a
                // full sort.
                std::nth_element(window.begin(), window.begin() + middle, window.end());
                medians[static_cast<std::size_t>(x) * channels + c] = window[middle];
            }
        }
        tessarine::kit::StoreRow(medians.data(), width, image.ColorBits(), image.GetBits(0, y));
    }
}

}  // namespace

// Sizes 2 and 3 both give radius 1. Sizes below 2 give 0, which `ProcessImage` takes as nothing to
// do.
FCPixelMedianFilter::FCPixelMedianFilter(int size)
    : m_radius(std::clamp(size / 2, 0, kMaxRadius)) {}

bool FCPixelMedianFilter::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelMedianFilter::ProcessImage(FCObjImage& image, FCObjProgress*) {
    if (m_radius == 0) {
        return;
    }
    const FloatImage values = FloatImage::From(image);
    if (values.IsEmpty()) {
        return;
    }
    const int side = 2 * m_radius + 1;
    const std::int64_t costPerRow = std::int64_t{kCostPerSample} * side * side * values.RowLength();
    tessarine::ParallelRows(values.Height(), costPerRow, [&](int top, int bottom) {
        FilterRows(values, m_radius, image, top, bottom);
    });
}
