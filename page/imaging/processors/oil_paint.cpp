/*
 * Gives each pixel the colour of a neighbour whose grey level is the most frequent in the square
 * around it, which yields flat dabs of paint. BeforeProcess prepares a backup for the colours and
 * a grey copy for the counting. ProcessImage then runs ProcessPixel row by row; as it reads only
 * those two copies, rows can run in any order.
 */
#include <tessarine/page/imaging/processors/artistic_effects.h>
#include <tessarine/platform/kit/tone_filters.h>

#include "page/imaging/processors/rows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

FCPixelOilPaint::FCPixelOilPaint(int radius)
    : m_radius(std::clamp(radius, kMinRadius, kMaxRadius)), m_blockSize(2 * m_radius + 1) {}

FCPixelOilPaint::~FCPixelOilPaint() = default;

void FCPixelOilPaint::BeforeProcess(FCObjImage& image) {
    SetBackup(image);
    // Dropped first, so that a failed copy leaves no grey image of an earlier picture;
    // ProcessPixel does nothing without one.
    m_grey.reset();
    if (GetBackup() == nullptr) {
        return;
    }
    try {
        m_grey = std::make_unique<FCObjImage>(*GetBackup());
    } catch (const std::bad_alloc&) {
        return;
    }
    FCPixelConvertTo8BitGray toGrey;
    m_grey->SinglePixelProcessProc(toGrey);
}

int FCPixelOilPaint::ProcessKind() {
    return kWholeImage;
}

void FCPixelOilPaint::ProcessImage(FCObjImage& image, FCObjProgress* progress) {
    // Radius 3 means 7 * 7 * 2 = 98 operations a pixel; 64 bits keep the product from overflowing.
    const auto costPerRow = std::int64_t{image.Width()} * m_blockSize * m_blockSize * 2;
    tessarine::processors::ForEachRow(image.Height(), costPerRow, progress, [&](int y) {
        for (int x = 0; x < image.Width(); ++x) {
            ProcessPixel(image, x, y, image.GetBits(x, y));
        }
    });
}

void FCPixelOilPaint::ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) {
    const FCObjImage* backup = GetBackup();
    if (backup == nullptr || m_grey == nullptr || m_grey->ColorBits() != 8) {
        return;
    }
    const int right = image.Width() - 1;
    const int bottom = image.Height() - 1;
    std::array<int, 256> counts{};
    int best = 0;
    int chosenX = x;
    int chosenY = y;
    for (int row = y - m_radius; row <= y + m_radius; ++row) {
        // Rows and columns past the border repeat the edge, whose pixels then count more than
        // once.
        const int sourceY = std::clamp(row, 0, bottom);
        const BYTE* greyRow = m_grey->GetBits(0, sourceY);
        for (int column = x - m_radius; column <= x + m_radius; ++column) {
            const int sourceX = std::clamp(column, 0, right);
            const int count = ++counts[greyRow[sourceX]];
            // Only a strictly higher count replaces the choice, so on a tie the level that got
            // there first wins: 10, 10, 20, 20 picks the second 10.
            if (count > best) {
                best = count;
                chosenX = sourceX;
                chosenY = sourceY;
            }
        }
    }
    std::copy_n(backup->GetBits(chosenX, chosenY), 3, pixel);
}
