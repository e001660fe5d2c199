/*
 * Tests BoarderManager, which holds three separate things: picture frames found in folders, colour
 * frames added by name, and colour border templates kept in an XML file. Nothing is read until
 * Init is given the data folder. Templates live in memory and reach the file when the singleton is
 * destroyed, so the tests destroy it, read the file, and start a new instance to see what comes
 * back.
 */
#include <tessarine/page/resources/border_manager.h>

#include "support/sandbox.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;

// The sandbox's data folder in the form the library takes it; what is written there is read back
// below as data/colorframe.dat.
constexpr const wchar_t* kDataFolder = L"T:\\data\\";

SColorBorderProp Template(COLORREF color, int width, int unit) {
    SColorBorderProp border;
    border.m_crBorderColor = color;
    border.m_iBorderWidth = width;
    border.m_iBorderUnit = unit;
    return border;
}

class BorderManagerTest : public Sandbox {
protected:
    BorderManagerTest() { std::filesystem::create_directories(Native("data")); }
    // Destroying writes the templates, so this has to happen while the sandbox still exists.
    ~BorderManagerTest() override { BoarderManager::StaticDestroy(); }

    // Starts or restarts the library. After StaticDestroy it creates a new instance that reads the
    // saved templates; on a live instance it would drop the unwritten ones.
    static BoarderManager& Library() {
        BoarderManager& library = *BoarderManager::GetInstance();
        library.Init(kDataFolder);
        return library;
    }

    static std::vector<std::wstring> Names(const BoarderManager& library, const wchar_t* category) {
        std::vector<std::wstring> names;
        for (int i = 0; i < library.GetCateoryBoarderCount(category); ++i) {
            names.emplace_back(library.GetBoarderByCategory(category, i)->GetName());
        }
        return names;
    }

    // Returns copies, which stay valid when the library is destroyed or its list changes.
    static std::vector<SColorBorderProp> Templates(const BoarderManager& library) {
        std::vector<SColorBorderProp> templates;
        for (int i = 0; i < library.GetColorBorderTemplatesCount(); ++i) {
            templates.push_back(*library.GetColorBorderTemplate(i));
        }
        return templates;
    }
};

TEST_F(BorderManagerTest, IsEmptyAndWritesNothingUntilInit) {
    Write("app/frame/a.png");
    const BoarderManager& library = *BoarderManager::GetInstance();
    EXPECT_EQ(library.GetComplexBoarderCount(), 0);
    EXPECT_EQ(library.GetCategoryCount(), 0);
    EXPECT_EQ(library.GetComplexBoarder(L"a"), nullptr);
    // Without Init there is no data folder to write to, and destruction must not put a list
    // anywhere else.
    BoarderManager::StaticDestroy();
    EXPECT_FALSE(Exists("colorframe.dat"));
    EXPECT_THAT(List("data"), ElementsAre());
}

TEST_F(BorderManagerTest, TakesPngFramesWithTheMaskAndMarginsBesideThem) {
    Write("app/frame/a.png");
    Write("app/frame/a.jpg");
    Write("app/frame/a.frm", R"(<ComplexBoarder MarginLeft="4" MarginBottom="6" />)");
    Write("app/frame/b.PNG");
    Write("app/frame/c.jpg");
    Write("app/frame/Other2/d.png");
    Write("app/frame/Set/d.png");
    const BoarderManager& library = Library();

    // The three are all, other and Other2. Set/d.png comes after Other2/d.png and its name is
    // taken, so Set never becomes a category. A lone c.jpg is no frame, because only PNG images
    // count, in either case of the extension.
    EXPECT_EQ(library.GetCategoryCount(), 3);
    EXPECT_STREQ(library.GetBoarderCategoryName(2), L"Other2");
    EXPECT_THAT(Names(library, L"all"), ElementsAre(L"a", L"b", L"d"));
    EXPECT_THAT(Names(library, L"other"), ElementsAre(L"a", L"b"));
    EXPECT_EQ(library.GetCateoryBoarderCount(L"Set"), 0);

    const SComplexBorder& a = *library.GetComplexBoarder(L"A");
    EXPECT_EQ(a.GetImagePath(), Path("app/frame/a.png"));
    EXPECT_EQ(a.GetMaskPath(), Path("app/frame/a.jpg"));
    EXPECT_EQ(a.GetFrmPath(), Path("app/frame/a.frm"));
    // Read from the attributes of a.frm.
    EXPECT_EQ(a.m_iMarginLeft, 4);
    EXPECT_EQ(a.m_iMarginBottom, 6);
    const SComplexBorder& b = *library.GetComplexBoarder(1);
    // With no files of its name beside it, a frame has empty paths, not paths to missing files.
    EXPECT_TRUE(b.GetMaskPath().IsEmpty());
    EXPECT_TRUE(b.GetFrmPath().IsEmpty());
    EXPECT_EQ(library.GetComplexBoarder(2)->GetImagePath(), Path("app/frame/Other2/d.png"));
    EXPECT_EQ(library.GetComplexBoarder(3), nullptr);
    EXPECT_EQ(library.GetComplexBoarder(-1), nullptr);
}

TEST_F(BorderManagerTest, RemovingAFrameDeletesItsImageAndMaskButKeepsItsMargins) {
    Write("app/frame/a.png");
    Write("app/frame/a.jpg");
    Write("app/frame/a.frm", "<ComplexBoarder />");
    BoarderManager& library = Library();
    EXPECT_FALSE(library.RemoveComplexBoarder(L"", L"a"));
    // The image and the mask are deleted from disk, while the margins file stays behind.
    EXPECT_TRUE(library.RemoveComplexBoarder(L"other", L"a"));
    EXPECT_EQ(library.GetComplexBoarderCount(), 0);
    EXPECT_EQ(library.GetCateoryBoarderCount(L"all"), 0);
    EXPECT_THAT(List("app/frame"), ElementsAre("a.frm"));
}

TEST_F(BorderManagerTest, RefreshAddsTheFlatFolderInCharacterOrder) {
    Write("app/frame/a.png");
    for (const char* file : {"app/frames/a.png", "app/frames/b2.png", "app/frames/B.png",
                             "app/frames/C.png", "app/frames/C.jpg", "app/frames/dir.png/e.png"}) {
        Write(file);
    }
    BoarderManager& library = Library();
    library.RefreshComplexBoarderList();
    // Character order puts capitals first, so B and C come before b2. The second a.png is refused
    // in favour of the one already held, and dir.png is a folder, which is neither taken as a
    // frame nor entered.
    EXPECT_THAT(Names(library, L"other"), ElementsAre(L"a", L"B", L"C", L"b2"));
    EXPECT_EQ(library.GetComplexBoarder(L"a")->GetImagePath(), Path("app/frame/a.png"));
    EXPECT_EQ(library.GetComplexBoarder(L"C")->GetMaskPath(), Path("app/frames/C.jpg"));
    // Repeating the refresh adds nothing, since the names are all held by now.
    library.RefreshComplexBoarderList();
    EXPECT_EQ(library.GetComplexBoarderCount(), 4);
}

TEST_F(BorderManagerTest, ColourFramesAreHeldByNameOutsideTheCategories) {
    BoarderManager& library = Library();
    EXPECT_TRUE(library.AddBoarder(L"Thin", L"p", 3));
    // Names are unique without regard to case, and the first width, 3, stays.
    EXPECT_FALSE(library.AddBoarder(L"THIN", L"p", 4));
    EXPECT_FALSE(library.AddBoarder(L"Wide", L"", 4));
    EXPECT_FALSE(library.AddBoarder(nullptr, L"p", 4));
    EXPECT_EQ(library.GetBoarder(L"thin")->GetWidth(), 3);
    EXPECT_EQ(library.GetBoarder(L""), nullptr);
    EXPECT_EQ(library.GetBoarder(L"Wide"), nullptr);
    // Colour frames count neither as picture frames nor as members of all; they are reached
    // through GetBoarder.
    EXPECT_EQ(library.GetComplexBoarderCount(), 0);
    EXPECT_EQ(library.GetCateoryBoarderCount(L"all"), 0);
}

TEST_F(BorderManagerTest, TemplatesAreWrittenOnceAtDestructionAndReadBack) {
    BoarderManager& library = Library();
    EXPECT_TRUE(library.AddColorBorderTemplate(Template(RGB(255, 0, 0), 5, 1)));
    // Equal in colour, width and unit to the one before, so it is refused and will appear once in
    // the file.
    EXPECT_FALSE(library.AddColorBorderTemplate(Template(RGB(255, 0, 0), 5, 1)));
    EXPECT_TRUE(library.AddColorBorderTemplate(Template(RGB(1, 2, 3), 5, 0)));
    BoarderManager::StaticDestroy();

    EXPECT_EQ(Read("data/colorframe.dat"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
              "<Category>\n"
              "    <ColorFrame ColorR=\"255\" ColorG=\"0\" ColorB=\"0\" Width=\"5\" Unit=\"1\" />\n"
              "    <ColorFrame ColorR=\"1\" ColorG=\"2\" ColorB=\"3\" Width=\"5\" Unit=\"0\" />\n"
              "</Category>\n");
    // A new instance, so these values come from the file and not from memory.
    EXPECT_THAT(Templates(Library()),
                ElementsAre(Template(RGB(255, 0, 0), 5, 1), Template(RGB(1, 2, 3), 5, 0)));
}

TEST_F(BorderManagerTest, ReadsEveryGroupAndEveryElementAfterTheFirstTemplate) {
    // Elements are skipped until the first ColorFrame; after it any element counts, so Other
    // becomes a template. A missing attribute is 0, the 256 keeps its low eight bits and becomes
    // 0, and 2x is read as 2.
    Write("data/colorframe.dat", R"(<?xml version="1.0"?>
<Category>
  <Skipped ColorR="9" />
  <ColorFrame ColorR="256" ColorG="1" ColorB="2" Width="3" Unit="1" />
  <Other ColorR="4" ColorG="5" ColorB="6" Width="7" />
</Category>
<More>
  <ColorFrame ColorR="4" ColorG="5" ColorB="6" Width="7" Unit="0" />
  <ColorFrame Width="2x" />
</More>)");
    // Three templates from four elements: the first one under More equals the one made from Other,
    // and duplicates are dropped on reading.
    EXPECT_THAT(Templates(Library()),
                ElementsAre(Template(RGB(0, 1, 2), 3, 1), Template(RGB(4, 5, 6), 7, 0),
                            Template(RGB(0, 0, 0), 2, 0)));
}

TEST_F(BorderManagerTest, TemplateEditsFollowTheirIndex) {
    BoarderManager& library = Library();
    for (int width = 1; width <= 3; ++width) {
        library.AddColorBorderTemplate(Template(RGB(9, 9, 9), width, 1));
    }
    // Given an index, this overload removes a colour template, not a picture frame. Widths 2 and 3
    // remain at 0 and 1, so index 2 is now out of range.
    EXPECT_TRUE(library.RemoveComplexBoarder(0));
    EXPECT_FALSE(library.RemoveComplexBoarder(2));
    EXPECT_FALSE(library.DeleteColorBorderTemplate(-1));
    EXPECT_FALSE(library.EditColorBorderTemplate(2, Template(0, 1, 1)));
    EXPECT_EQ(library.GetColorBorderTemplate(2), nullptr);
    // Editing does not look for duplicates: width 3 becomes 2, and two equal templates stand side
    // by side.
    EXPECT_TRUE(library.EditColorBorderTemplate(1, Template(RGB(9, 9, 9), 2, 1)));
    EXPECT_TRUE(library.CheckIfColorBorderTemplateExist(Template(RGB(9, 9, 9), 2, 1)));
    EXPECT_FALSE(library.CheckIfColorBorderTemplateExist(Template(RGB(9, 9, 9), 3, 1)));
    EXPECT_THAT(Templates(library),
                ElementsAre(Template(RGB(9, 9, 9), 2, 1), Template(RGB(9, 9, 9), 2, 1)));
    BoarderManager::StaticDestroy();

    const std::string written = Read("data/colorframe.dat");
    const std::string twoWide = R"(Width="2")";
    // Both equal templates are written, so the text has to occur twice.
    const auto first = written.find(twoWide);
    ASSERT_NE(first, std::string::npos) << written;
    EXPECT_NE(written.find(twoWide, first + 1), std::string::npos) << written;
    // Reading refuses the second of the pair, so one is left after the round trip.
    EXPECT_THAT(Templates(Library()), ElementsAre(Template(RGB(9, 9, 9), 2, 1)));
}

TEST_F(BorderManagerTest, InitAgainDropsUnwrittenTemplates) {
    Write("data/colorframe.dat", R"(<Category><ColorFrame Width="8" /></Category>)");
    BoarderManager& library = Library();
    library.AddColorBorderTemplate(Template(RGB(1, 1, 1), 1, 1));
    // Init reads the list afresh and does not save first, so the template just added is lost.
    library.Init(kDataFolder);
    EXPECT_THAT(Templates(library), ElementsAre(Template(0, 8, 0)));
}

TEST_F(BorderManagerTest, AListFileThatCannotBeWrittenKeepsItsOldContent) {
    const std::string old = R"(<Category><ColorFrame Width="8" /></Category>)";
    Write("data/colorframe.dat", old);
    BoarderManager& library = Library();
    library.AddColorBorderTemplate(Template(RGB(1, 1, 1), 1, 1));
    // Replaces all permissions with reading by the owner, so the write at destruction fails.
    std::filesystem::permissions(Native("data/colorframe.dat"), std::filesystem::perms::owner_read);
    BoarderManager::StaticDestroy();
    EXPECT_EQ(Read("data/colorframe.dat"), old);
    // Neither a partial file nor a temporary one may be left beside the old list.
    EXPECT_THAT(List("data"), ElementsAre("colorframe.dat"));
}

}  // namespace
}  // namespace tessarine::test
