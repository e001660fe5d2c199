/*
 * These tests record changes in the history by hand, make the same changes on a page, and then
 * check what undoing and redoing does to the page. Objects are compared by unique id, since an
 * undone deletion need not return the same pointer or the same place in the page's order. Two
 * tests destroy the page that the records were made for, to check that those records then change
 * nothing, even when a new page stands at the old address.
 */
#include "undo_fixture.h"

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

std::vector<DWORD> IdsOf(const SceneGraph& page) {
    std::vector<DWORD> ids;
    for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
        ids.push_back(page.GetSceneObject(i)->GetUniqueId());
    }
    return ids;
}

// The rotation is recorded before the deletion, so its undo runs after the object has been brought
// back. The test does not use `doomed` after deleting it and looks the object up by its id
// instead.
TEST_F(UndoTest, AnUndoneDeletionComesBackOnTopWhereLaterRecordsFindIt) {
    SSceneObject* doomed = AddShape(CRect(8, 8, 80, 80));
    const DWORD first = doomed->GetUniqueId();
    const DWORD second = AddShape(CRect(0, 0, 40, 40))->GetUniqueId();
    std::vector<SSceneObject*> objects{doomed};
    History().SubmitUndo_RotateObject(1, objects, {0}, {45});
    doomed->SetAngle(45);
    History().SubmitUndo(&page, UNDO_DELETE_OBJECT, objects);
    page.DeleteSceneObject(doomed);
    Show(CRect(0, 0, 400, 400));

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(IdsOf(page), (std::vector<DWORD>{second, first}));
    SSceneObject* back = page.GetSceneObjectByID(first);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetBoundingBox(), CRect(8, 8, 80, 80));
    // The render rectangle is worked out again for the 400 x 400 view, at half the page scale
    // here: 8 becomes 4 and 80 becomes 40.
    EXPECT_EQ(back->m_rcRender, CRect(4, 4, 40, 40));
    EXPECT_EQ(back->m_iAngle, 45);
    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(back->m_iAngle, 0);

    ASSERT_TRUE(History().ApplyRedo(&page));
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(IdsOf(page), (std::vector<DWORD>{second}));
}

TEST_F(UndoTest, AnAdditionCanBeUndoneAndRedoneAgainAndAgain) {
    SSceneObject* added = AddShape(CRect(16, 24, 64, 72));
    const DWORD id = added->GetUniqueId();
    std::vector<SSceneObject*> objects{added};
    History().SubmitUndo(&page, UNDO_ADD_OBJECT, objects);
    // Clearing the flag lets the first undo show that undoing marks the document as modified.
    EditProfile::GetInstance()->SetModifyFlag(false);

    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(History().ApplyUndo(&page));
        EXPECT_EQ(page.GetSceneObjectCount(), 0);
        EXPECT_TRUE(EditProfile::GetInstance()->GetModifyFlag());
        ASSERT_TRUE(History().ApplyRedo(&page));
        ASSERT_EQ(IdsOf(page), std::vector<DWORD>{id});
        EXPECT_EQ(page.GetSceneObject(0)->GetBoundingBox(), CRect(16, 24, 64, 72));
    }
}

TEST_F(UndoTest, RecordsOfADestroyedPageDoNothing) {
    auto doomed = std::make_unique<SceneGraph>();
    CRect box(0, 0, 40, 40);
    SSceneObject* object = doomed->CreateSceneObject(kNoFile, box, SCENE_OBJECT_SHAPE);
    std::vector<SSceneObject*> objects{object};
    History().SubmitUndo_Opacity(doomed.get(), object, 1.0, 0.5);
    History().SubmitUndo(doomed.get(), UNDO_ADD_OBJECT, objects);
    History().SubmitUndo(doomed.get(), UNDO_DELETE_OBJECT, objects);
    doomed.reset();

    // One undo for each of the three records: each has to report success, yet leave the fixture's
    // own page empty.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(History().ApplyUndo(&page));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(History().ApplyRedo(&page));
    }
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
}

TEST_F(UndoTest, ANewPageAtTheAddressOfADestroyedOneIsNotTakenForIt) {
    // An optional holds its value inside itself, so reset and emplace build the second page at the
    // first one's address.
    std::optional<SceneGraph> slot(std::in_place);
    const SceneGraph* address = &*slot;
    CRect box(0, 0, 40, 40);
    SSceneObject* kept = slot->CreateSceneObject(kNoFile, box, SCENE_OBJECT_SHAPE);
    SSceneObject* deleted = slot->CreateSceneObject(kNoFile, box, SCENE_OBJECT_SHAPE);
    std::vector<SSceneObject*> copied{kept};
    EditProfile::GetInstance()->CopySceneObject(copied);
    History().SubmitUndo_Opacity(&*slot, kept, 1.0, 0.5);
    std::vector<SSceneObject*> objects{deleted};
    History().SubmitUndo(&*slot, UNDO_DELETE_OBJECT, objects);
    slot->DeleteSceneObject(deleted);

    slot.reset();
    slot.emplace();
    ASSERT_EQ(&*slot, address);
    SSceneObject* twin = slot->AddExistSceneObject(EditProfile::GetInstance()->GetCopyObject(0));
    ASSERT_NE(twin, nullptr);
    // 0.25 is neither of the recorded opacities, 1.0 and 0.5, so the opacity record would show if
    // it were applied to the twin.
    twin->SetTransparent(0.25);

    ASSERT_TRUE(History().ApplyUndo(&*slot));
    ASSERT_TRUE(History().ApplyUndo(&*slot));
    // A deletion undone on the wrong page would make this 2.
    EXPECT_EQ(slot->GetSceneObjectCount(), 1);
    EXPECT_DOUBLE_EQ(twin->m_dTransparent, 0.25);
}

}  // namespace
}  // namespace tessarine::test
