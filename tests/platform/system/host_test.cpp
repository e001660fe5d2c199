/*
 * Checks who answers a message box: the host installed through SetHost, or the default one that
 * prints to standard error. The sandbox's own host records each message and returns a preset
 * answer.
 */
#include <tessarine/platform/system/host.h>

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

using HostTest = Sandbox;

TEST_F(HostTest, TheDefaultHostWritesToStandardErrorAndDeclines) {
    // Null brings back the default host.
    SetHost(nullptr);
    testing::internal::CaptureStderr();
    const int question = GetHost().ShowMessage(L"Upgrade now? \u4E2D", L"Upgrade", MB_YESNO);
    const int notice = AfxMessageBox(L"Saved", MB_ICONINFORMATION);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(question, IDNO);
    EXPECT_EQ(notice, IDOK);
    // A title is printed before the text with a colon, and the text comes out as UTF-8.
    EXPECT_EQ(written, "Upgrade: Upgrade now? \xE4\xB8\xAD\nSaved\n");
    EXPECT_FALSE(GetHost().OpenLink(L"https://example.com"));
}

TEST_F(HostTest, AnInstalledHostAnswersUntilItIsRemoved) {
    host.answer = IDYES;
    EXPECT_EQ(AfxMessageBox(L"Replace?", MB_YESNO | MB_ICONEXCLAMATION), IDYES);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, L"Replace?");
    EXPECT_EQ(host.messages[0].flags, MB_YESNO | MB_ICONEXCLAMATION);
    SetHost(nullptr);
    // Capturing keeps the default host's line out of the test output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox(L"Replace?", MB_YESNO), IDNO);
    testing::internal::GetCapturedStderr();
    // The count is unchanged, so the removed host was not asked.
    EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace tessarine::test
