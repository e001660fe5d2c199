#include <tessarine/platform/kit/neighbourhood_filters.h>

#include "platform/kit/float_image.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using tessarine::kit::FloatImage;

constexpr int kHalfDone = 50;
constexpr int kDone = 100;
constexpr double kRadiusPerSigma = 3.0;
constexpr double kSmallestSigma = 0.5;
constexpr int kCostPerSample = 8;

// A third-order recursive approximation of a Gaussian, run once forwards and once backwards:
// w[n] = b x[n] + a1 w[n-1] + a2 w[n-2] + a3 w[n-3], and the same from the other end. The gains
// add up to 1, so a constant line passes unchanged.
struct Recursion {
    double b;
    double a1;
    double a2;
    double a3;

    static Recursion ForSigma(double sigma) {
        sigma = std::max(sigma, kSmallestSigma);
        const double q = sigma >= 2.5 ? 0.98711 * sigma - 0.96330
                                      : 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
        const double q2 = q * q;
        const double q3 = q2 * q;
        const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
        const double b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
        const double b2 = -(1.4281 * q2 + 1.26661 * q3);
        const double b3 = 0.422205 * q3;
        const double a1 = b1 / b0;
        const double a2 = b2 / b0;
        const double a3 = b3 / b0;
        return {1.0 - (a1 + a2 + a3), a1, a2, a3};
    }
};

// Runs the recursion over `count` samples `stride` apart, in place, both ways. Beyond each end
// the line continues as its end value, which is where the recursion settles on a constant.
void FilterLine(float* first, int count, std::ptrdiff_t stride, const Recursion& r) {
    double w1 = first[0];
    double w2 = w1;
    double w3 = w1;
    float* sample = first;
    for (int i = 0; i < count; ++i, sample += stride) {
        const double w = r.b * *sample + r.a1 * w1 + r.a2 * w2 + r.a3 * w3;
        *sample = static_cast<float>(w);
        w3 = w2;
        w2 = w1;
        w1 = w;
    }
    sample -= stride;
    w2 = w3 = w1;
    for (int i = 0; i < count; ++i, sample -= stride) {
        const double w = r.b * *sample + r.a1 * w1 + r.a2 * w2 + r.a3 * w3;
        *sample = static_cast<float>(w);
        w3 = w2;
        w2 = w1;
        w1 = w;
    }
}

void FilterRows(FloatImage& image, const Recursion& recursion) {
    const std::int64_t costPerRow = std::int64_t{kCostPerSample} * image.RowLength();
    tessarine::ParallelRows(image.Height(), costPerRow, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int c = 0; c < image.Channels(); ++c) {
                FilterLine(image.Row(y) + c, image.Width(), image.Channels(), recursion);
            }
        }
    });
}

// Down columns `first` to `end` at once, a row at a time, so that memory is read in order.
void FilterColumns(FloatImage& image, const Recursion& r, int first, int end) {
    const std::size_t offset = static_cast<std::size_t>(first) * image.Channels();
    const std::size_t length = static_cast<std::size_t>(end - first) * image.Channels();
    std::vector<double> w1(image.Row(0) + offset, image.Row(0) + offset + length);
    std::vector<double> w2(w1);
    std::vector<double> w3(w1);
    const auto step = [&](float* row) {
        for (std::size_t i = 0; i < length; ++i) {
            const double w = r.b * row[i] + r.a1 * w1[i] + r.a2 * w2[i] + r.a3 * w3[i];
            row[i] = static_cast<float>(w);
            w3[i] = w2[i];
            w2[i] = w1[i];
            w1[i] = w;
        }
    };
    for (int y = 0; y < image.Height(); ++y) {
        step(image.Row(y) + offset);
    }
    w2 = w1;
    w3 = w1;
    for (int y = image.Height() - 1; y >= 0; --y) {
        step(image.Row(y) + offset);
    }
}

void FilterColumns(FloatImage& image, const Recursion& recursion) {
    const std::int64_t costPerColumn =
        std::int64_t{kCostPerSample} * image.Height() * image.Channels();
    tessarine::ParallelRows(image.Width(), costPerColumn, [&](int first, int end) {
        FilterColumns(image, recursion, first, end);
    });
}

}  // namespace

FCPixelBlur_Gauss_IIR::FCPixelBlur_Gauss_IIR(int horizontalRadius, int verticalRadius)
    : m_horizontalRadius(horizontalRadius), m_verticalRadius(verticalRadius) {}

bool FCPixelBlur_Gauss_IIR::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage();
}

void FCPixelBlur_Gauss_IIR::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    if (m_horizontalRadius <= 0 && m_verticalRadius <= 0) {
        return;
    }
    FloatImage values = FloatImage::From(image);
    if (values.IsEmpty()) {
        return;
    }
    if (m_horizontalRadius > 0) {
        FilterRows(values, Recursion::ForSigma(m_horizontalRadius / kRadiusPerSigma));
    }
    if (progress != nullptr) {
        progress->SetProgress(kHalfDone);
    }
    if (m_verticalRadius > 0) {
        FilterColumns(values, Recursion::ForSigma(m_verticalRadius / kRadiusPerSigma));
    }
    values.StoreInto(image);
    if (progress != nullptr) {
        progress->SetProgress(kDone);
    }
}
