/*
 * Exercises the scene graph as the owner of a page's objects: creating, stacking, selecting,
 * pasting, deleting and copying them. Objects are held in one list from bottom to top, and most
 * checks compare that list or the owner pointer and id of its objects. Changes are reported
 * through the edit profile and the progress manager, which are shared by the whole program, so the
 * tests hook free functions into them and record the calls in globals. Those hooks must be taken
 * out again, or later work would still call them.
 */
#include <tessarine/foundation/progress.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>

#include "support/sandbox.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Creation refuses a null path even for a shape, so objects that need no picture are given this
// text.
constexpr wchar_t kNoFile[] = L"NULL";

// The hooks are free functions that receive no fixture, so what they see goes into globals, which
// are cleared before use.
std::vector<bool> g_modifyCalls;
std::vector<int> g_copyProgress;

void RecordModify(bool modified) {
    g_modifyCalls.push_back(modified);
}

void RecordCopyProgress() {
    // The progress hook gets no argument and has to ask the manager for the current percentage.
    g_copyProgress.push_back(ProgressManager::GetInstance()->GetProcProgress(PROGRESS_COPY_PAGE));
}

class SceneGraphTest : public Sandbox {
protected:
    SceneGraphTest() {
        // Clearing before the hook goes in lets each test count from an empty record.
        g_modifyCalls.clear();
        EditProfile::GetInstance()->SetMofifyFunc(&RecordModify);
    }
    ~SceneGraphTest() override { EditProfile::GetInstance()->SetMofifyFunc(nullptr); }

    // The rectangle is taken by value because CreateSceneObject may change the one it is given,
    // and it cannot bind to a temporary.
    SSceneObject* Add(int type, CRect rect = {10, 10, 50, 50}) {
        return page.CreateSceneObject(kNoFile, rect, type);
    }

    std::vector<SSceneObject*> Order() const {
        std::vector<SSceneObject*> order;
        // Index 0 is the bottom of the stack and the last index the top.
        for (int i = 0; i < page.GetSceneObjectCount(); ++i) {
            order.push_back(page.GetSceneObject(i));
        }
        return order;
    }

    SceneGraph page;
};

TEST_F(SceneGraphTest, NewPageIsEmptyAndEditable) {
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 1.0);
    EXPECT_EQ(page.GetBackGroundDrawRect(), CRect(0, 0, 800, 600));
    EXPECT_TRUE(page.IsEditMode());
    EXPECT_FALSE(page.IsLazyLoad());
    EXPECT_EQ(page.GetSceneGraphWidth(), 600);
    EXPECT_EQ(page.GetSceneGraphHeight(), 800);
    EXPECT_EQ(page.GetDropPhotoString(), CString(L"Drop Photo Here"));
}

TEST_F(SceneGraphTest, CreationRefusesNullPathsAndUnknownKinds) {
    // Left equals right, so the rectangle is empty although it has a height. The successful call
    // below still creates the shape, but resets both the caller's rectangle and the shape's box to
    // zeros.
    CRect rect(5, 5, 5, 9);
    EXPECT_EQ(page.CreateSceneObject(nullptr, rect, SCENE_OBJECT_SHAPE), nullptr);
    EXPECT_EQ(page.CreateSceneObject(kNoFile, rect, 9), nullptr);
    EXPECT_EQ(page.GetSceneObjectCount(), 0);

    SSceneObject* shape = page.CreateSceneObject(kNoFile, rect, SCENE_OBJECT_SHAPE);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(rect, CRect());
    EXPECT_EQ(shape->GetBoundingBox(), CRect());
    EXPECT_EQ(shape->m_pSceneGraph, &page);
    EXPECT_EQ(page.GetSceneObject(0), shape);
}

TEST_F(SceneGraphTest, StackingOrderMovesOneStepOrAllTheWay) {
    SSceneObject* p = Add(SCENE_OBJECT_SHAPE);
    SSceneObject* q = Add(SCENE_OBJECT_SHAPE);
    SSceneObject* r = Add(SCENE_OBJECT_SHAPE);

    // BringToFront and SendToBack move by one place, BringToTop and SendToBottom go all the way.
    // Here p passes q only and stays below r.
    page.BringToFront(p);
    EXPECT_THAT(Order(), ElementsAre(q, p, r));
    page.SendToBack(r);
    EXPECT_THAT(Order(), ElementsAre(q, r, p));
    page.BringToTop(q);
    EXPECT_THAT(Order(), ElementsAre(r, p, q));
    page.SendToBottom(q);
    EXPECT_THAT(Order(), ElementsAre(q, r, p));
    // Objects already at their end of the stack stay there, and a null pointer is ignored.
    page.BringToFront(p);
    page.SendToBack(q);
    page.SendToBottom(nullptr);
    EXPECT_THAT(Order(), ElementsAre(q, r, p));
    EXPECT_TRUE(page.IsAtTop(p));
    EXPECT_TRUE(page.IsAtBottom(q));
    EXPECT_EQ(page.GetLayerIndex(r), 1);

    // With nothing selected the order is left alone.
    page.PushSelectedFront();
    EXPECT_THAT(Order(), ElementsAre(q, r, p));
    page.SelectSceneObject(q);
    page.SelectSceneObject(r);
    page.PushSelectedFront();
    EXPECT_THAT(Order(), ElementsAre(r, p, q));
}

TEST_F(SceneGraphTest, PastedCopiesStepOnWithNewIds) {
    SceneGraph other;
    CRect rect(100, 100, 200, 150);
    SSceneObject* clip = other.CreateSceneObject(kNoFile, rect, SCENE_OBJECT_SHAPE);

    SSceneObject* first = page.PasteSceneObject(clip);
    SSceneObject* second = page.PasteSceneObject(clip);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each paste of the same clip lands 20 pixels further right and down, so the copies do not
    // cover one another: 100 becomes 120, then 140.
    EXPECT_EQ(first->GetBoundingBox(), CRect(120, 120, 220, 170));
    EXPECT_EQ(second->GetBoundingBox(), CRect(140, 140, 240, 190));
    EXPECT_NE(first->GetUniqueId(), clip->GetUniqueId());
    EXPECT_NE(second->GetUniqueId(), first->GetUniqueId());
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(first->m_pSceneGraph, &page);
    EXPECT_EQ(page.GetSceneObjectByID(second->GetUniqueId()), second);

    // Unlike a paste, adding an existing object keeps its id, while the owner is still set to this
    // page.
    SSceneObject* added = page.AddExistSceneObject(clip);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetUniqueId(), clip->GetUniqueId());
    EXPECT_EQ(added->m_pSceneGraph, &page);
    EXPECT_EQ(page.PasteSceneObject(nullptr), nullptr);

    // A plain SSceneObject is none of the concrete kinds and is refused. The count of 3 is
    // therefore two pastes and one addition.
    SSceneObject base(&other);
    EXPECT_EQ(page.AddExistSceneObject(&base), nullptr);
    EXPECT_EQ(page.GetSceneObjectCount(), 3);
}

TEST_F(SceneGraphTest, DeletionTakesOnlyThePagesOwnObjects) {
    SSceneObject* kept = Add(SCENE_OBJECT_SHAPE);
    SSceneObject* gone = Add(SCENE_OBJECT_SHAPE);
    SceneGraph other;
    CRect rect(0, 0, 10, 10);
    SSceneObject* stranger = other.CreateSceneObject(kNoFile, rect, SCENE_OBJECT_SHAPE);

    EXPECT_FALSE(page.DeleteSceneObject(stranger));
    // The cast names the overload for a single object, as there is another that takes a list.
    EXPECT_FALSE(page.DeleteSceneObject(static_cast<SSceneObject*>(nullptr)));
    // Neither creating the objects nor the two refused deletions reported a change; the first
    // deletion that succeeds reports one.
    EXPECT_THAT(g_modifyCalls, IsEmpty());
    EXPECT_TRUE(page.DeleteSceneObject(gone));
    EXPECT_THAT(g_modifyCalls, ElementsAre(true));
    EXPECT_THAT(Order(), ElementsAre(kept));

    std::vector<SSceneObject*> none;
    EXPECT_FALSE(page.DeleteSceneObject(none));
    // The list names one object twice and also holds one from another page. The repeated entry
    // must not be deleted a second time, and the foreign object must stay with its own page. The
    // result is true as soon as something was deleted.
    std::vector<SSceneObject*> mixed{kept, stranger, kept};
    EXPECT_TRUE(page.DeleteSceneObject(mixed));
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
    EXPECT_EQ(other.GetSceneObject(0), stranger);
}

TEST_F(SceneGraphTest, HiddenObjectsStayUnselected) {
    Add(SCENE_OBJECT_SHAPE);
    SSceneObject* text = Add(SCENE_OBJECT_TEXT);
    ASSERT_TRUE(page.SelectSceneObject(0));
    // Hiding an object also drops its selection.
    page.SetObjectVisible(0, false);
    EXPECT_FALSE(page.IsObjectVisible(0));
    EXPECT_FALSE(page.GetSceneObject(0)->IsSelected());
    // The result only says that the index exists: a hidden object gives true and yet stays
    // unselected, while index 5 gives false.
    EXPECT_TRUE(page.SelectSceneObject(0));
    EXPECT_FALSE(page.GetSceneObject(0)->IsSelected());
    EXPECT_FALSE(page.SelectSceneObject(5));
    page.SwitchObjectVisible(0);
    EXPECT_TRUE(page.IsObjectVisible(0));

    page.SelectAllSceneObject();
    EXPECT_EQ(page.GetSelectedSceneObjCount(), 2);
    EXPECT_EQ(page.GetSelectedTextObj(), nullptr);
    EXPECT_EQ(page.GetSelectedPhotoObj(), nullptr);
    EXPECT_NE(page.GetSelectedShapeObj(), nullptr);
    // While the shape was selected as well, the text getter gave null; with the shape out of the
    // selection it finds the text.
    page.UnselectSceneObject(page.GetSceneObject(0));
    EXPECT_EQ(page.GetSelectedTextObj(), text->CheckTextType());
}

TEST_F(SceneGraphTest, SelectionListsFilterByKind) {
    Add(SCENE_OBJECT_TEXT);
    SSceneObject* calendar = Add(SCENE_OBJECT_CALENDAR);
    Add(SCENE_OBJECT_SHAPE);
    page.SelectAllSceneObject();

    // The list starts with an old entry, so the single result proves that the call empties it
    // first.
    std::vector<SSceneObject*> list{calendar};
    page.GetSelectedSceneObjList(list, SceneGraph::SELECT_CALENDAR);
    EXPECT_THAT(list, ElementsAre(calendar));
    page.GetSelectedSceneObjList(list, SceneGraph::SELECT_ALL);
    EXPECT_EQ(list.size(), 3u);
    page.GetSelectedSceneObjList(list, SceneGraph::SELECT_PHOTO);
    EXPECT_THAT(list, IsEmpty());
    // A mask that matches no kind on the page gives an empty list, not everything.
    page.GetSelectedSceneObjList(list, static_cast<SceneGraph::EObjSelectMask>(5));
    EXPECT_THAT(list, IsEmpty());
}

TEST_F(SceneGraphTest, AssignmentClonesByKindAndReportsProgress) {
    SceneGraph source;
    for (int type :
         {SCENE_OBJECT_TEXT, SCENE_OBJECT_SHAPE, SCENE_OBJECT_CALENDAR, SCENE_OBJECT_SHAPE}) {
        CRect rect(0, 0, 40, 40);
        source.CreateSceneObject(kNoFile, rect, type);
    }
    source.SelectAllSceneObject();
    source.GetPageObject()->SetSize(1000, 500);
    // Mode and zoom belong to the target and must survive the assignment, whereas the page size is
    // taken from the source. The shape added here must vanish, which leaves 4 objects and not 5.
    page.SetRenderMode(SceneGraph::RENDER_RELEASE);
    page.SetZoomRatio(0.25f);
    Add(SCENE_OBJECT_SHAPE);

    g_copyProgress.clear();
    UpdateProgressCtrlFunc = &RecordCopyProgress;
    page = source;
    // The hook comes out at once, so the copy construction further down is not recorded.
    UpdateProgressCtrlFunc = nullptr;

    // One report comes at the start and one after each of the four objects, in steps of 100 / 4 =
    // 25.
    EXPECT_THAT(g_copyProgress, ElementsAre(0, 25, 50, 75, 100));
    ASSERT_EQ(page.GetSceneObjectCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SSceneObject* clone = page.GetSceneObject(i);
        SSceneObject* original = source.GetSceneObject(i);
        EXPECT_NE(clone, original);
        // Clones keep the ids of their originals but not the selection, although the whole source
        // was selected.
        EXPECT_EQ(clone->GetUniqueId(), original->GetUniqueId());
        EXPECT_EQ(clone->GetObjectType(), original->GetObjectType());
        EXPECT_EQ(clone->m_pSceneGraph, &page);
        EXPECT_FALSE(clone->IsSelected());
    }
    EXPECT_EQ(page.GetSceneGraphWidth(), 1000);
    EXPECT_TRUE(page.IsReleaseMode());
    EXPECT_DOUBLE_EQ(page.GetZoomRatio(), 0.25);

    const SceneGraph copy(source);
    ASSERT_EQ(copy.GetSceneObjectCount(), 4);
    EXPECT_NE(copy.GetSceneObject(3), source.GetSceneObject(3));
    // The owner pointer must be the copy itself; one left at the source would dangle once the
    // source is gone.
    EXPECT_EQ(copy.GetSceneObject(3)->m_pSceneGraph, &copy);
}

TEST_F(SceneGraphTest, NewEmptiesThePageAndClearsTheModifiedFlag) {
    page.GetPageObject()->SetSize(300, 200);
    Add(SCENE_OBJECT_SHAPE);
    Add(SCENE_OBJECT_TEXT);
    EditProfile::GetInstance()->SetModifyFlag(true);
    // Setting the flag has just called the hook, so that record is removed before New is watched.
    g_modifyCalls.clear();

    EXPECT_TRUE(page.New());
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
    EXPECT_THAT(g_modifyCalls, ElementsAre(false));
    EXPECT_FALSE(EditProfile::GetInstance()->GetModifyFlag());
    // New takes away the objects but keeps the page size.
    EXPECT_EQ(page.GetSceneGraphWidth(), 300);
}

int g_updates = 0;
void CountUpdate() {
    ++g_updates;
}

TEST_F(SceneGraphTest, IdleCheckCallsTheHostOnlyWhenAsked) {
    struct HostPage : SceneGraph {
        // Deriving from the graph gives the test access to the flag that asks for a redraw.
        void Ask() { m_bNeedUpdateView = true; }
    } hostPage;
    g_updates = 0;
    hostPage.SetUpdateViewFunc(&CountUpdate);
    EXPECT_TRUE(hostPage.UpdateViewFuncAssigned());
    hostPage.CheckIdleEvent();
    EXPECT_EQ(g_updates, 0);
    hostPage.Ask();
    hostPage.CheckIdleEvent();
    // The first check calls the host and clears the request, so this second one does nothing.
    hostPage.CheckIdleEvent();
    EXPECT_EQ(g_updates, 1);
}

TEST_F(SceneGraphTest, ModifiedFlagCallsTheHostAtEverySet) {
    // The hook runs at each set, even when the value stays the same, so a host must expect
    // repeated calls.
    EditProfile::GetInstance()->SetModifyFlag(true);
    EditProfile::GetInstance()->SetModifyFlag(true);
    EXPECT_THAT(g_modifyCalls, ElementsAre(true, true));
    EXPECT_TRUE(EditProfile::GetInstance()->GetModifyFlag());
}

}  // namespace
}  // namespace tessarine::test
