/*
 * Blurs an image along circles around its centre. Turns prepares the cosines and sines of a fan of
 * angles once; ProcessImage then rotates each pixel's offset from the centre by these and writes
 * the mean of the samples found there. It reads the backup made by BeforeProcess, because a sample
 * may lie in a row that is already overwritten.
 */
#include <tessarine/page/imaging/processors/motion_blurs.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/processors/rows.h"
#include "page/imaging/processors/weighted_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kTurnDegrees = 360;
constexpr int kAlphaBits = 32;

struct Turn {
    double cos;
    double sin;
};

// Angles spread evenly from -angle / 2 to +angle / 2, more the farther the image reaches.
std::vector<Turn> Turns(double angle, int reach) {
    // The added 2 guarantees two turns, so the step never divides by zero. For 10 degrees and a
    // reach of 400 this is 20 * 4 * 0.1745 + 2, cut to 15 turns.
    const int count = tessarine::Truncate(std::sqrt(static_cast<double>(reach)) * 4 * angle + 2.0);
    const double step = angle / (count - 1);
    std::vector<Turn> turns(count);
    for (int i = 0; i < count; ++i) {
        // Centred on zero: with 15 turns, number 7 is the pixel's own place.
        const double at = i * step - (count - 1) * step / 2.0;
        turns[i] = {std::cos(at), std::sin(at)};
    }
    return turns;
}

}  // namespace

FCPixelBlur_Radial::FCPixelBlur_Radial(int angle)
    : m_angle(static_cast<int>(std::llabs(std::int64_t{angle}) % kTurnDegrees)) {}

void FCPixelBlur_Radial::BeforeProcess(FCObjImage& image) {
    SetBackup(image);
}

void FCPixelBlur_Radial::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    const FCObjImage* backup = GetBackup();
    if (backup == nullptr) {
        return;
    }
    const int width = image.Width();
    const int height = image.Height();
    const bool hasAlpha = image.ColorBits() == kAlphaBits;
    const int cx = width / 2;
    const int cy = height / 2;
    const double farX = std::max(cx, width - cx);
    const double farY = std::max(cy, height - cy);
    // The distance from the centre to the farthest corner.
    const int reach = tessarine::Truncate(std::sqrt(farX * farX + farY * farY));
    const std::vector<Turn> turns = Turns(m_angle * kPi / 180, reach);
    const int count = static_cast<int>(turns.size());
    const std::int64_t costPerRow = std::int64_t{width} * count;
    tessarine::processors::ForEachRow(height, costPerRow, progress, [&](int y) {
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const int distance = tessarine::Truncate(std::sqrt(dx * dx + dy * dy));
            // Arcs near the centre are shorter and need fewer samples: with reach 400, a pixel at
            // distance 100 takes every fourth turn. The upper limit still leaves at least two
            // samples.
            const int stride = distance == 0 ? 1 : std::clamp(reach / distance, 1, count - 1);
            tessarine::processors::WeightedSum sum;
            for (int i = 0; i < count; i += stride) {
                const int sx = tessarine::Truncate(dx * turns[i].cos + cx - dy * turns[i].sin);
                const int sy = tessarine::Truncate(dx * turns[i].sin + cy + dy * turns[i].cos);
                // Samples outside the image are left out, so the mean covers the remaining ones.
                if (sx >= 0 && sx < width && sy >= 0 && sy < height) {
                    sum.Add(backup->GetBits(sx, sy), hasAlpha);
                }
            }
            sum.WriteTo(image.GetBits(x, y), hasAlpha);
        }
    });
}
