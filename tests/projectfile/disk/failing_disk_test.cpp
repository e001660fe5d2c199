// Whatever step of writing fails, and wherever a saving process dies, each file that the library
// writes is there whole, as it was before or as it was to be; an operation with a result reports
// the failure.

#include <tessarine/foundation/preferences.h>
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/platform/system/files.h>

#include "platform/system/write_faults.h"
#include "projectfile/format/project_fixture.h"

#include <csignal>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace tessarine::test {
namespace {

constexpr const wchar_t* kProject = L"T:\\albums\\trip.tpx";
constexpr const wchar_t* kExport = L"T:\\out\\page.png";
constexpr const wchar_t* kProfile = L"T:\\home\\profile.ini";
constexpr const wchar_t* kDataFolder = L"T:\\data\\";
constexpr const wchar_t* kFrameList = L"T:\\data\\colorframe.dat";

/// The bytes of a file; empty when it is missing.
std::string Content(const wchar_t* path) {
    const std::optional<Bytes> bytes = ReadFile(path);
    return bytes ? std::string(AsText(*bytes)) : std::string();
}

/// Runs `save` in a child process that is killed at its `step`th step of writing. True when it was
/// killed there; false when it took fewer steps and ended by itself.
bool KilledAtStep(int step, const std::function<void()>& save) {
    const pid_t child = fork();
    if (child == 0) {
        ArmWriteFault(step, WriteFault::Kill);
        save();
        _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << status;
    return killed;
}

/// A page with two photos, written as a project whose images are copied beside it, an exported
/// picture, the profile and the colour-frame list; each in an old version and a new one.
class FailingDiskTest : public ProjectTest {
protected:
    FailingDiskTest() {
        std::filesystem::create_directories(Native("albums"));
        std::filesystem::create_directories(Native("out"));
        std::filesystem::create_directories(Native("data"));
        red = Picture("photos/red.png", 6, 4, Gdiplus::Color(255, 255, 0, 0));
        blue = Picture("photos/blue.jpg", 5, 5, Gdiplus::Color(255, 0, 0, 255), L"image/jpeg");
        Preferences::Init(Path("common.ini"), kProfile);
        // The images are copied into the project's resource folder.
        Preferences::m_bBackupProjectResource = true;
    }
    ~FailingDiskTest() override {
        ArmWriteFault(0);
        BoarderManager::StaticDestroy();
    }

    /// Each operation and what its file holds before and after it.
    struct Case {
        const char* name;
        std::function<void()> restoreOld;  ///< brings back the state before the operation
        std::function<bool()> save;        ///< the operation; false when it reports a failure
        const wchar_t* file;
        bool reports = true;  ///< whether the operation has a result; the others give true
    };

    std::vector<Case> Cases() {
        return {
            {"project", [this] { SaveProject(false); }, [this] { return SaveProject(true); },
             kProject},
            {"export", [this] { Export(false); }, [this] { return Export(true); }, kExport},
            {"profile", [] { SaveProfile(false); },
             [] {
                 SaveProfile(true);
                 return true;
             },
             kProfile, false},
            {"colour frames", [] { SaveFrameList(false); },
             [] {
                 SaveFrameList(true);
                 return true;
             },
             kFrameList, false},
        };
    }

    /// The old page holds the red photo, the new one the blue photo too.
    bool SaveProject(bool newVersion) {
        SceneGraph project;
        project.GetPageObject()->SetSize(400.0f, 300.0f);
        project.GetPageObject()->RefreshActualSize();
        AddPhoto(project, red, CRect(10, 10, 100, 100));
        if (newVersion) {
            AddPhoto(project, blue, CRect(150, 10, 250, 100));
        }
        return XMLLoader::SaveScene(&project, kProject, false, 3);
    }

    bool Export(bool newVersion) {
        page.GetPageObject()->SetSize(newVersion ? 80.0f : 40.0f, 30.0f);
        page.GetPageObject()->RefreshActualSize();
        return page.FastSaveToJPG(nullptr, kExport, CRect());
    }

    static void SaveProfile(bool newVersion) {
        Preferences::m_strDefaultBackGndImage = newVersion ? L"C:\\new.jpg" : L"C:\\old.jpg";
        Preferences::Save();
    }

    static void SaveFrameList(bool newVersion) {
        BoarderManager& library = *BoarderManager::GetInstance();
        library.Init(kDataFolder);
        while (library.GetColorBorderTemplatesCount() > 0) {
            library.DeleteColorBorderTemplate(0);
        }
        SColorBorderProp frame;
        frame.m_crBorderColor = newVersion ? RGB(1, 2, 3) : RGB(200, 100, 50);
        frame.m_iBorderWidth = newVersion ? 9 : 4;
        library.AddColorBorderTemplate(frame);
        BoarderManager::StaticDestroy();
    }

    /// The content that the old state and the new one give the case's file.
    std::pair<std::string, std::string> Versions(const Case& c) {
        c.restoreOld();
        const std::string old = Content(c.file);
        EXPECT_TRUE(c.save()) << c.name;
        const std::string made = Content(c.file);
        c.restoreOld();
        EXPECT_FALSE(old.empty()) << c.name;
        EXPECT_NE(old, made) << c.name;
        return {old, made};
    }

    /// The project on disk opens, and each of its photos shows one of the two pictures whole.
    void ExpectProjectOpensWhole() {
        SceneGraph opened;
        ASSERT_TRUE(XMLLoader::LoadScene(&opened, kProject, false));
        ASSERT_GE(opened.GetSceneObjectCount(), 1);
        for (int i = 0; i < opened.GetSceneObjectCount(); ++i) {
            const SPhotoObject* photo = PhotoAt(opened, i);
            ASSERT_NE(photo, nullptr);
            const CString& stored = photo->m_strImagePath;
            EXPECT_TRUE(HaveSameContent(stored, i == 0 ? red : blue)) << stored;
        }
    }

    CString red;
    CString blue;
};

TEST_F(FailingDiskTest, EachFailingStepLeavesTheOldFileOrTheNewAndIsReported) {
    for (const Case& c : Cases()) {
        const auto [old, made] = Versions(c);
        int step = 1;
        for (;; ++step) {
            c.restoreOld();
            host.messages.clear();
            ArmWriteFault(step);
            const bool saved = c.save();
            const bool met = WriteFaultMet();
            ArmWriteFault(0);
            const std::string now = Content(c.file);
            EXPECT_TRUE(now == old || now == made) << c.name << " step " << step;
            if (!met) {
                EXPECT_TRUE(saved) << c.name;
                EXPECT_EQ(now, made) << c.name;
                break;
            }
            // A failure after the new file took its place may still be told; the old file left in
            // place always is.
            if (now == old && c.reports) {
                EXPECT_FALSE(saved) << c.name << " step " << step;
            }
            if (std::string(c.name) == "project") {
                ExpectProjectOpensWhole();
            }
        }
        // Every operation writes its file through several steps: the temporary file, its
        // bytes, and the renaming at least.
        EXPECT_GE(step, 4) << c.name;
    }
}

TEST_F(FailingDiskTest, AProcessKilledAtAnyStepLeavesTheOldFileOrTheNew) {
    for (const Case& c : Cases()) {
        const auto [old, made] = Versions(c);
        int step = 1;
        for (; KilledAtStep(step, [&c] { c.save(); }); ++step) {
            const std::string now = Content(c.file);
            EXPECT_TRUE(now == old || now == made) << c.name << " step " << step;
            if (std::string(c.name) == "project") {
                ExpectProjectOpensWhole();
            }
            c.restoreOld();
        }
        EXPECT_EQ(Content(c.file), made) << c.name;
        EXPECT_GE(step, 4) << c.name;
    }
}

TEST_F(FailingDiskTest, AProcessKilledAtRandomMomentsLeavesTheOldFileOrTheNew) {
    // The moments are drawn from a fixed seed; whether one falls before, inside or after the
    // saving does not matter, only what is left.
    std::mt19937 random(20240229);
    std::uniform_int_distribution<int> delay(0, 3000);
    for (const Case& c : Cases()) {
        const auto [old, made] = Versions(c);
        for (int attempt = 0; attempt < 12; ++attempt) {
            const pid_t child = fork();
            if (child == 0) {
                for (;;) {
                    c.save();
                    c.restoreOld();
                }
            }
            usleep(static_cast<useconds_t>(delay(random)));
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const std::string now = Content(c.file);
            EXPECT_TRUE(now == old || now == made) << c.name << " attempt " << attempt;
            if (std::string(c.name) == "project") {
                ExpectProjectOpensWhole();
            }
            c.restoreOld();
        }
    }
}

}  // namespace
}  // namespace tessarine::test
