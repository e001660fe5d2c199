/*
 * Applies the photo effects to a picture of four coloured quarters and reads the result back from
 * the texture's render bitmap. The tests cover the pixels themselves, the crop and the turn that
 * go with them, and the mark telling edited pixels from those of the file. They also follow each
 * effect through the undo history, which is reached through the `EditProfile` singleton and
 * therefore shared between tests. For that reason the class empties the history and clears the
 * modified flag around every test.
 */
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/undo.h>
#include <tessarine/platform/graphics/bitmap.h>

#include "page/scene/photo/photo_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace tessarine::test {
namespace {

using Command = std::function<void(SPhotoObject&)>;

// Returns the one history of the process, not one per page: records left in it would be seen by
// the next test.
UndoRedoManager& History() {
    return *EditProfile::GetInstance()->GetUndoManager();
}

/// Every pixel of a bitmap, row by row, with its size first.
std::vector<Gdiplus::ARGB> AllPixels(const Gdiplus::Bitmap* bitmap) {
    std::vector<Gdiplus::ARGB> pixels;
    // A photo without a picture gives an empty list, which no real bitmap does, as that has at
    // least its two sizes.
    if (!bitmap) {
        return pixels;
    }
    // With the sizes in front, pictures of 40 x 30 and 30 x 40 differ even if all their pixels
    // have one colour.
    pixels.push_back(bitmap->GetWidth());
    pixels.push_back(bitmap->GetHeight());
    for (UINT y = 0; y < bitmap->GetHeight(); ++y) {
        for (UINT x = 0; x < bitmap->GetWidth(); ++x) {
            pixels.push_back(PixelAt(*bitmap, static_cast<int>(x), static_cast<int>(y)).GetValue());
        }
    }
    return pixels;
}

Gdiplus::Color Grey(int level) {
    const auto v = static_cast<BYTE>(level);
    return {255, v, v, v};
}

/// A photo of the quarters shown at 400 x 300 on the page, an empty history and a clear modified
/// flag.
class PhotoEffectsTest : public PhotoTest {
protected:
    // `photo` is already made when this body runs, as members are initialised first. Whatever its
    // creation recorded or flagged is dropped here.
    PhotoEffectsTest() {
        History().ClearAllUndoInst();
        EditProfile::GetInstance()->SetModifyFlag(false);
    }
    // Runs before the base class and its page are destroyed, so no record outlives the objects it
    // was made for.
    ~PhotoEffectsTest() override { History().ClearAllUndoInst(); }

    // Needs a photo with a picture: the bitmap is dereferenced without a check.
    Gdiplus::Color At(int x, int y) const {
        return PixelAt(*photo->m_Texture.GetRenderBitmap(), x, y);
    }
    std::vector<Gdiplus::ARGB> Pixels() const {
        return AllPixels(photo->m_Texture.GetRenderBitmap());
    }
    static bool Modified() { return EditProfile::GetInstance()->GetModifyFlag(); }

    /// A photo of one flat colour, 40 x 30.
    std::unique_ptr<SPhotoObject> FlatPhoto(const Gdiplus::Color& color) {
        // Every call writes the same file again, so the picture has to be loaded before the next
        // call. The photo isn't put in the page's list; the caller owns it.
        const CString path = Path("photos/flat.png");
        WritePicture(path, 40, 30, [&](int, int) { return color; });
        auto flat = std::make_unique<SPhotoObject>(&page);
        flat->LoadImageW(path, false);
        return flat;
    }

    /// A new photo of the quarters on the page, which owns it.
    SPhotoObject* PagePhoto() {
        // `release` gives the photo up to the page's list, so the raw pointer returned must not be
        // deleted by the test.
        page.m_PhotoList.push_back(Photo(CRect(0, 0, 400, 300)).release());
        return page.m_PhotoList.back()->CheckPhotoType();
    }

    // The initialiser uses the page and the picture file of the base class, which are complete by
    // then.
    SPhotoObject* photo = PagePhoto();
};

TEST_F(PhotoEffectsTest, EachEffectGivesThePixelsOfItsFilter) {
    struct Case {
        const char* name;
        Command command;
        int x;
        int y;
        Gdiplus::Color expected;
    };
    const std::vector<Case> cases = {
        // The quarters are red, green, blue and yellow from the top left.
        {"Mirror", [](SPhotoObject& p) { p.Mirror(); }, 10, 10, kGreen},
        {"Flip", [](SPhotoObject& p) { p.Flip(); }, 10, 10, kBlue},
        {"Invert", [](SPhotoObject& p) { p.Invert(); }, 10, 10, Gdiplus::Color(255, 0, 255, 255)},
        // (299 x 255) / 1000.
        {"GrayScale", [](SPhotoObject& p) { p.GrayScale(); }, 10, 10, Grey(76)},
        // 0 + (255 - 0) x 50 / 200.
        {"Brightness", [](SPhotoObject& p) { p.Brightness(150); }, 10, 10,
         Gdiplus::Color(255, 255, 63, 63)},
        // No saturation leaves the lightness, (255 + 0) / 2, in byte steps.
        {"Saturation", [](SPhotoObject& p) { p.Saturation(100, 0); }, 10, 10, Grey(127)},
        // A flat area has no slope to light.
        {"Emboss", [](SPhotoObject& p) { p.Emboss(45); }, 10, 10, Grey(128)},
        // Row 1 of each cell darkens by the depth, away from the cell's first and last column.
        {"ThreeDGrid", [](SPhotoObject& p) { p.ThreeDGrid(10, 20); }, 5, 1,
         Gdiplus::Color(255, 235, 0, 0)},
        // The lower left quarter comes to the top left turning clockwise, the upper right turning
        // the other way.
        {"RotateRight", [](SPhotoObject& p) { p.RotateRight(); }, 10, 10, kBlue},
        {"RotateLeft", [](SPhotoObject& p) { p.RotateLeft(); }, 10, 10, kGreen},
        // Far from the quarters' edges a blur and a median keep the colour.
        {"Blur", [](SPhotoObject& p) { p.Blur(3); }, 100, 75, kRed},
        {"ScratchRemoval", [](SPhotoObject& p) { p.ScratchRemoval(); }, 100, 75, kRed},
        {"Sharpen", [](SPhotoObject& p) { p.Sharpen(); }, 100, 75, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new photo for each case, since effects build on the pixels they find. The earlier ones
        // stay on the page, and `At` reads whichever `photo` points to now.
        photo = PagePhoto();
        c.command(*photo);
        // The picture is 400 x 300, so a quarter measures 200 x 150: (10, 10) lies near the corner
        // of the top left one and (100, 75) at its centre.
        EXPECT_EQ(At(c.x, c.y).GetValue(), c.expected.GetValue());
    }
}

TEST_F(PhotoEffectsTest, EveryEffectIsOneStepThatUndoesAndRedoes) {
    const std::vector<std::pair<const char*, Command>> commands = {
        {"Mirror", [](SPhotoObject& p) { p.Mirror(); }},
        {"Flip", [](SPhotoObject& p) { p.Flip(); }},
        {"Invert", [](SPhotoObject& p) { p.Invert(); }},
        {"GrayScale", [](SPhotoObject& p) { p.GrayScale(); }},
        {"Posterize", [](SPhotoObject& p) { p.Posterize(2); }},
        {"AutoContrast", [](SPhotoObject& p) { p.AutoContrast(); }},
        {"Blur", [](SPhotoObject& p) { p.Blur(4); }},
        {"ScratchRemoval", [](SPhotoObject& p) { p.ScratchRemoval(); }},
        {"OilPaint", [](SPhotoObject& p) { p.OilPaint(2); }},
        {"Splash", [](SPhotoObject& p) { p.Splash(5); }},
        {"ClothTexture", [](SPhotoObject& p) { p.ClothTexture(); }},
        {"ThreeDGrid", [](SPhotoObject& p) { p.ThreeDGrid(10, 20); }},
        {"Blot", [](SPhotoObject& p) { p.Blot(30); }},
        {"Noisy", [](SPhotoObject& p) { p.Noisy(30); }},
        {"Emboss", [](SPhotoObject& p) { p.Emboss(45); }},
        {"Contrast", [](SPhotoObject& p) { p.Contrast(150); }},
        {"Brightness", [](SPhotoObject& p) { p.Brightness(150); }},
        {"Saturation", [](SPhotoObject& p) { p.Saturation(150, 50); }},
        {"AutoColorLevel", [](SPhotoObject& p) { p.AutoColorLevel(); }},
        {"AutoColorEnchance", [](SPhotoObject& p) { p.AutoColorEnchance(); }},
        {"Sharpen", [](SPhotoObject& p) { p.Sharpen(); }},
        {"ZoomBlur", [](SPhotoObject& p) { p.ZoomBlur(10); }},
        {"RadialBlur", [](SPhotoObject& p) { p.RadialBlur(10); }},
        {"RotateLeft", [](SPhotoObject& p) { p.RotateLeft(); }},
        {"RotateRight", [](SPhotoObject& p) { p.RotateRight(); }},
        {"ClearEffect", [](SPhotoObject& p) { p.ClearEffect(); }},
    };
    // A crop that is not the default and pixels that differ from the file give every command
    // something to preserve, and `ClearEffect` something to remove.
    photo->SetCropRect(CRect(20, 10, 220, 160));
    photo->Flip();
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // Drops the steps of the set-up or of the previous command, so that exactly one can be
        // undone below. The photo itself isn't reset: each command starts from what the one before
        // it left.
        History().ClearAllUndoInst();
        EditProfile::GetInstance()->SetModifyFlag(false);
        const auto before = Pixels();
        const CRect cropBefore = photo->m_rcCrop;
        const int turnBefore = photo->m_iRotateAngle;
        command(*photo);
        // This may equal `before`: no pattern file is written here, so `ClothTexture` changes no
        // pixel. The check is that the states return, not that they differ.
        const auto after = Pixels();
        const CRect cropAfter = photo->m_rcCrop;
        const int turnAfter = photo->m_iRotateAngle;
        EXPECT_TRUE(Modified());

        ASSERT_TRUE(History().ApplyUndo(&page));
        // One undo has to use up the history, which shows that the command recorded a single step.
        EXPECT_FALSE(History().CanUndo());
        EXPECT_EQ(Pixels(), before);
        EXPECT_EQ(photo->m_rcCrop, cropBefore);
        EXPECT_EQ(photo->m_iRotateAngle, turnBefore);
        ASSERT_TRUE(History().ApplyRedo(&page));
        // Redo must give the very pixels of the first run, for the noise effects too. The state
        // reached here is also the start of the next command.
        EXPECT_EQ(Pixels(), after);
        EXPECT_EQ(photo->m_rcCrop, cropAfter);
        EXPECT_EQ(photo->m_iRotateAngle, turnAfter);
        EXPECT_EQ(photo->m_strImagePath, quarters);
    }
}

TEST_F(PhotoEffectsTest, EffectsMarkThePixelsAsNoLongerTheFilesWhichClearEffectUndoes) {
    photo->RotateRight();
    // A turned file still shows the pixels: a print turns it again.
    EXPECT_FALSE(photo->m_Texture.IsEdited());
    photo->Emboss(90);
    EXPECT_TRUE(photo->m_Texture.IsEdited());
    // This turn brings the angle back to 0, but the embossed pixels are still not those of the
    // file, so the mark stays.
    photo->RotateLeft();
    EXPECT_TRUE(photo->m_Texture.IsEdited());
    photo->ClearEffect();
    EXPECT_FALSE(photo->m_Texture.IsEdited());
    // Red at the top left shows that the pixels came back unturned as well as without the effect.
    EXPECT_EQ(At(10, 10).GetValue(), kRed.GetValue());
}

TEST_F(PhotoEffectsTest, QuarterTurnsCountTheirDegreesAndFourComeBack) {
    const auto start = Pixels();
    photo->RotateLeft();
    // Degrees count clockwise and wrap: a left turn from 0 gives 270, and the right turn after it
    // returns to 0.
    EXPECT_EQ(photo->m_iRotateAngle, 270);
    photo->RotateRight();
    EXPECT_EQ(photo->m_iRotateAngle, 0);
    for (int i = 0; i < 4; ++i) {
        photo->RotateRight();
        EXPECT_EQ(photo->m_iRotateAngle, (i + 1) * 90 % 360);
        // The crop fits the turned picture, with the proportions of the picture area.
        const CRect crop = photo->m_rcCrop;
        EXPECT_TRUE(crop.left >= 0 && crop.top >= 0 &&
                    crop.right <= photo->m_Texture.GetBitmapWidth() &&
                    crop.bottom <= photo->m_Texture.GetBitmapHeight());
        // Turned once, the picture is 300 x 400 while its area on the page stays 400 x 300, so a
        // crop of 300 x 225 would have the right proportions. The tolerance allows for whole
        // pixels.
        EXPECT_NEAR(static_cast<double>(photo->m_rcCrop.Width()) / photo->m_rcCrop.Height(),
                    400.0 / 300.0, 0.01);
    }
    // Quarter turns only move pixels about, so four of them must give the start exactly, sizes
    // included.
    EXPECT_EQ(Pixels(), start);
}

TEST_F(PhotoEffectsTest, ClearEffectKeepsACropThatStillFitsAndFitsOneOtherwise) {
    photo->SetCropRect(CRect(10, 10, 210, 160));
    photo->Invert();
    photo->ClearEffect();
    // The crop lies inside the 400 x 300 picture of the file, so it survives the reload.
    EXPECT_EQ(photo->m_rcCrop, CRect(10, 10, 210, 160));
    EXPECT_EQ(At(10, 10).GetValue(), kRed.GetValue());

    photo->RotateRight();
    // This fits the turned picture of 300 x 400, but its bottom at 325 lies beyond the 300 rows of
    // the unturned one, so clearing can't keep it.
    photo->SetCropRect(CRect(0, 100, 300, 325));
    photo->ClearEffect();
    EXPECT_EQ(photo->m_iRotateAngle, 0);
    EXPECT_EQ(photo->m_Texture.GetBitmapWidth(), 400);
    // The picture area is 400 x 300: the whole file's picture.
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 0, 400, 300));

    // Undoes the clearing alone: the turn, the turned bitmap and the crop set on it have to come
    // back together.
    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(photo->m_iRotateAngle, 90);
    EXPECT_EQ(photo->m_Texture.GetBitmapWidth(), 300);
    EXPECT_EQ(photo->m_rcCrop, CRect(0, 100, 300, 325));
}

TEST_F(PhotoEffectsTest, NoiseIsOneValueForAllThreeChannels) {
    for (const Command& command : {Command([](SPhotoObject& p) { p.Blot(30); }),
                                   Command([](SPhotoObject& p) { p.Noisy(30); })}) {
        // Starting from a middle grey leaves room for noise in both directions, and equal channels
        // stay equal if one value goes to all three.
        auto grey = FlatPhoto(Grey(128));
        command(*grey);
        int changed = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Gdiplus::Color c = PixelAt(*grey->m_Texture.GetRenderBitmap(), x, y);
                ASSERT_EQ(c.GetR(), c.GetG());
                ASSERT_EQ(c.GetG(), c.GetB());
                changed += c.GetR() != 128 ? 1 : 0;
            }
        }
        // The photo has 40 x 30 = 1200 pixels, so more than half of them must have changed.
        EXPECT_GT(changed, 600);
    }
}

TEST_F(PhotoEffectsTest, ClothTextureMovesEachChannelByThePatternsDistanceFromMidGrey) {
    // Tiled from the top left: a mid-grey column leaves the photo, one of 138 darkens it by
    // (3 x 138 - 384) x 255 / 765 = 10.
    const CString pattern = Path("app/data/tex_canvas.BMP");
    // Has to be in place before the effect runs; without the file the effect leaves the pixels as
    // they are.
    WritePicture(
        pattern, 2, 1, [](int x, int) { return Grey(x == 0 ? 128 : 138); }, L"image/bmp");
    auto grey = FlatPhoto(Grey(100));
    grey->ClothTexture();
    const Gdiplus::Bitmap& textured = *grey->m_Texture.GetRenderBitmap();
    EXPECT_EQ(PixelAt(textured, 0, 0).GetValue(), Grey(100).GetValue());
    EXPECT_EQ(PixelAt(textured, 1, 0).GetValue(), Grey(90).GetValue());
    // Away from the corner the pattern repeats: column 6 falls on its first column (6 % 2 = 0) and
    // column 7 on its second, in any row, as it is one pixel high.
    EXPECT_EQ(PixelAt(textured, 6, 17).GetValue(), Grey(100).GetValue());
    EXPECT_EQ(PixelAt(textured, 7, 29).GetValue(), Grey(90).GetValue());
}

TEST_F(PhotoEffectsTest, ClothTextureWithoutItsPatternKeepsThePixelsButIsStillAStep) {
    const auto before = Pixels();
    photo->ClothTexture();
    EXPECT_EQ(Pixels(), before);
    EXPECT_TRUE(Modified());
    // A step is recorded though no pixel changed, so callers can't take an undo step as proof of a
    // visible effect.
    EXPECT_TRUE(History().CanUndo());
}

TEST_F(PhotoEffectsTest, TheEmptyCommandsAndAPhotoWithoutPictureRecordNothing) {
    const auto before = Pixels();
    photo->Negative();
    photo->AdjustContrast(150);
    photo->Rotate(90.0f);
    EXPECT_EQ(Pixels(), before);

    SPhotoObject empty(&page);
    empty.Invert();
    empty.RotateRight();
    // Without a picture the turn isn't counted either; an angle of 90 here would apply to a
    // picture loaded later.
    EXPECT_EQ(empty.m_iRotateAngle, 0);
    EXPECT_EQ(empty.m_Texture.GetRenderBitmap(), nullptr);

    // Covers both halves of the test: neither the three commands on the real photo nor those on
    // the empty one left a step.
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(Modified());
}

TEST_F(PhotoEffectsTest, UndoRecordsSharePixelsWithThePhotoUntilOneIsWritten) {
    // Compares the addresses of the pixel buffers, not their contents: equal pixels in two buffers
    // don't count as shared.
    const auto shared = [](const Gdiplus::Bitmap* a, const Gdiplus::Bitmap* b) {
        return PixelsOf(*a).Pixels().data() == PixelsOf(*b).Pixels().data();
    };
    photo->Invert();
    // The history was emptied by the constructor, so batch 0 is the inversion and its first record
    // belongs to `photo`.
    SUndoInfo& record = *History().GetBatchUndoInfo(0)->m_UndoList.front();
    const Gdiplus::Bitmap* working = photo->m_Texture.GetRenderBitmap();
    const Gdiplus::Bitmap* after = record.m_After.texture.GetRenderBitmap();
    // Two bitmap objects over one buffer: the record has its own bitmap, but the pixels aren't
    // copied until someone writes.
    ASSERT_NE(after, working);
    EXPECT_TRUE(shared(after, working));
    // The state before the effect has other pixels and so needs a buffer of its own.
    EXPECT_FALSE(shared(record.m_Before.texture.GetRenderBitmap(), working));

    // The write must give the photo its own buffer first. Were it made in the shared one, a later
    // redo would bring back the red pixel instead of the inverted one.
    photo->m_Texture.SetPixel(10, 10, kRed);
    EXPECT_FALSE(shared(after, photo->m_Texture.GetRenderBitmap()));
    EXPECT_EQ(PixelAt(*after, 10, 10).GetValue(), Gdiplus::Color(255, 0, 255, 255).GetValue());
}

}  // namespace
}  // namespace tessarine::test
