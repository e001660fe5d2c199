/*
 * Checks DrawImage against results worked out apart from it: exact copies and turns, geometric
 * areas, filter weights, or a second drawing that must agree with the first. Each test builds a
 * source and a target picture, draws through an Affine, a clip and DrawOptions, then reads the
 * target back. RGBQUAD values are written blue, green, red, alpha, and colour is not
 * premultiplied, so a half covered white pixel still has red 255. An Affine {a, b, c, d, e, f}
 * sends (x, y) to (a x + c y + e, b x + d y + f), with pixel centres at halves.
 */
#include "platform/graphics/raster/pictures.h"
#include "platform/graphics/raster/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::raster {
namespace {

using test::At;

// For rules that hold under nearest sampling too; tests of soft edges and of averaging name the
// smoother filters themselves.
constexpr Filter kFilters[] = {Filter::Nearest, Filter::Bilinear, Filter::Bicubic};

// An Area is x, y, width and height in source pixels, unlike the bounds of a Clip, which are left,
// top, right and bottom.
Area Whole(const PixelBuffer& picture) {
    return {0, 0, double(picture.Width()), double(picture.Height())};
}

Clip All(const PixelBuffer& target) {
    // An empty coverage means no mask: everything within the bounds is drawn at full strength.
    return {target.Bounds(), {}};
}

DrawOptions With(Filter filter) {
    DrawOptions options;
    options.filter = filter;
    return options;
}

bool SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
    // The sizes are compared first because std::equal is given no end for b: with a smaller b it
    // would read past the last pixel.
    return a.Size() == b.Size() &&
           std::equal(a.Pixels().begin(), a.Pixels().end(), b.Pixels().begin());
}

TEST(DrawImage, IdentityReproducesAnOpaquePicture) {
    const PixelBuffer noise = test::Noise(29, 19);
    for (const Filter filter : kFilters) {
        // The ground is coloured and translucent, so a pixel left unpainted would differ from the
        // opaque noise.
        PixelBuffer target = test::Filled(29, 19, {9, 80, 200, 90});
        DrawImage(target, All(target), noise, Whole(noise), {}, With(filter));
        EXPECT_TRUE(SamePixels(target, noise));
    }
}

TEST(DrawImage, QuarterTurnIsExact) {
    const PixelBuffer noise = test::Noise(7, 4);
    // (x, y) to (4 - y, x): the picture turns clockwise into a 4 x 7 target.
    const Affine turn{0, 1, -1, 0, 4, 0};
    for (const Filter filter : kFilters) {
        PixelBuffer target = PixelBuffer::Create(4, 7);
        DrawImage(target, All(target), noise, Whole(noise), turn, With(filter));
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 4; ++x) {
                // The turn run backwards at pixel centres: target (x + 0.5, y + 0.5) comes from u
                // = y + 0.5 and v = 4 - (x + 0.5) = 3.5 - x, which is the centre of source pixel
                // (y, 3 - x). Target (0, 0) therefore shows source (0, 3).
                ASSERT_EQ(At(target, x, y), At(noise, y, 3 - x)) << x << "," << y;
            }
        }
    }
}

TEST(DrawImage, ReadsAPictureDrawnOntoItselfAsItWas) {
    // Noise depends on the coordinates alone, so this second picture keeps the values that the
    // drawing overwrites in the first.
    const PixelBuffer noise = test::Noise(6, 6);
    PixelBuffer picture = test::Noise(6, 6);
    // Half a turn about the centre: every pixel is read after the one it lands on is written.
    DrawImage(picture, All(picture), picture, Whole(picture), {-1, 0, 0, -1, 6, 6}, {});
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            ASSERT_EQ(At(picture, x, y), At(noise, 5 - x, 5 - y)) << x << "," << y;
        }
    }
    // A shift by a pixel to the right, which reads each pixel after its left neighbour lands on it.
    PixelBuffer shifted = test::Noise(6, 6);
    DrawImage(shifted, All(shifted), shifted, Whole(shifted), {1, 0, 0, 1, 1, 0}, {});
    for (int y = 0; y < 6; ++y) {
        // Column 0 is left out: after the shift no source pixel lands on it.
        for (int x = 1; x < 6; ++x) {
            ASSERT_EQ(At(shifted, x, y), At(noise, x - 1, y)) << x << "," << y;
        }
    }
}

// The tilted 40 x 30 rectangle has its corners near (40, 10), (74.6, 30), (59.6, 56) and (25, 36).
// It lies wholly inside the 80 x 70 target, so the sum of its alphas can be compared with its full
// area.
TEST(DrawImage, TiltedHasSoftEdgesAndASolidInterior) {
    const PixelBuffer white = test::Filled(40, 30, test::kWhite);
    const double angle = 30 * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const Affine tilt{c, s, -s, c, 40, 10};
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        PixelBuffer target = PixelBuffer::Create(80, 70);
        DrawImage(target, All(target), white, Whole(white), tilt, With(filter));
        // Alpha summed as a fraction of a pixel: a solid pixel adds 1 and a half covered one about
        // 0.5, which makes the total an area in pixels.
        double coverage = 0;
        int soft = 0;
        for (int y = 0; y < 70; ++y) {
            for (int x = 0; x < 80; ++x) {
                const RGBQUAD pixel = At(target, x, y);
                coverage += pixel.rgbReserved / 255.0;
                soft += pixel.rgbReserved > 0 && pixel.rgbReserved < 255;
                if (pixel.rgbReserved > 0) {
                    ASSERT_EQ(pixel.rgbRed, 255) << x << "," << y;  // no dark fringe
                }
                // Pixels whose centres lie a pixel or more inside every edge are solid.
                const double u = c * (x + 0.5 - 40) + s * (y + 0.5 - 10);
                // The inverse of a rotation is its transpose, so u and v are the pixel centre
                // carried back into the picture, where the edges are simply 0, 40 and 0, 30.
                const double v = -s * (x + 0.5 - 40) + c * (y + 0.5 - 10);
                if (u > 1 && u < 39 && v > 1 && v < 29) {
                    ASSERT_EQ(pixel, test::kWhite) << x << "," << y;
                }
                // More than a pixel outside an edge nothing may be painted. The band within a
                // pixel of an edge is left to the checks on the sums below.
                if (u < -1 || u > 41 || v < -1 || v > 31) {
                    ASSERT_EQ(pixel, RGBQUAD{}) << x << "," << y;
                }
            }
        }
        // The area is 1200 pixels; the three pixels of slack take up the rounding of alpha along
        // the edges.
        EXPECT_NEAR(coverage, 40 * 30, 3);
        // The outline is 140 pixels long, and a slanted edge partly covers more than one pixel for
        // each unit of its length.
        EXPECT_GT(soft, 2 * (40 + 30));
    }
}

// Where the previous test checks the sum of the alphas, this one checks each partly covered pixel
// by itself, so errors that cancel out along an edge still show.
TEST(DrawImage, SoftEdgesCoverTheAreaInside) {
    const PixelBuffer white = test::Filled(40, 30, test::kWhite);
    const double angle = 30 * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    PixelBuffer target = PixelBuffer::Create(80, 70);
    DrawImage(target, All(target), white, Whole(white), {c, s, -s, c, 40, 10},
              With(Filter::Bilinear));
    // Counted on a grid of 128 x 128 points in each pixel: within two levels of the area.
    constexpr int kGrid = 128;
    int soft = 0;
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 80; ++x) {
            const BYTE alpha = At(target, x, y).rgbReserved;
            // Counting 16384 points is slow, so clear and solid pixels are passed over and the
            // soft ones alone are counted.
            if (alpha == 0 || alpha == 255) {
                continue;
            }
            int inside = 0;
            for (int j = 0; j < kGrid; ++j) {
                for (int i = 0; i < kGrid; ++i) {
                    // Each point is the middle of its grid cell, taken relative to (40, 10), where
                    // the picture's origin lands.
                    const double px = x + (i + 0.5) / kGrid - 40;
                    const double py = y + (j + 0.5) / kGrid - 10;
                    const double u = c * px + s * py;
                    const double v = -s * px + c * py;
                    inside += u >= 0 && u <= 40 && v >= 0 && v <= 30;
                }
            }
            // The share of points inside, as an alpha: 8192 of the 16384 points would ask for
            // 127.5.
            ASSERT_NEAR(alpha, 255.0 * inside / (kGrid * kGrid), 3) << x << "," << y;
            ++soft;
        }
    }
    // Without this a drawing with no soft pixels at all would skip the whole loop and pass.
    EXPECT_GT(soft, 2 * (40 + 30));
}

// At a quarter of the size each target pixel stands for about 16 squares of the board, half of
// them black and half white, so a proper average is close to 127.5. Reading just the few squares
// nearest to each centre would give a pattern of lighter and darker patches instead.
TEST(DrawImage, ShrinkingDoesNotAlias) {
    const PixelBuffer board = test::Checkerboard(80, 80);
    const double angle = 10 * std::numbers::pi / 180;
    const double scale = 0.25;
    const Affine tilt{scale * std::cos(angle),
                      scale * std::sin(angle),
                      -scale * std::sin(angle),
                      scale * std::cos(angle),
                      6,
                      2};
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        PixelBuffer target = PixelBuffer::Create(30, 30);
        DrawImage(target, All(target), board, Whole(board), tilt, With(filter));
        int solid = 0;
        for (const RGBQUAD& pixel : target.Pixels()) {
            // Edge pixels are left out, since they average fewer squares.
            if (pixel.rgbReserved == 255) {
                ++solid;
                EXPECT_NEAR(pixel.rgbRed, 127.5, 6);
            }
        }
        // The board covers 20 x 20 = 400 target pixels, so at least half of them must have been
        // judged.
        EXPECT_GT(solid, 200);
    }
}

// The part drawn is the white middle and the frame around it is black. A filter that reached over
// the border of the part would pull red below 255; repeating the border pixels keeps it at 255,
// even where the edge itself is soft.
TEST(DrawImage, EdgesOfThePartRepeatNotItsNeighbours) {
    const PixelBuffer framed = test::Picture(10, 10, [](int x, int y) {
        return x >= 3 && x < 7 && y >= 3 && y < 7 ? test::kWhite : test::kBlack;
    });
    const Affine enlarge{2.7, 0.9, -0.9, 2.7, 8, -4};
    for (const Filter filter : kFilters) {
        PixelBuffer target = PixelBuffer::Create(24, 24);
        DrawImage(target, All(target), framed, {3, 3, 4, 4}, enlarge, With(filter));
        int drawn = 0;
        for (const RGBQUAD& pixel : target.Pixels()) {
            if (pixel.rgbReserved > 0) {
                ++drawn;
                ASSERT_EQ(pixel.rgbRed, 255);
            }
        }
        // The transform enlarges areas by 2.7 × 2.7 + 0.9 × 0.9 = 8.1, so the 16 source pixels
        // cover about 130 target pixels.
        EXPECT_GT(drawn, 100);
    }
}

TEST(DrawImage, AClipChangesNothingInsideIt) {
    // Shrinking samples a scaled copy of what the clip shows; it must match the whole drawing.
    const PixelBuffer noise = test::Noise(300, 200);
    const double angle = 20 * std::numbers::pi / 180;
    const double scale = 0.3;
    const Affine tilt{scale * std::cos(angle),
                      scale * std::sin(angle),
                      -scale * std::sin(angle),
                      scale * std::cos(angle),
                      30,
                      5};
    const CRect window(40, 30, 55, 41);
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        PixelBuffer whole = PixelBuffer::Create(110, 100);
        DrawImage(whole, All(whole), noise, Whole(noise), tilt, With(filter));
        PixelBuffer clipped = PixelBuffer::Create(110, 100);
        DrawImage(clipped, {window, {}}, noise, Whole(noise), tilt, With(filter));
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 110; ++x) {
                // PtInRect leaves out the right and bottom edges, as the clip does: x runs from 40
                // to 54 and y from 30 to 40. Outside the window the target must still be clear.
                const RGBQUAD expected = window.PtInRect({x, y}) ? At(whole, x, y) : RGBQUAD{};
                const RGBQUAD pixel = At(clipped, x, y);
                // Colour may differ by one level, as the scaled copy can round differently under a
                // clip, but alpha has to match exactly.
                ASSERT_NEAR(pixel.rgbRed, expected.rgbRed, 1) << x << "," << y;
                ASSERT_NEAR(pixel.rgbBlue, expected.rgbBlue, 1) << x << "," << y;
                ASSERT_EQ(pixel.rgbReserved, expected.rgbReserved) << x << "," << y;
            }
        }
    }
}

TEST(DrawImage, ClipCoverageScalesTheDrawing) {
    const PixelBuffer white = test::Filled(6, 6, test::kWhite);
    // Steps of a fifth of 255, stored row by row from the top left corner of the bounds.
    const std::vector<BYTE> coverage = {0, 51, 102, 153, 204, 255};  // a 3 x 2 clip
    for (const Filter filter : kFilters) {
        PixelBuffer target = test::Filled(6, 6, test::kBlack);
        DrawImage(target, {{2, 1, 5, 3}, coverage}, white, Whole(white), {}, With(filter));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool clipped = x >= 2 && x < 5 && y >= 1 && y < 3;
                // The index counts from the corner of the clip, (2, 1): pixel (3, 1) takes entry
                // 1, which is 51, and pixel (4, 2) takes entry 5, which is 255. White over black
                // at coverage k gives grey k, and the opaque ground keeps its alpha of 255.
                const BYTE expected = clipped ? coverage[(y - 1) * 3 + x - 2] : 0;
                ASSERT_EQ(At(target, x, y), (RGBQUAD{expected, expected, expected, 255}))
                    << x << "," << y;
            }
        }
    }

    // A coverage that does not fill its bounds lets nothing through.
    PixelBuffer target = test::Filled(6, 6, test::kBlack);
    // Six bytes are given for bounds of 36 pixels.
    DrawImage(target, {{0, 0, 6, 6}, coverage}, white, Whole(white), {}, {});
    EXPECT_TRUE(SamePixels(target, test::Filled(6, 6, test::kBlack)));
}

TEST(DrawImage, HugeRectangleFillsOnlyTheClip) {
    const PixelBuffer dot = test::Filled(1, 1, {10, 20, 30, 255});
    PixelBuffer target = test::Filled(8, 8, test::kBlack);
    // The one pixel grows to a square of a million by a million around the target. Work in
    // proportion to that square, 10^12 pixels, would never end in practice; the clip holds it to
    // 16.
    const Affine huge{1e6, 0, 0, 1e6, -5e5, -5e5};
    DrawImage(target, {{2, 2, 6, 6}, {}}, dot, Whole(dot), huge, {});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool clipped = x >= 2 && x < 6 && y >= 2 && y < 6;
            ASSERT_EQ(At(target, x, y), (clipped ? RGBQUAD{10, 20, 30, 255} : test::kBlack));
        }
    }
}

TEST(DrawImage, BlendsOverTranslucentTargetsAndReplaces) {
    const PixelBuffer red = test::Filled(1, 1, {0, 0, 255, 128});
    // Alpha 128 + 128 × (1 - 128 / 255) = 191.75; blue 255 × 128 / 255 × (1 - 128 / 255) over it.
    PixelBuffer over = test::Filled(1, 1, {255, 0, 0, 128});
    // The colour is divided by the new alpha: red 255 × 128 / 191.75 = 170.2 and blue 255 × 63.75
    // / 191.75 = 84.8.
    DrawImage(over, All(over), red, Whole(red), {}, With(Filter::Nearest));
    EXPECT_EQ(At(over, 0, 0), (RGBQUAD{85, 0, 170, 192}));

    PixelBuffer replaced = test::Filled(1, 1, {255, 0, 0, 128});
    DrawOptions replace = With(Filter::Bicubic);
    // With replace set the source pixel is stored with its own alpha and nothing of the blue
    // ground remains.
    replace.replace = true;
    DrawImage(replaced, All(replaced), red, Whole(red), {}, replace);
    EXPECT_EQ(At(replaced, 0, 0), (RGBQUAD{0, 0, 255, 128}));

    // Half opacity: 255 × 0.5 over black.
    PixelBuffer faded = test::Filled(2, 2, test::kBlack);
    const PixelBuffer white = test::Filled(2, 2, test::kWhite);
    DrawOptions half;
    half.opacity = 0.5f;
    DrawImage(faded, All(faded), white, Whole(white), {}, half);
    EXPECT_EQ(At(faded, 1, 1), (RGBQUAD{128, 128, 128, 255}));
}

TEST(DrawImage, HardEdgesCoverWholePixels) {
    const PixelBuffer white = test::Filled(10, 10, test::kWhite);
    DrawOptions hard;
    // Without smooth edges a pixel is either drawn in full or left alone, so a slanted outline
    // becomes steps and no alpha between 0 and 255 may appear.
    hard.smoothEdges = false;
    PixelBuffer target = PixelBuffer::Create(20, 20);
    DrawImage(target, All(target), white, Whole(white), {1, 0.3, -0.3, 1, 5, 2}, hard);
    for (const RGBQUAD& pixel : target.Pixels()) {
        ASSERT_TRUE(pixel == RGBQUAD{} || pixel == test::kWhite);
    }
}

// The weight of a source pixel `distance` away from a point, worked out apart from the sampler.
double WeightAt(Filter filter, double distance) {
    // The weight depends on distance alone, so the sign is dropped. Callers pass Bilinear or
    // Bicubic; another filter would get the cubic weights.
    const double d = std::abs(distance);
    if (filter == Filter::Bilinear) {
        return std::max(0.0, 1 - d);
    }
    // The Catmull-Rom cubic in two pieces. At 0.5 it gives 0.5625 and at 1.5 it gives -0.0625, so
    // the four pixels around a midpoint sum to 1. The negative lobe is why callers clamp the
    // result.
    if (d < 1) {
        return (1.5 * d - 2.5) * d * d + 1;
    }
    return d < 2 ? ((-0.5 * d + 2.5) * d - 4) * d + 2 : 0;
}

TEST(DrawImage, OpaqueAndClearNeighbourhoodsOfATranslucentPictureFilterLikeMixedOnes) {
    // Black around a hole of clear white: no white may show, and the alpha is the filtered one.
    constexpr int kSide = 12;
    constexpr int kScale = 3;
    const PixelBuffer holed = test::Picture(kSide, kSide, [](int x, int y) {
        return x >= 4 && x < 8 && y >= 5 && y < 8 ? RGBQUAD{255, 255, 255, 0} : test::kBlack;
    });
    // Coordinates beyond the picture take the nearest border pixel, the same edge rule the drawing
    // follows.
    const auto alphaOf = [&](int x, int y) {
        return test::At(holed, std::clamp(x, 0, kSide - 1), std::clamp(y, 0, kSide - 1))
            .rgbReserved;
    };
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        PixelBuffer target = PixelBuffer::Create(kSide * kScale, kSide * kScale);
        // The picture fills the 36 x 36 target exactly, so no soft edge mixes with the filtered
        // alpha.
        DrawImage(target, All(target), holed, Whole(holed), {kScale, 0, 0, kScale, 0, 0},
                  With(filter));
        int clear = 0;
        int partial = 0;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x) {
                const double u = (x + 0.5) / kScale;
                const double v = (y + 0.5) / kScale;
                double alpha = 0;
                // Two pixels either way take in each centre less than 2 away, the reach of the
                // cubic; those farther off get weight 0.
                for (int j = int(std::floor(v)) - 2; j <= int(std::floor(v)) + 2; ++j) {
                    for (int i = int(std::floor(u)) - 2; i <= int(std::floor(u)) + 2; ++i) {
                        alpha += WeightAt(filter, i + 0.5 - u) * WeightAt(filter, j + 0.5 - v) *
                                 alphaOf(i, j);
                    }
                }
                const RGBQUAD pixel = At(target, x, y);
                ASSERT_NEAR(pixel.rgbReserved, std::clamp(alpha, 0.0, 255.0), 1) << x << "," << y;
                // A clear pixel has no visible colour, so colour is checked where some alpha is
                // left.
                if (pixel.rgbReserved > 0) {
                    ASSERT_EQ(pixel.rgbRed, 0) << x << "," << y;
                }
                clear += pixel.rgbReserved == 0;
                partial += pixel.rgbReserved > 0 && pixel.rgbReserved < 255;
            }
        }
        // Both counts guard the test itself: the hole must leave fully clear pixels and a partly
        // clear rim.
        EXPECT_GT(clear, 0);
        EXPECT_GT(partial, 0);
    }
}

TEST(DrawImage, AShiftByWholePixelsSamplesLikeANearbyShift) {
    // Translucent noise, shifted by whole pixels and by a hair more, under each filter: onto
    // nothing, and faded through a clip of varying coverage onto opaque and translucent ground.
    const PixelBuffer noise = test::Picture(17, 13, [](int x, int y) {
        RGBQUAD pixel = At(test::Noise(17, 13), x, y);
        // Column 5 is opaque so that the exact comparison further down has a pixel that must pass
        // unchanged.
        pixel.rgbReserved = BYTE(x == 5 ? 255 : (x * 31 + y * 17) % 256);
        return pixel;
    });
    const PixelBuffer ground = test::Picture(24, 20, [](int x, int y) {
        RGBQUAD pixel = At(test::Noise(24, 20), x, y);
        // Rows 0 to 9 are opaque; below them alpha climbs from 60 to 60 + 23 × 7 = 221, which
        // still fits a byte.
        pixel.rgbReserved = BYTE(y < 10 ? 255 : 60 + x * 7);
        return pixel;
    });
    // The shifted picture covers x from 3 to 19 and y from 4 to 16, all within this window, so the
    // clip cuts nothing off and just its coverage matters.
    const CRect window(2, 3, 22, 19);
    std::vector<BYTE> coverage(static_cast<std::size_t>(window.Width() * window.Height()));
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        coverage[i] = BYTE(i % 3 == 0 ? 255 : (i * 37) % 256);
    }
    struct Case {
        PixelBuffer target;
        Clip clip;
        float opacity;
    };
    const Case cases[] = {{PixelBuffer::Create(24, 20), {{0, 0, 24, 20}, {}}, 1.0f},
                          {ground, {window, coverage}, 0.6f},
                          {ground, {window, {}}, 1.0f}};
    for (const Case& drawing : cases) {
        for (const Filter filter : kFilters) {
            DrawOptions options = With(filter);
            options.opacity = drawing.opacity;
            PixelBuffer whole = drawing.target;
            PixelBuffer nearby = drawing.target;
            DrawImage(whole, drawing.clip, noise, Whole(noise), {1, 0, 0, 1, 3, 4}, options);
            // A ten-millionth of a pixel changes no weight enough to move a result by a whole
            // level, so what is left is rounding, at most one level. It does keep the shift from
            // being a whole number.
            DrawImage(nearby, drawing.clip, noise, Whole(noise), {1, 0, 0, 1, 3 + 1e-7, 4 - 1e-7},
                      options);
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 24; ++x) {
                    const RGBQUAD a = At(whole, x, y);
                    const RGBQUAD b = At(nearby, x, y);
                    ASSERT_NEAR(a.rgbRed, b.rgbRed, 1) << x << "," << y;
                    ASSERT_NEAR(a.rgbGreen, b.rgbGreen, 1) << x << "," << y;
                    ASSERT_NEAR(a.rgbBlue, b.rgbBlue, 1) << x << "," << y;
                    ASSERT_NEAR(a.rgbReserved, b.rgbReserved, 1) << x << "," << y;
                }
            }
            if (drawing.opacity == 1 && drawing.clip.coverage.empty()) {
                // Opaque pixels come through as they are, and onto nothing every alpha does.
                ASSERT_EQ(At(whole, 5 + 3, 6 + 4), At(noise, 5, 6));
                // The test on the target's first pixel picks the case that starts out clear; over
                // the other ground the alphas are blended.
                for (int x = 0; drawing.target.Pixels()[0].rgbReserved == 0 && x < 17; ++x) {
                    ASSERT_EQ(At(whole, x + 3, 4).rgbReserved, At(noise, x, 0).rgbReserved);
                }
            }
        }
    }
}

TEST(DrawImage, AnEnlargedTranslucentPictureDrawsAlikeWholeAndClipped) {
    // Drawn whole, every source pixel is read many times; through a small clip, a few times.
    const PixelBuffer noise = test::Picture(10, 8, [](int x, int y) {
        RGBQUAD pixel = At(test::Noise(10, 8), x, y);
        pixel.rgbReserved = BYTE((x * 53 + y * 29) % 256);
        return pixel;
    });
    // Each source pixel covers about 3 × 3 + 0.4 × 0.4 = 9.16 target pixels, whereas the small
    // clip shows 48 target pixels in all.
    const Affine enlarge{3, 0.4, -0.4, 3, 4, 1};
    const CRect small(9, 8, 17, 14);
    for (const Filter filter : {Filter::Bilinear, Filter::Bicubic}) {
        PixelBuffer whole = test::Filled(36, 30, {20, 40, 60, 100});
        // Taken before the first drawing, so that both start from the same translucent ground.
        PixelBuffer clipped = whole;
        DrawImage(whole, All(whole), noise, Whole(noise), enlarge, With(filter));
        DrawImage(clipped, {small, {}}, noise, Whole(noise), enlarge, With(filter));
        for (int y = small.top; y < small.bottom; ++y) {
            for (int x = small.left; x < small.right; ++x) {
                // Equality is exact here, so any shortcut taken for the larger drawing must round
                // just as the plain way does.
                ASSERT_EQ(At(whole, x, y), At(clipped, x, y)) << x << "," << y;
            }
        }
    }
}

TEST(DrawImage, DrawsNothingThroughASingularTransform) {
    const PixelBuffer white = test::Filled(4, 4, test::kWhite);
    PixelBuffer target = PixelBuffer::Create(8, 8);
    // The determinant is 1 × 4 - 2 × 2 = 0: the picture collapses onto a line, and no inverse
    // exists to find source pixels with.
    DrawImage(target, All(target), white, Whole(white), {1, 2, 2, 4, 0, 0}, {});
    // A NaN makes the determinant NaN, which compares unequal to zero, so a plain test for zero
    // would let it through.
    DrawImage(target, All(target), white, Whole(white), {NAN, 0, 0, 1, 0, 0}, {});
    EXPECT_TRUE(SamePixels(target, PixelBuffer::Create(8, 8)));
}

}  // namespace
}  // namespace tessarine::raster
