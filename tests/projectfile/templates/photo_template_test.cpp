/*
 * Pins down the store of photo templates: a shared list of units, each holding a list of
 * rectangles. The tests reach the store through its single instance and check how units are
 * created by loading, by test data and by clearing, and which rectangles are accepted. The fixture
 * destroys the instance after each test, so each one starts with a fresh store.
 */
#include <tessarine/projectfile/photo_template.h>

#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Given as left, top, right and bottom, so it is 100 wide and 150 high.
const CRect kTestRect(100, 50, 200, 200);

class PhotoTemplateTest : public Sandbox {
protected:
    ~PhotoTemplateTest() override { PhotoTemplateProcessor::StaticDestroy(); }

    static PhotoTemplateProcessor& Store() { return *PhotoTemplateProcessor::GetInstance(); }

    // The lookup gives null for a unit that is not held and is not checked here, so the index must
    // be valid.
    static const std::list<CRect>& Rects(int unit) {
        return Store().FindSpecTemplate(unit)->m_RectList;
    }
};

TEST_F(PhotoTemplateTest, ANewStoreHoldsOneUnitWithTheTestRectangle) {
    EXPECT_EQ(Store().GetPhotoTemplateCount(), 1);
    EXPECT_THAT(Rects(0), ElementsAre(kTestRect));
    // The host reaches the units directly as well.
    ASSERT_EQ(Store().m_TemplateList.size(), 1u);
    EXPECT_EQ(Store().m_TemplateList.front().get(), Store().FindSpecTemplate(0));
    EXPECT_EQ(Store().FindSpecTemplate(1), nullptr);
    EXPECT_EQ(Store().FindSpecTemplate(-1), nullptr);
}

TEST_F(PhotoTemplateTest, LoadingWithoutAFolderLeavesOnlyTheTestUnit) {
    // This brings the store to two units. Ending with one unit and one rectangle shows that
    // loading starts from an empty list instead of adding to it.
    Store().AddTestData();
    Store().LoadAllTemplate();
    EXPECT_EQ(Store().GetPhotoTemplateCount(), 1);
    EXPECT_THAT(Rects(0), ElementsAre(kTestRect));
}

TEST_F(PhotoTemplateTest, LoadingMakesAnEmptyUnitPerFileOfTheCurrentFolder) {
    // Three of these count, a, b and C, since the extension is matched without regard to case.
    // With the test unit that makes 4. The file below app lies outside the current folder's
    // template folder.
    for (const char* file : {"template/b.ptp", "template/a.ptp", "template/C.PTP",
                             "template/d.ptp.bak", "template/e.tpl", "app/template/f.ptp"}) {
        Write(file);
    }
    Store().LoadAllTemplate();

    ASSERT_EQ(Store().GetPhotoTemplateCount(), 4);
    EXPECT_THAT(Rects(0), ElementsAre(kTestRect));
    for (int unit = 1; unit < 4; ++unit) {
        EXPECT_THAT(Rects(unit), IsEmpty()) << "unit " << unit;
    }
}

TEST_F(PhotoTemplateTest, TheTestRectangleGoesToTheFirstUnit) {
    // Each call appends a unit but puts the rectangle into unit 0, so the new second unit stays
    // empty.
    Store().AddTestData();
    EXPECT_EQ(Store().GetPhotoTemplateCount(), 2);
    EXPECT_THAT(Rects(0), ElementsAre(kTestRect, kTestRect));
    EXPECT_THAT(Rects(1), IsEmpty());

    Store().ClearTemplateList();
    EXPECT_EQ(Store().GetPhotoTemplateCount(), 0);
    EXPECT_FALSE(Store().AddPhotoUnit(0, kTestRect));
    // With the list cleared, the unit appended here is itself the first and therefore receives the
    // rectangle.
    Store().AddTestData();
    EXPECT_THAT(Rects(0), ElementsAre(kTestRect));
}

TEST_F(PhotoTemplateTest, OnlyNonEmptyRectanglesOfHeldUnitsAreAdded) {
    struct Case {
        int unit;
        CRect rect;
        bool added;
    };
    // A new store holds only unit 0. Edges are not swapped into order, so 30 to 10 counts as
    // empty, while negative coordinates are fine: -5 to 1 is 6 wide.
    const Case cases[] = {
        {0, {10, 10, 10, 20}, false},  // no width
        {0, {10, 20, 30, 20}, false},  // no height
        {0, {30, 10, 10, 20}, false},  // right of its left edge
        {1, {0, 0, 5, 5}, false},      // the unit after the last
        {-1, {0, 0, 5, 5}, false},    {0, {-5, -5, 1, 1}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store().AddPhotoUnit(c.unit, c.rect), c.added) << c.rect << " to " << c.unit;
    }
    EXPECT_THAT(Rects(0), ElementsAre(kTestRect, CRect(-5, -5, 1, 1)));
}

TEST_F(PhotoTemplateTest, NothingIsReadOrWritten) {
    Write("store.ptp", "kept");
    // Saving and loading both report failure, whether the file exists or not.
    for (const bool save : {true, false}) {
        EXPECT_FALSE(Store().Serialize(save, "store.ptp"));
        EXPECT_FALSE(Store().Serialize(save, "new.ptp"));
    }
    PhotoTemplateUnit unit;
    unit.Save(Path("unit.ptp"));
    unit.Load(Path("store.ptp"));

    EXPECT_EQ(Read("store.ptp"), "kept");
    // Neither new.ptp nor unit.ptp appears, so no call created a file.
    EXPECT_THAT(List(""), ElementsAre("app", "home", "store.ptp"));
    EXPECT_THAT(unit.m_RectList, IsEmpty());
}

}  // namespace
}  // namespace tessarine::test
