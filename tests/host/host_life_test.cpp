// The library loaded, used through a host's whole life and unloaded, twice in one process. Under
// the leak checker, whatever a life leaves allocated fails the program at its exit.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

using RunHostLife = int (*)(const char*);

class HostLifeTest : public ::testing::Test {
protected:
    HostLifeTest() {
        std::string name = fs::temp_directory_path() / "tessarine-host.XXXXXX";
        EXPECT_NE(mkdtemp(name.data()), nullptr);
        root = name;
    }
    ~HostLifeTest() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
};

TEST_F(HostLifeTest, TwoLivesInOneProcessEachStartAndEndWhole) {
    for (int life = 1; life <= 2; ++life) {
        void* module = dlopen(HOST_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        const auto run = reinterpret_cast<RunHostLife>(dlsym(module, "RunHostLife"));
        ASSERT_NE(run, nullptr) << dlerror();
        // The second life finds the files of the first: the profile, the colour frames and
        // the template's thumbnail are read back rather than made.
        EXPECT_EQ(run(root.c_str()), 0) << "life " << life;
        EXPECT_EQ(dlclose(module), 0) << dlerror();
    }
}

}  // namespace
