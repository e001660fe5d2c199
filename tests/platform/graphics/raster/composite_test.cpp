/*
 * Checks the conversions between straight and premultiplied colour, and the compositing of a
 * premultiplied layer onto a target of straight colour. Expected values are worked out to the
 * nearest whole step, so a change in rounding shows as a failure. Layers are bytes in the order
 * blue, green, red, alpha, or packed words that have this layout on a little-endian machine.
 */
#include "platform/graphics/raster/pictures.h"
#include "platform/graphics/raster/raster.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::raster {
namespace {

using test::At;

// Blue is the lowest byte and alpha the highest: Packed(0, 0, 255, 255) is 0xFFFF0000.
constexpr std::uint32_t Packed(std::uint32_t b, std::uint32_t g, std::uint32_t r, std::uint32_t a) {
    return b | g << 8 | r << 16 | a << 24;
}

TEST(Premultiply, RoundsToTheNearestBothWays) {
    const std::array<RGBQUAD, 4> straight = {RGBQUAD{255, 128, 1, 255}, RGBQUAD{255, 128, 1, 128},
                                             RGBQUAD{200, 100, 3, 1}, RGBQUAD{9, 9, 9, 0}};
    std::array<std::uint32_t, 4> premultiplied{};
    Premultiply(straight, premultiplied);
    // 128 × 128 / 255 = 64.25, 1 × 128 / 255 = 0.502, 200 / 255 = 0.784.
    EXPECT_EQ(premultiplied[0], Packed(255, 128, 1, 255));
    EXPECT_EQ(premultiplied[1], Packed(128, 64, 1, 128));
    EXPECT_EQ(premultiplied[2], Packed(1, 0, 0, 1));
    EXPECT_EQ(premultiplied[3], 0u);

    const std::array<std::uint32_t, 3> back = {Packed(64, 32, 1, 128), Packed(1, 0, 0, 3),
                                               Packed(7, 7, 7, 0)};
    std::array<RGBQUAD, 3> unpremultiplied{};
    Unpremultiply(back, unpremultiplied);
    // 64 × 255 / 128 = 127.5, 32 × 255 / 128 = 63.75, 1 × 255 / 128 = 1.99, 255 / 3 = 85.
    EXPECT_EQ(unpremultiplied[0], (RGBQUAD{128, 64, 2, 128}));
    EXPECT_EQ(unpremultiplied[1], (RGBQUAD{85, 0, 0, 3}));
    // Alpha 0 leaves nothing to divide by, so the colour of 7s is discarded.
    EXPECT_EQ(unpremultiplied[2], RGBQUAD{});
}

TEST(Premultiply, OpaquePixelsRoundTripExactly) {
    const PixelBuffer noise = test::Noise(16, 16);
    std::vector<std::uint32_t> premultiplied(noise.Pixels().size());
    std::vector<RGBQUAD> back(premultiplied.size());
    // At alpha 255 both conversions leave a channel as it is. At lower alpha colour can be lost:
    // 100 at alpha 1 becomes 0.
    Premultiply(noise.Pixels(), premultiplied);
    Unpremultiply(premultiplied, back);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), noise.Pixels().begin()));
}

TEST(CompositePremultiplied, BlendsWithinClipAndOpacity) {
    // A 2 x 2 layer: opaque blue, half-transparent red, transparent, opaque white.
    const std::array<BYTE, 16> layer = {255, 0, 0, 255, 0,   0,   128, 128,
                                        0,   0, 0, 0,   255, 255, 255, 255};
    PixelBuffer target = test::Filled(4, 4, {255, 0, 0, 128});
    // The layer covers the middle four pixels, from (1, 1). Its stride of 8 is two pixels of four
    // bytes, and empty coverage leaves the clip rectangle in full effect.
    CompositePremultiplied(target, {target.Bounds(), {}}, {1, 1}, {2, 2}, layer.data(), 8);
    EXPECT_EQ(At(target, 1, 1), (RGBQUAD{255, 0, 0, 255}));
    // Alpha is 128 + 128 × 127 / 255 = 192. Premultiplied red is 128 and blue 64; times 255 / 192
    // they become 170 and 85.
    EXPECT_EQ(At(target, 2, 1), (RGBQUAD{85, 0, 170, 192}));
    EXPECT_EQ(At(target, 1, 2), (RGBQUAD{255, 0, 0, 128}));
    EXPECT_EQ(At(target, 2, 2), test::kWhite);
    EXPECT_EQ(At(target, 0, 0), (RGBQUAD{255, 0, 0, 128}));
    EXPECT_EQ(At(target, 3, 3), (RGBQUAD{255, 0, 0, 128}));

    // White at opacity 0.5 through a coverage of 102 (0.4) over black: 255 × 0.2 = 51.
    const std::array<BYTE, 1> coverage = {102};
    PixelBuffer black = test::Filled(3, 3, test::kBlack);
    // The clip is the single pixel (2, 2), under the layer's white, with one coverage byte.
    // Without it, (1, 1) would take on blue.
    CompositePremultiplied(black, {{2, 2, 3, 3}, coverage}, {1, 1}, {2, 2}, layer.data(), 8, 0.5f);
    EXPECT_EQ(At(black, 2, 2), (RGBQUAD{51, 51, 51, 255}));
    EXPECT_EQ(At(black, 1, 1), test::kBlack);

    // A stride shorter than a row is refused.
    PixelBuffer untouched = test::Filled(3, 3, test::kBlack);
    CompositePremultiplied(untouched, {untouched.Bounds(), {}}, {0, 0}, {2, 2}, layer.data(), 4);
    EXPECT_EQ(At(untouched, 0, 0), test::kBlack);
}

TEST(CompositePremultiplied, LongTransparentRunsLeaveTheTargetAndOpaquePixelsLand) {
    // One row of 21: transparent but for opaque red at 9 and half red at 17, and a pixel at 3 of
    // no alpha whose colour must not show.
    std::vector<std::uint32_t> layer(21, 0);
    layer[3] = Packed(40, 40, 40, 0);
    layer[9] = Packed(0, 0, 255, 255);
    layer[17] = Packed(0, 0, 128, 128);
    const auto* bytes = reinterpret_cast<const BYTE*>(layer.data());
    const RGBQUAD under{255, 0, 0, 128};
    // 128 red over half blue: alpha 128 + 128 × 127 / 255, colour straight again.
    const RGBQUAD mixed{85, 0, 170, 192};
    struct Case {
        float opacity;
        RGBQUAD atNine;
        RGBQUAD atSeventeen;
    };
    // At half opacity the opaque red is half red too, and the half red a quarter.
    const Case cases[] = {{1, {0, 0, 255, 255}, mixed}, {0.5f, mixed, {153, 0, 102, 160}}};
    // At opacity 0.5 the half red has alpha and red 64. Over half blue, alpha is 64 + 128 × 191 /
    // 255 = 160 and blue 96, so straight blue is 153 and red 102.
    for (const Case& c : cases) {
        PixelBuffer target = test::Filled(23, 1, under);
        // Starting at x = 1 shifts layer pixels 9 and 17 to 10 and 18, and leaves columns 0 and 22
        // outside the layer.
        CompositePremultiplied(target, {target.Bounds(), {}}, {1, 0}, {21, 1}, bytes, 21 * 4,
                               c.opacity);
        for (int x = 0; x < 23; ++x) {
            const RGBQUAD expected = x == 10 ? c.atNine : x == 18 ? c.atSeventeen : under;
            ASSERT_EQ(At(target, x, 0), expected) << x << " at " << c.opacity;
        }
    }
}

}  // namespace
}  // namespace tessarine::raster
