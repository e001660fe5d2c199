/*
 * Turns an image into a grey relief lit from a chosen angle. The constructor builds a 3 by 3
 * kernel from the angle, BeforeProcess keeps a backup, and ProcessPixel weighs the luminance of
 * the backup's neighbours, so pixels already written do not feed into later ones.
 */
#include <tessarine/page/imaging/processors/artistic_effects.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kQuarterPi = 0.7853981633974483;
constexpr int kMidGrey = 128;

int Luminance(const BYTE* pixel) {
    return (30 * pixel[2] + 59 * pixel[1] + 11 * pixel[0]) / 100;
}

}  // namespace

FCPixelEmboss::FCPixelEmboss(int angle) : m_angle(angle) {
    const double x = angle * kPi / 180;
    // Entries facing each other across the centre are cosines half a turn apart and cancel out. A
    // flat area therefore sums to about 0 and ends as mid grey 128.
    m_kernel = {{
        {std::cos(x + kQuarterPi), std::cos(x + 2 * kQuarterPi), std::cos(x + 3 * kQuarterPi)},
        {std::cos(x), 0.0, std::cos(x + kPi)},
        {std::cos(x - kQuarterPi), std::cos(x - 2 * kQuarterPi), std::cos(x - 3 * kQuarterPi)},
    }};
}

void FCPixelEmboss::BeforeProcess(FCObjImage& image) {
    SetBackup(image);
}

void FCPixelEmboss::ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) {
    const FCObjImage* backup = GetBackup();
    if (backup == nullptr) {
        return;
    }
    const int right = image.Width() - 1;
    const int bottom = image.Height() - 1;
    double sum = 0.0;
    for (int row = 0; row < 3; ++row) {
        // Beyond the border the nearest edge pixel is repeated, so every pixel has nine samples.
        const int sourceY = std::clamp(y + row - 1, 0, bottom);
        for (int column = 0; column < 3; ++column) {
            const int sourceX = std::clamp(x + column - 1, 0, right);
            sum += Luminance(backup->GetBits(sourceX, sourceY)) * m_kernel[row][column];
        }
    }
    const BYTE grey = tessarine::ClampToByte(tessarine::Truncate(sum) + kMidGrey);
    pixel[0] = pixel[1] = pixel[2] = grey;
}
