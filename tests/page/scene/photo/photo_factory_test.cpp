/*
 * Checks that photos created, copied or pasted through a page arrive as photos with their picture
 * and the right identity. Creation reads the static preferences for shadow and border. A copied
 * page keeps the ids of its objects, while a paste makes a new one.
 */
#include "photo_fixture.h"

namespace tessarine::test {
namespace {

using PhotoFactoryTest = PhotoTest;

TEST_F(PhotoFactoryTest, NewPhotosTakeTheirFileAndThePreferencesDefaults) {
    // The fixture's Saved does not cover these four preferences, so the test puts them back itself
    // at the end.
    const bool enableBorder = Preferences::m_bDefaultEnableBoarder;
    const int borderType = Preferences::m_iDefaultBorderType;
    const bool shadow = Preferences::m_bDefaultEnableShadow[Preferences::kPhoto];
    Preferences::m_bDefaultEnableShadow[Preferences::kPhoto] = true;
    Preferences::m_bDefaultEnableBoarder = true;
    Preferences::m_iDefaultBorderType = SPhotoObject::BORDER_COLOR;
    const COLORREF colour = Preferences::m_DefaultColorBorderColor;
    Preferences::m_DefaultColorBorderColor = RGB(9, 8, 7);

    CRect rect(10, 20, 210, 170);
    SSceneObject* object = page.CreateSceneObject(quarters, rect, SCENE_OBJECT_PHOTO);
    ASSERT_NE(object, nullptr);
    SPhotoObject* photo = object->CheckPhotoType();
    ASSERT_NE(photo, nullptr);
    // The page hands back the same pointer, so the new photo is already in its list and the test
    // does not delete it.
    EXPECT_EQ(page.GetSceneObject(0), object);
    EXPECT_EQ(photo->GetBoundingBox(), rect);
    EXPECT_EQ(photo->GetImageWidth(), 400);
    EXPECT_FALSE(photo->IsNullPhoto());
    EXPECT_TRUE(photo->IsShadowEnabled());
    EXPECT_TRUE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->m_ColorBorder.m_crBorderColor, RGB(9, 8, 7));

    Preferences::m_iDefaultBorderType = SPhotoObject::BORDER_FRAME;
    Preferences::m_bDefaultEnableBoarder = false;
    CRect other(0, 0, 50, 50);
    // A path that cannot be loaded still yields a photo object, in its null state.
    auto* missing = page.CreateSceneObject(Path("photos/gone.jpg"), other, SCENE_OBJECT_PHOTO)
                        ->CheckPhotoType();
    EXPECT_TRUE(missing->IsNullPhoto());
    EXPECT_FALSE(missing->BoarderEnabled());

    Preferences::m_bDefaultEnableBoarder = enableBorder;
    Preferences::m_iDefaultBorderType = borderType;
    Preferences::m_bDefaultEnableShadow[Preferences::kPhoto] = shadow;
    Preferences::m_DefaultColorBorderColor = colour;
}

TEST_F(PhotoFactoryTest, CopiesOfPagesAndPastesKeepTheirPhotos) {
    CRect rect(10, 20, 210, 170);
    SSceneObject* original = page.CreateSceneObject(quarters, rect, SCENE_OBJECT_PHOTO);
    ASSERT_NE(original, nullptr);

    SceneGraph copy;
    // A separate statement, so that the page's assignment operator runs and not its copy
    // constructor.
    copy = page;
    ASSERT_EQ(copy.GetSceneObjectCount(), 1);
    SPhotoObject* copied = copy.GetSceneObject(0)->CheckPhotoType();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetUniqueId(), original->GetUniqueId());
    EXPECT_EQ(copied->GetImageWidth(), 400);

    SSceneObject* pasted = page.PasteSceneObject(original);
    ASSERT_NE(pasted, nullptr);
    EXPECT_NE(pasted->CheckPhotoType(), nullptr);
    // Both photos now live on one page, so the pasted one needs an id of its own.
    EXPECT_NE(pasted->GetUniqueId(), original->GetUniqueId());
    EXPECT_EQ(page.GetSceneObjectCount(), 2);
}

}  // namespace
}  // namespace tessarine::test
