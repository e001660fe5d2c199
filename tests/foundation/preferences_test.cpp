/*
 * Checks how Preferences, a set of static members, is filled from two INI files and written back.
 * Init takes the common file and the profile and loads both; Save writes the members to the
 * profile, and Load reads them again. Because the members are shared state, round-trip tests
 * overwrite them between Save and Load, so that a correct value can only have come from the file.
 * Other tests look at the profile through a CIni of their own or as raw text.
 */
#include <tessarine/foundation/ini.h>
#include <tessarine/foundation/preferences.h>

#include "support/sandbox.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using P = Preferences;

class PreferencesTest : public tessarine::test::Sandbox {
protected:
    // The file has to be written before Init, which reads it at once.
    void LoadFrom(std::string_view content) {
        Write("profile.ini", content);
        P::Init(Path("common.ini"), Path("profile.ini"));
    }

    // Shows what is stored in the file, independently of the members in memory. The sandbox is the
    // base class and thus already set up when Path is called here.
    CIni profile{Path("profile.ini")};
};

// Each test runs in a process of its own, so this one sees the values from loading.
TEST(PreferencesStartUp, HoldsTheStartUpValuesBeforeInit) {
    // Several of these differ from what Init gives for missing files, such as a width of 1024 here
    // against 800 there, so the two sets of values are checked apart.
    EXPECT_FALSE(P::m_bBackupProjectResource);
    EXPECT_EQ(P::m_iAutoResizeLargePhoto_Width, 1024);
    EXPECT_EQ(P::m_iAutoResizeLargePhoto_Height, 1024);
    EXPECT_TRUE(P::m_bKeepRatioWhenResize);
    EXPECT_TRUE(P::m_bAlwaysShowStartTour);
    EXPECT_EQ(P::m_strLastPath, L"");
    EXPECT_EQ(P::m_strWizardSelPhotoPath, L"C:\\");
    EXPECT_EQ(P::m_DefaultColorBorderWidth, 1);
    EXPECT_EQ(P::m_strDownloadResourceName, L"AdditionalResources");
    EXPECT_EQ(P::m_strDefaultBackGndImage, L"background\\Tile_01.gif");
    EXPECT_EQ(P::m_DefaultFont.text[0], L'\0');
}

TEST_F(PreferencesTest, MissingFilesGiveTheDefaults) {
    P::Init(Path("none.ini"), Path("none2.ini"));
    EXPECT_EQ(P::m_strProfilePath, Path("none2.ini"));
    EXPECT_TRUE(P::m_bBackupProjectResource);
    EXPECT_FALSE(P::m_bKeepRatioWhenResize);
    EXPECT_EQ(P::m_iAutoResizeLargePhoto_Width, 800);
    EXPECT_EQ(P::m_strLastPath, L"c:\\");
    EXPECT_EQ(P::m_strWizardSelPhotoPath, L"c:\\");
    EXPECT_EQ(P::m_DefaultColorBorderWidth, 2);
    EXPECT_EQ(P::m_DefaultColorBorderColor, RGB(255, 255, 255));
    EXPECT_EQ(P::m_iDefaultShadowAlpha[P::kText], 37);
    EXPECT_EQ(P::m_BackgroundWidth, 800.0F);
    // Compares only the last 24 characters, the length of the expected ending, so the host is left
    // open.
    EXPECT_EQ(P::m_strCheckUpdateLink.Right(24), L"/Downloads/download.html");
    EXPECT_EQ(std::wstring_view(P::m_DefaultFont.text), L"Add text here");
    EXPECT_EQ(std::wstring_view(P::m_OriginalFont.lf.lfFaceName), L"Tahoma");
    EXPECT_FALSE(P::m_bAlwaysShowStartTour);
    // Loading does not create a missing profile, but it does write a line to the default log.
    EXPECT_FALSE(Exists("none2.ini"));
    EXPECT_NE(Read("Log_Default_").find(" Preferences::Init()\n"), std::string::npos);
}

TEST_F(PreferencesTest, ReadsBothFiles) {
    Write("common.ini", "[General]\nCheckUpdateLink=https://update.example/\n");
    LoadFrom(
        "[General]\nAlwaysShowStartTour=1\nDefaultShadowColorR=300\nDefaultShadowColorG=2\n"
        "Text_DefaultShadowAlpha=90\nBKWidth=4000000000\nViewRatio=2.25\nBackgroundType=1\n"
        "KeepRatioWhenResize=yes\nJPEGQualityValue=abc\nPrefix=\n");
    EXPECT_EQ(P::m_strCheckUpdateLink, L"https://update.example/");
    EXPECT_FALSE(P::m_bAlwaysShowStartTour);
    // Each colour part is cut to a byte: 300 - 256 = 44. Blue has no key and ends up 0.
    EXPECT_EQ(P::m_DefaultShadowColor[P::kPhoto], RGB(44, 2, 0));
    EXPECT_EQ(P::m_iDefaultShadowAlpha[P::kText], 90);
    // The key with the "Text_" prefix affects text only; the photo value keeps its default.
    EXPECT_EQ(P::m_iDefaultShadowAlpha[P::kPhoto], 37);
    // 4000000000 is above the signed 32-bit maximum of 2147483647, so it must be read as unsigned.
    EXPECT_EQ(P::m_dwBKWidth, 4000000000U);
    EXPECT_EQ(P::m_fViewRatio, 2.25F);
    EXPECT_EQ(P::m_BackgroundType, FILL_IMAGE);
    EXPECT_TRUE(P::m_bKeepRatioWhenResize);
    // Text that is no number reads as 0, and an existing key without a value reads as empty text.
    EXPECT_EQ(P::m_iJPEGQualityValue, 0);
    EXPECT_EQ(P::m_strPrefix, L"");
}

TEST_F(PreferencesTest, SaveWritesEveryKeyAsTheAccessorDoes) {
    P::Init(Path("common.ini"), Path("profile.ini"));
    P::m_fTextureBrushZoomFactor = 0.5F;
    P::m_DefaultShadowColor[P::kText] = RGB(1, 2, 3);
    P::m_dwBKWidth = 4000000000U;
    P::m_BackgroundColorFillType = FILL_COLOR_HORIZONTAL_GRADIENT;
    P::Save();
    // Fractions are stored with six decimals whatever their value.
    EXPECT_EQ(profile.GetString(L"General", L"BackTextureBrushZoomFactor"), L"0.500000");
    EXPECT_EQ(profile.GetString(L"General", L"ViewRatio"), L"1.000000");
    EXPECT_EQ(profile.GetString(L"General", L"Text_DefaultShadowColorG"), L"2");
    EXPECT_EQ(profile.GetString(L"General", L"Text_DefaultShadowColorB"), L"3");
    EXPECT_EQ(profile.GetString(L"General", L"BackgroundColorType"), L"2");
    EXPECT_EQ(profile.GetString(L"General", L"AlwaysShowStartTour"), L"0");
    EXPECT_EQ(profile.GetString(L"General", L"BackupProjectResource"), L"1");
    // The update link comes from the common file, so Save neither copies it into the profile nor
    // creates the common file.
    EXPECT_FALSE(profile.IsKeyExist(L"General", L"CheckUpdateLink"));
    EXPECT_FALSE(Exists("common.ini"));

    CStringArray keys;
    profile.GetKeyNames(L"General", &keys);
    // An ASSERT, because the indexes below would reach past the end of a shorter list. Together
    // they pin the number of keys and spot-check their order.
    ASSERT_EQ(keys.GetSize(), 104);
    EXPECT_EQ(keys[0], L"BackupProjectResource");
    EXPECT_EQ(keys[53], L"DefaultShadowColorR");
    EXPECT_EQ(keys[103], L"BackgroundImagePath");

    P::m_fTextureBrushZoomFactor = 3.0F;
    P::m_dwBKWidth = 1;
    P::Load();
    EXPECT_EQ(P::m_fTextureBrushZoomFactor, 0.5F);
    EXPECT_EQ(P::m_dwBKWidth, 4000000000U);
    EXPECT_EQ(P::m_BackgroundColorFillType, FILL_COLOR_HORIZONTAL_GRADIENT);
}

TEST_F(PreferencesTest, SaveKeepsTheProfilesOtherKeysAndLines) {
    LoadFrom("; mine\n[General]\nHostKey=kept\nPrefix=Old\n; note\n[Host]\nx=1\n");
    P::m_strPrefix = L"New";
    P::Save();
    EXPECT_EQ(profile.GetString(L"General", L"HostKey"), L"kept");
    EXPECT_EQ(profile.GetString(L"General", L"Prefix"), L"New");
    EXPECT_EQ(profile.GetString(L"Host", L"x"), L"1");
    const std::string text = Read("profile.ini");
    // With 0 as its start position rfind can match only at the beginning, so this is a prefix
    // test: Prefix changes in place. What follows stays open, since Save also adds the keys the
    // profile lacked.
    EXPECT_EQ(text.rfind("; mine\n[General]\nHostKey=kept\nPrefix=New\n", 0), 0U) << text;
    EXPECT_NE(text.find("; note"), std::string::npos);
}

TEST_F(PreferencesTest, StoresTheBackgroundImageBelowTheExecutableRelative) {
    LoadFrom("[General]\nBackgroundImagePath=background\\tile.gif\n");
    EXPECT_EQ(P::m_BackgroundImagePath, L"T:\\app\\background\\tile.gif");
    // The different case still matches the executable's folder, so the stored path is relative and
    // in lower case. Loading makes a relative path absolute again, as the first expectation shows.
    P::m_BackgroundImagePath = L"T:\\App\\Background\\Tile.GIF";
    P::Save();
    EXPECT_EQ(profile.GetString(L"General", L"BackgroundImagePath"), L"background\\tile.gif");
    // A path outside that folder is stored in full and keeps its case.
    P::m_BackgroundImagePath = L"D:\\Elsewhere\\Tile.gif";
    P::Save();
    P::Load();
    EXPECT_EQ(P::m_BackgroundImagePath, L"D:\\Elsewhere\\Tile.gif");
}

/// Compiles a locale that writes numbers with a decimal comma; empty when the tools lack it.
std::string DecimalCommaLocale(const std::filesystem::path& folder) {
    // A successful setlocale already switches the whole process, so the caller has to set the
    // locale back.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            return name;
        }
    }
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.utf8").string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return {};
    }
    // Must come before the next setlocale, which finds the compiled locale only through LOCPATH.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : "";
}

TEST_F(PreferencesTest, SurviveASaveAndALoadWithChineseTextUnderADecimalComma) {
    const std::string locale = DecimalCommaLocale(Native("locales"));
    if (locale.empty()) {
        GTEST_SKIP() << "no locale with a decimal comma";
    }
    // Makes sure the comma is really in force; with a decimal point the test would prove nothing.
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));

    P::Init(Path("common.ini"), Path("profile.ini"));
    P::m_strLastPath = L"D:\\\u7167\u7247\\\u5BB6\u5EAD";
    P::m_strBackDescription = L"A4 \u7EB5\u5411 210 x 297";
    // 1.75 and 2480.5 are exact in binary, so they can be compared for equality after the round
    // trip. A parser that expected a comma would stop at the point and return 1 and 2480.
    P::m_fViewRatio = 1.75F;
    P::m_BackgroundWidth = 2480.5F;
    P::Save();
    P::m_strLastPath.Empty();
    P::m_fViewRatio = 0.0F;
    P::m_BackgroundWidth = 0.0F;
    P::Load();

    // Set back before the expectations, so that a failing one cannot leave the comma locale in
    // force.
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    EXPECT_EQ(P::m_strLastPath, L"D:\\\u7167\u7247\\\u5BB6\u5EAD");
    EXPECT_EQ(P::m_strBackDescription, L"A4 \u7EB5\u5411 210 x 297");
    EXPECT_EQ(P::m_fViewRatio, 1.75F);
    EXPECT_EQ(P::m_BackgroundWidth, 2480.5F);
    // The file holds a point even though it was saved under a decimal comma, so it reads the same
    // under any locale.
    EXPECT_EQ(profile.GetString(L"General", L"ViewRatio"), L"1.750000");
}

TEST_F(PreferencesTest, AFailedSaveLeavesTheProfileAsItWas) {
    const std::string old = "[General]\nPrefix=Old\n";
    LoadFrom(old);
    P::m_strPrefix = L"New";

    // Room for a few keys but not for all of them: a write of each key in turn would leave some
    // new values behind.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Exceeding the file size limit raises SIGXFSZ, which would end the process by default.
    // Ignoring it makes the write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit is lowered; the hard limit stays as it was, so the process may raise the
    // soft one again.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    P::Save();
    // Limit and handler are put back before any expectation, as they apply to every file the
    // process writes.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Read("profile.ini"), old);
    // The new prefix is still in memory after the failure, so saving again with enough room stores
    // it.
    P::Save();
    EXPECT_EQ(profile.GetString(L"General", L"Prefix"), L"New");
}

}  // namespace
