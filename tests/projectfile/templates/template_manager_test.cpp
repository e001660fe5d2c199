/*
 * Covers the template library: scanning a folder tree into categories, rendering missing
 * thumbnails, adding, removing and looking up templates, and replacing parts of it in a subclass.
 * The first call to Library creates the shared instance, whose constructor scans app/template.
 * Tests therefore write their files before that call or run Init afterwards. The fixture destroys
 * the instance after each test, and the sandbox's host records the messages that loading shows.
 */
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/projectfile/template_manager.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// A template of a 200 x 100 pixel page filled with opaque red and holding no objects.
constexpr const char* kRedPage =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
    "<Info Version=\"3\" IsBackupRes=\"0\" />\n"
    "<SceneGraph Image=\"\" Type=\"0\" ImageType=\"0\" ColorFillType=\"0\""
    " BackTextureBrushZoomFactor=\"1\" TextureTransparent=\"1.000000\" FillColor=\"255\""
    " FillColor2=\"255\" FillColorR=\"255\" FillColorG=\"0\" FillColorB=\"0\""
    " FillColor2R=\"255\" FillColor2G=\"0\" FillColor2B=\"0\" ImageSizeX=\"200.000000\""
    " ImageSizeY=\"100.000000\" Landscape=\"0\" BackDPI=\"96\" BackUnitType=\"0\""
    " BackDescription=\"200 x 100\" />\n";

class TemplateManagerTest : public Sandbox {
protected:
    ~TemplateManagerTest() override { TemplateManager::StaticDestroy(); }

    // The reference is valid until the instance is destroyed or replaced, so the subclass test
    // installs its own instance before calling this.
    static TemplateManager& Library() { return *TemplateManager::GetInstance(); }

    static std::vector<std::wstring> Categories(const TemplateManager& library) {
        std::vector<std::wstring> names;
        for (int i = 0; i < library.GetCategoryCount(); ++i) {
            names.emplace_back(library.GetTemplateCategoryName(i));
        }
        return names;
    }

    // The category is matched without regard to case. Each index stays below the category's count,
    // so the lookup result is used without a null check.
    static std::vector<std::wstring> Names(const TemplateManager& library,
                                           const wchar_t* category) {
        std::vector<std::wstring> names;
        for (int i = 0; i < library.GetCateoryTemplateCount(category); ++i) {
            names.emplace_back(library.GetTemplateByCategory(category, i)->m_strName);
        }
        return names;
    }

    /// The colour of a pixel of a thumbnail as red, green and blue.
    static std::vector<int> Colour(const Gdiplus::Bitmap& image, int x, int y) {
        Gdiplus::Color colour;
        image.GetPixel(x, y, &colour);
        return {colour.GetR(), colour.GetG(), colour.GetB()};
    }

    // JPEG is lossy, so each channel may differ by up to 12: an expected 240 accepts 228 to 252.
    // The expected colour must have at least as many channels as the measured one.
    static bool Near(const std::vector<int>& colour, const std::vector<int>& expected) {
        constexpr int kJpegTolerance = 12;
        for (std::size_t i = 0; i < colour.size(); ++i) {
            if (std::abs(colour[i] - expected[i]) > kJpegTolerance) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(TemplateManagerTest, FilesTemplatesByFolderAndKeepsTheirThumbnails) {
    for (const char* file : {"app/template/a.jpg", "app/template/Wedding/b.jpg",
                             "app/template/Wedding/Big/d.jpg", "app/template/z/a.jpg"}) {
        Write(file, "thumbnail");
    }
    // Only a, b and d become templates. The extension may be in capitals, but c.tpl.bak, notes and
    // the nameless .tpl do not count, and z/A.tpl is dropped because its name equals a apart from
    // case.
    for (const char* file :
         {"app/template/a.tpl", "app/template/c.tpl.bak", "app/template/notes", "app/template/.tpl",
          "app/template/Wedding/b.TPL", "app/template/Wedding/Big/d.tpl", "app/template/z/A.tpl"}) {
        Write(file, kRedPage);
    }
    TemplateManager& library = Library();

    // Files directly in the template folder fall under "other". A nested folder gives a category
    // of its own last name, Big and not Wedding/Big, and z is absent because its only template was
    // dropped.
    EXPECT_THAT(Categories(library), ElementsAre(L"all", L"other", L"Wedding", L"Big"));
    EXPECT_THAT(Names(library, L"all"), ElementsAre(L"a", L"b", L"d"));
    EXPECT_THAT(Names(library, L"WEDDING"), ElementsAre(L"b"));
    EXPECT_THAT(Names(library, L"z"), IsEmpty());
    ASSERT_EQ(library.GetTemplateCount(), 3);
    const STemplateResource& b = *library.GetTemplate(1);
    EXPECT_EQ(b.m_strPath, Path("app/template/Wedding/b.TPL"));
    EXPECT_EQ(b.m_strThumbPath, Path("app/template/Wedding/b.jpg"));
    // The text is no real image, so finding it unchanged proves that existing thumbnails are not
    // rendered again.
    for (const char* file :
         {"app/template/a.jpg", "app/template/Wedding/b.jpg", "app/template/Wedding/Big/d.jpg"}) {
        EXPECT_EQ(Read(file), "thumbnail") << file;
    }
    EXPECT_THAT(List("app/template"),
                ElementsAre(".tpl", "Wedding", "a.jpg", "a.tpl", "c.tpl.bak", "notes", "z"));
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(TemplateManagerTest, RendersAMissingThumbnailOfThePageOnGrey) {
    Write("app/template/Cards/red.tpl", kRedPage);
    ASSERT_EQ(Library().GetTemplateCount(), 1);

    ASSERT_TRUE(Exists("app/template/Cards/red.jpg"));
    // These three bytes open a JPEG file, so the picture is encoded as its extension says.
    EXPECT_EQ(Read("app/template/Cards/red.jpg").substr(0, 3), "\xFF\xD8\xFF");
    Gdiplus::Bitmap thumb(Path("app/template/Cards/red.jpg").GetString());
    ASSERT_EQ(thumb.GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(thumb.GetWidth(), 120U);
    EXPECT_EQ(thumb.GetHeight(), 120U);
    // The 2 : 1 page fills the width and rows 30 to 89.
    const std::vector<int> grey{240, 240, 240};
    const std::vector<int> red{255, 0, 0};
    // The page is scaled by 120 / 200 = 0.6 to 120 x 60, which leaves 30 rows above and below.
    // Rows 10 and 110 fall in the grey margins and row 60 in the page, and the columns near both
    // edges show that the full width is covered.
    for (const int x : {5, 60, 114}) {
        EXPECT_TRUE(Near(Colour(thumb, x, 10), grey)) << x;
        EXPECT_TRUE(Near(Colour(thumb, x, 60), red)) << x;
        EXPECT_TRUE(Near(Colour(thumb, x, 110), grey)) << x;
    }
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(TemplateManagerTest, TemplatesThatDoNotLoadStillGetTheThumbnailOfAnEmptyPage) {
    Write("app/template/broken.tpl", "not a template");
    Write("app/template/newer.tpl", "<Info Version=\"4\" /><SceneGraph />");
    // A template that fails to load is still listed. The first has no valid content and the second
    // has a newer version number, so each produces one message during the scan.
    EXPECT_EQ(Library().GetTemplateCount(), 2);

    ASSERT_EQ(host.messages.size(), 2U);
    EXPECT_THAT(tessarine::ToUtf8(host.messages[0].text), HasSubstr("broken.tpl"));
    EXPECT_EQ(host.messages[1].caption, L"Upgrade");
    for (const char* file : {"app/template/broken.jpg", "app/template/newer.jpg"}) {
        Gdiplus::Bitmap thumb(Path(file).GetString());
        ASSERT_EQ(thumb.GetLastStatus(), Gdiplus::Ok) << file;
        EXPECT_EQ(thumb.GetWidth(), 120U);
        EXPECT_EQ(thumb.GetHeight(), 120U);
    }
}

TEST_F(TemplateManagerTest, ThumbnailsThatCannotBeWrittenAreReportedAndTriedAgain) {
    Write("app/template/red.tpl", kRedPage);
    Write("app/template/red.jpg/inside");  // a folder in the thumbnail's place
    TemplateManager& library = Library();
    // The template is listed although its thumbnail could not be written.
    STemplateResource* red = library.GetTemplate(0);
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(library.UpdateThumbImage(red));

    struct Case {
        const char* name;
        CString thumbPath;
    };
    // Three ways for writing to fail: a folder that does not exist and is not created, an
    // extension without an image format, and no path at all.
    const Case cases[] = {
        {"nofolder", Path("missing/nofolder.jpg")},
        {"unknown", Path("app/template/unknown.xyz")},
        {"empty", L""},
    };
    for (const Case& c : cases) {
        const CString name(c.name);
        // Adding succeeds even when the thumbnail fails. Several entries may share one template
        // file, as only the names have to differ.
        EXPECT_TRUE(library.AddTemplate(name, Path("app/template/red.tpl"), c.thumbPath, L"other"));
        // New templates go to the end of the list, so the last index is the one just added.
        STemplateResource* added = library.GetTemplate(library.GetTemplateCount() - 1);
        EXPECT_FALSE(library.UpdateThumbImage(added)) << c.name;
    }
    EXPECT_FALSE(Exists("missing"));
    EXPECT_FALSE(Exists("app/template/unknown.xyz"));
    EXPECT_FALSE(library.UpdateThumbImage(nullptr));
    // Without a template file there is no page to draw, so no picture may appear, not even a blank
    // one.
    STemplateResource pathless(L"pathless", L"", Path("app/template/pathless.jpg"));
    EXPECT_FALSE(library.UpdateThumbImage(&pathless));
    EXPECT_FALSE(Exists("app/template/pathless.jpg"));

    // With the folder out of the way, the new scan finds the thumbnail missing and renders it. The
    // entry is then looked up again instead of using the pointer from before Init.
    std::filesystem::remove_all(Native("app/template/red.jpg"));
    library.Init();
    EXPECT_TRUE(Exists("app/template/red.jpg"));
    EXPECT_TRUE(library.UpdateThumbImage(library.GetTemplate(0)));
}

TEST_F(TemplateManagerTest, AddsUnderUniqueNamesAndRendersOnlyWhatIsMissing) {
    TemplateManager& library = Library();
    EXPECT_EQ(library.GetTemplateCount(), 0);
    EXPECT_THAT(Categories(library), ElementsAre(L"all"));
    const CString tpl = Write("mine/one.tpl", kRedPage);
    const CString kept = Write("mine/kept.jpg", "thumbnail");

    // An empty name, a null template path and a name already taken, compared without regard to
    // case, are refused.
    EXPECT_FALSE(library.AddTemplate(L"", tpl, Path("mine/one.jpg"), L"Mine"));
    EXPECT_FALSE(library.AddTemplate(L"one", nullptr, Path("mine/one.jpg"), L"Mine"));
    EXPECT_TRUE(library.AddTemplate(L"one", tpl, Path("mine/one.jpg"), L"Mine"));
    EXPECT_FALSE(library.AddTemplate(L"ONE", tpl, kept, L"Mine"));
    EXPECT_TRUE(library.AddTemplate(L"two", tpl, kept, L"mine"));

    EXPECT_TRUE(Exists("mine/one.jpg"));
    EXPECT_EQ(Read("mine/kept.jpg"), "thumbnail");
    // "Mine" and "mine" are one category, shown in the spelling that was added first.
    EXPECT_THAT(Categories(library), ElementsAre(L"all", L"Mine"));
    EXPECT_THAT(Names(library, L"mine"), ElementsAre(L"one", L"two"));
}

TEST_F(TemplateManagerTest, RemovingDeletesTheTemplateAndItsThumbnail) {
    Write("app/template/Cards/a.tpl", kRedPage);
    Write("app/template/b.tpl", kRedPage);
    Write("app/template/b.jpg", "thumbnail");
    TemplateManager& library = Library();

    // An empty category or a null name is an error, but a name that is not found counts as success
    // and removes nothing.
    EXPECT_FALSE(library.RemoveTemplate(L"", L"a"));
    EXPECT_FALSE(library.RemoveTemplate(L"Cards", nullptr));
    EXPECT_TRUE(library.RemoveTemplate(L"Cards", L"unknown"));
    EXPECT_EQ(library.GetTemplateCount(), 2);

    // The template a lies in Cards, yet it is removed under "other" and as "A": the name alone
    // decides, without regard to case. Its thumbnail was rendered by the scan, so the empty folder
    // shows that both files are gone.
    EXPECT_TRUE(library.RemoveTemplate(L"other", L"A"));
    EXPECT_THAT(Names(library, L"all"), ElementsAre(L"b"));
    EXPECT_THAT(Names(library, L"Cards"), IsEmpty());
    EXPECT_THAT(List("app/template/Cards"), IsEmpty());

    Write("app/template/b.tpl", kRedPage);
    // Removal must also succeed when the thumbnail has already disappeared.
    std::filesystem::remove(Native("app/template/b.jpg"));
    EXPECT_TRUE(library.RemoveTemplate(L"other", L"b"));
    EXPECT_FALSE(Exists("app/template/b.tpl"));
    EXPECT_EQ(library.GetTemplateCount(), 0);
}

TEST_F(TemplateManagerTest, LookupsOutsideTheListsGiveNothing) {
    Write("app/template/a.tpl", kRedPage);
    Write("app/template/a.jpg", "thumbnail");
    const TemplateManager& library = Library();
    ASSERT_EQ(library.GetCategoryCount(), 2);

    // With the two categories "all" and "other", an index out of range gives "all" from
    // GetCategoryName but null from GetTemplateCategoryName, so callers of the second have to
    // check.
    EXPECT_EQ(library.GetCategoryName(1), L"other");
    EXPECT_EQ(library.GetCategoryName(99), L"all");
    EXPECT_EQ(library.GetCategoryName(-1), L"all");
    EXPECT_EQ(library.GetTemplateCategoryName(99), nullptr);
    EXPECT_EQ(library.GetTemplate(-1), nullptr);
    EXPECT_EQ(library.GetTemplate(1), nullptr);
    EXPECT_EQ(library.GetTemplateByCategory(L"all", 1), nullptr);
    EXPECT_EQ(library.GetTemplateByCategory(nullptr, 0), nullptr);
    EXPECT_EQ(library.GetCateoryTemplateCount(L"none"), 0);
}

/// A host's library that makes no thumbnails and records the folders that it scans.
class HostLibrary : public TemplateManager {
public:
    // Records the call and then lets the library do the real scan. Subfolders come back through
    // this override, so one Init leaves an entry for each folder.
    void SearchFile(const CString& folder, const wchar_t* category) override {
        scanned.push_back(folder + L" " + category);
        TemplateManager::SearchFile(folder, category);
    }
    // Reports failure without writing anything. The templates are listed all the same.
    bool UpdateThumbImage(STemplateResource* /*resource*/) override { return false; }

    std::vector<CString> scanned;
};

TEST_F(TemplateManagerTest, AHostSubclassReplacesTheScanAndTheThumbnails) {
    // Installing the instance before the first call to Library is what makes the cast below valid,
    // since GetInstance would otherwise create a plain TemplateManager.
    TemplateManager::m_pInstance = new HostLibrary;
    auto& library = static_cast<HostLibrary&>(Library());
    // Its own constructor ran the library's own scan.
    EXPECT_THAT(library.scanned, IsEmpty());

    // Written after construction, so that Init is the scan that finds them, now through the
    // overrides.
    Write("app/template/a.tpl", kRedPage);
    Write("app/template/Cards/b.tpl", kRedPage);
    Write("app/template/Cards/Big/c.tpl", kRedPage);
    library.Init();

    EXPECT_THAT(library.scanned, ElementsAre(Path("app/template") + L" other",
                                             Path("app/template/Cards") + L" Cards",
                                             Path("app/template/Cards/Big") + L" Big"));
    EXPECT_EQ(library.GetTemplateCount(), 3);
    // No .jpg stands beside the templates, so the scan asked the override for thumbnails and not
    // the library's own renderer.
    EXPECT_THAT(List("app/template"), ElementsAre("Cards", "a.tpl"));
    EXPECT_THAT(List("app/template/Cards"), ElementsAre("Big", "b.tpl"));
}

}  // namespace
}  // namespace tessarine::test
