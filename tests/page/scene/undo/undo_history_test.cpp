/*
 * Checks the undo history by running edits and stepping back and forth through them. The random
 * tests make a full history while the view keeps changing, note the page's state after each step,
 * and compare it again on undo and redo. The tests after them use fixed numbers for rounding, the
 * limit of eight actions, dropped actions, empty actions and a new page. The history belongs to
 * the shared edit profile, so UndoTest clears it before and after each test.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/system/native_path.h>

#include "undo_fixture.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

// Each view fits the 800 x 800 page at a zoom that maps multiples of 8 page pixels exactly, and
// at a different origin.
const CRect kViews[] = {
    {0, 0, 200, 300},         // zoom 0.25
    {30, 0, 430, 400},        // zoom 0.5
    {0, 40, 800, 1000},       // zoom 1
    {-100, -60, 1500, 1740},  // zoom 2
    {7, 13, 807, 813},        // zoom 1 again, moved
};

// Makes random edits that can be repeated from a seed. Boxes and movements stay on multiples of 8
// page pixels, so that converting between page and view loses nothing and states can be compared
// exactly. An edit that records its own action submits exactly one, since EditUndoAndRedo counts
// one step for each.
class RandomEdits : public UndoTest {
protected:
    // Gives 0 to count - 1. The count must not be zero, so callers check for an empty page or list
    // first.
    int Pick(int count) { return static_cast<int>(random() % static_cast<std::uint32_t>(count)); }
    /// A number of whole 8-pixel page steps, in view pixels at the page's zoom.
    int Steps(int steps) const { return static_cast<int>(8 * steps * page.GetZoomRatio()); }
    SSceneObject* AnyObject() { return page.GetSceneObject(Pick(page.GetSceneObjectCount())); }

    void Edit() {
        // Deletions can empty the page, and the other kinds need an object to work on, so an empty
        // page gets a new shape.
        const int kind = page.GetSceneObjectCount() == 0 ? 3 : Pick(6);
        if (kind == 3) {
            // The left and top reach at most 472 and the sides run from 8 to 240. At zoom 0.25 the
            // smallest side is still 2 whole view pixels.
            CRect box(8 * Pick(60), 8 * Pick(60), 0, 0);
            box.right = box.left + 8 * (1 + Pick(30));
            box.bottom = box.top + 8 * (1 + Pick(30));
            std::vector<SSceneObject*> added{AddShape(box)};
            History().SubmitUndo(&page, UNDO_ADD_OBJECT, added);
            return;
        }
        SSceneObject& object = *AnyObject();
        // The rectangle is in view pixels, as Resize expects, which is why Steps scales by the
        // zoom: one step is 2 pixels at zoom 0.25 and 16 at zoom 2.
        CRect rect = page.GetPhotoDrawRect(&object);
        switch (kind) {
            case 0:
                rect.OffsetRect(Steps(Pick(9) - 4), Steps(Pick(9) - 4));
                Resize(object, rect);
                break;
            case 1:
                rect.right += Steps(1 + Pick(4));
                rect.bottom -= Steps(Pick(2));
                Resize(object, rect);
                break;
            case 2: {
                std::vector<SSceneObject*> objects{&object};
                const int angle = Pick(360);
                // The old angle is read from the object, so the action has to be submitted before
                // SetAngle.
                History().SubmitUndo_RotateObject(1, objects, {object.m_iAngle}, {angle});
                object.SetAngle(angle);
                break;
            }
            case 4: {
                std::vector<SSceneObject*> deleted{&object};
                // Submitted while the object is still on the page, as the history needs it to be
                // able to bring it back. Adding goes the other way round: the shape exists first.
                History().SubmitUndo(&page, UNDO_DELETE_OBJECT, deleted);
                page.DeleteSceneObject(&object);
                break;
            }
            default:
                // Opacities from 0.0 to 1.0 in tenths. The value may equal the present one, and
                // the step counts all the same.
                SetOpacity(object, Pick(11) / 10.0);
                break;
        }
    }

    void ShowAnyView() { Show(kViews[Pick(std::size(kViews))]); }

    /// A photo's image as undo must bring it back: its pixels with their size, crop, turn, path.
    struct PhotoState {
        std::vector<Gdiplus::ARGB> pixels;
        CRect crop;
        int turn = 0;
        CString path;
        bool edited = false;
        friend bool operator==(const PhotoState&, const PhotoState&) = default;
    };
    using PhotoStates = std::map<DWORD, PhotoState>;

    PhotoStates PhotosOf() const {
        PhotoStates photos;
        for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
            SPhotoObject* photo = page.GetSceneObject(i)->CheckPhotoType();
            if (!photo) {
                continue;
            }
            // Keyed by id, so a photo brought back by undo must have its former id or the states
            // differ.
            PhotoState& state = photos[photo->GetUniqueId()];
            const Gdiplus::Bitmap* bitmap = photo->m_Texture.GetRenderBitmap();
            // The first two entries are the width and height. Without them, a 24 x 16 and a 16 x
            // 24 picture could compare equal, both having 384 pixels.
            state.pixels = {bitmap->GetWidth(), bitmap->GetHeight()};
            for (UINT y = 0; y < bitmap->GetHeight(); ++y) {
                for (UINT x = 0; x < bitmap->GetWidth(); ++x) {
                    Gdiplus::Color color(0);
                    bitmap->GetPixel(static_cast<Gdiplus::INT>(x), static_cast<Gdiplus::INT>(y),
                                     &color);
                    state.pixels.push_back(color.GetValue());
                }
            }
            state.crop = photo->m_rcCrop;
            state.turn = photo->m_iRotateAngle;
            state.path = photo->m_strImagePath;
            state.edited = photo->m_Texture.IsEdited();
        }
        return photos;
    }

    /// A move, a resize, an opacity, an effect, a quarter turn, a crop or the effects cleared, on
    /// an object or one of the photos.
    void EditWithPhotos() {
        // Collected anew for each edit, because the steps before may have deleted photos.
        std::vector<SPhotoObject*> photos;
        for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
            if (SPhotoObject* photo = page.GetSceneObject(i)->CheckPhotoType()) {
                photos.push_back(photo);
            }
        }
        // 0 to 2 make a plain edit, 3 to 8 have a case below, and 9 goes to the default. With no
        // photo left, a plain edit is made whatever the number.
        const int kind = Pick(10);
        if (kind < 3 || photos.empty()) {
            Edit();
            return;
        }
        SPhotoObject& photo = *photos[Pick(static_cast<int>(photos.size()))];
        switch (kind) {
            case 3:
                // Nothing is submitted here for the effects, turns and clearing: the photo's own
                // methods record their action. Submitting one as well would make two steps out of
                // one.
                photo.Invert();
                break;
            case 4:
                photo.Mirror();
                break;
            case 5:
                photo.Blur(1 + Pick(3));
                break;
            case 6:
                Pick(2) ? photo.RotateRight() : photo.RotateLeft();
                break;
            case 7:
                // Must take up a step even on a photo without effects, or the later undo would run
                // out early.
                photo.ClearEffect();
                break;
            case 8: {
                std::vector<SSceneObject*> objects{&photo};
                std::vector<CRect> before{photo.m_rcCrop};
                CRect crop = photo.m_rcCrop;
                // Takes 0 to 2 image pixels off each side. With 0 both ways the crop is unchanged
                // but is still submitted as a step.
                crop.DeflateRect(Pick(3), Pick(3));
                std::vector<CRect> after{crop};
                History().SubmitUndo_CropPhoto(1, objects, before, after);
                photo.SetCropRect(crop);
                break;
            }
            default:
                photo.Posterize(2 + Pick(6));
                break;
        }
    }

    /// For each seed a full history of `edit`s, the view zooming between them; then every step
    /// undone and redone, each to the state that `stateOf` gave after that step.
    template <typename Edit, typename StateOf>
    void EditUndoAndRedo(std::uint32_t seeds, Edit edit, StateOf stateOf) {
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(seed);
            // Seeding here makes a failing run repeatable from the seed shown in the trace.
            random.seed(seed);
            // The history is full after the previous seed. The page isn't reset, so this seed
            // starts from the objects that one left.
            History().ClearAllUndoInst();
            // states[n] is the state after n edits, and states[0] the one before the first.
            std::vector states{stateOf()};
            // Exactly as many edits as the history holds, so that none is dropped and undo can
            // reach states[0].
            for (int step = 0; step < UndoRedoManager::kMaxActions; ++step) {
                ShowAnyView();
                edit();
                states.push_back(stateOf());
            }
            for (int step = UndoRedoManager::kMaxActions; step > 0; --step) {
                // The view differs from the one the action was submitted in, so a history that
                // replayed view rectangles unconverted would fail here.
                ShowAnyView();
                ASSERT_TRUE(History().ApplyUndo(&page));
                // Undoing step n must give states[n - 1]. A failure leaves the function at once,
                // as the steps after it would fail too.
                ASSERT_TRUE(stateOf() == states[step - 1]) << "undo " << step;
            }
            // At the end of the history the call has to report false.
            EXPECT_FALSE(History().ApplyUndo(&page));
            for (int step = 1; step <= UndoRedoManager::kMaxActions; ++step) {
                ShowAnyView();
                ASSERT_TRUE(History().ApplyRedo(&page));
                ASSERT_TRUE(stateOf() == states[step]) << "redo " << step;
            }
            EXPECT_FALSE(History().ApplyRedo(&page));
        }
    }

    std::mt19937 random;
};

TEST_F(RandomEdits, UndoAndRedoStepThroughTheSameBoxesWhileTheViewZooms) {
    // The starting boxes are on the 8-pixel grid as well; a box off it could shift by rounding
    // when the zoom changes.
    AddShape(CRect(16, 16, 96, 64));
    AddShape(CRect(400, 240, 560, 480));
    EditUndoAndRedo(
        12, [&] { Edit(); }, [&] { return StateOf(page); });
}

TEST_F(RandomEdits, UndoAndRedoStepThroughTheSamePixelsOfPhotosWhileTheViewZooms) {
    // Two small pictures of four colours, so that every turn and mirror shows.
    for (const int width : {24, 16}) {
        const CString path = Path(width == 24 ? "photos/wide.png" : "photos/tall.png");
        // Saving a bitmap doesn't create folders, so the folder has to exist first.
        std::filesystem::create_directories(ToNativePath(path).parent_path());
        // The height is 40 - width, which gives 24 x 16 and 16 x 24. The colour factors of 10 stay
        // within a byte: 23 * 10 = 230.
        Gdiplus::Bitmap picture(width, 40 - width, Gdiplus::PixelFormat32bppARGB);
        for (int y = 0; y < 40 - width; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.SetPixel(
                    x, y,
                    Gdiplus::Color(255, static_cast<BYTE>(x * 10), static_cast<BYTE>(y * 10), 128));
            }
        }
        CLSID encoder{};
        ASSERT_GE(GetEncoderClsid(L"image/png", &encoder), 0);
        ASSERT_EQ(picture.Save(path, &encoder), Gdiplus::Ok);
        page.AddPhoto(path, CRect(8 * width, 80, 8 * width + 240, 240));
    }
    AddShape(CRect(400, 240, 560, 480));
    // The boxes and the pixels are compared together, so an undo that restores one but not the
    // other fails.
    EditUndoAndRedo(
        8, [&] { EditWithPhotos(); }, [&] { return std::pair(StateOf(page), PhotosOf()); });
}

TEST_F(UndoTest, UndoAtTheSubmittedZoomGivesBackTheSubmittedRectangles) {
    page.GetPageObject()->SetSize(1000.0f, 1000.0f);
    SSceneObject* first = AddShape(CRect(101, 203, 307, 409));
    SSceneObject* second = AddShape(CRect(13, 17, 777, 555));
    Show(CRect(9, 5, 309, 305));  // zoom 0.3, which no page pixel maps to exactly
    std::vector<SSceneObject*> objects{first, second};
    // Taken before the loop overwrites the render rectangles, since these are what undo has to
    // return.
    std::vector<CRect> before{page.GetPhotoDrawRect(first), page.GetPhotoDrawRect(second)};
    std::vector<CRect> after{{40, 61, 97, 133}, {11, 29, 203, 301}};
    std::vector<CRect> noCrops(2);
    // Does what Resize does, but for two objects within one action, so a single undo brings both
    // back.
    for (size_t i = 0; i < objects.size(); ++i) {
        objects[i]->m_rcRender = after[i];
        objects[i]->UpdateBoundingBoxByRenderRect();
    }
    History().SubmitUndo_Resize(2, objects, before, after, noCrops, noCrops);

    ASSERT_TRUE(History().ApplyUndo(&page));
    // Going through whole page pixels would not do here: a left of 40 lies 31 view pixels from the
    // origin, and 31 / 0.3 is about 103.3. At the same zoom the submitted rectangle itself must
    // come back.
    EXPECT_EQ(first->m_rcRender, before[0]);
    EXPECT_EQ(second->m_rcRender, before[1]);
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(first->m_rcRender, after[0]);
    EXPECT_EQ(second->m_rcRender, after[1]);
}

TEST_F(UndoTest, HistoryKeepsTheLatestEightActions) {
    SSceneObject* object = AddShape(CRect(0, 0, 80, 80));
    // Eleven actions, of which the first three are dropped. The oldest one kept changed 0.03 to
    // 0.04, so undoing as far as possible ends at 0.03 and not at the opacity the shape began
    // with.
    for (int i = 1; i <= 11; ++i) {
        SetOpacity(*object, i / 100.0);
    }
    for (int i = 0; i < UndoRedoManager::kMaxActions; ++i) {
        ASSERT_TRUE(History().CanUndo());
        ASSERT_TRUE(History().ApplyUndo(&page));
    }
    EXPECT_DOUBLE_EQ(object->m_dTransparent, 0.03);
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(History().ApplyUndo(&page));
    EXPECT_DOUBLE_EQ(object->m_dTransparent, 0.03);
}

TEST_F(UndoTest, ANewActionDropsTheOldestAndTheUndoneOnes) {
    SSceneObject* object = AddShape(CRect(0, 0, 80, 80));
    for (int i = 1; i <= 8; ++i) {
        SetOpacity(*object, i / 100.0);
    }
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(History().ApplyUndo(&page));
    }
    // Five actions are still applied, and the three above them can be redone.
    EXPECT_EQ(History().m_iCurrent, 5);
    EXPECT_EQ(History().m_iTop, 8);
    SetOpacity(*object, 0.5);
    // The three undone actions go, and because the list was full the oldest goes too: 8 - 3 - 1 +
    // 1 = 5.
    EXPECT_EQ(History().m_BatchList.size(), 5u);
    EXPECT_EQ(History().m_iCurrent, 5);
    EXPECT_EQ(History().m_iTop, 5);
    EXPECT_FALSE(History().CanRedo());
    EXPECT_FALSE(History().ApplyRedo(&page));
    EXPECT_NE(History().GetBatchUndoInfo(4), nullptr);
    // Indices start at 0, so 4 is the new action and 5 is past the end.
    EXPECT_EQ(History().GetBatchUndoInfo(5), nullptr);

    // The new action goes back to 0.05, the opacity left by the three undos. The list ends at 0.01
    // because the action that could restore the first opacity has been dropped.
    const double expected[] = {0.05, 0.04, 0.03, 0.02, 0.01};
    for (double opacity : expected) {
        ASSERT_TRUE(History().ApplyUndo(&page));
        EXPECT_DOUBLE_EQ(object->m_dTransparent, opacity);
    }
    EXPECT_FALSE(History().ApplyUndo(&page));
}

TEST_F(UndoTest, AnEmptyActionUsesUpAStep) {
    SSceneObject* object = AddShape(CRect(0, 0, 80, 80));
    SetOpacity(*object, 0.5);
    std::vector<SSceneObject*> none;
    std::vector<CRect> rects;
    // Without objects there is nothing to restore, yet the action is kept: the first undo succeeds
    // and changes nothing, and the second one reaches the opacity.
    History().SubmitUndo_Resize(0, none, rects, rects, rects, rects);

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_DOUBLE_EQ(object->m_dTransparent, 0.5);
    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_DOUBLE_EQ(object->m_dTransparent, 1.0);
}

TEST_F(UndoTest, ANewPageStartsANewHistory) {
    SetOpacity(*AddShape(CRect(0, 0, 80, 80)), 0.5);
    ASSERT_TRUE(History().CanUndo());
    // The history isn't part of the page, so New has to clear it. Otherwise its actions would
    // refer to objects of the former page.
    page.New();
    EXPECT_FALSE(History().CanUndo());
    EXPECT_FALSE(History().CanRedo());
}

}  // namespace
}  // namespace tessarine::test
