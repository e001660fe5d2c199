/*
 * Scatters an image by giving each pixel the whole value, alpha included, of a random pixel near
 * it. The source is the backup from BeforeProcess, so no pixel is scattered twice.
 */
#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/platform/system/runtime_random.h>

#include <algorithm>

namespace {

// Size 5 at position 10 picks from 8..12, size 4 from 8..11; past the border the edge is taken.
int Scatter(int at, int size, int last) {
    return std::clamp(at - size / 2 + tessarine::Rand() % size, 0, last);
}

}  // namespace

FCPixelSplash::FCPixelSplash(int size) : m_size(std::max(kMinSize, size)) {
    tessarine::SeedRandFromClock();
}

void FCPixelSplash::BeforeProcess(FCObjImage& image) {
    SetBackup(image);
}

void FCPixelSplash::ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) {
    const FCObjImage* backup = GetBackup();
    if (backup == nullptr) {
        return;
    }
    const int sourceX = Scatter(x, m_size, image.Width() - 1);
    const int sourceY = Scatter(y, m_size, image.Height() - 1);
    std::copy_n(backup->GetBits(sourceX, sourceY), image.BytesPerPixel(), pixel);
}
