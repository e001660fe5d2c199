/*
 * Supplies the two pixel processors behind the shape collage: one counts the dark pixels of a
 * mask, the other collects a cell wherever a grid point has a dark surrounding. Both are driven
 * from outside, pixel by pixel, after BeforeProcess has reset the count or stored the backup. The
 * finder works in mask coordinates and multiplies by m_fScale only when it writes a cell.
 */
#include <tessarine/layouts/shape_collage.h>
#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>

namespace {

constexpr int kMinimumCell = 2;
constexpr int kMinimumSpacing = 2;
constexpr int kBitsPerPixel = 32;
// Equals the threshold that ComputeShapeCells counts with. If the two differed, the scale would be
// worked out for another area than the one being filled.
constexpr BYTE kDarkLevel = 170;
constexpr BYTE kOpaque = 255;

bool IsValid32Bit(const FCObjImage& image) {
    return image.IsValidImage() && image.ColorBits() == kBitsPerPixel;
}

}  // namespace

FCPixelCalcArea::FCPixelCalcArea(unsigned char threshold) : m_byThreshold(threshold) {}

bool FCPixelCalcArea::AcceptsImage(const FCObjImage& image) {
    return IsValid32Bit(image);
}

int FCPixelCalcArea::ProcessKind() {
    return kEveryPixel;
}

void FCPixelCalcArea::BeforeProcess(FCObjImage& /*image*/) {
    m_iPixelCount = 0;
}

// Integer mean against an exclusive limit: with a threshold of 170, a channel sum of 509 gives 169
// and counts, while 510 gives 170 and does not.
void FCPixelCalcArea::ProcessPixel(FCObjImage& /*image*/, int /*x*/, int /*y*/, BYTE* pixel) {
    if ((pixel[0] + pixel[1] + pixel[2]) / 3 < m_byThreshold) {
        ++m_iPixelCount;
    }
}

// The lower bounds keep cell size and spacing positive, whatever the settings hold.
FCPixelShapeCollage::FCPixelShapeCollage(int cellSize, int spacingPercent, float scale)
    : m_iCellSize(std::max(kMinimumCell, cellSize)),
      m_iSpacingPercent(std::max(kMinimumSpacing, spacingPercent)),
      m_fScale(scale) {}

bool FCPixelShapeCollage::AcceptsImage(const FCObjImage& image) {
    return IsValid32Bit(image) && m_fScale > 0.0f;
}

int FCPixelShapeCollage::ProcessKind() {
    return kEveryPixel;
}

void FCPixelShapeCollage::BeforeProcess(FCObjImage& image) {
    SetBackup(image);
}

// Grid distance in mask pixels, at least 1 so that the modulo in ProcessPixel never divides by
// zero. Cell 128, spacing 90 percent and scale 2 give 57.6, cut to 57.
int FCPixelShapeCollage::Step() const {
    if (m_fScale <= 0.0f) {
        return 1;
    }
    return std::max(1, tessarine::Truncate(m_iSpacingPercent / 100.0 * m_iCellSize /
                                           static_cast<double>(m_fScale)));
}

// Runs for every pixel but acts only on grid points. With a step of 57 and a scale of 2, the point
// x = 57 gives a cell starting at 114.
void FCPixelShapeCollage::ProcessPixel(FCObjImage& /*image*/, int x, int y, BYTE* /*pixel*/) {
    const int step = Step();
    // Without its copy of the mask (no memory for it) the finder has nothing to look at.
    if (x % step != 0 || y % step != 0 || !GetBackup()) {
        return;
    }
    // Blue alone stands for the brightness, which relies on the mask having been turned grey
    // beforehand.
    if (CalcCellAverage(x, y).rgbBlue >= kDarkLevel) {
        return;
    }
    const int left = tessarine::Truncate(static_cast<double>(static_cast<float>(x) * m_fScale));
    const int top = tessarine::Truncate(static_cast<double>(static_cast<float>(y) * m_fScale));
    // Saturating sums keep the far edges from overflowing an int.
    m_Cells.emplace_back(left, top, tessarine::SaturatingAdd(left, m_iCellSize),
                         tessarine::SaturatingAdd(top, m_iCellSize));
}

// Mean colour of the window that starts at x, y, cut off at the mask's borders. Channels are
// weighted by alpha, so a black opaque pixel next to a fully transparent white one averages to
// black.
RGBQUAD FCPixelShapeCollage::CalcCellAverage(int x, int y) const {
    RGBQUAD average{};
    const FCObjImage* backup = GetBackup();
    // One cell of the page covers this many mask pixels.
    const int window =
        m_fScale > 0.0f
            ? std::max(1, tessarine::Truncate(m_iCellSize / static_cast<double>(m_fScale)))
            : 1;
    const int right = backup ? std::min(backup->Width(), tessarine::SaturatingAdd(x, window)) : 0;
    const int bottom = backup ? std::min(backup->Height(), tessarine::SaturatingAdd(y, window)) : 0;
    const int left = std::max(0, x);
    const int top = std::max(0, y);
    double blue = 0.0;
    double green = 0.0;
    double red = 0.0;
    double alpha = 0.0;
    double pixels = 0.0;
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const BYTE* pixel = backup->GetBits(column, row);
            const double weight = pixel[3];
            blue += pixel[0] * weight;
            green += pixel[1] * weight;
            red += pixel[2] * weight;
            alpha += weight;
            pixels += 1.0;
        }
    }
    // Zero total alpha would divide by zero; the colour then keeps its initial zeros.
    if (alpha > 0.0) {
        average.rgbBlue = static_cast<BYTE>(blue / alpha);
        average.rgbGreen = static_cast<BYTE>(green / alpha);
        average.rgbRed = static_cast<BYTE>(red / alpha);
    }
    average.rgbReserved = pixels > 0.0 ? static_cast<BYTE>(alpha / pixels) : kOpaque;
    return average;
}
