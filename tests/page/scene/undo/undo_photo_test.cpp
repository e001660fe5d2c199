/*
 * Each test starts with one photo loaded from a real PNG, because undoing can go back to the file
 * as well as to recorded pixels. Effects and turns are recorded in two halves, a Prev call before
 * the change and a Post call after it, which together undo in one step. Image changes and settings
 * are recorded in a single call that takes old and new values. The tests then move through the
 * history and compare path, crop, angle, box and the colour of one pixel.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/native_path.h>

#include "undo_fixture.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

const Gdiplus::Color kRed(255, 255, 0, 0);
const Gdiplus::Color kBlue(255, 0, 0, 255);
const Gdiplus::Color kGreen(255, 0, 255, 0);

// The assertions need a function returning void, and a failure leaves only this function, so the
// caller carries on.
void WritePicture(const CString& path, int width, int height, const Gdiplus::Color& color) {
    std::filesystem::create_directories(ToNativePath(path).parent_path());
    Gdiplus::Bitmap bitmap(width, height, Gdiplus::PixelFormat32bppARGB);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.SetPixel(x, y, color);
        }
    }
    CLSID encoder{};
    ASSERT_GE(GetEncoderClsid(L"image/png", &encoder), 0);
    ASSERT_EQ(bitmap.Save(path, &encoder), Gdiplus::Ok);
}

/// A red 40 x 30 photo from "red.png" beside a blue 20 x 20 "blue.png".
class UndoPhotoTest : public UndoTest {
protected:
    // `red` and `blue` are declared further down, but members are initialised before the
    // constructor body runs, so both paths are ready here.
    UndoPhotoTest() {
        WritePicture(red, 40, 30, kRed);
        WritePicture(blue, 20, 20, kBlue);
        photo = page.AddPhoto(red, CRect(80, 80, 240, 200));
    }

    // The pictures are filled with one colour, so the corner pixel is enough to tell which one is
    // loaded. It reads through `photo`, which therefore has to point at a living object.
    Gdiplus::ARGB Pixel() const {
        Gdiplus::Color color(0);
        photo->m_Texture.GetPixel(0, 0, &color);
        return color.GetValue();
    }

    const CString red = Path("red.png");
    const CString blue = Path("blue.png");
    SPhotoObject* photo = nullptr;
};

TEST_F(UndoPhotoTest, ChangingTheImageUndoesToTheOldFileWithItsTurnAndCrop) {
    ASSERT_EQ(photo->m_strImagePath, red);
    photo->SetCropRect(CRect(4, 2, 36, 26));
    photo->m_iRotateAngle = 90;
    // The old texture, rectangle and crop have to be taken before LoadImageW replaces the image,
    // as the record needs both sides of the change.
    const TextureObject before = photo->m_Texture;
    const CRect oldRect = page.GetPhotoDrawRect(photo);
    const CRect oldCrop = photo->m_rcCrop;
    ASSERT_TRUE(photo->LoadImageW(blue, false));
    const CRect newRect(100, 100, 180, 180);
    // The bounding box is derived from the render rectangle, so the rectangle has to be set first.
    photo->m_rcRender = newRect;
    photo->UpdateBoundingBoxByRenderRect();
    // The last two arguments are the old and new angles. Loading the blue file has dropped the
    // turn and set the crop to the whole picture, so redoing ends at angle 0 and crop (0, 0, 20,
    // 20).
    History().SubmitUndo_ChangeImage(&page, photo, before, photo->m_Texture, oldRect, newRect,
                                     oldCrop, photo->m_rcCrop, red, blue, 90, 0);

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(photo->m_strImagePath, red);
    EXPECT_EQ(photo->m_iRotateAngle, 90);
    EXPECT_EQ(photo->m_rcCrop, CRect(4, 2, 36, 26));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(80, 80, 240, 200));
    EXPECT_EQ(Pixel(), kRed.GetValue());

    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(photo->m_strImagePath, blue);
    EXPECT_EQ(photo->m_iRotateAngle, 0);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 20, 20));
    EXPECT_EQ(photo->GetBoundingBox(), CRect(100, 100, 180, 180));
    EXPECT_EQ(Pixel(), kBlue.GetValue());
}

// Two changes are recorded without paths, red to blue and then blue back to red. The photo shows
// the new image during the first call and the old one during the second, so a path read from the
// photo would be wrong for one side of each record. Undoing twice gives blue and then red, and
// redoing twice gives blue and then red again.
TEST_F(UndoPhotoTest, AnImageChangeWithoutPathsTakesEachFromItsTexture) {
    const CRect rect = page.GetPhotoDrawRect(photo);
    const CRect crop = photo->m_rcCrop;
    // Recorded after the change, as the photo shows the new image...
    const TextureObject red1 = photo->m_Texture;
    ASSERT_TRUE(photo->LoadImageW(blue, false));
    History().SubmitUndo_ChangeImage(&page, photo, red1, photo->m_Texture, rect, rect, crop,
                                     photo->m_rcCrop);
    // ...and before it, as the photo still shows the old one.
    TextureObject red2;
    red2.LoadImageW(red, nullptr);
    History().SubmitUndo_ChangeImage(&page, photo, photo->m_Texture, red2, rect, rect,
                                     photo->m_rcCrop, crop);
    ASSERT_TRUE(photo->LoadImageW(red, false));

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(photo->m_strImagePath, blue);
    EXPECT_EQ(Pixel(), kBlue.GetValue());
    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(photo->m_strImagePath, red);
    EXPECT_EQ(Pixel(), kRed.GetValue());
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(photo->m_strImagePath, blue);
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(photo->m_strImagePath, red);
    EXPECT_EQ(Pixel(), kRed.GetValue());
}

TEST_F(UndoPhotoTest, AnEffectUndoesToThePixelsOfTheFileAndRedoesToItsOwn) {
    // The first half has to be submitted while the texture still holds the old pixels.
    History().SubmitUndo_PhotoProcessPrev(&page, photo, photo->m_Texture);
    photo->m_Texture.SetPixel(0, 0, kGreen);
    photo->m_Texture.MarkEdited();
    History().SubmitUndo_PhotoProcessPost(&page, photo, photo->m_Texture);

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(Pixel(), kRed.GetValue());
    // The unedited state returns along with the red pixel, so a later step does not take the
    // file's own pixels for edited ones.
    EXPECT_FALSE(photo->m_Texture.IsEdited());
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(Pixel(), kGreen.GetValue());
    EXPECT_TRUE(photo->m_Texture.IsEdited());
    EXPECT_EQ(photo->m_strImagePath, red);

    // A second half without its first completes nothing.
    SetOpacity(*photo, 0.5);
    photo->m_Texture.SetPixel(0, 0, kBlue);
    // Blue has to survive the undo and redo below. If they reached the earlier effect instead, the
    // pixel would turn red and then come back green.
    History().SubmitUndo_PhotoProcessPost(&page, photo, photo->m_Texture);
    ASSERT_TRUE(History().ApplyUndo(&page));
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(Pixel(), kBlue.GetValue());
}

// The texture is the same in both halves. Only the angle and the crop change, so this checks that
// the two travel together in one step.
TEST_F(UndoPhotoTest, AQuarterTurnUndoesWithItsCrop) {
    const CRect oldCrop = photo->m_rcCrop;
    History().SubmitUndo_PhotoRotatePrev(&page, photo, photo->m_Texture, oldCrop, 0);
    photo->m_iRotateAngle = 90;
    photo->SetCropRect(CRect(0, 0, 30, 30));
    History().SubmitUndo_PhotoRotatePost(&page, photo, photo->m_Texture, photo->m_rcCrop, 90);

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(photo->m_iRotateAngle, 0);
    EXPECT_EQ(photo->m_rcCrop, oldCrop);
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(photo->m_iRotateAngle, 90);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 30, 30));
}

TEST_F(UndoPhotoTest, AnUndoneDeletionBringsTheEditedPhotoBack) {
    const DWORD id = photo->GetUniqueId();
    History().SubmitUndo_PhotoProcessPrev(&page, photo, photo->m_Texture);
    photo->m_Texture.SetPixel(0, 0, kGreen);
    History().SubmitUndo_PhotoProcessPost(&page, photo, photo->m_Texture);
    std::vector<SSceneObject*> objects{photo};
    History().SubmitUndo(&page, UNDO_DELETE_OBJECT, objects);
    page.DeleteSceneObject(photo);
    // The shape leaves no record, so the next undo is still the deletion. It also takes index 0,
    // which puts the returning photo at index 1.
    AddShape(CRect(0, 0, 8, 8));

    ASSERT_TRUE(History().ApplyUndo(&page));
    ASSERT_EQ(page.GetSceneObjectCount(), 2);
    // Pixel() reads through this member, so it has to be pointed at the object that came back
    // before the colours are checked.
    photo = page.GetSceneObject(1)->CheckPhotoType();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->GetUniqueId(), id);
    EXPECT_EQ(photo->m_strImagePath, red);
    // Green exists only in the edited texture, never in red.png, so the deletion record must have
    // kept the pixels and not just the path.
    EXPECT_EQ(Pixel(), kGreen.GetValue());
    ASSERT_TRUE(History().ApplyUndo(&page));
    // The older effect record was made for the photo before its deletion, yet it has to reach the
    // one that replaced it.
    EXPECT_EQ(Pixel(), kRed.GetValue());
}

// Both calls are given a shape where a photo is needed. They have to leave the history empty, not
// add a step that undoes nothing.
TEST_F(UndoPhotoTest, EffectsOfAnythingButAPhotoRecordNothing) {
    SSceneObject* shape = AddShape(CRect(0, 0, 8, 8));
    History().SubmitUndo_PhotoProcessPrev(&page, shape, photo->m_Texture);
    History().SubmitUndo_ChangeImage(&page, shape, photo->m_Texture, photo->m_Texture, CRect(),
                                     CRect(), CRect(), CRect());
    EXPECT_FALSE(History().CanUndo());
}

// Nothing is changed on the objects before the calls; each record just stores old and new values.
// Undoing three times therefore writes the old values and redoing three times the new ones, which
// shows that both sides come from the record. The shadow's alpha, for example, becomes 37 after
// the undos and 60 after the redos.
TEST_F(UndoPhotoTest, SettingsGoBackAndForth) {
    SShapeObject* shape = AddShape(CRect(0, 0, 80, 80))->CheckShapeType();
    std::vector<SSceneObject*> shapes{shape};
    // Values come in pairs, old list before new list, with one entry per object. Most pairs
    // differ, so swapped or mixed-up arguments show in the checks: smoothness goes from 5 to 3,
    // the x offset from 12 to -4 and the y offset from 12 to 6.
    History().SubmitUndo_DropShadow(1, shapes, {false}, {true}, {RGB(0, 0, 0)}, {RGB(9, 8, 7)},
                                    {37}, {60}, {5}, {3}, {12}, {-4}, {12}, {6});
    SShapeData square = shape->m_ShapeData;
    SShapeData ellipse = square;
    ellipse.m_eShapeType = SHAPE_ELLIPSE;
    const CRect rect = page.GetPhotoDrawRect(shape);
    History().SubmitUndo_AdjustShape(&page, shape, rect, CRect(10, 10, 50, 90), square, ellipse);

    std::vector<SSceneObject*> photos{photo};
    std::vector<CString> noMask{L"masknull"};
    std::vector<CString> noFrame{L""};
    // These lists run parallel to `photos`, so each holds exactly one entry.
    std::vector<SColorBorderProp> borders(1);
    borders[0].m_crBorderColor = RGB(200, 0, 0);
    std::vector<SColorBorderProp> oldBorders(1);
    std::vector<CRect> oldCrops{photo->m_rcCrop};
    std::vector<CRect> newCrops{CRect(10, 5, 30, 25)};
    // Mask, frame and border type are the same on both sides. The step differs in the colour
    // border, which goes from off to on with a new colour, and in the crop.
    History().SubmitUndo_Mask(1, photos, noMask, noMask, {false}, {false}, noFrame, noFrame,
                              {false}, {true}, {SPhotoObject::BORDER_COLOR},
                              {SPhotoObject::BORDER_COLOR}, oldBorders, borders, oldCrops,
                              newCrops);

    ASSERT_TRUE(History().ApplyUndo(&page));
    ASSERT_TRUE(History().ApplyUndo(&page));
    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_FALSE(shape->IsShadowEnabled());
    EXPECT_EQ(shape->m_iShadowAlpha, 37);
    EXPECT_EQ(shape->m_ShapeData.m_eShapeType, square.m_eShapeType);
    EXPECT_EQ(shape->GetBoundingBox(), CRect(0, 0, 80, 80));
    EXPECT_FALSE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->m_rcCrop, oldCrops[0]);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(History().ApplyRedo(&page));
    }
    EXPECT_TRUE(shape->IsShadowEnabled());
    EXPECT_EQ(shape->m_dwShadowColor, RGB(9, 8, 7));
    EXPECT_EQ(shape->m_iShadowAlpha, 60);
    EXPECT_EQ(shape->m_iShadowSmooth, 3);
    EXPECT_EQ(shape->m_iShadowOffsetX, -4);
    EXPECT_EQ(shape->m_iShadowOffsetY, 6);
    EXPECT_EQ(shape->m_ShapeData.m_eShapeType, SHAPE_ELLIPSE);
    EXPECT_EQ(shape->GetBoundingBox(), CRect(10, 10, 50, 90));
    EXPECT_TRUE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->m_ColorBorder, borders[0]);
    EXPECT_EQ(photo->m_rcCrop, newCrops[0]);
}

}  // namespace
}  // namespace tessarine::test
