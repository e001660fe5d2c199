/*
 * Spreads the strength of an image's colours over the full range while each pixel keeps its grey
 * ink. BeforeProcess reads the whole image to find the smallest and largest value of the colour
 * part, and ProcessPixel rescales the value of each pixel between those two. The scan has to
 * finish before the first pixel changes, and both steps go through InkSplit so that they measure
 * the same thing.
 */
#include <tessarine/page/imaging/processors/color_adjust.h>

#include "page/imaging/processors/color_models.h"

#include <algorithm>

namespace {

// A pixel as CMY inks: the grey that all three share and the colour left above it.
struct InkSplit {
    explicit InkSplit(const BYTE* pixel)
        : cyan(255 - pixel[0]), magenta(255 - pixel[1]), yellow(255 - pixel[2]) {
        black = std::min({cyan, magenta, yellow});
    }

    // The colour part as a colour whose blue, green and red bytes are its cyan, magenta and
    // yellow.
    tessarine::processors::Hsv ColourPart() const {
        return tessarine::processors::RgbToHsv(static_cast<BYTE>(yellow - black),
                                               static_cast<BYTE>(magenta - black),
                                               static_cast<BYTE>(cyan - black));
    }

    int cyan;
    int magenta;
    int yellow;
    int black;
};

// Puts the black back and turns ink into light: part 100 with black 50 gives 255 - 150 = 105. The
// cap at 255 keeps the cast from wrapping.
BYTE AddInk(BYTE part, int black) {
    return static_cast<BYTE>(255 - std::min(255, part + black));
}

}  // namespace

FCPixelAutoColorEnhance::FCPixelAutoColorEnhance() = default;

void FCPixelAutoColorEnhance::BeforeProcess(FCObjImage& image) {
    // The limits start crossed over, so the first pixel replaces both and nothing is left from an
    // earlier image.
    m_largest = 0.0;
    m_smallest = 1.0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const double value = InkSplit(image.GetBits(x, y)).ColourPart().value;
            m_largest = std::max(m_largest, value);
            m_smallest = std::min(m_smallest, value);
        }
    }
}

void FCPixelAutoColorEnhance::ProcessPixel(FCObjImage&, int, int, BYTE* pixel) {
    using namespace tessarine::processors;
    const InkSplit inks(pixel);
    Hsv part = inks.ColourPart();
    // With one value throughout there is no range to divide by, so the value stays as it is.
    if (m_largest != m_smallest) {
        part.value = (part.value - m_smallest) / (m_largest - m_smallest);
    }
    const Rgb stretched = HsvToRgb(part);
    pixel[0] = AddInk(FractionToByte(stretched.blue), inks.black);
    pixel[1] = AddInk(FractionToByte(stretched.green), inks.black);
    pixel[2] = AddInk(FractionToByte(stretched.red), inks.black);
}
