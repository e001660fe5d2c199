/*
 * Checks the edit profile, the process-wide object that holds the modify flag, the copied objects,
 * one stored clone and the undo history. Objects made on a page are copied into it, then changed
 * or destroyed, and the clones are examined. As the profile outlives each test, the test class
 * empties what its tests put there.
 */
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/text_object.h>

#include "undo_fixture.h"

#include <memory>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

// The profile takes a plain function pointer, which can carry no state, so the calls are recorded
// in a global.
std::vector<bool> g_modifyCalls;

void RecordModify(bool modified) {
    g_modifyCalls.push_back(modified);
}

EditProfile& Profile() {
    return *EditProfile::GetInstance();
}

class EditProfileTest : public UndoTest {
protected:
    // Runs before the base class clears the history and before the page goes away. Without it, the
    // callback and the clones would carry over into the next test.
    ~EditProfileTest() override {
        Profile().SetMofifyFunc(nullptr);
        Profile().ClearCopySceneObject();
        Profile().ReleaseEditStoreTempObject();
    }

    SSceneObject* Add(int type, CRect box = {8, 8, 48, 48}) {
        return page.CreateSceneObject(kNoFile, box, type);
    }
};

TEST_F(EditProfileTest, TheCallbackHearsEverySetting) {
    g_modifyCalls.clear();
    Profile().SetMofifyFunc(&RecordModify);
    Profile().SetModifyFlag(true);
    Profile().SetModifyFlag(true);
    Profile().SetModifyFlag(false);
    // Setting true twice gives two calls, so the callback reports settings and not changes.
    EXPECT_EQ(g_modifyCalls, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Profile().GetModifyFlag());
}

TEST_F(EditProfileTest, TheClipboardHoldsClonesOfEachKindInOrder) {
    SSceneObject* photo = page.AddPhoto(Path("none.png"), CRect(0, 0, 40, 40));
    SSceneObject* text = Add(SCENE_OBJECT_TEXT);
    SSceneObject* shape = Add(SCENE_OBJECT_SHAPE);
    std::vector<SSceneObject*> objects{photo, text, shape};
    Profile().CopySceneObject(objects);
    // Changed after the copy, to show below that the clone keeps the box it was copied with.
    shape->ChangeBoundingBox(CRect(100, 100, 200, 200), false);

    ASSERT_EQ(Profile().GetCopyObjectCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const SSceneObject* clone = Profile().GetCopyObject(i);
        EXPECT_NE(clone, objects[i]);
        EXPECT_EQ(clone->GetObjectType(), objects[i]->GetObjectType());
        // A clone keeps the id of its source; a new one is given when it is pasted.
        EXPECT_EQ(clone->GetUniqueId(), objects[i]->GetUniqueId());
    }
    EXPECT_EQ(Profile().GetCopyObject(2)->GetBoundingBox(), CRect(8, 8, 48, 48));
    EXPECT_EQ(Profile().GetCopyObject(3), nullptr);
    EXPECT_EQ(Profile().GetCopyObject(-1), nullptr);
    EXPECT_TRUE(Profile().IsCopyObjectValid());

    std::vector<SSceneObject*> none;
    Profile().CopySceneObject(none);
    EXPECT_EQ(Profile().GetCopyObjectCount(), 0);
    // Validity doesn't mean that there is something to paste: it stays true after an empty copy
    // and after a clear, with a count of 0.
    EXPECT_TRUE(Profile().IsCopyObjectValid());
    Profile().CopySceneObject(objects);
    Profile().ClearCopySceneObject();
    EXPECT_EQ(Profile().GetCopyObjectCount(), 0);
    EXPECT_TRUE(Profile().IsCopyObjectValid());
}

TEST_F(EditProfileTest, ClonesOutliveTheirPage) {
    auto doomed = std::make_unique<SceneGraph>();
    CRect box(8, 16, 48, 56);
    std::vector<SSceneObject*> objects{doomed->CreateSceneObject(kNoFile, box, SCENE_OBJECT_SHAPE)};
    // Read now, because the object can't be asked once its page is gone.
    const DWORD id = objects[0]->GetUniqueId();
    Profile().CopySceneObject(objects);
    Profile().CopyEditStoreTempObject(objects[0]);
    doomed.reset();

    SSceneObject* pasted = page.PasteSceneObject(Profile().GetCopyObject(0));
    ASSERT_NE(pasted, nullptr);
    // Pasting shifts the box by 20 pixels both ways, from (8, 16) to (28, 36).
    EXPECT_EQ(pasted->GetBoundingBox(), CRect(28, 36, 68, 76));
    EXPECT_NE(pasted->GetUniqueId(), id);
    ASSERT_NE(Profile().GetEditStoreTempObject(), nullptr);
    EXPECT_EQ(Profile().GetEditStoreTempObject()->GetUniqueId(), id);
}

TEST_F(EditProfileTest, TheStoredCloneIsTheLastOneGiven) {
    SSceneObject* first = Add(SCENE_OBJECT_SHAPE);
    SSceneObject* second = Add(SCENE_OBJECT_TEXT);
    Profile().CopyEditStoreTempObject(first);
    Profile().CopyEditStoreTempObject(second);
    ASSERT_NE(Profile().GetEditStoreTempObject(), nullptr);
    EXPECT_EQ(Profile().GetEditStoreTempObject()->GetUniqueId(), second->GetUniqueId());
    EXPECT_NE(Profile().GetEditStoreTempObject()->CheckTextType(), nullptr);
    Profile().ReleaseEditStoreTempObject();
    EXPECT_EQ(Profile().GetEditStoreTempObject(), nullptr);
}

TEST_F(EditProfileTest, ANewContextStartsEmpty) {
    std::vector<SSceneObject*> objects{Add(SCENE_OBJECT_SHAPE)};
    Profile().CopySceneObject(objects);
    // Puts an action into the history, so that the copy's empty history below means something.
    SetOpacity(*objects[0], 0.5);
    Profile().SetModifyFlag(true);
    EditProfile copy(Profile());
    EXPECT_EQ(copy.GetCopyObjectCount(), 0);
    EXPECT_FALSE(copy.GetUndoManager()->CanUndo());

    EditProfile::StaticDestroy();
    // Read directly, as a call to Profile() would create the next instance.
    EXPECT_EQ(EditProfile::m_pInstance, nullptr);
    EXPECT_EQ(Profile().GetCopyObjectCount(), 0);
    EXPECT_FALSE(Profile().IsCopyObjectValid());
    EXPECT_FALSE(Profile().GetModifyFlag());
    EXPECT_FALSE(History().CanUndo());
    // The host reads the context's state directly too.
    const EditProfile& fresh = Profile();
    EXPECT_FALSE(fresh.m_bModifyFlag);
    EXPECT_EQ(fresh.m_pfnModifyFunc, nullptr);
    EXPECT_TRUE(fresh.m_strCurEditProject.IsEmpty());
    EXPECT_TRUE(fresh.m_CopyObjectList.empty());
    EXPECT_FALSE(fresh.m_bCopyObjectValid);
    EXPECT_EQ(fresh.m_pEditStoreTempObject, nullptr);
    // The history is a member of the profile, so destroying the profile drops it too. References
    // taken earlier are dead by now, which is why Profile() and History() look the instance up on
    // each call.
    EXPECT_EQ(&fresh.m_UndoManager, &History());
    EXPECT_TRUE(History().m_BatchList.empty());
}

}  // namespace
}  // namespace tessarine::test
