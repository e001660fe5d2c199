/*
 * Gives each pixel the mean of a square window centred on it, in two passes over a float copy of
 * the image. ProcessImage first averages along the rows of the copy, then down its columns, and
 * the column pass rounds its results straight into the caller's image. The order matters, because
 * a column task reads finished rows above and below the one it writes. Both passes keep a running
 * sum, adding the sample that enters the window and dropping the one that leaves, so the time per
 * pixel does not grow with the radius.
 */
#include <tessarine/platform/kit/neighbourhood_filters.h>

#include "platform/kit/float_image.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <vector>

namespace {

using tessarine::kit::FloatImage;

constexpr int kMaxRadius = 32767;
constexpr int kHalfDone = 50;
constexpr int kDone = 100;
constexpr int kCostPerSample = 4;

// The window [i - radius, i + radius] of a line of `count` samples, `stride` apart. Beyond the
// ends a sample repeats the end one, or is 0.
class Line {
public:
    Line(const float* first, int count, std::size_t stride, bool copyEdge)
        : m_first(first), m_count(count), m_stride(stride), m_copyEdge(copyEdge) {}

    double At(std::int64_t i) const {
        if (i < 0) {
            return m_copyEdge ? m_first[0] : 0.0;
        }
        if (i >= m_count) {
            return m_copyEdge ? m_first[(m_count - 1) * m_stride] : 0.0;
        }
        return m_first[static_cast<std::size_t>(i) * m_stride];
    }

    // The sum of the window around sample 0, in time proportional to the line, not the radius.
    double FirstWindow(int radius) const {
        // The window holds `radius` places before the line, the samples inside it and whatever is
        // left past its end. With samples 10, 20, 30, radius 5 and copied edges, `inside` is 2 and
        // the sum is 5 * 10 + 60 + 3 * 30 = 200 over 11 places.
        const int inside = std::min(radius, m_count - 1);
        double sum = static_cast<double>(radius) * At(-1);
        for (int i = 0; i <= inside; ++i) {
            sum += At(i);
        }
        return sum + static_cast<double>(radius - inside) * At(m_count);
    }

private:
    const float* m_first;
    int m_count;
    std::size_t m_stride;
    bool m_copyEdge;
};

void BlurRows(FloatImage& image, int radius, bool copyEdge, int top, int bottom) {
    const int channels = image.Channels();
    const double side = 2.0 * radius + 1.0;
    // The row is overwritten as it is averaged while the sum still has to drop unblurred samples
    // further left, so samples are read from this copy.
    std::vector<float> source(image.RowLength());
    for (int y = top; y < bottom; ++y) {
        float* row = image.Row(y);
        std::copy(row, row + image.RowLength(), source.begin());
        for (int c = 0; c < channels; ++c) {
            const Line line(source.data() + c, image.Width(), channels, copyEdge);
            double sum = line.FirstWindow(radius);
            for (int x = 0; x < image.Width(); ++x) {
                row[static_cast<std::size_t>(x) * channels + c] = static_cast<float>(sum / side);
                // Moves the window on by one sample. For 3, 6, 9 with radius 1 and copied edges
                // the sum starts at 3 + 3 + 6 = 12 and becomes 12 + 9 - 3 = 18, so the first two
                // means are 4 and 6.
                sum += line.At(std::int64_t{x} + radius + 1) - line.At(std::int64_t{x} - radius);
            }
        }
    }
}

// Columns `first` to `end` of row `y` as the column sums see it: beyond the image the edge row,
// or none (zeros).
const float* RowAt(const FloatImage& image, std::int64_t y, bool copyEdge, int first) {
    if (y < 0 || y >= image.Height()) {
        if (!copyEdge) {
            return nullptr;
        }
        y = y < 0 ? 0 : image.Height() - 1;
    }
    return image.Row(static_cast<int>(y)) + static_cast<std::size_t>(first) * image.Channels();
}

void AddRow(std::vector<double>& sums, const float* row, double weight) {
    if (row != nullptr) {
        for (std::size_t i = 0; i < sums.size(); ++i) {
            sums[i] += weight * row[i];
        }
    }
}

// Down columns `first` to `end`, all of a row at once, writing each finished row into `target`.
void BlurColumnsInto(const FloatImage& image, int radius, bool copyEdge, FCObjImage& target,
                     int first, int end) {
    const std::size_t length = static_cast<std::size_t>(end - first) * image.Channels();
    const int height = image.Height();
    const double side = 2.0 * radius + 1.0;
    const auto rowAt = [&](std::int64_t y) { return RowAt(image, y, copyEdge, first); };
    std::vector<double> sums(length);
    std::vector<float> averaged(length);
    const int inside = std::min(radius, height - 1);
    // The sums start as in Line::FirstWindow, but for a whole row of columns together; a null row
    // counts as zeros and adds nothing.
    AddRow(sums, rowAt(-1), radius);
    for (int y = 0; y <= inside; ++y) {
        AddRow(sums, rowAt(y), 1.0);
    }
    AddRow(sums, rowAt(height), radius - inside);
    for (int y = 0; y < height; ++y) {
        for (std::size_t i = 0; i < length; ++i) {
            averaged[i] = static_cast<float>(sums[i] / side);
        }
        // The result goes to the image and not back into the float copy, since the subtraction
        // below still needs the copy's rows as the first pass left them.
        tessarine::kit::StoreRow(averaged.data(), end - first, target.ColorBits(),
                                 target.GetBits(first, y));
        AddRow(sums, rowAt(std::int64_t{y} + radius + 1), 1.0);
        AddRow(sums, rowAt(std::int64_t{y} - radius), -1.0);
    }
}

}  // namespace

// The window is 2 * (length / 2) + 1 wide: lengths 4 and 5 both give radius 2 and a window of 5,
// while 1 or less gives radius 0, which ProcessImage leaves unblurred.
FCPixelBlur_Box::FCPixelBlur_Box(int length, bool copyEdge)
    : m_radius(std::clamp(length / 2, 0, kMaxRadius)), m_copyEdge(copyEdge) {}

bool FCPixelBlur_Box::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelBlur_Box::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    if (m_radius == 0) {
        return;
    }
    FloatImage values = FloatImage::From(image);
    if (values.IsEmpty()) {
        return;
    }
    const std::int64_t costPerRow = std::int64_t{kCostPerSample} * values.RowLength();
    tessarine::ParallelRows(values.Height(), costPerRow, [&](int top, int bottom) {
        BlurRows(values, m_radius, m_copyEdge, top, bottom);
    });
    if (progress != nullptr) {
        progress->SetProgress(kHalfDone);
    }
    const std::int64_t costPerColumn =
        std::int64_t{kCostPerSample} * values.Height() * values.Channels();
    // The range split here is columns, so tasks share the image's rows but write separate columns
    // of them.
    tessarine::ParallelRows(values.Width(), costPerColumn, [&](int first, int end) {
        BlurColumnsInto(values, m_radius, m_copyEdge, image, first, end);
    });
    if (progress != nullptr) {
        progress->SetProgress(kDone);
    }
}
