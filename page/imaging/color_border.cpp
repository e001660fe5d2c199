/*
 * Gives a border its default look and converts its width to pixels, either taken as it stands or
 * as a percentage of half a reference length.
 */
#include <tessarine/page/imaging/color_border.h>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr int kDefaultWidth = 1;

}  // namespace

SColorBorderProp::SColorBorderProp() {
    Reset();
}

void SColorBorderProp::Reset() {
    m_crBorderColor = kWhite;
    m_iBorderWidth = kDefaultWidth;
    m_iBorderUnit = kPercentOfHalfReference;
}

unsigned int SColorBorderProp::GetPixelWidth(int referenceLength) const {
    switch (m_iBorderUnit) {
        case kPixels:
            return static_cast<unsigned int>(m_iBorderWidth);
        case kPercentOfHalfReference: {
            // A width of 10 percent at a reference length of 400 gives 0.1 * 0.5 * 400 = 20
            // pixels.
            const double width =
                static_cast<unsigned int>(m_iBorderWidth) / 100.0 * 0.5 * referenceLength;
            // Compared before the cast, so that no width leaves the range of the result.
            return width > 0 && width < 4294967296.0 ? static_cast<unsigned int>(width) : 0;
        }
        default:
            return 0;
    }
}
