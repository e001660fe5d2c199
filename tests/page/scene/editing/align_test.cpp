/*
 * Runs the page's centring, aligning, same-size and page-size commands and checks the boxes they
 * leave, in page pixels. `SelectThree` builds a selection whose first photo gives the edges and
 * sizes that the other two must take. It clears the modified flag last, so a flag found set
 * afterwards comes from the command under test. Where a drawn rectangle is checked too, it has to
 * follow the box through the current zoom and origin.
 */
#include "editing_fixture.h"

namespace tessarine::test {
namespace {

class AlignTest : public EditingTest {
protected:
    /// Three selected photos: the lowest is the reference.
    void SelectThree() {
        // The order of creation matters: the first object made is the lowest one, and the expected
        // boxes are counted from it.
        reference = AddPhoto(CRect(100, 50, 200, 150));
        small = AddPhoto(CRect(300, 80, 340, 120));
        low = AddPhoto(CRect(10, 400, 70, 460));
        page.SelectAllSceneObject();
        ClearModified();
    }

    SSceneObject* reference = nullptr;
    SSceneObject* small = nullptr;
    SSceneObject* low = nullptr;
};

TEST_F(AlignTest, CentringUsesTheBoxAndHalvesTruncating) {
    ShowAt(0.5, CPoint(10, 20));
    SSceneObject* photo = AddPhoto(CRect(10, 10, 111, 61));
    // Both halves are cut before subtracting: 800 / 2 - 101 / 2 = 400 - 50 = 350, where halving
    // the difference, 699 / 2, would give 349. The drawn right edge is cut as well: 451 x 0.5 + 10
    // = 235.5 becomes 235.
    page.SetPosCenterHorizon(photo);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(350, 10, 451, 61));
    EXPECT_EQ(photo->m_rcRender, CRect(185, 25, 235, 50));
    EXPECT_TRUE(Modified());

    page.SetPosCenterBoth(photo);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(350, 275, 451, 326));
    page.SetPosCenterVertical(nullptr);
}

TEST_F(AlignTest, AlignmentsMoveTheOtherSelectedBoxesOntoTheLowestOne) {
    using Command = void (SceneGraph::*)();
    struct Case {
        Command command;
        CRect small;
        CRect low;
    };
    for (const Case& c : {
             // Same-size cases keep the top-left corner and change the far edges. Centre cases
             // share a middle: the reference's is x = 150, so a width of 40 gives 130 to 170.
             Case{&SceneGraph::AlignLeft, {100, 80, 140, 120}, {100, 400, 160, 460}},
             Case{&SceneGraph::AlignRight, {160, 80, 200, 120}, {140, 400, 200, 460}},
             Case{&SceneGraph::AlignCenter, {130, 80, 170, 120}, {120, 400, 180, 460}},
             Case{&SceneGraph::AlignTop, {300, 50, 340, 90}, {10, 50, 70, 110}},
             Case{&SceneGraph::AlignBottom, {300, 110, 340, 150}, {10, 90, 70, 150}},
             Case{&SceneGraph::AlignMiddle, {300, 80, 340, 120}, {10, 70, 70, 130}},
             Case{&SceneGraph::MakeSameSize_Width, {300, 80, 400, 120}, {10, 400, 110, 460}},
             Case{&SceneGraph::MakeSameSize_Height, {300, 80, 340, 180}, {10, 400, 70, 500}},
             Case{&SceneGraph::MakeSameSize_Both, {300, 80, 400, 180}, {10, 400, 110, 500}},
         }) {
        // Every case needs fresh boxes, and leftovers would join the selection made by
        // `SelectAllSceneObject`.
        page.ClearAllPhotos();
        SelectThree();
        (page.*c.command)();
        EXPECT_EQ(reference->GetBoundingBox(), CRect(100, 50, 200, 150));
        EXPECT_EQ(small->GetBoundingBox(), c.small);
        EXPECT_EQ(low->GetBoundingBox(), c.low);
        EXPECT_EQ(low->m_rcRender, c.low);
        EXPECT_TRUE(Modified());
    }
}

TEST_F(AlignTest, WithoutASelectionNothingMovesAndTheFlagStays) {
    SelectThree();
    page.InvalidateCurSelect();
    page.AlignLeft();
    page.MakeSameSize_Both();
    EXPECT_EQ(small->GetBoundingBox(), CRect(300, 80, 340, 120));
    EXPECT_FALSE(Modified());

    // A lone selected object is its own reference: it stays in place, yet the command still sets
    // the flag.
    page.SelectSceneObject(small);
    page.AlignRight();
    EXPECT_EQ(small->GetBoundingBox(), CRect(300, 80, 340, 120));
    EXPECT_TRUE(Modified());
}

TEST_F(AlignTest, SameSizeCropsPhotosAnewWhenThePreferencesSaySo) {
    Preferences::m_bAutoCropPhoto = true;
    SSceneObject* wide = AddPhoto(CRect(0, 0, 200, 100));
    auto* square = AddPicture(CRect(300, 300, 400, 400), 400, 400)->CheckPhotoType();
    page.SelectAllSceneObject();
    page.MakeSameSize_Height();
    EXPECT_EQ(square->GetBoundingBox(), CRect(300, 300, 400, 400));
    page.MakeSameSize_Width();
    EXPECT_EQ(square->GetBoundingBox(), CRect(300, 300, 500, 400));
    // The box is now 200 x 100, so a 400 x 400 picture shows a centred 400 x 200 part, rows 100 to
    // 300.
    EXPECT_EQ(square->m_rcCrop, CRect(0, 100, 400, 300));
    EXPECT_EQ(wide->GetBoundingBox(), CRect(0, 0, 200, 100));
}

TEST_F(AlignTest, NewPageSizesScaleEveryBoxAndLeaveTheFlag) {
    SSceneObject* photo = AddPhoto(CRect(100, 60, 300, 210));
    page.ZoomTemplateFitCurPage(1200, 800, UNIT_PIXEL);
    EXPECT_EQ(page.GetSceneGraphWidth(), 1200);
    EXPECT_EQ(page.GetSceneGraphHeight(), 800);
    EXPECT_TRUE(page.GetPageObject()->m_bLandscape);
    // Each axis has its own factor: 1200 / 800 = 1.5 across and 800 / 600 = 4/3 down, so 100
    // becomes 150 and 60 becomes 80.
    EXPECT_EQ(photo->GetBoundingBox(), CRect(150, 80, 450, 280));

    SCollagePageSize twice;
    twice.SetSize(2400.0f, 1600.0f);
    twice.m_strName = L"Poster";
    page.ZoomTemplateFitCurPage(&twice);
    EXPECT_EQ(page.GetPageObject()->m_strName, CString(L"Poster"));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(300, 160, 900, 560));
    page.ZoomTemplateFitCurPage(nullptr);
    EXPECT_FALSE(Modified());
}

TEST_F(AlignTest, TurningThePageScalesTheBoxesAcross) {
    page.GetPageObject()->SetSize(600.0f, 800.0f);
    SSceneObject* photo = AddPhoto(CRect(60, 80, 360, 480));
    page.ZoomTemplateFitCurPage_Landscape(false);
    EXPECT_EQ(page.GetSceneGraphWidth(), 800);
    EXPECT_EQ(page.GetSceneGraphHeight(), 600);
    // From 600 x 800 to 800 x 600, x grows by 4/3 (60 to 80) and y shrinks by 3/4 (80 to 60).
    EXPECT_EQ(photo->GetBoundingBox(), CRect(80, 60, 480, 360));
}

TEST_F(AlignTest, APageWithoutSizeScalesNothing) {
    SSceneObject* photo = AddPhoto(CRect(100, 60, 300, 210));
    page.GetPageObject()->SetSize(0.0f, 0.0f);
    page.ZoomTemplateFitCurPage(1200, 800, UNIT_PIXEL);
    // Set again so that the second command also starts from a zero size, which can't serve as the
    // divisor of a scale.
    page.GetPageObject()->SetSize(0.0f, 0.0f);
    page.ZoomTemplateFitCurPage_Landscape(false);
    EXPECT_EQ(photo->GetBoundingBox(), CRect(100, 60, 300, 210));
    EXPECT_EQ(page.GetSceneGraphWidth(), 0);
}

}  // namespace
}  // namespace tessarine::test
