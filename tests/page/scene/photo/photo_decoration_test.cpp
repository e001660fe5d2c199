/*
 * Checks how a photo's frame, colour border and alpha mask displace one another, and what drawing
 * makes of them. The tests take a photo from the fixture, switch decorations on it, then read its
 * flags or the pixels of a canvas made by Draw. Drawing changes state too: it paints a pending
 * mask and clears its dirty flag, and it switches off a mask whose name the library does not hold.
 */
#include "photo_fixture.h"

namespace tessarine::test {
namespace {

using PhotoDecorationTest = PhotoTest;

TEST_F(PhotoDecorationTest, AFrameOrBorderAndAMaskAreNeverOnTogether) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    photo->EnalbeAlphaMask(true, L"half");
    photo->ApplyBorder(L"navy", false);
    EXPECT_FALSE(photo->AlphaMaskEnabled());
    EXPECT_FALSE(photo->m_bAlphaMaskDirty);
    EXPECT_TRUE(photo->IsComplexBorderEnabled());
    EXPECT_FALSE(photo->IsColorBorderEnabled());
    EXPECT_EQ(photo->GetComplexBoarderByName(), frame());
    EXPECT_TRUE(photo->m_bBorderDirty);

    // The frame is on here, so its name and its pending repaint survive the call. The last block
    // shows the same call wiping decorations that are off.
    photo->ClearBoarderAndMask();
    EXPECT_EQ(photo->m_strBorderName, L"navy");
    EXPECT_TRUE(photo->m_bBorderDirty);

    photo->EnalbeAlphaMask(true, L"half");
    EXPECT_FALSE(photo->BoarderEnabled());
    EXPECT_FALSE(photo->m_bBorderDirty);
    EXPECT_TRUE(photo->AlphaMaskEnabled());
    EXPECT_NE(photo->GetAlphaMaskByName(), nullptr);

    photo->ApplyColorBorder(SColorBorderProp(), false);
    EXPECT_TRUE(photo->IsColorBorderEnabled());
    EXPECT_FALSE(photo->AlphaMaskEnabled());
    photo->ClearBorder();
    EXPECT_FALSE(photo->BoarderEnabled());
    EXPECT_TRUE(photo->m_strBorderName.IsEmpty());

    // The name and the dirty flag are planted by hand while border and mask are both off, the
    // state in which ClearBoarderAndMask resets them.
    photo->m_strBorderName = L"navy";
    photo->m_bAlphaMaskDirty = true;
    photo->ClearBoarderAndMask();
    EXPECT_TRUE(photo->m_strBorderName.IsEmpty());
    EXPECT_EQ(photo->m_strAlphaMaskName, L"masknull");
    EXPECT_FALSE(photo->m_bAlphaMaskDirty);
    EXPECT_EQ(photo->GetAlphaMaskByName(), nullptr);
}

TEST_F(PhotoDecorationTest, AFrameChosenAfterAMaskWentOffSurvivesTheRender) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    photo->EnalbeAlphaMask(false, L"half");
    photo->ApplyBorder(L"navy", false);
    const auto canvas = Draw(*photo);
    EXPECT_TRUE(photo->IsComplexBorderEnabled());
    // The frame's 10 % margins make its band 20 x 15 pixels on a 200 x 150 photo, so (4, 4) lies
    // in the band.
    EXPECT_TRUE(Near(PixelAt(*canvas, 4, 4), kNavy));
}

TEST_F(PhotoDecorationTest, MasksTheLibraryLacksSwitchThemselvesOff) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    for (const wchar_t* name : {L"masknull", L"nobody"}) {
        photo->EnalbeAlphaMask(true, name);
        Draw(*photo);
        EXPECT_FALSE(photo->AlphaMaskEnabled()) << name;
        EXPECT_EQ(photo->m_strAlphaMaskName, L"masknull");
    }
    photo->ApplyBorder(L"nobody", false);
    const auto canvas = Draw(*photo);
    // An unknown frame is treated differently from an unknown mask: the border stays on, but
    // nothing is painted, so the picture's red corner shows.
    EXPECT_TRUE(photo->BoarderEnabled());
    EXPECT_TRUE(Near(PixelAt(*canvas, 4, 4), kRed));
}

TEST_F(PhotoDecorationTest, ClearingAMaskLeavesThePicturesOwnTransparencyAndLinkedPixels) {
    // Declared before the photo so that it outlives it, because a linked photo refers to this very
    // bitmap.
    Gdiplus::Bitmap linked(40, 40, Gdiplus::PixelFormat32bppARGB);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            linked.SetPixel(x, y, y < 20 ? kClear : kGreen);
        }
    }
    auto photo = Photo(CRect(0, 0, 100, 100));
    photo->SetLinkedImage(&linked, false);
    photo->EnalbeAlphaMask(true, L"half");
    auto canvas = Draw(*photo);
    EXPECT_TRUE(Near(PixelAt(*canvas, 20, 75), kGreen));
    EXPECT_EQ(PixelAt(*canvas, 80, 75).GetA(), 0);

    photo->ClearAlphaMask();
    EXPECT_FALSE(photo->AlphaMaskEnabled());
    // The linked bitmap's upper half was clear from the start. Making it opaque while removing the
    // mask would show up here as an alpha other than 0.
    EXPECT_EQ(PixelAt(linked, 5, 5).GetA(), 0);
    canvas = Draw(*photo);
    EXPECT_TRUE(Near(PixelAt(*canvas, 80, 75), kGreen));
    EXPECT_EQ(PixelAt(*canvas, 80, 25).GetA(), 0);
    EXPECT_EQ(PixelAt(*canvas, 20, 25).GetA(), 0);
}

TEST_F(PhotoDecorationTest, AResizedPhotoPaintsItsMaskAgain) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    photo->OnResizeEnd();
    EXPECT_FALSE(photo->m_bAlphaMaskDirty);
    photo->EnalbeAlphaMask(true, L"half");
    Draw(*photo);
    EXPECT_FALSE(photo->m_bAlphaMaskDirty);
    // Ending a resize asks for a repaint when a mask is on. The first call above, made without a
    // mask, had to leave the flag alone.
    photo->OnResizeEnd();
    EXPECT_TRUE(photo->m_bAlphaMaskDirty);
}

TEST_F(PhotoDecorationTest, DecoratingCropsAutomaticallyOnlyWhenThePreferencesAllow) {
    struct Case {
        bool autoCrop;
        bool keepRatio;
        bool asked;
        bool cropped;
    };
    // The first case meets all three conditions and is cropped. Each of the others breaks one of
    // them: the preference, the free ratio or the request.
    for (const Case& c : {Case{true, false, true, true}, Case{false, false, true, false},
                          Case{true, true, true, false}, Case{true, false, false, false}}) {
        Preferences::m_bAutoCropPhoto = c.autoCrop;
        Preferences::m_bKeepRatioWhenResize = c.keepRatio;
        auto photo = Photo(CRect(0, 0, 200, 100));
        photo->ApplyColorBorder(SColorBorderProp(), c.asked);
        const CRect whole(0, 0, 400, 300);
        EXPECT_EQ(photo->m_rcCrop != whole, c.cropped) << c.autoCrop << c.keepRatio << c.asked;
        photo->ClearBorder();
        photo->SetCropRect(whole);
        photo->ApplyBorder(L"navy", c.asked);
        // The frame leaves a picture area of 160 x 80.
        EXPECT_EQ(photo->m_rcCrop, c.cropped ? CRect(0, 50, 400, 250) : whole);
    }
}

TEST_F(PhotoDecorationTest, AFrameAppliedThroughItsBaseLaysItselfOverThePhotosCache) {
    auto photo = Photo(CRect(0, 0, 200, 150));
    Draw(*photo);  // builds the display cache, undecorated
    SBorder& border = *frame();
    border.Apply(nullptr);
    // Called through SBorder, so the frame's own override has to run. The null photo passed just
    // before must be tolerated.
    border.Apply(photo.get());
    const auto canvas = Draw(*photo);  // same size: the framed cache is drawn as it is
    EXPECT_TRUE(Near(PixelAt(*canvas, 4, 4), kNavy));
    EXPECT_TRUE(Near(PixelAt(*canvas, 50, 40), kRed));
    EXPECT_TRUE(Near(PixelAt(*canvas, 150, 110), kYellow));
}

}  // namespace
}  // namespace tessarine::test
