/*
 * Checks how a mask picture becomes a collage: the mask is sampled on a grid, grid points over
 * dark areas become square cells, and a page is laid from those cells.
 * GenerateShapeCollageBounding yields the cells alone, and the page tests use its answer for the
 * same mask and settings as their reference. The masks are painted and saved as PNG files first,
 * since the functions take a path. Two tests go below that level, to the pixel finder and to the
 * shuffle of indices.
 */
#include <tessarine/layouts/shape_collage.h>
#include <tessarine/platform/kit/image.h>

#include "collage_fixture.h"

#include <algorithm>
#include <cmath>

namespace tessarine::test {
namespace {

class ShapeCollageTest : public CollageFixture {
protected:
    /// A 200 x 200 mask, white around a black disc of radius 56 about (100, 100): 9,841 dark
    /// pixels, so about the 10,000 that the defaults are made for.
    CString WriteDisc(std::string_view name) const {
        // Squared distances keep this in integers. The strict comparison leaves out points exactly
        // 56 away, such as (156, 100).
        return WriteMask(name, 200, 200, [](int x, int y) {
            const int dx = x - 100;
            const int dy = y - 100;
            return dx * dx + dy * dy < 56 * 56 ? Gdiplus::Color(255, 0, 0, 0)
                                               : Gdiplus::Color(255, 255, 255, 255);
        });
    }

    template <typename Paint>
    CString WriteMask(std::string_view name, int width, int height, Paint paint) const {
        Gdiplus::Bitmap image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.SetPixel(x, y, paint(x, y));
            }
        }
        CLSID png{};
        // EXPECT, not ASSERT: the fatal macros return without a value, which a function returning
        // CString can't do.
        EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
        const CString path = Path(name);
        EXPECT_EQ(image.Save(path.GetString(), &png), Gdiplus::Ok);
        return path;
    }

    // Orders by top first and left second, so (113, 0) comes before (0, 113). Equal neighbours
    // also count as sorted.
    static bool RowMajor(const std::vector<CRect>& cells) {
        return std::is_sorted(cells.begin(), cells.end(), [](const CRect& a, const CRect& b) {
            return std::pair(a.top, a.left) < std::pair(b.top, b.left);
        });
    }

    // Holds the default settings unless a test changes them: cells 128 pixels wide at a pitch of
    // 115, as the expectations below work out.
    SShapeCollageData data;
};

TEST_F(ShapeCollageTest, PlacesTheCellsOnTheDisc) {
    std::vector<CRect> cells;
    int width = 0;
    int height = 0;
    const int n = GenerateShapeCollageBounding(WriteDisc("disc.png"), data, cells, width, height);
    // pitch 115, total 1,058,000, scale sqrt(1,058,000 / 9,841) = 10.37.
    const float scale = std::sqrt(1058000.0f / 9841.0f);
    // 200 mask pixels at 10.37 are 2,073.7, and the cast drops the fraction.
    EXPECT_EQ(width, static_cast<int>(200.0f * scale));
    EXPECT_EQ(height, width);
    EXPECT_EQ(n, static_cast<int>(cells.size()));
    // The step is 115 / 10.37, or 11 whole mask pixels, so a cell stands for 121 of the 9,841 dark
    // pixels: about 81 cells. How the grid meets the rim shifts that, hence a range.
    EXPECT_GE(n, 70);
    EXPECT_LE(n, 95);
    EXPECT_TRUE(RowMajor(cells));
    for (const CRect& cell : cells) {
        EXPECT_EQ(cell.Width(), 128);
        // The cell's middle, back in mask pixels, lies on the disc or just at its edge.
        const double x = (cell.left + 64) / scale - 100;
        const double y = (cell.top + 64) / scale - 100;
        // The slack of 8 mask pixels is less than one step of 11, so a cell a whole step outside
        // the rim fails.
        EXPECT_LT(std::hypot(x, y), 56.0 + 8.0) << cell.left << "," << cell.top;
    }
}

TEST_F(ShapeCollageTest, FillsADarkMaskAndSkipsWhiteButNotTransparentPixels) {
    std::vector<CRect> cells;
    int width = 0;
    int height = 0;
    // Black all over, 10,000 pixels: step 11, so a full grid of 10 x 10 cells.
    const CString black =
        WriteMask("black.png", 100, 100, [](int, int) { return Gdiplus::Color(255, 0, 0, 0); });
    // Grid points 0, 11, ... 99 make ten each way. The check is fatal because cells[10] is read
    // below.
    ASSERT_EQ(GenerateShapeCollageBounding(black, data, cells, width, height), 100);
    const float scale = std::sqrt(static_cast<float>(1058000.0f / 10000.0f));
    // Cell 1 is the next column and cell 10 starts the second row. Both lie 113 pixels in, as 11 x
    // 10.286 = 113.1 is truncated.
    EXPECT_EQ(cells[1].left, static_cast<int>(11.0f * scale));
    EXPECT_EQ(cells[10].top, static_cast<int>(11.0f * scale));

    // The left half is transparent white, which averages to black; the right half opaque white
    // but for a black square at (70, 70) to (90, 90).
    const CString half = WriteMask("half.png", 100, 100, [](int x, int y) {
        if (x >= 70 && x < 90 && y >= 70 && y < 90) {
            return Gdiplus::Color(255, 0, 0, 0);
        }
        return x < 50 ? Gdiplus::Color(0, 255, 255, 255) : Gdiplus::Color(255, 255, 255, 255);
    });
    ASSERT_GT(GenerateShapeCollageBounding(half, data, cells, width, height), 0);
    int transparent = 0;
    for (const CRect& cell : cells) {
        // Takes the cell's corner back to mask pixels. A window starts up to a step before the
        // dark pixels it meets, as the one from 66 to 76 does for the square at 70, so the
        // square's bounds begin at 55.
        const double x = cell.left / (static_cast<double>(width) / 100);
        const double y = cell.top / (static_cast<double>(width) / 100);
        const bool onSquare = x > 55 && x < 90 && y > 55 && y < 90;
        EXPECT_TRUE(x < 50 || onSquare) << x << "," << y;
        transparent += x < 50 ? 1 : 0;
    }
    // The loop would also pass with cells on the square alone, so the transparent half needs its
    // own check.
    EXPECT_GT(transparent, 0);

    // Nothing dark, nothing loadable: 0, the outputs untouched.
    const CString white =
        WriteMask("white.png", 20, 20, [](int, int) { return Gdiplus::Color(255, 255, 255, 255); });
    // Marker values that would show any write to the outputs when the call gives up.
    cells.assign(3, CRect());
    width = height = -7;
    EXPECT_EQ(GenerateShapeCollageBounding(white, data, cells, width, height), 0);
    EXPECT_EQ(GenerateShapeCollageBounding(Path("none.png"), data, cells, width, height), 0);
    EXPECT_EQ(GenerateShapeCollageBounding(L"", data, cells, width, height), 0);
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(width, -7);
}

TEST_F(ShapeCollageTest, AveragesWindowsByAlpha) {
    FCObjImage mask;
    ASSERT_TRUE(mask.Create(4, 4, 32));  // all transparent black
    // Only the last pixel becomes opaque. Its bytes run blue, green, red, alpha, the order of
    // RGBQUAD.
    BYTE* pixel = mask.GetBits(3, 3);
    pixel[0] = 200;
    pixel[3] = 255;
    FCPixelShapeCollage finder(2, 100, 1.0f);
    mask.SinglePixelProcessProc(finder);
    EXPECT_EQ(finder.CalcCellAverage(0, 0), (RGBQUAD{0, 0, 0, 0}));
    // One opaque pixel among four: weighted by alpha its blue stays 200, where a plain mean would
    // give 50. Alpha itself is the plain mean, 255 / 4 = 63.
    EXPECT_EQ(finder.CalcCellAverage(2, 2), (RGBQUAD{200, 0, 0, 63}));
    // A window wholly outside the 4 x 4 mask has no pixels to average and comes out as opaque
    // black.
    EXPECT_EQ(finder.CalcCellAverage(10, 10), (RGBQUAD{0, 0, 0, 255}));
    // Step 2: the grid points (0, 0), (2, 0), (0, 2) are dark, (2, 2) is not.
    EXPECT_EQ(finder.m_Cells.size(), 3u);
}

TEST_F(ShapeCollageTest, CreatesTheCellsShuffledAndTilted) {
    const CString disc = WriteDisc("disc.png");
    std::vector<CRect> cells;
    int width = 0;
    int height = 0;
    const int n = GenerateShapeCollageBounding(disc, data, cells, width, height);
    CRect old(0, 0, 5, 5);
    // An object already on the page must be gone afterwards, or the count would be n + 1.
    page.CreateSceneObject(L"", old, SCENE_OBJECT_TEXT);
    ASSERT_EQ(GenerateShapeCollage(&page, disc, data), n);
    EXPECT_EQ(page.GetSceneGraphWidth(), width);
    EXPECT_EQ(page.GetSceneObjectCount(), n);
    std::vector<CRect> boxes;
    bool tilted = false;
    for (int i = 0; i < n; ++i) {
        SSceneObject* object = page.GetSceneObject(i);
        ASSERT_NE(object->CheckPhotoType(), nullptr);
        boxes.push_back(object->GetBoundingBox());
        EXPECT_LE(std::abs(object->m_iAngle), 54);
        tilted = tilted || object->m_iAngle != 0;
    }
    // A single angle may come out as 0, so one tilted cell among them all is enough.
    EXPECT_TRUE(tilted);
    // The objects stand in mixed order, yet sorting their boxes gives back the very cells computed
    // before. So the shuffle loses and moves none, and tilting leaves the bounding box as it was.
    EXPECT_FALSE(RowMajor(boxes));
    std::sort(boxes.begin(), boxes.end(), [](const CRect& a, const CRect& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    });
    EXPECT_EQ(boxes, cells);

    SceneGraph untouched;
    EXPECT_EQ(GenerateShapeCollage(&untouched, Path("none.png"), data), 0);
    EXPECT_EQ(GenerateShapeCollage(nullptr, disc, data), 0);
}

TEST_F(ShapeCollageTest, LaysTheAutomaticShapeCollageOutAndKeepsItThroughAProject) {
    AddPhotos(6);
    Preferences::m_bDefaultEnableBoarder = false;
    const CString disc = WriteDisc("disc.png");
    std::vector<CRect> cells;
    int width = 0;
    int height = 0;
    data.m_iPhotoCount = 20;
    data.m_iCellSize = 60;
    const int n = GenerateShapeCollageBounding(disc, data, cells, width, height);
    // More cells than the 6 photos, so photos have to serve more than once for n boxes to be
    // visible.
    ASSERT_GT(n, 10);
    ExpectSameAfterReopening([&](SceneGraph& on) {
        collage->m_bRandomRotate = true;
        ASSERT_EQ(collage->GenerateShapeCollage(&on, disc, data), n);
    });
    EXPECT_EQ(page.GetSceneGraphWidth(), width);
    EXPECT_EQ(VisibleBoxes(page).size(), static_cast<size_t>(n));
    EXPECT_EQ(collage->m_pSceneGraph, &page);
    // A mask that can't be loaded must leave the finished collage on the page.
    EXPECT_EQ(collage->GenerateShapeCollage(&page, Path("none.png"), data), 0);
    EXPECT_EQ(VisibleBoxes(page).size(), static_cast<size_t>(n));
}

TEST_F(ShapeCollageTest, MixesIndicesWithTwoDrawsEach) {
    std::vector<int> indices{9};
    Seed(4);
    GenRandomIndexArray(indices, 6);
    // The draw that follows the shuffle shows how far the generator has moved: 6 indices at two
    // draws each make this the 13th.
    const unsigned next = gRandGen.randI();
    std::vector<int> sorted = indices;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Replays the same seed and throws away 12 draws. A shuffle using more or fewer would change
    // whatever is drawn after it from the same seed.
    Seed(4);
    for (int i = 0; i < 12; ++i) {
        gRandGen.randI();
    }
    EXPECT_EQ(gRandGen.randI(), next);
    GenRandomIndexArray(indices, 0);
    EXPECT_TRUE(indices.empty());
}

}  // namespace
}  // namespace tessarine::test
