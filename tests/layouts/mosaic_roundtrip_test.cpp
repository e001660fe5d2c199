#include <tessarine/layouts/mosaic_collage.h>

#include "layouts/mosaic_fixture.h"

namespace tessarine::test {
namespace {

/// A mosaic of a photo in four coloured quarters and two plain ones, over a target of bands.
class MosaicRoundTripTest : public GeneratorTest {
protected:
    MosaicRoundTripTest() {
        mosaic.AddPhotoList(Save(*Picture(60, 40,
                                          [](int x, int y) {
                                              if (y < 20) {
                                                  return x < 30 ? kRed : kGreen;
                                              }
                                              return x < 30 ? kBlue : kWhite;
                                          }),
                                 "photos/quarters.png"));
        mosaic.AddPhotoList(SolidFile("photos/blue.png", kBlue, 50, 50));
        mosaic.AddPhotoList(SolidFile("photos/black.png", kBlack, 30, 60));
    }
    ~MosaicRoundTripTest() override { MosaicCollage::StaticDestroy(); }

    static std::unique_ptr<Gdiplus::Bitmap> Target() {
        return Picture(400, 320, [](int x, int y) {
            const int band = (x / 50 + y / 40) % 3;
            return band == 0 ? Gdiplus::Color(255, 128, 128, 128) : band == 1 ? kBlue : kBlack;
        });
    }

    MosaicCollage& mosaic = *MosaicCollage::GetInstance();
};

TEST_F(MosaicRoundTripTest, ASavedMosaicReopensAndExportsAsItWasGenerated) {
    SceneGraph page;
    auto target = Target();
    ASSERT_TRUE(mosaic.Generate(target.get(), &page));
    auto generated = Export(page, "out/generated.png");
    ASSERT_EQ(generated->GetWidth(), 400u);

    SceneGraph reopened;
    SaveAndReopen(page, reopened);
    ASSERT_EQ(reopened.GetSceneObjectCount(), 1600);
    auto again = Export(reopened, "out/reopened.png");
    EXPECT_LE(LargestDifference(*generated, *again), 2);
    // The tiles show the photos, cropped to the tile: a quarters tile of 10 x 8 shows the middle
    // 50 x 40 pixels of its photo, red and green above, blue and white below.
    bool quartersShown = false;
    for (int k = 0; k < 1600 && !quartersShown; ++k) {
        SPhotoObject* photo = PhotoAt(page, k);
        if (photo->m_strImagePath != mosaic.GetPhotoPathFromList(0)) {
            continue;
        }
        quartersShown = true;
        const CRect box = photo->GetBoundingBox();
        EXPECT_EQ(PixelAt(*generated, box.left + 1, box.top + 1).GetValue(), kRed.GetValue());
        EXPECT_EQ(PixelAt(*generated, box.right - 2, box.bottom - 2).GetValue(), kWhite.GetValue());
    }
    EXPECT_TRUE(quartersShown);
}

TEST_F(MosaicRoundTripTest, ALazyPageComesOutAsAPageThatLoadsAtOnce) {
    // Many photos of a shape other than their cells, so that loaders are still at work when the
    // tiles are laid and would fit the photos anew over them.
    const CString wide = Save(*Picture(2000, 1000,
                                       [](int x, int y) {
                                           return Gdiplus::Color(255, (x * 7 + y) % 256,
                                                                 (x * y) % 256, (y * 13) % 256);
                                       }),
                              "photos/wide.png");
    auto target = Target();
    const auto fill = [&wide](SceneGraph& page) {
        page.GetPageObject()->SetSize(400.0f, 320.0f);
        page.SetLazyLoad(true);
        for (int i = 0; i < 200; ++i) {
            CRect cell((i % 10) * 40, (i / 10) * 16, (i % 10) * 40 + 40, (i / 10) * 16 + 16);
            page.CreateSceneObject(wide, cell, SCENE_OBJECT_PHOTO);
        }
    };
    // The same photos, once loaded to the end before the mosaic is laid, once still loading.
    SceneGraph eager;
    fill(eager);
    for (int i = 0; i < 200; ++i) {
        PhotoAt(eager, i)->TerminateThread();
    }
    eager.SetLazyLoad(false);
    SceneGraph lazy;
    fill(lazy);
    ASSERT_TRUE(mosaic.Generate(target.get(), &lazy));
    ASSERT_TRUE(mosaic.Generate(target.get(), &eager));
    EXPECT_TRUE(lazy.IsLazyLoad());
    for (int k = 0; k < 1600; ++k) {
        ASSERT_EQ(lazy.GetSceneObject(k)->GetBoundingBox(),
                  eager.GetSceneObject(k)->GetBoundingBox())
            << k;
        ASSERT_EQ(Shown(lazy, k), Shown(eager, k)) << k;
    }
    EXPECT_EQ(LargestDifference(*Export(lazy, "out/lazy.png"), *Export(eager, "out/eager.png")), 0);
}

}  // namespace
}  // namespace tessarine::test
