/*
 * Checks the box, Gaussian and median filters both by properties they share and by exact numbers.
 * Test images are painted in memory, run through SinglePixelProcessProc and read back as a list of
 * pixels. The shared table of factories feeds the two property tests, while the large noisy image
 * is compared with a plain recomputation of the mean and the median. Pixels are written in the
 * order blue, green, red, alpha, and components left out are zero.
 */
#include <tessarine/platform/kit/neighbourhood_filters.h>

#include "platform/kit/kit_images.h"

#include <cmath>
#include <memory>
#include <numeric>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// The image is taken by value, so the caller's source stays as it was and can be compared with the
// result. The rvalue reference lets a test pass a temporary filter, which lives until the call is
// over.
FCObjImage Apply(FCInterface_PixelProcess&& processor, FCObjImage image) {
    image.SinglePixelProcessProc(processor);
    return image;
}

struct Filter {
    const char* name;
    // A factory instead of an instance: each image gets a new filter, so nothing a filter keeps
    // from one image can affect the next.
    std::function<std::unique_ptr<FCInterface_PixelProcess>()> make;
};

// The large entries reach far beyond the 9 x 7 and 8 x 3 images they are used on, so nearly all of
// their window lies outside the picture.
const Filter kFilters[] = {
    {"box", [] { return std::make_unique<FCPixelBlur_Box>(7, true); }},
    {"box, large", [] { return std::make_unique<FCPixelBlur_Box>(1000, true); }},
    {"gauss", [] { return std::make_unique<FCPixelBlur_Gauss_IIR>(6, 6); }},
    {"gauss, large", [] { return std::make_unique<FCPixelBlur_Gauss_IIR>(400, 90); }},
    {"median", [] { return std::make_unique<FCPixelMedianFilter>(5); }},
};

TEST(NeighbourhoodFilters, KeepAFlatImageFlat) {
    for (const Filter& filter : kFilters) {
        for (const Pixel flat : {Pixel{13, 200, 77}, Pixel{13, 200, 77, 255},
                                 Pixel{13, 200, 77, 90}, Pixel{250, 0, 0, 1}}) {
            // An alpha left out of the braces is 0 and marks the 24-bit case, which is why the
            // faintest 32-bit case uses alpha 1.
            const int bits = flat[3] == 0 ? 24 : 32;
            FCObjImage image = FlatImage(9, 7, bits, flat);
            const std::unique_ptr<FCInterface_PixelProcess> processor = filter.make();
            image.SinglePixelProcessProc(*processor);
            // The unary plus turns the BYTE into an int, so that the message shows a number and
            // not a character.
            EXPECT_THAT(AllPixels(image), Each(flat)) << filter.name << " " << +flat[3];
        }
    }
}

TEST(NeighbourhoodFilters, TransparentPixelsLendNoColour) {
    // Opaque blue on the left half, fully transparent red on the right.
    const FCObjImage image = PaintedImage(8, 3, 32, [](int x, int) {
        return x < 4 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 0};
    });
    for (const Filter& filter : kFilters) {
        FCObjImage result = image;
        const std::unique_ptr<FCInterface_PixelProcess> processor = filter.make();
        result.SinglePixelProcessProc(*processor);
        for (const Pixel& pixel : AllPixels(result)) {
            // Alpha may spread over the border, but wherever something is visible it must be pure
            // blue. A plain average of the colour bytes would mix in red there. Pixels that end
            // with alpha 0 are left out, as their colour cannot be seen.
            if (pixel[3] != 0) {
                EXPECT_EQ(pixel, (Pixel{255, 0, 0, pixel[3]})) << filter.name;
            }
        }
    }
}

TEST(FCPixelBlur_Box, AveragesItsWindowOverTransparentBlackOrTheRepeatedEdge) {
    // One row: alpha 255 at x 2 only, of an opaque grey 90, in a 5 x 1 image.
    const FCObjImage spot = PaintedImage(5, 1, 32, [](int x, int) {
        return x == 2 ? Pixel{90, 90, 90, 255} : Pixel{};
    });
    // Length 3: a window of 3 across and 3 down; the rows above and below are transparent, so
    // alpha is 255 / 9 = 28.3 within one pixel of the spot, with the spot's colour.
    EXPECT_THAT(AllPixels(Apply(FCPixelBlur_Box(3, false), spot)),
                ElementsAre(Pixel{}, Pixel{90, 90, 90, 28}, Pixel{90, 90, 90, 28},
                            Pixel{90, 90, 90, 28}, Pixel{}));
    // With the edge repeated, rows above and below are copies: alpha 255 / 3 = 85.
    EXPECT_THAT(AllPixels(Apply(FCPixelBlur_Box(3, true), spot)),
                ElementsAre(Pixel{}, Pixel{90, 90, 90, 85}, Pixel{90, 90, 90, 85},
                            Pixel{90, 90, 90, 85}, Pixel{}));
    // A 24-bit ramp 0, 30, 60 with its ends repeated: (0 + 0 + 30) / 3, 30, (30 + 60 + 60) / 3.
    const FCObjImage ramp = PaintedImage(3, 1, 24, [](int x, int) { return Pixel{BYTE(30 * x)}; });
    // The even length 2 still averages three pixels, one on each side of the centre.
    EXPECT_THAT(AllPixels(Apply(FCPixelBlur_Box(2, true), ramp)),
                ElementsAre(Pixel{10}, Pixel{30}, Pixel{50}));
    // At length 1 the window is the pixel itself, so the image must come back unchanged.
    EXPECT_EQ(AllPixels(Apply(FCPixelBlur_Box(1, true), ramp)), AllPixels(ramp));
}

// A noisy picture large enough to be filtered in bands on several cores.
FCObjImage Noise() {
    return PaintedImage(1001, 601, 24, [](int x, int y) {
        // The arithmetic is unsigned so that the products wrap in a defined way. The remainders
        // stay below 251 and 241 and fit a BYTE, while red wraps from 255 to 0 along the diagonals
        // and so adds sharp edges.
        const unsigned hash =
            (static_cast<unsigned>(x) * 73856093U) ^ (static_cast<unsigned>(y) * 19349663U);
        return Pixel{BYTE(hash % 251), BYTE(hash / 251 % 241), BYTE(x + y)};
    });
}

// The channel's values over the square of `radius` around (x, y), the edge repeated.
std::vector<int> Window(const FCObjImage& image, int x, int y, int radius, int channel) {
    std::vector<int> values;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Clamping repeats the edge: at (0, 0) with radius 1 the corner pixel is counted four
            // times among the nine values.
            const int sx = std::clamp(x + dx, 0, image.Width() - 1);
            const int sy = std::clamp(y + dy, 0, image.Height() - 1);
            values.push_back(image.GetBits(sx, sy)[channel]);
        }
    }
    return values;
}

TEST(NeighbourhoodFilters, MatchTheirDefinitionAllOverALargeImage) {
    const FCObjImage source = Noise();
    // Length 9 corresponds to radius 4 in Window and length 3 to radius 1; the pairs must change
    // together.
    const FCObjImage box = Apply(FCPixelBlur_Box(9, true), source);
    const FCObjImage median = Apply(FCPixelMedianFilter(3), source);
    const auto samples = [](int size, int step) {
        std::vector<int> at;
        for (int i = 0; i < size; i += step) {
            at.push_back(i);
        }
        // The last row and column are added by hand because the step can miss them: steps of 9
        // over 1001 columns stop at 999. Over 601 rows the step of 4 does reach 600, which is then
        // merely checked twice.
        at.push_back(size - 1);
        return at;
    };
    for (const int y : samples(source.Height(), 4)) {
        for (const int x : samples(source.Width(), 9)) {
            for (int c = 0; c < 3; ++c) {
                const std::vector<int> square = Window(source, x, y, 4, c);
                // With the odd divisor 81 the mean cannot end in exactly one half, so the expected
                // rounding is never a matter of convention.
                const double mean = std::accumulate(square.begin(), square.end(), 0) / 81.0;
                ASSERT_EQ(box.GetBits(x, y)[c], std::lround(mean)) << x << ", " << y;
                std::vector<int> small = Window(source, x, y, 1, c);
                // Index 4 of nine values is the median. The call reorders the vector, which is
                // fine because it is a fresh copy for this channel.
                std::nth_element(small.begin(), small.begin() + 4, small.end());
                ASSERT_EQ(median.GetBits(x, y)[c], small[4]) << x << ", " << y;
            }
        }
    }
}

TEST(FCPixelBlur_Gauss_IIR, SpreadsAPointLikeAGaussian) {
    constexpr int kSize = 61;
    constexpr int kCentre = 30;
    constexpr int kRadius = 15;  // a standard deviation of 5
    FCObjImage image = FlatImage(kSize, 1, 8, {0});
    image.GetBits(kCentre, 0)[0] = 255;
    FCPixelBlur_Gauss_IIR blur(kRadius, 0);
    image.SinglePixelProcessProc(blur);
    std::vector<int> row;
    for (const Pixel& pixel : AllPixels(image)) {
        row.push_back(pixel[0]);
    }
    // 255 / (sqrt(2 pi) 5) = 20.3 at the centre, falling to e^-0.5 of that one sigma out.
    EXPECT_NEAR(row[kCentre], 20, 1);
    EXPECT_NEAR(row[kCentre + 5], 12, 1);
    EXPECT_NEAR(row[kCentre - 5], 12, 1);
    // The ends lie 30 pixels out, six standard deviations, where the curve rounds to 0.
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[kSize - 1], 0);
    // Blurring spreads the 255 without adding or losing any; the margin of 10 covers the rounding
    // of 61 separate values.
    EXPECT_NEAR(std::accumulate(row.begin(), row.end(), 0), 255, 10);
    for (int i = 1; i <= kCentre; ++i) {
        // Walking outwards the values may not rise again, and both sides must agree to within one
        // level.
        EXPECT_LE(row[kCentre - i], row[kCentre - i + 1]);
        EXPECT_NEAR(row[kCentre - i], row[kCentre + i], 1);
    }

    const FCObjImage untouched = PaintedImage(5, 5, 24, Distinct);
    EXPECT_EQ(AllPixels(Apply(FCPixelBlur_Gauss_IIR(0, 0), untouched)), AllPixels(untouched));
    // Blurring across only leaves every column's vertical detail alone.
    const FCObjImage stripes =
        PaintedImage(5, 4, 24, [](int, int y) { return Pixel{BYTE(y * 60)}; });
    EXPECT_EQ(AllPixels(Apply(FCPixelBlur_Gauss_IIR(9, 0), stripes)), AllPixels(stripes));
}

TEST(FCPixelMedianFilter, RemovesASingleOutlierAndKeepsAnEdge) {
    FCObjImage image = PaintedImage(6, 5, 24, [](int x, int) {
        return x < 3 ? Pixel{20, 20, 20} : Pixel{220, 220, 220};
    });
    const std::vector<Pixel> clean = AllPixels(image);
    // The outliers sit beside the edge, the hardest place. In the window around (2, 2) blue holds
    // five 20s, three 220s and the 255, so the fifth smallest is still 20.
    image.GetBits(1, 2)[0] = 255;
    image.GetBits(4, 1)[2] = 0;
    EXPECT_EQ(AllPixels(Apply(FCPixelMedianFilter(3), image)), clean);
    EXPECT_EQ(AllPixels(Apply(FCPixelMedianFilter(1), image)), AllPixels(image));
}

}  // namespace
}  // namespace tessarine::test
