/*
 * Runs AlphaMaskManager against a mask folder in the sandbox. Creating the singleton scans that
 * folder, so the tests write their files first and call GetInstance afterwards; later changes on
 * disk need Init. A mask is listed under the folder directly holding it and also under the
 * category all, and names are compared without regard to case. The tests then check the lists, the
 * lookups and what removal does to the files.
 */
#include <tessarine/page/resources/alpha_mask.h>

#include "support/sandbox.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;

class AlphaMaskTest : public Sandbox {
protected:
    // Runs before the sandbox's own destructor, and makes the next test scan its own folder.
    ~AlphaMaskTest() override { AlphaMaskManager::StaticDestroy(); }

    static std::vector<std::wstring> Categories(const AlphaMaskManager& masks) {
        std::vector<std::wstring> names;
        for (int i = 0; i < masks.GetCategoryCount(); ++i) {
            names.emplace_back(masks.GetMaskCategoryName(i));
        }
        return names;
    }

    // The category may be given in any case; one that does not exist has a count of 0 and yields
    // an empty list.
    static std::vector<std::wstring> Names(const AlphaMaskManager& masks, const wchar_t* category) {
        std::vector<std::wstring> names;
        for (int i = 0; i < masks.GetCateoryMaskCount(category); ++i) {
            names.emplace_back(masks.GetMaskByCategory(category, i)->m_strName);
        }
        return names;
    }
};

TEST_F(AlphaMaskTest, FilesEachMaskUnderTheFolderThatHoldsIt) {
    for (const char* file : {"app/mask/a.png", "app/mask/Hearts/a.png", "app/mask/Hearts/Big/b.png",
                             "app/mask/Hearts/e.png", "app/mask/masknull.png", "app/mask/noext",
                             "app/mask/.png", "app/mask/notes.txt", "app/mask/Set 1.5/c.jpg",
                             "app/mask/z/hearts/f.PNG", "app/mask/z/MaskNull.png"}) {
        Write(file);
    }
    // The second a.png is dropped because the name is taken. Files without a name, an extension or
    // an image type are passed over, and so is masknull.png at the top, while z/MaskNull.png is
    // taken.
    AlphaMaskManager& masks = *AlphaMaskManager::GetInstance();

    // Categories appear in the order in which their first mask is accepted. Hearts/a.png is
    // refused, so Big gets its mask b before Hearts gets e. The name of Set 1.5 is cut at its dot,
    // and z/hearts joins the existing Hearts.
    EXPECT_THAT(Categories(masks),
                ElementsAre(L"all", L"other", L"Big", L"Hearts", L"Set 1", L"z"));
    EXPECT_THAT(Names(masks, L"all"), ElementsAre(L"a", L"b", L"e", L"c", L"f", L"MaskNull"));
    EXPECT_THAT(Names(masks, L"HEARTS"), ElementsAre(L"e", L"f"));
    EXPECT_THAT(Names(masks, L"other"), ElementsAre(L"a"));
    EXPECT_EQ(masks.GetMaskCount(), 6);
    EXPECT_EQ(masks.GetMask(L"A")->GetKey(), Path("app/mask/a.png"));
    EXPECT_EQ(masks.GetMask(L"c")->GetKey(), Path("app/mask/Set 1.5/c.jpg"));
    EXPECT_EQ(masks.GetMask(5)->m_strName, L"MaskNull");
}

TEST_F(AlphaMaskTest, AFolderNamedAllListsItsMasksTwiceInAll) {
    Write("app/mask/All/g.png");
    Write("app/mask/h.png");
    AlphaMaskManager& masks = *AlphaMaskManager::GetInstance();
    EXPECT_THAT(Categories(masks), ElementsAre(L"all", L"other"));
    // A mask goes into all and into its folder's category, and here both are the same list, so g
    // is entered twice.
    EXPECT_THAT(Names(masks, L"all"), ElementsAre(L"g", L"g", L"h"));

    // One call has to take out both entries, or the list would keep a mask that is gone.
    EXPECT_TRUE(masks.RemoveMask(L"All", L"G"));
    EXPECT_THAT(Names(masks, L"all"), ElementsAre(L"h"));
    EXPECT_FALSE(Exists("app/mask/All/g.png"));
}

TEST_F(AlphaMaskTest, RemovingForgetsTheMaskEverywhereAndDeletesItsFile) {
    Write("app/mask/Stars/s.png");
    Write("app/mask/t.png");
    AlphaMaskManager& masks = *AlphaMaskManager::GetInstance();

    EXPECT_FALSE(masks.RemoveMask(L"", L"s"));
    EXPECT_FALSE(masks.RemoveMask(L"Stars", nullptr));
    // An unknown name counts as success and changes nothing, so the result does not tell whether a
    // mask was removed. An empty category or a null name is refused.
    EXPECT_TRUE(masks.RemoveMask(L"Stars", L"unknown"));
    EXPECT_EQ(masks.GetMaskCount(), 2);

    // The category given plays no part in finding the mask.
    EXPECT_TRUE(masks.RemoveMask(L"other", L"S"));
    EXPECT_EQ(masks.GetMask(L"s"), nullptr);
    EXPECT_THAT(Names(masks, L"all"), ElementsAre(L"t"));
    // A category stays in the list after its last mask has gone, with a count of 0.
    EXPECT_THAT(Categories(masks), ElementsAre(L"all", L"Stars", L"other"));
    EXPECT_EQ(masks.GetCateoryMaskCount(L"Stars"), 0);
    EXPECT_FALSE(Exists("app/mask/Stars/s.png"));
    EXPECT_TRUE(Exists("app/mask/t.png"));
}

TEST_F(AlphaMaskTest, AddingRefusesIncompleteRecordsAndHeldNames) {
    Write("app/mask/heart.png");
    AlphaMaskManager& masks = *AlphaMaskManager::GetInstance();
    // No file is written there. Adding records the path without looking for the file.
    const CString path = Path("elsewhere/heart.png");

    EXPECT_FALSE(masks.AddMask(L"HEART", path, L"Extra"));
    EXPECT_FALSE(masks.AddMask(nullptr, path, L"Extra"));
    EXPECT_FALSE(masks.AddMask(L"", path, L"Extra"));
    EXPECT_FALSE(masks.AddMask(L"star", nullptr, L"Extra"));
    EXPECT_FALSE(masks.AddMask(L"star", L"", L"Extra"));
    // Still all and other: a refused mask must not leave an empty Extra behind.
    EXPECT_EQ(masks.GetCategoryCount(), 2);
    EXPECT_EQ(masks.GetMask(L"heart")->GetKey(), Path("app/mask/heart.png"));

    EXPECT_TRUE(masks.AddMask(L"star", path, L"Extra"));
    EXPECT_THAT(Names(masks, L"extra"), ElementsAre(L"star"));
    EXPECT_THAT(Names(masks, L"all"), ElementsAre(L"heart", L"star"));
}

TEST_F(AlphaMaskTest, LookupsOutsideTheListsGiveNothing) {
    Write("app/mask/a.png");
    const AlphaMaskManager& masks = *AlphaMaskManager::GetInstance();
    EXPECT_EQ(masks.GetMask(-1), nullptr);
    // With one mask held, 1 is the first index past the end.
    EXPECT_EQ(masks.GetMask(1), nullptr);
    EXPECT_EQ(masks.GetMask(L""), nullptr);
    EXPECT_EQ(masks.GetMask(static_cast<const wchar_t*>(nullptr)), nullptr);
    EXPECT_EQ(masks.GetMaskByCategory(L"all", 1), nullptr);
    EXPECT_EQ(masks.GetMaskByCategory(L"all", -1), nullptr);
    EXPECT_EQ(masks.GetMaskByCategory(nullptr, 0), nullptr);
    EXPECT_EQ(masks.GetMaskByCategory(L"none", 0), nullptr);
    EXPECT_EQ(masks.GetMaskCategoryName(-1), nullptr);
    // There are two categories here, all and other, so 2 is just past the end.
    EXPECT_EQ(masks.GetMaskCategoryName(2), nullptr);
    EXPECT_EQ(masks.GetCateoryMaskCount(nullptr), 0);
    EXPECT_EQ(masks.GetCateoryMaskCount(L"none"), 0);
}

TEST_F(AlphaMaskTest, InitRescansAndAMissingFolderLeavesOnlyAll) {
    AlphaMaskManager& masks = *AlphaMaskManager::GetInstance();
    EXPECT_THAT(Categories(masks), ElementsAre(L"all"));
    EXPECT_EQ(masks.GetMaskCount(), 0);

    Write("app/mask/a.png");
    // Added by hand and not in the folder, so the rescan drops it, and the category Extra with it.
    masks.AddMask(L"kept", Path("x.png"), L"Extra");
    masks.Init();
    EXPECT_THAT(Categories(masks), ElementsAre(L"all", L"other"));
    EXPECT_THAT(Names(masks, L"all"), ElementsAre(L"a"));
}

TEST_F(AlphaMaskTest, TheSingletonIsCreatedOnceAndDestroyedByTheHost) {
    AlphaMaskManager::StaticCreate();
    AlphaMaskManager* first = AlphaMaskManager::m_pInstance;
    ASSERT_NE(first, nullptr);
    // A second create must keep the existing instance, since pointers to it may already be in use.
    AlphaMaskManager::StaticCreate();
    EXPECT_EQ(AlphaMaskManager::GetInstance(), first);
    // The fixture destroys once more afterwards, so destroying has to cope with no instance being
    // there.
    AlphaMaskManager::StaticDestroy();
    EXPECT_EQ(AlphaMaskManager::m_pInstance, nullptr);
}

}  // namespace
}  // namespace tessarine::test
