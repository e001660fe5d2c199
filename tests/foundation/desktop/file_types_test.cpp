/*
 * Checks the table of image file types and the file dialog built on it. The lookups fix the row
 * order, with the combined row at 0 and BMP to PSD at 1 to 7, and the filter string lists the rows
 * in that same order. The dialog tests rely on this, since a dialog's filter index is the row plus
 * one. A recording host stands in for the user: it keeps the request it receives and then cancels
 * or confirms with preset values.
 */
#include <tessarine/foundation/file_types.h>
#include <tessarine/foundation/preferences.h>

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

TEST(FileTypes, LookupsCountTheCombinedRowFirst) {
    EXPECT_EQ(GetIndexFromType(IMAGE_FILE_BMP, 1), 1);
    EXPECT_EQ(GetIndexFromType(IMAGE_FILE_PSD, 0), 7);
    EXPECT_EQ(GetIndexFromType(IMAGE_FILE_SUPPORTED, 1), 0);
    EXPECT_EQ(GetIndexFromType(IMAGE_FILE_METAFILE, 1), -1);

    // With a second argument of 0 the combined row has no type of its own; indexes outside 0 to 7
    // also give -1, as 8 and -1 show.
    EXPECT_EQ(GetTypeFromIndex(0, 0), -1);
    EXPECT_EQ(GetTypeFromIndex(5, 1), IMAGE_FILE_TIFF);
    EXPECT_EQ(GetTypeFromIndex(8, 1), -1);
    EXPECT_EQ(GetTypeFromIndex(-1, 1), -1);

    EXPECT_EQ(GetExtFromType(IMAGE_FILE_JPEG), CString(L"*.jpg;*.jpeg"));
    // 7 is a type without a row, so the text lookups give an empty string.
    EXPECT_EQ(GetExtFromType(7), CString());
    EXPECT_EQ(GetDescFromType(IMAGE_FILE_PDF), CString(L"PDF files"));
    EXPECT_EQ(GetDescFromType(7), CString());
    EXPECT_EQ(GetWritableType(IMAGE_FILE_PSD), 1);
    EXPECT_EQ(GetWritableType(IMAGE_FILE_METAFILE), 0);
}

TEST(FileTypes, FilterHoldsEveryRowEndedByNuls) {
    // The length is spelled out because the text holds nuls, at the first of which a plain
    // construction would stop. The 186 characters include the nul after the last pattern but not
    // the one the literal adds itself.
    const std::wstring expected(
        L"Supported files\0*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff\0"
        L"BMP files\0*.bmp\0GIF files\0*.gif\0JPG files\0*.jpg;*.jpeg\0PNG files\0*.png\0"
        L"TIF files\0*.tif;*.tiff\0PDF files\0*.pdf\0PSD files\0*.psd\0",
        186);
    EXPECT_EQ(std::wstring(GetFileTypes(1).View()), expected);
    EXPECT_EQ(std::wstring(GetFileTypes(0).View()), expected);
}

TEST(FileTypes, FormatListEndsWithNullRow) {
    // Five formats and the null row that lets a caller walk the array without knowing its size.
    ASSERT_EQ(g_szFormatExtArray.size(), 6u);
    EXPECT_STREQ(g_szFormatExtArray[0].szDescription, L"JPG files");
    EXPECT_STREQ(g_szFormatExtArray[4].szExt, L"tif");
    EXPECT_EQ(g_szFormatExtArray[5].szDescription, nullptr);
    EXPECT_EQ(g_szFormatExtArray[5].szExt, nullptr);
}

/// Keeps the dialog it is given and confirms it with `choice` when one is set.
class DialogHost : public RecordingHost {
public:
    bool ShowFileDialog(FileDialogRequest& request) override {
        // The copy is taken before the choice is written back, so the tests see the request as the
        // caller built it.
        shown.push_back(request);
        if (!confirm) {
            return false;
        }
        request.fileName = chosenName;
        request.filterIndex = chosenFilter;
        return true;
    }

    std::vector<FileDialogRequest> shown;
    bool confirm = false;
    CString chosenName;
    int chosenFilter = 1;
};

class PromptForFileNameTest : public Sandbox {
protected:
    PromptForFileNameTest() {
        Preferences::m_strLastSavePicturePath = L"T:\\pictures";
        SetHost(&dialogs);
    }

    DialogHost dialogs;
};

TEST_F(PromptForFileNameTest, OpenStartsOnBmpWithoutType) {
    CString name = L"start.bmp";
    // A fourth argument of 1 asks for the open dialog. The host has not been told to confirm, so
    // the result is 0 and the name stays as it was.
    EXPECT_EQ(PromptForFileName(name, 0, 0x1000, 1, nullptr), 0);
    EXPECT_EQ(name, CString(L"start.bmp"));

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const FileDialogRequest& request = dialogs.shown[0];
    EXPECT_TRUE(request.open);
    EXPECT_EQ(request.title, CString(L"Open image file"));
    // The caller's 0x1000 is added to the standard flags and does not replace them.
    EXPECT_EQ(request.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | 0x1000u);
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExtension, CString(L"bmp"));
    EXPECT_EQ(request.folder, CString(L"T:\\pictures"));
    EXPECT_EQ(request.fileName, CString(L"start.bmp"));
    EXPECT_EQ(request.filter, GetFileTypes(1));
}

TEST_F(PromptForFileNameTest, SaveGivesChosenPathAndType) {
    struct Case {
        int initialType;
        int filterIndex;
        const wchar_t* extension;
        int chosenFilter;
        int chosenType;
    };
    // The starting filter is the row of the initial type plus one: JPEG is row 3, so 4. Type 0
    // starts on BMP, while type 7 has no row and falls back to filter 1 with no extension. The way
    // back subtracts one: a chosen filter of 8 is row 7, PSD.
    const Case cases[] = {
        {IMAGE_FILE_JPEG, 4, L"jpg", 1, IMAGE_FILE_SUPPORTED},
        {IMAGE_FILE_TIFF, 6, L"tif", 8, IMAGE_FILE_PSD},
        {0, 2, L"bmp", 5, IMAGE_FILE_PNG},
        {7, 1, L"", 3, IMAGE_FILE_GIF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initialType);
        // Without this the requests of earlier cases would stay in front and the checks on the
        // first entry would look at the wrong one.
        dialogs.shown.clear();
        dialogs.confirm = true;
        // The name ends in .png in all the cases, which shows that the returned type follows the
        // chosen filter and not the extension.
        dialogs.chosenName = L"T:\\out\\page.png";
        dialogs.chosenFilter = c.chosenFilter;
        CString name;
        int type = c.initialType;
        EXPECT_EQ(PromptForFileName(name, 0, 0, 0, &type), 1);
        EXPECT_EQ(name, CString(L"T:\\out\\page.png"));
        EXPECT_EQ(type, c.chosenType);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_FALSE(dialogs.shown[0].open);
        EXPECT_EQ(dialogs.shown[0].title, CString(L"Save image file"));
        EXPECT_EQ(dialogs.shown[0].filterIndex, c.filterIndex);
        EXPECT_EQ(dialogs.shown[0].defaultExtension, CString(c.extension));
    }
}

TEST_F(PromptForFileNameTest, HeadlessHostCancels) {
    // With no host to ask, the prompt behaves like a cancel: it gives 0 and leaves both the name
    // and the type alone.
    SetHost(nullptr);
    CString name = L"keep.png";
    int type = IMAGE_FILE_PNG;
    EXPECT_EQ(PromptForFileName(name, 0, 0, 1, &type), 0);
    EXPECT_EQ(name, CString(L"keep.png"));
    EXPECT_EQ(type, IMAGE_FILE_PNG);
}

}  // namespace
}  // namespace tessarine::test
