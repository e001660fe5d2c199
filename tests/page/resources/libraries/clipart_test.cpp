/*
 * Checks how the clipart library turns first-level folders into categories, fills its current list
 * from a preference, and adds or removes entries. The fixture writes its files before a test first
 * asks for the ClipartManager singleton, so that they are there to be found, and destroys the
 * singleton afterwards so that the next test starts afresh. ShowCategory sets the preference first
 * and then has the list rebuilt from it.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/resources/clipart.h>

#include "support/sandbox.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ClipartTest : public Sandbox {
protected:
    ClipartTest() {
        // These are the cases the library has to tell apart: a picture at the top level, a file
        // that is no picture, a folder two levels down and a folder name with a dot.
        for (const char* file :
             {"app/clipart/star.png", "app/clipart/notes.txt", "app/clipart/Animals/cat.png",
              "app/clipart/Animals/dog.jpg", "app/clipart/Animals/Deep/fish.png",
              "app/clipart/Set 1.5/moon.png"}) {
            Write(file);
        }
    }
    ~ClipartTest() override {
        ClipartManager::StaticDestroy();
        Preferences::m_strClipartCategory = m_savedCategory;
    }

    static std::vector<std::wstring> Current(const ClipartManager& cliparts) {
        std::vector<std::wstring> names;
        for (int i = 0; i < cliparts.GetCurCategoryClipartCount(); ++i) {
            names.emplace_back(cliparts.GetClipartFromCurCategory(i)->m_strName);
        }
        return names;
    }

    static void ShowCategory(ClipartManager& cliparts, const wchar_t* category) {
        Preferences::m_strClipartCategory = category;
        cliparts.ConstructCurCategoryClipart();
    }

private:
    // Initialised before the constructor body and the test run, so it holds the value to restore.
    CString m_savedCategory = Preferences::m_strClipartCategory;
};

TEST_F(ClipartTest, EachFirstLevelFolderIsACategory) {
    ClipartManager& cliparts = *ClipartManager::GetInstance();
    // Deep lies below Animals and is not listed. "Set 1.5" loses what follows its dot, as a file
    // name would, but its path stays whole.
    ASSERT_EQ(cliparts.GetCategoryCount(), 2);
    EXPECT_STREQ(cliparts.GetClipartCategoryName(0), L"Animals");
    EXPECT_STREQ(cliparts.GetClipartCategoryName(1), L"Set 1");
    EXPECT_EQ(cliparts.GetClipartCategoryName(2), nullptr);
    EXPECT_EQ(cliparts.GetCategoryFromSpecifiedName(L"set 1")->m_strPath,
              Path("app/clipart/Set 1.5"));
    EXPECT_EQ(cliparts.GetCategoryFromSpecifiedName(nullptr), nullptr);
    EXPECT_FALSE(cliparts.AddCategory(L"ANIMALS", Path("x")));
    EXPECT_THAT(Current(cliparts), IsEmpty());
}

TEST_F(ClipartTest, TheCurrentListFollowsThePreference) {
    ClipartManager& cliparts = *ClipartManager::GetInstance();
    // "all" gives only the pictures directly in the clipart folder, not those of the categories.
    ShowCategory(cliparts, L"all");
    EXPECT_THAT(Current(cliparts), ElementsAre(L"star"));
    ShowCategory(cliparts, L"animals");
    EXPECT_THAT(Current(cliparts), ElementsAre(L"cat", L"dog"));
    EXPECT_EQ(cliparts.GetClipartFromCurCategory(1)->m_strPath,
              Path("app/clipart/Animals/dog.jpg"));
    EXPECT_EQ(cliparts.GetClipartFromCurCategory(2), nullptr);
    EXPECT_EQ(cliparts.GetClipartFromCurCategory(-1), nullptr);

    // Duplicates are looked for in the current list only, ignoring case: CAT is refused beside
    // cat, yet accepted once Set 1 is shown.
    EXPECT_FALSE(cliparts.AddClipart(L"CAT", Path("elsewhere/cat.png")));
    ShowCategory(cliparts, L"Set 1");
    EXPECT_TRUE(cliparts.AddClipart(L"CAT", Path("elsewhere/cat.png")));
    EXPECT_THAT(Current(cliparts), ElementsAre(L"moon", L"CAT"));
}

TEST_F(ClipartTest, RemovingNeedsACategoryButTakesTheClipartOfTheCurrentList) {
    ClipartManager& cliparts = *ClipartManager::GetInstance();
    ShowCategory(cliparts, L"Animals");
    EXPECT_FALSE(cliparts.RemoveClipart(L"", L"cat"));
    EXPECT_TRUE(Exists("app/clipart/Animals/cat.png"));

    // The category must not be empty but need not match: "anything" still removes from Animals,
    // file included.
    EXPECT_TRUE(cliparts.RemoveClipart(L"anything", L"Cat"));
    EXPECT_THAT(Current(cliparts), ElementsAre(L"dog"));
    EXPECT_FALSE(Exists("app/clipart/Animals/cat.png"));
    // True even though cat is already gone, so the result does not tell whether anything was
    // removed.
    EXPECT_TRUE(cliparts.RemoveClipart(L"anything", L"cat"));
}

}  // namespace
}  // namespace tessarine::test
