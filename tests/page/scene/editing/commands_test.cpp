/*
 * Exercises commands that act on the page as a whole: places for new objects, the wallpaper size,
 * grid collages, the background picture, and default shadows and frames for the objects already
 * there. Many of them read their values from the static `Preferences`, so a test writes those
 * first, runs the command and then inspects the objects or the page. As the preferences outlive a
 * test, the class or the test itself has to put the old values back.
 */
#include <tessarine/foundation/wallpaper.h>
#include <tessarine/page/scene/text_object.h>

#include "editing_fixture.h"

#include <vector>

namespace tessarine::test {
namespace {

// Keeps the border and shadow preferences that these tests overwrite; the base class looks after
// its own four. A test that changes a further preference has to restore it itself or have it added
// here, in the constructor, the destructor and `Saved`.
class CommandsTest : public EditingTest {
protected:
    // The values fill `Saved` by position, so their order must match its members. Several
    // neighbours are plain integers, and a swap among them would compile unnoticed.
    CommandsTest()
        : m_saved{Preferences::m_iDefaultBorderType,       Preferences::m_DefaultColorBorderColor,
                  Preferences::m_DefaultColorBorderWidth,  Preferences::m_DefaultColorBorderUnit,
                  Preferences::m_iDefaultShadowOffsetX[0], Preferences::m_iDefaultShadowOffsetY[0],
                  Preferences::m_iDefaultShadowAlpha[0],   Preferences::m_iDefaultShadowSmooth[0],
                  Preferences::m_DefaultShadowColor[0]} {}
    ~CommandsTest() override {
        Preferences::m_iDefaultBorderType = m_saved.borderType;
        Preferences::m_DefaultColorBorderColor = m_saved.borderColor;
        Preferences::m_DefaultColorBorderWidth = m_saved.borderWidth;
        Preferences::m_DefaultColorBorderUnit = m_saved.borderUnit;
        Preferences::m_iDefaultShadowOffsetX[0] = m_saved.offsetX;
        Preferences::m_iDefaultShadowOffsetY[0] = m_saved.offsetY;
        Preferences::m_iDefaultShadowAlpha[0] = m_saved.alpha;
        Preferences::m_iDefaultShadowSmooth[0] = m_saved.smooth;
        Preferences::m_DefaultShadowColor[0] = m_saved.color;
    }

private:
    struct Saved {
        int borderType;
        COLORREF borderColor;
        int borderWidth;
        int borderUnit;
        int offsetX;
        int offsetY;
        int alpha;
        int smooth;
        COLORREF color;
    };
    Saved m_saved;
};

TEST_F(CommandsTest, NewObjectsGoFortyPixelsInAtAShareOfThePage) {
    // On 800 x 600 a photo gets four tenths of each side, 320 x 240, and a clipart two tenths, 160
    // x 120. A shape gets a square of 240.
    EXPECT_EQ(page.CalcNewPhotoObjectRect(), CRect(40, 40, 360, 280));
    EXPECT_EQ(page.CalcNewClipartObjectRect(), CRect(40, 40, 200, 160));
    EXPECT_EQ(page.CalcNewShapeObjectRect(), CRect(40, 40, 280, 280));
    page.GetPageObject()->SetSize(0.0f, 0.0f);
    // Shares of a zero size are zero: the rectangle is empty but keeps its corner at 40, 40.
    EXPECT_EQ(page.CalcNewPhotoObjectRect(), CRect(40, 40, 40, 40));
}

TEST_F(CommandsTest, TheWallpaperSizeFollowsTheDesktopOrThePreferences) {
    const bool match = Preferences::m_bMatchDesktopSize;
    const DWORD width = Preferences::m_dwBKWidth;
    const DWORD height = Preferences::m_dwBKHeight;
    WallPaperManager::GetInstance()->SetDesktopCaps(1920, 1080, 32);
    Preferences::m_dwBKWidth = 640;
    Preferences::m_dwBKHeight = 480;

    Preferences::m_bMatchDesktopSize = false;
    page.ResizBackGround();
    EXPECT_EQ(page.m_BackSize, CSize(640, 480));
    EXPECT_FALSE(page.IsMatchDesktopSize());
    Preferences::m_bMatchDesktopSize = true;
    page.ResizBackGround();
    EXPECT_EQ(page.m_BackSize, CSize(1920, 1080));
    EXPECT_TRUE(page.IsMatchDesktopSize());
    // The wallpaper size is held apart from the page size, which stays at 800 through both calls.
    EXPECT_EQ(page.GetSceneGraphWidth(), 800);

    // The checks above are all `EXPECT`, which goes on after a failure, so this restoring is still
    // reached. An `ASSERT` there would return early and leave the changed preferences to later
    // tests.
    WallPaperManager::StaticDestroy();
    Preferences::m_bMatchDesktopSize = match;
    Preferences::m_dwBKWidth = width;
    Preferences::m_dwBKHeight = height;
}

TEST_F(CommandsTest, AGridReplacesTheObjectsWithEmptyPhotosRowByRow) {
    AddText(CRect(0, 0, 10, 10));
    page.AutoGridCollage(3, 2, 10, 10, 20, 20);
    ASSERT_EQ(page.GetSceneObjectCount(), 6);
    for (int index = 0; index < 6; ++index) {
        auto* photo = page.GetSceneObject(index)->CheckPhotoType();
        ASSERT_NE(photo, nullptr);
        EXPECT_TRUE(photo->IsNullPhoto());
        const CRect box = photo->GetBoundingBox();
        // Margins of 20 leave 760 x 560. A third of the width is 253 and half the height 280,
        // which are the steps; taking off the gap of 10 leaves 243 x 270. Half a gap precedes the
        // first cell, hence 20 + 5 = 25.
        EXPECT_EQ(box, CRect(CPoint(25 + index % 3 * 253, 25 + index / 3 * 280), CSize(243, 270)));
    }

    // Counts of 0 and 31 are refused for columns and rows alike, before anything is removed: the
    // earlier six photos remain.
    for (const int columns : {0, 31}) {
        page.AutoGridCollage(columns, 1, 0, 0, 0, 0);
        page.AutoGridCollage(1, columns, 0, 0, 0, 0);
    }
    EXPECT_EQ(page.GetSceneObjectCount(), 6);
}

TEST_F(CommandsTest, OnlyAnImageExtensionChangesTheBackground) {
    FillPattern& fill = page.m_Background.m_Fill;
    // Starts from a colour fill with another image mode, so that both a refused path and an
    // accepted one leave a visible result.
    fill.SetType(FILL_COLOR);
    fill.SetImageType(FILL_IMAGE_FIT);
    for (const wchar_t* path : {L"T:\\notes.txt", L"T:\\noextension", L"T:\\jpg"}) {
        EXPECT_FALSE(page.ChangeBackImage(path)) << path;
    }
    EXPECT_FALSE(page.ChangeBackImage(nullptr));
    EXPECT_EQ(fill.m_eFillType, FILL_COLOR);

    // The test creates no such file: the extension decides, in either case of letters. Accepting
    // it also resets the image mode from fit to tile.
    EXPECT_TRUE(page.ChangeBackImage(L"T:\\Paper.JPG"));
    EXPECT_EQ(fill.m_eFillType, FILL_IMAGE);
    EXPECT_EQ(fill.m_eImageType, FILL_IMAGE_TILE);
    EXPECT_EQ(fill.GetImagePath(), CString(L"T:\\Paper.JPG"));
}

TEST_F(CommandsTest, DefaultShadowsReachEveryKindAlsoWhenSwitchedOff) {
    Preferences::m_iDefaultShadowOffsetX[0] = 7;
    Preferences::m_iDefaultShadowOffsetY[0] = -3;
    Preferences::m_iDefaultShadowAlpha[0] = 55;
    Preferences::m_iDefaultShadowSmooth[0] = 9;
    Preferences::m_DefaultShadowColor[0] = RGB(1, 2, 3);
    std::vector<SSceneObject*> objects;
    for (const int type : {SCENE_OBJECT_PHOTO, SCENE_OBJECT_TEXT, SCENE_OBJECT_CLIPART,
                           SCENE_OBJECT_CALENDAR, SCENE_OBJECT_SHAPE}) {
        CRect box(0, 0, 50, 50);
        objects.push_back(page.CreateSceneObject(L"NULL", box, type));
        // Switched on first, so that finding it off later proves the command reached this object.
        objects.back()->EnableShadow(true);
    }
    // Passing false still copies offsets, opacity, smoothness and colour from the preferences; it
    // differs only in leaving the shadow off.
    page.EnableAllObjectDefaultShadow(false);
    for (SSceneObject* object : objects) {
        EXPECT_FALSE(object->IsShadowEnabled());
        EXPECT_EQ(object->m_iShadowOffsetX, 7);
        EXPECT_EQ(object->m_iShadowOffsetY, -3);
        EXPECT_EQ(object->m_iShadowAlpha, 55);
        EXPECT_EQ(object->m_iShadowSmooth, 9);
        EXPECT_EQ(object->m_dwShadowColor, RGB(1, 2, 3));
    }
    EXPECT_FALSE(Modified());
}

TEST_F(CommandsTest, DefaultFramesAndPhotoCommandsTouchOnlyPhotos) {
    Preferences::m_iDefaultBorderType = 0;
    Preferences::m_DefaultColorBorderColor = RGB(200, 10, 10);
    Preferences::m_DefaultColorBorderWidth = 6;
    Preferences::m_DefaultColorBorderUnit = SColorBorderProp::kPixels;
    auto* photo = AddPicture(CRect(0, 0, 100, 100), 40, 40)->CheckPhotoType();
    SSceneObject* text = AddText(CRect(0, 0, 100, 100));
    const CRect place = photo->GetBoundingBox();

    page.EnableAllObjectDefaultFrame(true);
    EXPECT_TRUE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->m_ColorBorder.m_crBorderColor, RGB(200, 10, 10));
    EXPECT_EQ(photo->m_ColorBorder.m_iBorderWidth, 6);
    EXPECT_EQ(photo->m_ColorBorder.m_iBorderUnit, SColorBorderProp::kPixels);
    page.EnableAllObjectDefaultFrame(false);
    EXPECT_FALSE(photo->IsColorBorderEnabled());

    page.AutoCropAllPhotos();
    // The command leaves a mark on the photo that a crop is due.
    EXPECT_TRUE(photo->m_bPendingAutoCrop);
    page.ClearAllPhotoObjectContent();
    EXPECT_TRUE(photo->IsNullPhoto());
    // Clearing the content keeps the object and its box, so the page still counts two objects.
    EXPECT_EQ(photo->GetBoundingBox(), place);
    EXPECT_EQ(page.GetSceneObjectCount(), 2);
    EXPECT_EQ(text->GetBoundingBox(), CRect(0, 0, 100, 100));
    EXPECT_FALSE(Modified());
}

}  // namespace
}  // namespace tessarine::test
