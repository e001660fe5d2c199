/*
 * Checks the start values of the module's global variables and the registration of its four
 * drag-and-drop messages.
 */
#include <tessarine/foundation/module.h>
#include <tessarine/foundation/progress.h>
#include <tessarine/platform/desktop/messages.h>

#include <set>

#include <gtest/gtest.h>

namespace {

TEST(ModuleGlobals, StartEmpty) {
    EXPECT_EQ(g_pMainFrame, nullptr);
    EXPECT_EQ(g_pProgressDialogManager, nullptr);
    EXPECT_EQ(UpdateProgressCtrlFunc, nullptr);
    EXPECT_EQ(g_iProgressValue, 0);
    EXPECT_EQ(g_ProgressType, 0);
    EXPECT_EQ(g_bAlwaysOverwrite, 0);
    EXPECT_EQ(g_bAlwaysSkip, 0);
    EXPECT_FALSE(g_BackupProjectRes);
}

TEST(ModuleGlobals, RegisterTheDragAndDropMessagesByName) {
    // The set drops duplicates, so a size of 4 proves the identifiers distinct, and its first
    // element is the smallest. Registered window messages start at 0xC000.
    const std::set<UINT> identifiers = {WM_DD_DRAGENTER, WM_DD_DRAGOVER, WM_DD_DRAGDROP,
                                        WM_DD_DRAGABORT};
    EXPECT_EQ(identifiers.size(), 4U);
    EXPECT_GE(*identifiers.begin(), 0xC000U);
    EXPECT_EQ(RegisterWindowMessageW(L"WM_DD_DRAGENTER"), WM_DD_DRAGENTER);
    // Message names are compared without regard to case, so the lower-case spelling yields the
    // same identifier.
    EXPECT_EQ(RegisterWindowMessageW(L"wm_dd_dragover"), WM_DD_DRAGOVER);
    EXPECT_EQ(RegisterWindowMessageW(L"WM_DD_DRAGDROP"), WM_DD_DRAGDROP);
    EXPECT_EQ(RegisterWindowMessageW(L"WM_DD_DRAGABORT"), WM_DD_DRAGABORT);
}

}  // namespace
