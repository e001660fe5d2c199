/*
 * Checks the geometry and decoration that the AutoCollage generator gives a page, in its irregular
 * and its grid layout. A typical test sets options on the shared generator, lets Generate or
 * GenerateIrregular fill a page, and reads back boxes, angles, flags or exported pixels. The
 * generator remembers the page it last worked on, and its other methods act on that page. Layouts
 * draw random numbers, so tests check bounds or seed the random sources right before the call.
 */
#include <tessarine/foundation/rectangles.h>

#include "collage_fixture.h"

#include <algorithm>
#include <cstdint>

namespace tessarine::test {
namespace {

// With five photos for the nine cells of the grid and the 20 of the irregular layout, the counts
// of boxes below do not depend on having a different photo for each cell.
class AutoCollageLayoutTest : public CollageFixture {
protected:
    AutoCollageLayoutTest() { AddPhotos(5); }

    static std::int64_t Area(const CRect& r) { return std::int64_t{r.Width()} * r.Height(); }

    /// No two boxes overlap.
    static bool Disjoint(const std::vector<CRect>& boxes) {
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const CRect& a = boxes[i];
                const CRect& b = boxes[j];
                // Strict comparisons let boxes share an edge: with a.right = 40 and b.left = 40,
                // `b.left < a.right` is false and the pair counts as apart.
                if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(AutoCollageLayoutTest, CutsTheIrregularLayoutWithinTheMargin) {
    collage->GenerateIrregular(&page);
    const auto boxes = VisibleBoxes(page);
    ASSERT_EQ(boxes.size(), 20u);
    EXPECT_TRUE(Disjoint(boxes));
    // The root (31, 31, 1169, 869) less the spacing of 10 around each cell.
    const CRect inner(41, 41, 1159, 859);
    std::int64_t covered = 0;
    for (const CRect& box : boxes) {
        EXPECT_TRUE(IsRectInRect(box, inner)) << box.left << "," << box.top;
        // (w + 20)(h + 20) = wh + 20(w + h) + 400, the area of the cell with 10 given back on each
        // side. A strip lost between cells would leave the sum short, which the overlap check
        // cannot see.
        covered += Area(box) + std::int64_t{20} * (box.Width() + box.Height()) + 400;
    }
    // Each cell with its spacing back makes up the root exactly.
    EXPECT_EQ(covered, Area(CRect(31, 31, 1169, 869)));
}

TEST_F(AutoCollageLayoutTest, LaysTheGridOutCellByCell) {
    collage->m_bGridLayout = true;
    collage->Generate(&page);
    auto boxes = VisibleBoxes(page);
    std::vector<CRect> expected;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cells are 400 x 300 on the 1200 x 900 page, each inset by 25: row 1, column 2 gives
            // (825, 325, 1175, 575).
            expected.emplace_back(25 + 400 * column, 25 + 300 * row, 375 + 400 * column,
                                  275 + 300 * row);
        }
    }
    const auto order = [](const CRect& a, const CRect& b) {
        return std::pair(a.top, a.left) < std::pair(b.top, b.left);
    };
    // Sorted by row, then column, as `expected` was built, so the stacking order of the objects
    // does not matter.
    std::sort(boxes.begin(), boxes.end(), order);
    EXPECT_EQ(boxes, expected);
}

TEST_F(AutoCollageLayoutTest, LeavesBlanksTiltsAndHidesSurplusObjects) {
    collage->m_bRandomBlank = true;
    collage->GenerateIrregular(&page);
    EXPECT_EQ(VisibleBoxes(page).size(), 20u);

    collage->m_bGridLayout = true;
    for (const int seed : {1, 2, 3, 4}) {
        Seed(seed);
        collage->Generate(&page);
        const auto visible = VisibleBoxes(page).size();
        // One to four of the nine cells stay blank. The page showed 20 objects before, so the
        // surplus ones must be hidden as well.
        EXPECT_GE(visible, 5u);
        EXPECT_LE(visible, 8u);
    }

    SceneGraph crowded;
    crowded.GetPageObject()->SetSize(1200, 900);
    for (int i = 0; i < 30; ++i) {
        CRect rect(0, 0, 10, 10);
        crowded.CreateSceneObject(L"", rect, SCENE_OBJECT_PHOTO);
    }
    collage->m_bGridLayout = false;
    collage->m_bRandomBlank = false;
    collage->m_bRandomRotate = true;
    collage->GenerateIrregular(&crowded);
    EXPECT_EQ(crowded.GetSceneObjectCount(), 30);
    EXPECT_EQ(VisibleBoxes(crowded).size(), 20u);
    bool tilted = false;
    for (int i = 0; i < 20; ++i) {
        const int angle = crowded.GetSceneObject(i)->m_iAngle;
        EXPECT_GE(angle, -18);
        EXPECT_LE(angle, 18);
        tilted = tilted || angle != 0;
    }
    EXPECT_TRUE(tilted);
}

TEST_F(AutoCollageLayoutTest, RepeatsALayoutForASeedAndIgnoresLazyLoading) {
    const CString photo = collage->GetPhotoPathFromList(0);
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid);
        collage->m_bGridLayout = grid;
        collage->m_bRandomRotate = true;
        SceneGraph eager;
        SceneGraph lazy;
        for (SceneGraph* on : {&eager, &lazy}) {
            on->GetPageObject()->SetSize(1200, 900);
            on->SetLazyLoad(on == &lazy);
            // Photos from before, whose loaders may still be at work on the lazy page.
            for (int i = 0; i < 6; ++i) {
                CRect rect(0, 0, 300 + i, 200);
                on->CreateSceneObject(photo, rect, SCENE_OBJECT_PHOTO);
            }
            // Seeded again for each page: seeded once, the second page would carry on in the
            // random sequence and could get another layout.
            Seed(5);
            collage->Generate(on);
            EXPECT_EQ(on->IsLazyLoad(), on == &lazy);
        }
        // Loaders are stopped first, as one still delivering a bitmap would make the comparison
        // depend on timing.
        for (int i = 0; i < lazy.GetSceneObjectCount(); ++i) {
            PhotoAt(lazy, i)->TerminateThread();
        }
        // Bitmaps are compared by address here, so both pages have to link the same one; the
        // exports below compare pixels.
        EXPECT_EQ(WhatIsShown(lazy), WhatIsShown(eager));
        const auto a = Export(eager, "eager.png");
        const auto b = Export(lazy, "lazy.png");
        EXPECT_EQ(DifferingPixels(*a, *b), 0);
    }
}

TEST_F(AutoCollageLayoutTest, RefusesCountsItCannotLayOut) {
    struct Case {
        int rows;
        int columns;
        int count;
        bool grid;
    };
    for (const Case& c : {Case{0, 3, 20, true}, Case{3, -1, 20, true}, Case{3, 3, 0, false}}) {
        collage->m_iGridRows = c.rows;
        collage->m_iGridColumns = c.columns;
        collage->m_iPhotoCount = c.count;
        collage->m_bGridLayout = c.grid;
        collage->Generate(&page);
        EXPECT_EQ(page.GetSceneObjectCount(), 0);
        // A refused page is remembered all the same, while no object is put on it.
        EXPECT_EQ(collage->m_pSceneGraph, &page);
    }
    SceneGraph tiny;
    tiny.GetPageObject()->SetSize(4, 4);
    // The last case left a photo count of 0; the defaults come back so that the size of the page
    // alone is the reason for the refusal.
    collage->ResetLayoutCollageSettings();
    collage->GenerateIrregular(&tiny);
    EXPECT_EQ(tiny.GetSceneObjectCount(), 0);
}

TEST_F(AutoCollageLayoutTest, CutsAPosterSizePageAsAnyOther) {
    SceneGraph poster;
    poster.GetPageObject()->SetSize(30000, 30000);
    collage->m_bEnableShadow = false;
    collage->m_bEnableFrame = false;
    collage->GenerateIrregular(&poster);
    const auto boxes = VisibleBoxes(poster);
    ASSERT_EQ(boxes.size(), 20u);
    EXPECT_TRUE(Disjoint(boxes));
    // No cell is left much larger than the average share of the page.
    for (const CRect& box : boxes) {
        EXPECT_LT(Area(box), std::int64_t{30000} * 30000 / 20 * 3);
    }
}

TEST_F(AutoCollageLayoutTest, ChoosesNodesToSplit) {
    collage->m_pSceneGraph = &page;
    std::vector<ObjectNode*> nodes{new ObjectNode(CRect(0, 0, 100, 100)),
                                   new ObjectNode(CRect(0, 0, 100, 100)),
                                   new ObjectNode(CRect(0, 0, 300, 100))};
    EXPECT_EQ(collage->FindSplittableNode(nodes), 2);
    EXPECT_EQ(collage->FindLargestNode(nodes), 2);
    EXPECT_EQ(collage->FindNarrowestNode(nodes), 2);
    delete nodes.back();
    nodes.pop_back();
    // Two equal nodes remain, and the first wins.
    EXPECT_EQ(collage->FindSplittableNode(nodes), 0);
    std::vector<ObjectNode*> none;
    // 0 also stands for an empty list, so a caller has to rule that out before using it as an
    // index.
    EXPECT_EQ(collage->FindLargestNode(none), 0);

    // A square node is cut horizontally, at 40, 50 or 60 per cent.
    ASSERT_TRUE(collage->SplitNode(nodes[0]));
    const CRect first = nodes[0]->m_pFirstChild->m_rcRect;
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.right, 100);
    EXPECT_TRUE(first.bottom == 40 || first.bottom == 50 || first.bottom == 60);
    EXPECT_EQ(nodes[0]->m_pSecondChild->m_rcRect, CRect(0, first.bottom, 100, 100));
    // The test owns the nodes and the children SplitNode made. nodes[1] was never split, so the
    // loop counts on its child pointers being null.
    for (ObjectNode* node : nodes) {
        delete node->m_pFirstChild;
        delete node->m_pSecondChild;
        delete node;
    }
}

TEST_F(AutoCollageLayoutTest, ReDecoratesTheLastPage) {
    collage->m_bGridLayout = true;
    collage->Generate(&page);
    EXPECT_TRUE(PhotoAt(page, 0)->m_bBorderEnabled);
    EXPECT_TRUE(page.GetSceneObject(0)->IsShadowEnabled());
    collage->m_bEnableFrame = false;
    collage->m_bEnableShadow = false;
    // Neither call names a page: both work on the one the generator remembers from Generate.
    collage->ApplyBorder();
    collage->ApplyShadow();
    for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
        EXPECT_FALSE(PhotoAt(page, i)->m_bBorderEnabled);
        EXPECT_FALSE(page.GetSceneObject(i)->IsShadowEnabled());
    }
}

TEST_F(AutoCollageLayoutTest, ExportsTheSamePageAfterReopening) {
    Preferences::m_bDefaultEnableBoarder = false;
    collage->m_bRandomRotate = true;
    ExpectSameAfterReopening([this](SceneGraph& on) { collage->GenerateIrregular(&on); });
    collage->m_bGridLayout = true;
    collage->m_iPhotoCount = 4;  // fewer photos dealt than cells: some keep the placeholder
    ExpectSameAfterReopening([this](SceneGraph& on) { collage->Generate(&on); });
}

}  // namespace
}  // namespace tessarine::test
