/*
 * Drives the slide show by calling its timer handler directly, so no test has to wait for a timer.
 * The fixture fills a list box with three images, OnStartTimer hands that list to the manager, and
 * each tick makes the host record the wallpaper it is asked to set. The manager is a single shared
 * object that keeps its position between ticks, so the fixture destroys it after each test.
 */
#include <tessarine/foundation/slide_show.h>
#include <tessarine/foundation/wallpaper.h>
#include <tessarine/platform/system/runtime_random.h>

#include "foundation/desktop/desktop_host.h"

#include <ctime>

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

class SlideShowTest : public DesktopSandbox {
protected:
    SlideShowTest() {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            images.push_back(Write(name, "jpeg"));
            list.AddString(images.back());
        }
    }

    // This runs before the list and the host are destroyed, and gives the next test managers with
    // no images or position left over.
    ~SlideShowTest() override {
        SlideShowManager::StaticDestroy();
        WallPaperManager::StaticDestroy();
    }

    std::vector<CString> Ticks(int count) {
        // Clearing first limits the result to these ticks, while the show's position carries on
        // from earlier calls.
        desktop.wallpapers.clear();
        for (int i = 0; i < count; ++i) {
            SlideShowManager::GetInstance()->OnChangeWallpaper();
        }
        return desktop.wallpapers;
    }

    std::vector<CString> images;
    CListBox list;
};

TEST_F(SlideShowTest, SequentialShowWrapsAndRestartsAfterEnd) {
    SlideShowManager& show = *SlideShowManager::GetInstance();
    show.OnStartTimer(&list, false, WALLPAPER_TILE);
    EXPECT_EQ(Ticks(5), (std::vector{images[0], images[1], images[2], images[0], images[1]}));
    show.OnEndTimer();
    // The last tick showed the second image, so the third would be next; the first one appears
    // because ending the timer resets the position but keeps the list.
    EXPECT_EQ(Ticks(1), std::vector{images[0]});
}

TEST_F(SlideShowTest, EmptyOrNullListShowsNothing) {
    SlideShowManager& show = *SlideShowManager::GetInstance();
    CListBox empty;
    show.OnStartTimer(&empty, false, 0);
    EXPECT_TRUE(Ticks(3).empty());

    show.OnStartTimer(&list, false, 0);
    show.FillFileList(nullptr);  // keeps the images
    EXPECT_EQ(Ticks(1), std::vector{images[0]});
}

TEST_F(SlideShowTest, RandomPickFollowsTheClocksSecond) {
    SlideShowManager::GetInstance()->OnStartTimer(&list, true, 0);
    // The manager seeds from the current second, so two ticks within one second pick the same
    // image. An attempt counts just when the clock read the same before and after; otherwise the
    // seed is uncertain and it tries again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const std::vector<CString> shown = Ticks(2);
        if (std::time(nullptr) != before) {
            continue;  // the second turned during the ticks
        }
        // Repeats the manager's pick: seed with that second, then take the first random number
        // modulo the three images.
        SeedRand(static_cast<unsigned>(before));
        const CString expected = images[static_cast<std::size_t>(Rand() % 3)];
        EXPECT_EQ(shown, (std::vector{expected, expected}));
        return;
    }
    FAIL() << "the clock never kept still";
}

}  // namespace
}  // namespace tessarine::test
