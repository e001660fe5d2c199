/*
 * Proves that a project saved with its resources can be moved, lose its original pictures and
 * still render pixel for pixel the same. BuildPage fills the page with a tiled background and five
 * objects, Quarters draws the pictures they use, Render makes an 800 by 600 thumbnail and
 * Differences counts unlike pixels. The tests render a page, then move, remove or switch files,
 * load again and compare the renders. Two of them also demand a difference, which shows that the
 * comparison is able to see one.
 */
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/clipart_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>

#include "projectfile/format/project_fixture.h"

#include <cwchar>
#include <filesystem>
#include <memory>
#include <string>

namespace tessarine::test {
namespace {

namespace fs = std::filesystem;

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

class MovedProjectTest : public ProjectTest {
protected:
    // With this on, a save copies the images into a folder beside the project, named after it with
    // -KV added.
    MovedProjectTest() { Preferences::m_bBackupProjectResource = true; }

    /// A PNG of four quarters in four colours, so that a crop, a turn or a stretch shows.
    CString Quarters(std::string_view name, int width, int height) {
        const CString path = Path(name);
        fs::create_directories(Native(name).parent_path());
        Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
        const Gdiplus::Color colours[] = {
            {255, 220, 30, 30}, {255, 30, 200, 40}, {255, 40, 60, 230}, {255, 240, 220, 20}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Integer division picks the quarter. In a 60 by 40 picture, x = 45 and y = 10
                // give (20 / 40) * 2 + 90 / 60 = 1, the top right colour.
                bitmap.SetPixel(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
            }
        }
        CLSID encoder{};
        EXPECT_GE(GetEncoderClsid(L"image/png", &encoder), 0);
        EXPECT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok) << path;
        return path;
    }

    // One object of each kind, each showing an image of its own where it can.
    void BuildPage() {
        Background& background = static_cast<Background&>(*page.GetPageObject());
        background.m_Fill.m_eFillType = FILL_IMAGE;
        background.m_Fill.m_eImageType = FILL_IMAGE_TILE;
        ASSERT_TRUE(background.SetBitmap(Quarters("src/back.png", 16, 16)));

        // The photo goes in first because the tests look for it at index 0.
        SPhotoObject* photo = AddPhoto(page, Quarters("src/photo.png", 60, 40), {40, 40, 240, 340});
        // A quarter turn clockwise, as the file's reader makes it.
        photo->m_iRotateAngle = 90;
        photo->m_Texture.SetRenderBitmap(
            TextureObject::ApplyRotation(90, photo->m_Texture.GetRenderBitmap()));
        // The turn made the 60 by 40 picture 40 by 60, so a crop down to 50 fits; before the turn
        // it would reach past the bottom edge.
        photo->SetCropRect(CRect(5, 10, 35, 50));
        photo->EnableShadow(true);
        SColorBorderProp border;
        border.m_crBorderColor = RGB(200, 0, 120);
        border.m_iBorderWidth = 6;
        border.m_iBorderUnit = SColorBorderProp::kPixels;
        photo->ApplyColorBorder(border, false);

        CRect box(300, 40, 400, 140);
        page.CreateSceneObject(Quarters("src/clip.png", 20, 20), box, SCENE_OBJECT_CLIPART);

        box = CRect(300, 200, 600, 280);
        STextObject* text =
            page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_TEXT)->CheckTextType();
        tagCxTextInfo info = Preferences::m_DefaultFont;
        std::wcscpy(info.text, L"Moved");
        info.lf.lfHeight = -40;
        info.fcolor = RGB(10, 10, 120);
        text->SetTextFormat(info);

        box = CRect(420, 300, 780, 580);
        SCalendarObject* calendar =
            page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_CALENDAR)->CheckCalendarType();
        tagCalendarData data;
        data.BackgroundType = CALENDAR_BACKGROUND_IMAGE;
        // wcscpy copies the path at once, so the temporary CString may die with the statement.
        std::wcscpy(data.BackgroundImage, Quarters("src/month.png", 30, 30));
        calendar->SetCalendar(data);

        box = CRect(620, 40, 760, 180);
        SShapeObject* shape =
            page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE)->CheckShapeType();
        // Changes are made in a copy, so members not set here keep the shape's current values when
        // SetShapeData takes the whole.
        SShapeData shapeData = shape->m_ShapeData;
        shapeData.m_eShapeType = SHAPE_ELLIPSE;
        shapeData.m_FillPattern.m_eFillType = FILL_IMAGE;
        shapeData.m_FillPattern.m_eImageType = FILL_IMAGE_STRETCH;
        ASSERT_TRUE(shapeData.m_FillPattern.SetBitmap(Quarters("src/fill.png", 10, 10)));
        shape->SetShapeData(shapeData);
    }

    static BitmapPtr Render(SceneGraph& target) {
        return BitmapPtr(target.GenerateSceneThumbImage(800, 600));
    }

    /// The number of pixels in which two renders differ, or -1 when their sizes do.
    static long Differences(Gdiplus::Bitmap& first, Gdiplus::Bitmap& second) {
        if (first.GetWidth() != second.GetWidth() || first.GetHeight() != second.GetHeight()) {
            // A size mismatch fails both kinds of check, since -1 is neither 0 nor above 0.
            return -1;
        }
        long count = 0;
        for (int y = 0; y < static_cast<int>(first.GetHeight()); ++y) {
            for (int x = 0; x < static_cast<int>(first.GetWidth()); ++x) {
                Gdiplus::Color a;
                Gdiplus::Color b;
                first.GetPixel(x, y, &a);
                second.GetPixel(x, y, &b);
                // Whole ARGB values are compared, so a change in alpha alone counts too.
                count += a.GetValue() != b.GetValue() ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(MovedProjectTest, AMovedProjectWithoutItsSourcesRendersTheSame) {
    BuildPage();
    fs::create_directories(Native("old"));
    ASSERT_TRUE(page.Serialize(true, Path("old/trip.tpx")));
    const BitmapPtr before = Render(page);
    ASSERT_NE(before, nullptr);

    fs::create_directories(Native("new"));
    // The project file and its -KV folder move together and keep their names, since the folder is
    // found by the project's name. Removing src and old then leaves no picture at its former path.
    fs::rename(Native("old/trip.tpx"), Native("new/trip.tpx"));
    fs::rename(Native("old/trip-KV"), Native("new/trip-KV"));
    fs::remove_all(Native("src"));
    fs::remove_all(Native("old"));

    // Each pass opens into a new SceneGraph, so nothing read in one mode can serve the other.
    for (const bool lazy : {false, true}) {
        SceneGraph reopened;
        reopened.SetLazyLoad(lazy);
        ASSERT_TRUE(reopened.Serialize(false, Path("new/trip.tpx")));
        // Photo, clipart, text, calendar and shape; the background is the page object and is not
        // counted.
        ASSERT_EQ(reopened.GetSceneObjectCount(), 5);
        SPhotoObject* photo = PhotoAt(reopened, 0);
        ASSERT_NE(photo, nullptr);
        EXPECT_FALSE(photo->IsNullPhoto());
        EXPECT_EQ(photo->m_strImagePath, Path("new/trip-KV/photo/photo.png"));
        const BitmapPtr after = Render(reopened);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(Differences(*before, *after), 0) << (lazy ? "lazy" : "at once");
    }
}

// A page without its images draws otherwise: the comparison above can see a lost image.
TEST_F(MovedProjectTest, APageThatLostItsImagesRendersOtherwise) {
    BuildPage();
    ASSERT_TRUE(page.Serialize(true, Path("trip.tpx")));
    const BitmapPtr before = Render(page);
    fs::remove_all(Native("src"));
    // Only the photo loses its copy as well as its source. The other images keep their copies in
    // trip-KV, so the difference comes from this one picture.
    fs::remove(Native("trip-KV/photo/photo.png"));

    SceneGraph reopened;
    ASSERT_TRUE(reopened.Serialize(false, Path("trip.tpx")));
    EXPECT_TRUE(PhotoAt(reopened, 0)->IsNullPhoto());
    const BitmapPtr after = Render(reopened);
    ASSERT_NE(after, nullptr);
    EXPECT_GT(Differences(*before, *after), 0);
}

// What shows is the file's, whatever was open before in the same page.
TEST_F(MovedProjectTest, ReopeningWithAnotherTransparencyRebuildsTheTiles) {
    const CString tile = Quarters("tile.png", 8, 8);
    // The image is given by its full path and resource backup is off in the header, so both files
    // draw the same tile.png; transparency is the one value that differs.
    const std::string head = "<Info Version='3' IsBackupRes='0'/><SceneGraph Image='" +
                             std::string("T:\\tile.png") +
                             "' Type='1' ImageType='0' ImageSizeX='200' ImageSizeY='100' ";
    Write("opaque.tpx", head + "TextureTransparent='1.0'/>");
    Write("faint.tpx", head + "TextureTransparent='0.25'/>");
    ASSERT_TRUE(page.Serialize(false, Path("opaque.tpx")));
    const BitmapPtr opaque = Render(page);
    // The same page is used on purpose: tiles kept from the opaque file would show in this render
    // and differ from the fresh page's.
    ASSERT_TRUE(page.Serialize(false, Path("faint.tpx")));
    const BitmapPtr reopened = Render(page);

    SceneGraph fresh;
    ASSERT_TRUE(fresh.Serialize(false, Path("faint.tpx")));
    const BitmapPtr faint = Render(fresh);
    ASSERT_NE(faint, nullptr);
    EXPECT_EQ(Differences(*reopened, *faint), 0);
    // Without a visible gap between 1.0 and 0.25 the equality above would prove nothing.
    EXPECT_GT(Differences(*opaque, *faint), 0);
    EXPECT_EQ(static_cast<Background&>(*page.GetPageObject()).m_Fill.m_strImagePath, tile);
}

}  // namespace
}  // namespace tessarine::test
