/*
 * Paints a page holding five kinds of object and checks that repaints at an unchanged zoom keep
 * their cached bitmaps and that an export equals a preview pixel for pixel. The fixture's
 * constructor builds the page, and its order of creation fixes the indexes that the tests use,
 * with the photo at 0 and the clipart at 1. PixelsUnlikeThePreview renders a thumbnail at the
 * export's size and counts the differences. The last test lays eight more photos over the same
 * page.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/text_info.h>
#include <tessarine/page/scene/calendar_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/text_object.h>

#include "render_page.h"
#include "support/sandbox.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

/// A page of each kind of object: a photo, a clipart, a text, a calendar and a shape.
class PageKindsTest : public Sandbox {
protected:
    PageKindsTest() {
        // This preference is shared by the whole process, so it is set before the objects are made
        // and put back by the destructor.
        Preferences::m_bDefaultEnableBoarder = false;
        InitTextInfo(&Preferences::m_OriginalFont);
        page.PageBackground().SetSolidColor(RGB(250, 240, 200));

        // The page takes the photo over through Adopt, and the test does not delete it.
        auto* photo = new SPhotoObject(&page);
        page.Adopt(photo);
        CRect frame(40, 40, 340, 240);
        photo->SetBoundingBox(frame);
        EXPECT_TRUE(photo->LoadImageW(WritePicture("photo.png", 300, 200), false));
        SSceneObject* clipart =
            Add(WritePicture("clipart.png", 64, 64), {450, 60, 610, 220}, SCENE_OBJECT_CLIPART);
        clipart->SetAngle(20);

        // Text, calendar and shape have no picture file, so they are created with the word NULL as
        // their path.
        auto* text = Add(L"NULL", {80, 320, 380, 400}, SCENE_OBJECT_TEXT)->CheckTextType();
        tagCxTextInfo info;
        InitTextInfo(&info);
        CopyToField(info.text, L"Summer 2026");
        text->SetTextFormat(info);

        auto* calendar =
            Add(L"NULL", {430, 280, 760, 560}, SCENE_OBJECT_CALENDAR)->CheckCalendarType();
        tagCalendarData month;
        calendar->SetCalendar(month);
        Add(L"NULL", {60, 440, 300, 570}, SCENE_OBJECT_SHAPE);
    }

    ~PageKindsTest() override { Preferences::m_bDefaultEnableBoarder = m_border; }

    SSceneObject* Add(const CString& path, CRect box, int type) {
        SSceneObject* object = page.CreateSceneObject(path.GetString(), box, type);
        EXPECT_NE(object, nullptr);
        return object;
    }

    /// A PNG of a colour ramp, so that every scale of it shows.
    CString WritePicture(std::string_view name, int width, int height) {
        Gdiplus::Bitmap image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Red rises with x and green with y while blue stays at 90. Multiplying before
                // dividing keeps the integer steps: at width 300, column 299 gives 299 * 255 / 300
                // = 254, where dividing first would give 0.
                image.SetPixel(x, y,
                               Gdiplus::Color(255, static_cast<BYTE>(x * 255 / width),
                                              static_cast<BYTE>(y * 255 / height), 90));
            }
        }
        CLSID png{};
        EXPECT_GE(GetEncoderClsid(L"image/png", &png), 0);
        const CString path = Path(name);
        EXPECT_EQ(image.Save(path.GetString(), &png), Gdiplus::Ok);
        return path;
    }

    // The view is the whole canvas, so paints on one canvas get the same space to fit the page
    // into. Clearing first removes what an earlier paint left.
    void Paint(Gdiplus::Bitmap& canvas, SceneGraph::ERenderMode mode) {
        Gdiplus::Graphics g(&canvas);
        g.Clear(Gdiplus::Color(255, 128, 128, 128));
        page.SetRenderMode(mode);
        CRect view(0, 0, static_cast<int>(canvas.GetWidth()), static_cast<int>(canvas.GetHeight()));
        CRect update = view;
        page.RenderGdiPlus(g, view, update, 1.0f, true);
    }

    /// How many pixels of `exported` differ from a preview of the page at its size; -1 when the
    /// preview fails.
    int PixelsUnlikeThePreview(Gdiplus::Bitmap& exported) {
        const int width = static_cast<int>(exported.GetWidth());
        const int height = static_cast<int>(exported.GetHeight());
        // The preview is made at the export's own size, so one pair of coordinates is valid in
        // both bitmaps. This call also leaves the page in the preview's render mode.
        const BitmapPtr preview(page.GenerateSceneThumbImage(width, height));
        if (!preview) {
            // A count cannot be negative, so a failed preview is not mistaken for a perfect match
            // of 0.
            return -1;
        }
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differing += At(*preview, x, y) != At(exported, x, y) ? 1 : 0;
            }
        }
        return differing;
    }

    ProbePage page;

private:
    // This initializer runs before the constructor's body, so it holds the preference as it was
    // before the fixture changed it.
    bool m_border = Preferences::m_bDefaultEnableBoarder;
};

TEST_F(PageKindsTest, ARepaintAtTheSameZoomReusesEveryDisplayCache) {
    Gdiplus::Bitmap canvas(1000, 800);
    page.SelectSceneObject(1);
    Paint(canvas, SceneGraph::RENDER_EDIT);
    // These are plain addresses for comparison, taken after the first paint has had the chance to
    // build the caches. An entry may be null for an object without one.
    std::vector<Gdiplus::Bitmap*> caches;
    for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
        caches.push_back(page.GetSceneObject(i)->m_Texture.GetThumbnail());
    }
    for (const SceneGraph::ERenderMode mode :
         {SceneGraph::RENDER_EDIT, SceneGraph::RENDER_EDIT, SceneGraph::RENDER_EDIT_PREVIEW}) {
        // Edit-preview moves the page down by 5 rows at the same zoom.
        Paint(canvas, mode);
        for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
            // The same address means that the paint kept the bitmap instead of building a new one.
            EXPECT_EQ(page.GetSceneObject(i)->m_Texture.GetThumbnail(), caches[i]) << i;
        }
    }
    // Two null pointers would also compare equal above, so these checks make sure that real caches
    // were compared.
    EXPECT_NE(caches[0], nullptr);  // the photo
    EXPECT_NE(caches[1], nullptr);  // the clipart
}

TEST_F(PageKindsTest, TheExportShowsWhatThePreviewShows) {
    const BitmapPtr exported(page.FastSaveToJPG(nullptr, CRect(0, 0, 400, 300)));
    ASSERT_TRUE(exported);
    EXPECT_EQ(PixelsUnlikeThePreview(*exported), 0);
    // Every object left its mark on the page.
    EXPECT_NE(At(*exported, 95, 70), At(*exported, 5, 5));
    // The export is half the page's size, so (265, 70) is page point (530, 140), the centre of the
    // clipart's box. The samples around it fall at the centres of the photo and the shape, and (5,
    // 5) shows bare background.
    EXPECT_NE(At(*exported, 265, 70), At(*exported, 5, 5));
    EXPECT_NE(At(*exported, 90, 252), At(*exported, 5, 5));
}

TEST_F(PageKindsTest, PhotosReadiedTogetherForTheExportShowWhatThePreviewShows) {
    // Photos with colour bands and shadows, some tilted and one translucent, overlapping: the
    // export readies them all at once, the preview one by one as it draws.
    SColorBorderProp band;
    band.m_iBorderWidth = 3;
    for (int i = 0; i < 8; ++i) {
        auto* photo = new SPhotoObject(&page);
        page.Adopt(photo);
        // Boxes are 200 wide but only 80 apart, so neighbours overlap, and i % 3 staggers them by
        // 0, 60 or 120 rows. The last box runs from 620 to 820, past the right edge of the 800
        // pixel export.
        CRect box(60 + i * 80, 120 + (i % 3) * 60, 260 + i * 80, 260 + (i % 3) * 60);
        photo->SetBoundingBox(box);
        // Each photo gets its own file and its own width, from 120 to 190 pixels, so no two share
        // a source picture.
        const std::string name = "tile" + std::to_string(i) + ".png";
        ASSERT_TRUE(photo->LoadImageW(WritePicture(name, 120 + i * 10, 90), false));
        // The angles repeat as -10, -3, 4 and 11, which covers tilts in both directions.
        photo->m_iAngle = (i % 4) * 7 - 10;
        photo->EnableShadow(true);
        photo->ApplyColorBorder(band, false);
        if (i == 5) {
            photo->SetTransparent(0.6);
        }
    }
    const BitmapPtr exported(page.FastSaveToJPG(nullptr, CRect(0, 0, 800, 600)));
    ASSERT_TRUE(exported);
    // Overlapping shadows and the translucent photo make the result depend on drawing order, so
    // readying the photos together must not change the order in which they are drawn.
    EXPECT_EQ(PixelsUnlikeThePreview(*exported), 0);
}

}  // namespace
}  // namespace tessarine::test
