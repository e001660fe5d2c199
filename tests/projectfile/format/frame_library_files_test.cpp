/*
 * Checks that colour frame templates survive a save and a load, and that a margin file fills a
 * frame's four margins. Both tests go through XMLLoader's static calls on files in the sandbox.
 * The colour test works on the one shared BoarderManager instance, which the fixture destroys
 * after each test so that added templates do not carry over.
 */
#include <tessarine/page/resources/border.h>
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/projectfile/xml_loader.h>

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class FrameLibraryFilesTest : public Sandbox {
protected:
    ~FrameLibraryFilesTest() override { BoarderManager::StaticDestroy(); }
};

TEST_F(FrameLibraryFilesTest, TheColourFrameListGoesOutAndComesBack) {
    BoarderManager& library = *BoarderManager::GetInstance();
    SColorBorderProp band;
    band.m_iBorderWidth = 7;
    band.m_iBorderUnit = 1;
    band.m_crBorderColor = RGB(10, 20, 30);
    ASSERT_TRUE(library.AddColorBorderTemplate(band));
    const int held = library.GetColorBorderTemplatesCount();

    ASSERT_TRUE(XMLLoader::SaveColorBoarder(&library, Path("colorframe.dat")));
    // The list must shrink between save and load, or the count and the lookup below would pass
    // without the file. The new band is taken to be the last entry, index held - 1.
    ASSERT_TRUE(library.DeleteColorBorderTemplate(held - 1));
    ASSERT_TRUE(XMLLoader::LoadColorBoarder(&library, Path("colorframe.dat")));
    ASSERT_EQ(library.GetColorBorderTemplatesCount(), held);
    EXPECT_TRUE(library.CheckIfColorBorderTemplateExist(band));

    EXPECT_FALSE(XMLLoader::LoadColorBoarder(&library, Path("missing.dat")));
    EXPECT_FALSE(XMLLoader::LoadColorBoarder(nullptr, Path("colorframe.dat")));
    EXPECT_FALSE(XMLLoader::SaveColorBoarder(nullptr, Path("other.dat")));
    EXPECT_FALSE(Exists("other.dat"));
}

TEST_F(FrameLibraryFilesTest, AMarginFileGivesTheFrameItsMargins) {
    Write("gold.frm",
          R"(<ComplexBoarder MarginLeft="4" MarginTop="5" MarginRight="6" MarginBottom="7" />)");
    SComplexBorder frame(L"gold", Path("gold.png"), L"", L"");
    ASSERT_TRUE(XMLLoader::LoadComplexBoarder(&frame, Path("gold.frm")));
    // The four values differ so that swapped attributes show.
    EXPECT_EQ(frame.m_iMarginLeft, 4);
    EXPECT_EQ(frame.m_iMarginTop, 5);
    EXPECT_EQ(frame.m_iMarginRight, 6);
    EXPECT_EQ(frame.m_iMarginBottom, 7);
    EXPECT_FALSE(XMLLoader::LoadComplexBoarder(nullptr, Path("gold.frm")));
}

}  // namespace
}  // namespace tessarine::test
