/*
 * Checks BackPatternManager in two ways: by its lists after scanning the background folder, and by
 * the lines it writes to the log while doing so. As files are scanned when the singleton is
 * created, they are written beforehand.
 */
#include <tessarine/page/resources/back_pattern.h>

#include "support/sandbox.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tessarine::test {
namespace {

using ::testing::ElementsAre;

class BackPatternTest : public Sandbox {
protected:
    ~BackPatternTest() override { BackPatternManager::StaticDestroy(); }

    // The texts of the log's lines, without their time stamps.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::istringstream log(Read("Log_Default_"));
        const std::regex stamped(R"(\d{4} \d\d/\d\d \d\d:\d\d:\d\d (.*))");
        for (std::string line; std::getline(log, line);) {
            std::smatch match;
            // A line without a time stamp is kept whole, so that it shows up in a failed
            // comparison instead of vanishing.
            lines.push_back(std::regex_match(line, match, stamped) ? match[1].str() : line);
        }
        return lines;
    }
};

TEST_F(BackPatternTest, FilesImagesByFolderAndRemovesThemWithTheirFiles) {
    Write("app/background/Wood/oak.jpg");
    Write("app/background/sky.png");
    Write("app/background/readme.txt");
    BackPatternManager& patterns = *BackPatternManager::GetInstance();

    // The categories are all, other and Wood; the text file adds nothing. The sky image comes
    // first because its name sorts before the Wood folder.
    ASSERT_EQ(patterns.GetCategoryCount(), 3);
    EXPECT_STREQ(patterns.GetBackPatternCategoryName(0), L"all");
    EXPECT_STREQ(patterns.GetBackPatternCategoryName(1), L"other");
    EXPECT_STREQ(patterns.GetBackPatternCategoryName(2), L"Wood");
    EXPECT_EQ(patterns.GetBackPatternCount(), 2);
    EXPECT_EQ(patterns.GetBackPatternByCategory(L"wood", 0)->m_strPath,
              Path("app/background/Wood/oak.jpg"));
    EXPECT_EQ(patterns.GetBackPatternByCategory(L"all", 0)->m_strName, L"sky");
    // The name is already held by oak, in whatever case and category it is offered.
    EXPECT_FALSE(patterns.AddBackPattern(L"OAK", Path("x.png"), L"other"));

    EXPECT_TRUE(patterns.RemoveBackPattern(L"Wood", L"oak"));
    EXPECT_EQ(patterns.GetCateoryBackPatternCount(L"all"), 1);
    EXPECT_EQ(patterns.GetCateoryBackPatternCount(L"Wood"), 0);
    EXPECT_FALSE(Exists("app/background/Wood/oak.jpg"));
}

TEST_F(BackPatternTest, LogsEachInitEachFolderScannedAndEachEmptying) {
    Write("app/background/Wood/Dark/a.png");
    Write("app/background/b.png");
    BackPatternManager::StaticCreate();
    BackPatternManager::GetInstance()->Init();
    // Destroyed before the log is read, so that the last emptying is in it.
    BackPatternManager::StaticDestroy();

    const std::string init = "BackPatternManager::Init";
    const std::string empty = "BackPatternManager::Teminate";
    const std::string scan = "BackPatternManager::SearchFile()";
    // Each Init empties the lists first, even when they are new, and then logs one scan for each
    // of the three folders: background, Wood and Dark. Creating does this once, the explicit Init
    // repeats it, and destruction adds a final emptying.
    EXPECT_THAT(LogLines(),
                ElementsAre(init, empty, scan, scan, scan, init, empty, scan, scan, scan, empty));
}

}  // namespace
}  // namespace tessarine::test
