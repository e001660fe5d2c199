/*
 * Checks ProgressManager, which keeps one progress value per type and marks one type as current.
 * Values go in and out by type, while GetCurProcProgress follows the current type. The class works
 * both as an ordinary object that can be copied and as a shared instance created on demand.
 */
#include <tessarine/foundation/progress.h>

#include <gtest/gtest.h>

namespace {

TEST(ProgressManager, StartsAtZeroForEveryType) {
    const ProgressManager progress;
    EXPECT_EQ(progress.GetCurProcProgress(), 0);
    for (int type = 0; type < kProgressTypes; ++type) {
        EXPECT_EQ(progress.GetProcProgress(static_cast<EProgressType>(type)), 0);
    }
    EXPECT_FALSE(progress.IsProgressEnabled());
    EXPECT_EQ(progress.GetProcessMsg(), L"");
}

TEST(ProgressManager, KeepsOneValuePerType) {
    ProgressManager progress;
    progress.SetProcProgress(PROGRESS_RENDER_PAGE, 30);
    progress.SetProcProgress(PROGRESS_COPY_PAGE, 70);
    // 11 and -1 lie outside the types: setting them is ignored and reading them gives 0.
    progress.SetProcProgress(11, 50);
    progress.SetProcProgress(-1, 50);
    // No current type has been set yet, so this also shows that page rendering is the initial one.
    EXPECT_EQ(progress.GetCurProcProgress(), 30);
    EXPECT_EQ(progress.GetProcProgress(PROGRESS_COPY_PAGE), 70);
    EXPECT_EQ(progress.GetProcProgress(static_cast<EProgressType>(11)), 0);
    EXPECT_EQ(progress.GetProcProgress(static_cast<EProgressType>(-1)), 0);

    progress.SetProcProgress(0, 40);
    progress.SetCurProcessType(PROGRESS_HOST_0);
    // While type 0 is current, the current progress reads 0, although the 40 stored for it is
    // kept.
    EXPECT_EQ(progress.GetCurProcProgress(), 0);
    EXPECT_EQ(progress.GetProcProgress(PROGRESS_HOST_0), 40);
    progress.SetCurProcessType(static_cast<EProgressType>(11));
    EXPECT_EQ(progress.GetCurProcProgress(), 0);
    progress.SetCurProcessType(PROGRESS_COPY_PAGE);
    // Changing the current type does not clear stored values, so the 70 is still there.
    EXPECT_EQ(progress.GetCurProcProgress(), 70);
}

TEST(ProgressManager, CopiesEveryMember) {
    ProgressManager progress;
    progress.SetProcProgress(PROGRESS_ALBUM_PAGE, 12);
    progress.SetCurProcessType(PROGRESS_ALBUM_PAGE);
    progress.SetProcessMsg(L"Generating collage..");
    progress.SetProcessMsg2(L"second");
    progress.EnablePrgogress(true);
    const ProgressManager copy = progress;
    EXPECT_EQ(copy.GetCurProcProgress(), 12);
    EXPECT_EQ(copy.GetProcessMsg(), L"Generating collage..");
    EXPECT_EQ(copy.GetProcessMsg2(), L"second");
    EXPECT_TRUE(copy.IsProgressEnabled());
}

TEST(ProgressManager, IsOneInstanceUntilDestroyed) {
    // Holds only while nothing earlier in the process has left an instance behind.
    EXPECT_EQ(ProgressManager::m_pInstance, nullptr);
    ProgressManager* instance = ProgressManager::GetInstance();
    EXPECT_EQ(ProgressManager::GetInstance(), instance);
    instance->SetProcProgress(PROGRESS_AUTO_COLLAGE, 5);
    // From here on the old pointer must not be used; the instance created next starts again at 0.
    ProgressManager::StaticDestroy();
    EXPECT_EQ(ProgressManager::m_pInstance, nullptr);
    ProgressManager::StaticCreate();
    EXPECT_EQ(ProgressManager::GetInstance()->GetProcProgress(PROGRESS_AUTO_COLLAGE), 0);
    // Leaves no instance behind, as the test found it.
    ProgressManager::StaticDestroy();
}

}  // namespace
