/*
 * Paints landscapes and a heart-shaped mask with Gdiplus and writes them as image files. Each
 * landscape is built back to front on one bitmap: sky, stars at night, sun, then three opaque
 * hills, so later steps cover earlier ones. A single seeded generator is passed by reference
 * through all the landscapes, so the draws made for one decide the numbers the next one gets. The
 * heart uses no random numbers. Both kinds end in the same save helper, whose result tells whether
 * the file was written.
 */
#include "sample_pictures.h"

#include <tessarine/tessarine.h>

#include <cmath>
#include <iterator>
#include <numbers>
#include <random>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 640;

// Colours as 0xRRGGBB.
struct Palette {
    unsigned skyTop;
    unsigned skyHorizon;
    unsigned sun;
    unsigned hills[3];  // from the farthest to the nearest
    // Adds stars and gives the sun a fixed, smaller radius, which takes one random draw fewer in
    // `DrawSun`.
    bool night;
};

const Palette kPalettes[] = {
    {0x5C78BE, 0xFAC8A0, 0xFFF0D2, {0xA096BE, 0x696496, 0x3C426E}, false},
    {0x468CDC, 0xC3E4FA, 0xFFFDEB, {0x82B496, 0x4B915F, 0x28643C}, false},
    {0x463278, 0xFC965A, 0xFFDE82, {0x8C4B73, 0x5C2E56, 0x301836}, false},
    {0x78AAD2, 0xF2DEB4, 0xFFF6DE, {0xCDA064, 0xB66834, 0x763A1E}, false},
    {0x0E1434, 0x3E5488, 0xF2F0DC, {0x2C3656, 0x1B253F, 0x0C1224}, true},
    {0x8CC8D4, 0xF2F6DE, 0xFFFFF0, {0x9BCDAF, 0x5CA282, 0x306E5A}, false},
    {0x6E64AC, 0xEAC0D4, 0xFFECEC, {0xA587B9, 0x7A5C98, 0x503C6E}, false},
    {0x5896D4, 0xFCDEAC, 0xFFFAE6, {0xE8AC70, 0xD48C50, 0xA86232}, false},
    {0x96B6D4, 0xECF0F6, 0xFFFFFF, {0xD4DEEC, 0xB4C4D8, 0x8A9EBE}, false},
    {0x1E78AC, 0x98DEDE, 0xFFFADC, {0x3E9870, 0x1E7850, 0x0E5032}, false},
};

using C = Gdiplus::Color;

C Rgb(unsigned rgb, BYTE alpha = 255) {
    // The casts keep the low byte after each shift: 0x5C78BE gives 0x5C, 0x78 and 0xBE.
    return C(alpha, static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
             static_cast<BYTE>(rgb));
}

using Random = std::minstd_rand;

float Uniform(Random& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

void FillSky(Gdiplus::Graphics& g, const Palette& palette) {
    // The gradient reaches the horizon colour at y = 480. The sky below that stays hidden: the
    // farthest ridge has its base at 358.4 and dips at most 70 * 1.6525, about 116. Lower or
    // taller hills would need a longer gradient.
    const Gdiplus::LinearGradientBrush sky(Gdiplus::Point(0, 0), Gdiplus::Point(0, kHeight * 3 / 4),
                                           Rgb(palette.skyTop), Rgb(palette.skyHorizon));
    g.FillRectangle(&sky, 0, 0, kWidth, kHeight);
}

// A soft glow of widening, fainter rings, then the disc itself.
void DrawSun(Gdiplus::Graphics& g, const Palette& palette, Random& random) {
    const float x = Uniform(random, 0.2f, 0.8f) * kWidth;
    const float y = Uniform(random, 0.18f, 0.4f) * kHeight;
    const float radius = palette.night ? 34.0f : Uniform(random, 40.0f, 64.0f);
    // The rings shrink from 4.6 to 1.15 times the radius. Each has an alpha of only 6 in 255, but
    // they add up where they overlap: just outside the disc all 24 together cover about 43
    // percent.
    for (int ring = 24; ring >= 1; --ring) {
        const float r = radius * (1.0f + 0.15f * static_cast<float>(ring));
        const Gdiplus::SolidBrush glow(Rgb(palette.sun, 6));
        g.FillEllipse(&glow, x - r, y - r, 2 * r, 2 * r);
    }
    const Gdiplus::SolidBrush disc(Rgb(palette.sun));
    g.FillEllipse(&disc, x - radius, y - radius, 2 * radius, 2 * radius);
}

void DrawStars(Gdiplus::Graphics& g, Random& random) {
    const Gdiplus::SolidBrush star(C(200, 255, 255, 240));
    for (int i = 0; i < 90; ++i) {
        const float size = Uniform(random, 1.0f, 3.0f);
        g.FillEllipse(&star, Uniform(random, 0, kWidth), Uniform(random, 0, kHeight * 0.55f), size,
                      size);
    }
}

// A ridge of three waves over a base line, filled down to the bottom edge.
void DrawHill(Gdiplus::Graphics& g, const Gdiplus::Color& color, float base, float height,
              Random& random) {
    constexpr int kStep = 8;
    std::vector<Gdiplus::PointF> outline;
    float waves[3][2];  // the length and the phase of each wave
    for (auto& wave : waves) {
        wave[0] = Uniform(random, 120.0f, 700.0f);
        wave[1] = Uniform(random, 0.0f, 2 * std::numbers::pi_v<float>);
    }
    // Goes one step past the right edge, to 968, so that the polygon's right side falls outside
    // the picture.
    for (int x = 0; x <= kWidth + kStep; x += kStep) {
        float y = 0;
        float weight = 1.0f;
        for (const auto& wave : waves) {
            y += weight * std::sin(static_cast<float>(x) * 2 * std::numbers::pi_v<float> / wave[0] +
                                   wave[1]);
            // The weights are 1, 0.45 and 0.2025, so y stays within 1.6525 of zero and the ridge
            // within 1.6525 * height of its base.
            weight *= 0.45f;
        }
        outline.emplace_back(static_cast<float>(x), base - height * y);
    }
    // The two bottom corners turn the ridge line into an area; the fill joins the last point to
    // the first.
    outline.emplace_back(static_cast<float>(kWidth + kStep), static_cast<float>(kHeight));
    outline.emplace_back(0.0f, static_cast<float>(kHeight));
    const Gdiplus::SolidBrush brush(color);
    g.FillPolygon(&brush, outline.data(), static_cast<int>(outline.size()));
}

bool SaveAs(Gdiplus::Bitmap& image, const std::filesystem::path& file, const wchar_t* mimeType) {
    CLSID encoder{};
    if (GetEncoderClsid(mimeType, &encoder) < 0) {
        return false;
    }
    return image.Save(tessarine::FromNativePath(file).GetString(), &encoder) == Gdiplus::Ok;
}

}  // namespace

std::vector<std::filesystem::path> DrawSampleLandscapes(const std::filesystem::path& folder,
                                                        int count) {
    std::vector<std::filesystem::path> written;
    // Created once, outside the loop, so that the pictures differ from each other while picture n
    // is the same for any `count` that reaches it. One draw more or less in a helper changes
    // everything drawn after it.
    Random random(2026);
    for (int i = 0; i < count; ++i) {
        const Palette& palette = kPalettes[static_cast<size_t>(i) % std::size(kPalettes)];
        Gdiplus::Bitmap image(kWidth, kHeight);
        Gdiplus::Graphics g(&image);
        g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
        FillSky(g, palette);
        if (palette.night) {
            DrawStars(g, random);
        }
        DrawSun(g, palette, random);
        for (int layer = 0; layer < 3; ++layer) {
            // The base lines are 358.4, 441.6 and 524.8: each nearer hill sits lower and is drawn
            // over the one behind it.
            const float base = kHeight * (0.56f + 0.13f * static_cast<float>(layer));
            DrawHill(g, Rgb(palette.hills[layer]), base, Uniform(random, 30.0f, 70.0f), random);
        }
        const std::filesystem::path file = folder / ("landscape-" + std::to_string(i + 1) + ".jpg");
        // A failed save leaves a gap in the numbering; the later pictures keep their names and
        // their look.
        if (SaveAs(image, file, L"image/jpeg")) {
            written.push_back(file);
        }
    }
    return written;
}

bool DrawHeartMask(const std::filesystem::path& file) {
    constexpr int kSide = 240;
    Gdiplus::Bitmap mask(kSide, kSide);
    Gdiplus::Graphics g(&mask);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.Clear(C(255, 255, 255));
    // The classic heart curve, x = 16 sin^3 t, y = 13 cos t - 5 cos 2t - 2 cos 3t - cos 4t.
    std::vector<Gdiplus::PointF> outline;
    for (int step = 0; step < 360; ++step) {
        const float t = static_cast<float>(step) * std::numbers::pi_v<float> / 180.0f;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y =
            13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Scales by 6 and flips y, since image rows count downwards. In x the curve spans 16
        // either way, which gives columns 24 to 216; in y it runs from -17 to about 12, and the
        // 2.5 centres that. At t = 0 the point (0, 5) lands on (120, 75), the notch between the
        // lobes.
        outline.emplace_back(kSide / 2.0f + x * 6.0f, kSide / 2.0f - (y + 2.5f) * 6.0f);
    }
    const Gdiplus::SolidBrush black(C(0, 0, 0));
    g.FillPolygon(&black, outline.data(), static_cast<int>(outline.size()));
    return SaveAs(mask, file, L"image/png");
}
