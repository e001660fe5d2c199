/*
 * Tests the processor that replaces an image with the shadow of its silhouette. Each test makes a
 * plain image, runs the processor over it in place, and then checks the new size, the position and
 * the alpha at places worked out from blur and offset. The image's own colours differ from the
 * shadow colour, so a pixel shows which of the two it came from.
 */
#include <tessarine/page/imaging/shadow_layer.h>

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 80;

FCObjImage Opaque(int colorBits = 32, BYTE alpha = 255) {
    FCObjImage image;
    EXPECT_TRUE(image.Create(kWidth, kHeight, colorBits));
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            BYTE* pixel = image.GetBits(x, y);
            pixel[0] = 40;
            pixel[1] = 50;
            pixel[2] = 60;
            // A 24-bit pixel has three bytes, so a fourth write would land outside it.
            if (colorBits == 32) {
                pixel[3] = alpha;
            }
        }
    }
    return image;
}

void Shadow(FCObjImage& image, int blur, RGBQUAD colour, int opacity, int dx, int dy) {
    // Made on the heap and deleted through the interface, as its users do.
    std::unique_ptr<FCInterface_PixelProcess> processor =
        std::make_unique<FCPixelAddShadow2>(blur, colour, opacity, dx, dy);
    image.SinglePixelProcessProc(*processor);
}

int AlphaAt(const FCObjImage& image, int x, int y) {
    return image.GetBits(x, y)[3];
}

TEST(ShadowLayerTest, GrowsByTheBlurAndKeepsThePlaceWithTheDefaults) {
    const ShadowParams defaults;
    FCObjImage image = Opaque();
    image.SetPosition(CPoint(7, 9));
    const RGBQUAD colour{10, 20, 30, 0};  // its alpha byte never shows
    Shadow(image, defaults.blurSize, colour, defaults.opacity, defaults.offsetX, defaults.offsetY);

    ASSERT_EQ(image.Width(), 110);
    ASSERT_EQ(image.Height(), 90);
    EXPECT_EQ(image.GetPosition(), CPoint(7, 9));
    const BYTE* middle = image.GetBits(55, 45);
    EXPECT_EQ(middle[0], 10);
    EXPECT_EQ(middle[1], 20);
    EXPECT_EQ(middle[2], 30);
    EXPECT_EQ(middle[3], 255 * 75 / 100);
    // The silhouette covers 5..104 across; a box of 5 reaches 2 beyond it.
    EXPECT_EQ(AlphaAt(image, 2, 45), 0);
    // The blurred edge is partly covered, so its alpha lies between 0 and the full 191. On the far
    // side the blur ends at 104 + 2 = 106, which is why 107 is clear.
    EXPECT_GT(AlphaAt(image, 3, 45), 0);
    EXPECT_LT(AlphaAt(image, 3, 45), 191);
    EXPECT_EQ(AlphaAt(image, 107, 45), 0);
    EXPECT_EQ(AlphaAt(image, 55, 87), 0);
}

TEST(ShadowLayerTest, ReachesUpAndLeftWithNegativeOffsets) {
    FCObjImage image = Opaque();
    image.SetPosition(CPoint(7, 9));
    // To the left the layer grows by the blur plus the offset, 2 + 10 = 12, so x goes from 7 to
    // -5. To the right the shadow ends inside the old width and adds nothing, giving 112. Without
    // a vertical offset it grows by 2 above and 2 below.
    Shadow(image, 2, ShadowParams().color, 75, -10, 0);

    ASSERT_EQ(image.Width(), 112);
    ASSERT_EQ(image.Height(), 84);
    EXPECT_EQ(image.GetPosition(), CPoint(-5, 7));
    EXPECT_EQ(AlphaAt(image, 52, 42), 191);
    EXPECT_EQ(AlphaAt(image, 0, 42), 0);  // the silhouette starts at 2; a box of 3 reaches 1
    EXPECT_GT(AlphaAt(image, 1, 42), 0);
}

TEST(ShadowLayerTest, RaisesTheBlurAndClampsTheOpacity) {
    struct Case {
        int blur, opacity;
        int size;  // the layer's growth with no offset: twice the blur in force
        int alpha;
    };
    // A blur below 2 is raised to 2, hence the growth of 4 for 0 and 1. Opacity is held between 1
    // and 100, so 0 and -20 both give 255 * 1 / 100 = 2, not a clear layer.
    const Case cases[] = {
        {0, 0, 4, 2}, {1, 100, 4, 255}, {2, 150, 4, 255}, {3, -20, 6, 2}, {4, 50, 8, 127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blur << " " << c.opacity);
        FCObjImage image = Opaque();
        Shadow(image, c.blur, ShadowParams().color, c.opacity, 0, 0);
        EXPECT_EQ(image.Width(), kWidth + c.size);
        EXPECT_EQ(image.Height(), kHeight + c.size);
        EXPECT_EQ(AlphaAt(image, 50, 40), c.alpha);
    }
}

TEST(ShadowLayerTest, LeavesTransparentAndTwentyFourBitImagesWithoutShadow) {
    // The shadow follows the image's alpha, so even full opacity gives nothing here.
    FCObjImage clear = Opaque(32, 0);
    Shadow(clear, 5, ShadowParams().color, 100, 5, 5);
    for (int y = 0; y < clear.Height(); ++y) {
        for (int x = 0; x < clear.Width(); ++x) {
            ASSERT_EQ(AlphaAt(clear, x, y), 0);
        }
    }

    // Without an alpha channel there is no silhouette to follow, and the image keeps its size,
    // depth and colours.
    FCObjImage flat = Opaque(24);
    Shadow(flat, 5, ShadowParams().color, 100, 5, 5);
    EXPECT_EQ(flat.Width(), kWidth);
    EXPECT_EQ(flat.ColorBits(), 24);
    EXPECT_EQ(flat.GetBits(3, 3)[2], 60);
}

}  // namespace
