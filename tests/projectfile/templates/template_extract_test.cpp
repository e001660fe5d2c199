/*
 * Checks how the images named by a template are copied out into one folder per kind, and what the
 * template library's dump does. A template is written by hand, TemplateResExtract resolves its
 * image paths against a resource folder, and the output folder is then listed and read.
 * DealExtractImage is also tested by itself for the path it returns. Messages meant for the user
 * are collected by the sandbox's host, where the tests read them.
 */
#include <tessarine/projectfile/template_manager.h>
#include <tessarine/projectfile/xml_loader.h>

#include "support/sandbox.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TemplateExtractTest : public Sandbox {
protected:
    // The template library is a single shared instance, so it is destroyed here to keep its list
    // from reaching the next test.
    ~TemplateExtractTest() override { TemplateManager::StaticDestroy(); }

    /// Every file below the sandbox, with its content.
    std::vector<std::string> Tree() const {
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Native(""))) {
            const std::string name = fs::relative(entry.path(), Native("")).generic_string();
            // A file becomes "name=content" and a folder "name/", as in
            // "app/template/good.jpg=thumbnail", so comparing two trees reveals changed bytes and
            // new empty folders as well as new files.
            files.push_back(name + (entry.is_regular_file() ? "=" + Read(name) : "/"));
        }
        // Directory iteration has no defined order, so without sorting two equal trees could
        // compare as different.
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(TemplateExtractTest, CopiesEachImageIntoTheFolderOfItsKind) {
    Write("res/data/back1.jpg", "background");
    Write("res/clip/a/star.png", "first star");
    Write("res/clip/b/star.png", "second star");
    Write("elsewhere/month.gif", "month");
    Write("res/fill.bmp", "fill");
    Write("res/photo.png", "photo");
    Write("out/shape/fill.bmp", "already there");
    // Relative paths start at the resource folder. Type 2 goes to clipart, 3 to calendar and 4 to
    // shape, and the element called Other shows that the element's name does not matter. Types 0
    // and 1 and the object without a type copy nothing, which is why the output has no folder for
    // photo.png.
    Write("card.tpl",
          "<Info Version='3'/>"
          "<SceneGraph Image='data\\back1.jpg'>"
          "<SceneObject Type='0' Image='photo.png'/>"
          "<SceneObject Type='1' Image='photo.png'/>"
          "<SceneObject Type='2' Image='clip\\a\\star.png'/>"
          "<SceneObject Type='2' Image='clip\\b\\star.png'/>"
          "<Other Type='3' CalendarBackgroundImage='T:\\elsewhere\\month.gif'/>"
          "<SceneObject Type='4' ShapePatternImage='fill.bmp'/>"
          "<SceneObject Image='photo.png'/>"
          "</SceneGraph>");
    EXPECT_TRUE(XMLLoader::TemplateResExtract(Path("card.tpl"), Path("res"), Path("out")));
    EXPECT_THAT(List("out"), ElementsAre("background", "calendar", "clipart", "shape"));
    EXPECT_EQ(Read("out/background/back1.jpg"), "background");
    // The first of two names stays.
    EXPECT_THAT(List("out/clipart"), ElementsAre("star.png"));
    EXPECT_EQ(Read("out/clipart/star.png"), "first star");
    // An absolute path is taken from where it is.
    EXPECT_EQ(Read("out/calendar/month.gif"), "month");
    // A file already there is never replaced.
    EXPECT_EQ(Read("out/shape/fill.bmp"), "already there");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TemplateExtractTest, APhotoTemplateMakesOnlyTheBackgroundFolder) {
    Write("card.tpl", "<SceneGraph><SceneObject Type='0'/></SceneGraph>");
    EXPECT_TRUE(XMLLoader::TemplateResExtract(Path("card.tpl"), Path("res"), Path("out")));
    // The background folder is made even though the page names no image, while the object of type
    // 0 adds no folder.
    EXPECT_THAT(List("out"), ElementsAre("background"));
    EXPECT_THAT(List("out/background"), IsEmpty());
}

// A template from a stranger reaches no file outside the folders it names, and packs no file
// that is not an image.
TEST_F(TemplateExtractTest, PathsThatClimbOutOrAreNoImagesCopyNothing) {
    // Each climbing path ends at this existing image, so an empty output folder means that the
    // path was refused, not that its file was missing.
    Write("secret.png", "private");
    Write("res/notes.txt", "text");
    fs::create_directories(Native("res/folder.png"));
    // The third path is absolute, which is otherwise allowed, but still contains a step to the
    // parent. The folder of each kind is made even when its image is rejected.
    Write("card.tpl",
          "<SceneGraph Image='..\\secret.png'>"
          "<SceneObject Type='2' Image='a/../../secret.png'/>"
          "<SceneObject Type='2' Image='T:\\res\\..\\secret.png'/>"
          "<SceneObject Type='2' Image='notes.txt'/>"
          "<SceneObject Type='2' Image='folder.png'/>"
          "<SceneObject Type='4' ShapePatternImage='..'/>"
          "</SceneGraph>");
    EXPECT_TRUE(XMLLoader::TemplateResExtract(Path("card.tpl"), Path("res"), Path("out")));
    EXPECT_THAT(List("out"), ElementsAre("background", "clipart", "shape"));
    for (const char* kind : {"out/background", "out/clipart", "out/shape"}) {
        EXPECT_THAT(List(kind), IsEmpty()) << kind;
    }
}

TEST_F(TemplateExtractTest, ATemplateThatDoesNotParseIsReported) {
    Write("broken.tpl", "<SceneGraph><SceneObject");
    // A file with bad XML and a file that does not exist fail alike, with one message each.
    // Loading comes before any folder is made, so the output folder must not appear.
    EXPECT_FALSE(XMLLoader::TemplateResExtract(Path("broken.tpl"), Path("res"), Path("out")));
    EXPECT_FALSE(XMLLoader::TemplateResExtract(Path("missing.tpl"), Path("res"), Path("out")));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, CString(L"Load XML file T:\\broken.tpl failed"));
    EXPECT_EQ(host.messages[1].text, CString(L"Load XML file T:\\missing.tpl failed"));
    EXPECT_FALSE(Exists("out"));
}

TEST_F(TemplateExtractTest, ACopyKeepsItsNameInTheFolderOfItsKind) {
    Write("pics/a.png", "a");
    struct Case {
        const wchar_t* source;
        const wchar_t* destination;
        int kind;
        const wchar_t* copy;
    };
    // A closing backslash on the destination is not doubled, missing parent folders are created,
    // and a source with forward slashes works. An empty source gives the kind's folder with a
    // closing backslash. IMAGE_TYPE_COUNT is no kind of its own and gives an empty path.
    for (const Case& c : {
             Case{L"T:\\pics\\a.png", L"T:\\out", XMLLoader::IMAGE_CLIPART,
                  L"T:\\out\\clipart\\a.png"},
             Case{L"T:\\pics\\a.png", L"T:\\out\\", XMLLoader::IMAGE_CLIPART,
                  L"T:\\out\\clipart\\a.png"},
             Case{L"T:/pics/a.png", L"T:\\out\\deep\\er", XMLLoader::IMAGE_SHAPE,
                  L"T:\\out\\deep\\er\\shape\\a.png"},
             Case{L"", L"T:\\out", XMLLoader::IMAGE_CALENDAR, L"T:\\out\\calendar\\"},
             Case{L"T:\\pics\\a.png", L"T:\\out", XMLLoader::IMAGE_TYPE_COUNT, L""},
         }) {
        EXPECT_EQ(XMLLoader::DealExtractImage(c.source, c.destination, c.kind), CString(c.copy))
            << c.copy;
    }
    EXPECT_EQ(Read("out/clipart/a.png"), "a");
    EXPECT_EQ(Read("out/deep/er/shape/a.png"), "a");
    EXPECT_THAT(List("out/calendar"), IsEmpty());
}

TEST_F(TemplateExtractTest, TheDumpLoadsEveryTemplateAndWritesNothing) {
    // Each template has a thumbnail beside it, so the library's scan has none to render and shows
    // no messages of its own.
    Write("app/template/good.tpl", "<Info Version='3'/><SceneGraph BackDPI='72'/>");
    Write("app/template/good.jpg", "thumbnail");
    Write("app/template/cards/broken.tpl", "<SceneGraph");
    Write("app/template/cards/broken.jpg", "thumbnail");
    Write("app/template/newer.tpl", "<Info Version='4'/><SceneGraph/>");
    Write("app/template/newer.jpg", "thumbnail");
    // This first use creates the library and scans the folder. It has to come before the snapshot
    // so that only the dump lies between the two trees.
    ASSERT_EQ(TemplateManager::GetInstance()->GetTemplateCount(), 3);
    const std::vector<std::string> before = Tree();

    DumpTemplateResources();
    EXPECT_EQ(Tree(), before);
    // The loads show their own messages: the one that does not parse, the upgrade question.
    std::vector<std::wstring> shown;
    for (const RecordingHost::Message& message : host.messages) {
        // The upgrade question is identified by its caption, the load failure by its full text.
        // Sorting makes the check independent of the order in which the templates load.
        shown.emplace_back(message.caption == L"Upgrade" ? CString(L"Upgrade") : message.text);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_THAT(shown, ElementsAre(L"Load XML file T:\\app\\template\\cards\\broken.tpl failed",
                                   L"Upgrade"));
}

}  // namespace
}  // namespace tessarine::test
