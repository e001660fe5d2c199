/*
 * Exercises CLogFile against real files in a sandbox, then ThrowError, which needs no files. A log
 * opens its file on a write, not when it is constructed or named, so most tests write first and
 * then read the file back. Opening is tied to the local hour, and the tests force an hour change
 * by switching the time zone through SetZone instead of waiting. The fixture's destructor drops
 * that zone again.
 */
#include <tessarine/foundation/error.h>
#include <tessarine/foundation/log_file.h>

#include "support/sandbox.h"

#include <cstdlib>
#include <ctime>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Log = tessarine::test::Sandbox;

/// Moves the local time by whole hours, through the time zone.
void SetZone(const char* zone) {
    // The zone string follows POSIX, where the sign is reversed: "UTC-1" is one hour ahead of UTC,
    // so going from "UTC0" to "UTC-1" changes the local hour at once.
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; changing the environment alone need not affect later
    // local times.
    tzset();
}

class LogFileTest : public Log {
protected:
    // TZ belongs to the whole process, so it is removed here even when an ASSERT ends a test
    // early.
    ~LogFileTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(LogFileTest, WritesTimeStampedLinesToTheDefaultFile) {
    CLogFile log;
    EXPECT_FALSE(Exists("Log_Default_"));
    EXPECT_TRUE(log.Write("first"));
    EXPECT_TRUE(log.Write("second"));
    // regex_match must cover the whole text, so the file may hold nothing besides these two lines
    // in this order.
    const std::regex lines(
        R"(\d{4} \d\d/\d\d \d\d:\d\d:\d\d first\n\d{4} \d\d/\d\d \d\d:\d\d:\d\d second\n)");
    EXPECT_TRUE(std::regex_match(Read("Log_Default_"), lines)) << Read("Log_Default_");
}

TEST_F(LogFileTest, StampsTheLocalTime) {
    SetZone("UTC0");
    CLogFile log;
    ASSERT_TRUE(log.Write("x"));
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char expected[32];
    // Stops after the hour, because minutes and seconds could move on between the write and the
    // call to time. "YYYY MM/DD HH:" is 14 characters, the length cut from the file below.
    std::strftime(expected, sizeof expected, "%Y %m/%d %H:", &utc);
    EXPECT_EQ(Read("Log_Default_").substr(0, 14), expected);
}

TEST_F(LogFileTest, StartsAfreshWhenTheHourChanges) {
    SetZone("UTC0");
    CLogFile log;
    ASSERT_TRUE(log.Write("old"));
    SetZone("UTC-1");
    ASSERT_TRUE(log.Write("new"));
    const std::string content = Read("Log_Default_");
    EXPECT_EQ(content.find("old"), std::string::npos) << content;
    EXPECT_NE(content.find("new"), std::string::npos) << content;
}

TEST_F(LogFileTest, InitNamesTheFileInAFolder) {
    // The folder may end in a backslash, a slash or neither, or lack a drive. The second member is
    // not passed to Init; it is the text written and then searched for.
    const std::pair<const char*, const char*> folders[] = {
        {"T:\\logs\\", "T:\\logs\\run.log"},
        {"T:\\logs/", "T:\\logs\\run.log"},
        {"T:\\logs", "T:\\logs\\run.log"},
        {"\\logs", "logs\\run.log"},
    };
    Write("logs/.keep");
    for (const auto& [folder, name] : folders) {
        CLogFile log;
        ASSERT_TRUE(log.Init("run.log", folder)) << folder;
        ASSERT_TRUE(log.Write(name)) << folder;
        EXPECT_NE(Read("logs/run.log").find(name), std::string::npos) << folder;
    }
    CLogFile plain;
    ASSERT_TRUE(plain.Init("plain.log", nullptr));
    ASSERT_TRUE(plain.Write("x"));
    EXPECT_TRUE(Exists("plain.log"));
}

TEST_F(LogFileTest, InitRefusesEmptyAndOverlongNames) {
    CLogFile log;
    EXPECT_FALSE(log.Init("", "T:\\logs\\"));
    EXPECT_FALSE(log.Init(nullptr, nullptr));
    // "run.log" has 7 characters, so 2024 + 1 + 7 = 2032 even before a separator is counted, one
    // more than the 2031 that the last line accepts.
    const std::string folder(2031 - 7, 'f');
    EXPECT_FALSE(log.Init("run.log", (folder + "x").c_str()));
    EXPECT_FALSE(log.Init(std::string(2032, 'n').c_str(), nullptr));
    // A refused Init leaves the log usable under the name it had, here the default one.
    ASSERT_TRUE(log.Write("kept"));
    EXPECT_TRUE(Exists("Log_Default_"));
    EXPECT_TRUE(log.Init(std::string(2031, 'n').c_str(), nullptr));
}

TEST_F(LogFileTest, RetriesAFileThatCouldNotBeCreated) {
    CLogFile log;
    // Init succeeds although the folder does not exist yet; the missing folder shows up only in
    // the result of Write.
    ASSERT_TRUE(log.Init("run.log", "T:\\later"));
    EXPECT_FALSE(log.Write("lost"));
    // Putting a file there creates the folder. The next write tries to open the log again, but the
    // line that failed is not kept for it.
    Write("later/.keep");
    EXPECT_TRUE(log.Write("kept"));
    const std::string content = Read("later/run.log");
    EXPECT_EQ(content.find("lost"), std::string::npos);
    EXPECT_NE(content.find("kept"), std::string::npos);
}

TEST_F(LogFileTest, RenamesOnlyAtTheNextOpening) {
    SetZone("UTC0");
    CLogFile log;
    ASSERT_TRUE(log.Write("one"));
    ASSERT_TRUE(log.Init("next.log", nullptr));
    // The default file is already open, so this line still goes there; the new name waits until
    // the changed hour forces another opening.
    ASSERT_TRUE(log.Write("two"));
    EXPECT_FALSE(Exists("next.log"));
    EXPECT_NE(Read("Log_Default_").find("two"), std::string::npos);
    SetZone("UTC-1");
    ASSERT_TRUE(log.Write("three"));
    EXPECT_NE(Read("next.log").find("three"), std::string::npos);
}

TEST_F(LogFileTest, KeepsTheLinesOfSeveralThreadsWhole) {
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    CLogFile log;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The log is shared by reference, while t is copied because the loop goes on changing it.
        threads.emplace_back([&log, t] {
            const std::string text = "thread " + std::to_string(t) + std::string(100, 'x');
            for (int i = 0; i < kLines; ++i) {
                log.Write(text.c_str());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::istringstream content(Read("Log_Default_"));
    const std::regex line(R"(\d{4} \d\d/\d\d \d\d:\d\d:\d\d thread \dx{100})");
    int count = 0;
    // Interleaved writes would break the pattern, and lost ones would lower the count below 4 *
    // 200 = 800.
    for (std::string text; std::getline(content, text); ++count) {
        ASSERT_TRUE(std::regex_match(text, line)) << text;
    }
    EXPECT_EQ(count, kThreads * kLines);
}

TEST_F(LogFileTest, CopiesOnlyTheName) {
    CLogFile named;
    ASSERT_TRUE(named.Init("copy.log", nullptr));
    CLogFile copy;
    // Assignment carries over the name but not an open file; the copy opens copy.log itself on its
    // first write.
    copy = named;
    ASSERT_TRUE(copy.Write("x"));
    EXPECT_TRUE(Exists("copy.log"));
    EXPECT_FALSE(Exists("Log_Default_"));
}

TEST(ThrowError, ThrowsTheFormattedMessage) {
    try {
        ThrowError(L"Load XML file %s failed (%d)", L"a.xml", 7);
        FAIL() << "nothing thrown";
    } catch (const wchar_t* message) {
        EXPECT_EQ(std::wstring(message), L"Load XML file a.xml failed (7)");
    }
    try {
        ThrowError(L"%s", std::wstring(5000, L'm'));
    } catch (void* message) {
        // The 5000 characters are cut to kMaxErrorChars - 1, which leaves one place for the
        // terminator.
        EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(message)),
                  std::wstring(kMaxErrorChars - 1, L'm'));
    }
}

}  // namespace
