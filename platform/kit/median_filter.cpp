#include <tessarine/platform/kit/neighbourhood_filters.h>

#include "platform/kit/float_image.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxRadius = 127;

}  // namespace

FCPixelMedianFilter::FCPixelMedianFilter(int size)
    : m_radius(std::clamp(size / 2, 0, kMaxRadius)) {}

bool FCPixelMedianFilter::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelMedianFilter::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    if (m_radius == 0) {
        return;
    }
    const tessarine::kit::FloatImage values = tessarine::kit::FloatImage::From(image);
    if (values.IsEmpty()) {
        return;
    }
    const int channels = values.Channels();
    const int width = values.Width();
    const int height = values.Height();
    const std::size_t middle = static_cast<std::size_t>(2 * m_radius + 1) * (2 * m_radius + 1) / 2;
    std::vector<float> window;
    std::vector<float> medians(values.RowLength());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                window.clear();
                for (int dy = -m_radius; dy <= m_radius; ++dy) {
                    const float* row = values.Row(std::clamp(y + dy, 0, height - 1));
                    for (int dx = -m_radius; dx <= m_radius; ++dx) {
                        const int column = std::clamp(x + dx, 0, width - 1);
                        window.push_back(row[static_cast<std::size_t>(column) * channels + c]);
                    }
                }
                std::nth_element(window.begin(), window.begin() + middle, window.end());
                medians[static_cast<std::size_t>(x) * channels + c] = window[middle];
            }
        }
        tessarine::kit::StoreRow(medians.data(), width, image.ColorBits(), image.GetBits(0, y));
        if (progress != nullptr) {
            progress->SetProgress((y + 1) * 100 / height);
        }
    }
}
