/*
 * Blurs an image along the lines that run out from its centre. For each pixel ProcessImage
 * averages samples of the backup, starting at the pixel itself and stepping outwards. The backup
 * from BeforeProcess keeps the samples unblurred whatever order the rows run in.
 */
#include <tessarine/page/imaging/processors/motion_blurs.h>
#include <tessarine/platform/system/numeric.h>

#include "page/imaging/processors/rows.h"
#include "page/imaging/processors/weighted_sum.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr double kStepOut = 0.02;
constexpr int kAlphaBits = 32;
// The samples that a pixel takes in the cost of a row, at most: the line of most pixels leaves
// the image long before a long blur ends.
constexpr int kSamplesCounted = 64;

}  // namespace

FCPixelBlur_Zoom::FCPixelBlur_Zoom(int length) : m_length(std::clamp(length, 0, kMaxLength)) {}

void FCPixelBlur_Zoom::BeforeProcess(FCObjImage& image) {
    SetBackup(image);
}

void FCPixelBlur_Zoom::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    const FCObjImage* backup = GetBackup();
    if (backup == nullptr) {
        return;
    }
    const int width = image.Width();
    const int height = image.Height();
    const bool hasAlpha = image.ColorBits() == kAlphaBits;
    const int cx = width / 2;
    const int cy = height / 2;
    const std::int64_t costPerRow = std::int64_t{width} * std::min(m_length, kSamplesCounted);
    tessarine::processors::ForEachRow(height, costPerRow, progress, [&](int y) {
        for (int x = 0; x < width; ++x) {
            // With length 0 no sample is added, and WriteTo leaves the pixel as it is.
            tessarine::processors::WeightedSum sum;
            for (int i = 0; i < m_length; ++i) {
                // Steps grow with the distance from the centre: 100 pixels out, the samples lie at
                // 100, 102, 104 and so on.
                const double scale = 1.0 + kStepOut * i;
                const int sx = tessarine::Truncate(cx + (x - cx) * scale);
                const int sy = tessarine::Truncate(cy + (y - cy) * scale);
                if (sx < 0 || sx >= width || sy < 0 || sy >= height) {
                    // The scale only grows, so a line that has left the image does not come back
                    // and the remaining steps can be skipped.
                    break;
                }
                sum.Add(backup->GetBits(sx, sy), hasAlpha);
            }
            sum.WriteTo(image.GetBits(x, y), hasAlpha);
        }
    });
}
