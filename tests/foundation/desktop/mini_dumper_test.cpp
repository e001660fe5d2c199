/*
 * Crashes child processes on purpose and checks what the crash handler leaves behind. A test
 * passes a host and a crashing function to RunCrash, which forks, enables the handler in the child
 * and waits for it to end. Parent and child share no memory after the fork, so results come back
 * through the exit status and through files in the sandbox: the report and the log of messages.
 * The handler is expected to end the process with 128 plus the signal number, whatever became of
 * the report.
 */
#include <tessarine/foundation/mini_dumper.h>
#include <tessarine/platform/system/code_page.h>

#include "support/sandbox.h"

#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarine::test {
namespace {

// The name comes from the application name given to Enable, "My App 2.1", with spaces turned into
// underscores and the dot into a hyphen.
constexpr char kReport[] = "app/My_App_2-1.dmp";
constexpr char kMessages[] = "messages.txt";

/// Answers questions with `answer` and appends every message it shows to a file, since it runs in
/// a copy of the crashing process.
class AnsweringHost : public Host {
public:
    AnsweringHost(std::filesystem::path file, int answer)
        : m_file(std::move(file)), m_answer(answer) {}

    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override {
        // The stream is a temporary that closes at the end of this statement, so the message is on
        // disk before the process dies. Appending keeps the question and the closing message in
        // order.
        std::ofstream(m_file, std::ios::app)
            << ToUtf8(caption) << '|' << flags << '|' << ToUtf8(text) << "\n--\n";
        return (flags & MB_YESNO) ? m_answer : IDOK;
    }

private:
    std::filesystem::path m_file;
    int m_answer;
};

/// Fails while it is asked.
class CrashingHost : public Host {
public:
    int ShowMessage(const CString&, const CString&, unsigned) override {
        std::raise(SIGSEGV);
        return IDYES;
    }
};

volatile int g_bottom = -1;  // never reached, so the recursion overflows the stack

[[gnu::noinline]] int Recurse(int depth) {
    // The volatile frame makes each level use stack, and reading it after the inner call keeps the
    // compiler from turning the recursion into a loop that would never overflow.
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    if (depth == g_bottom) {
        return 0;
    }
    return Recurse(depth + 1) + frame[0];
}

class MiniDumperTest : public Sandbox {
protected:
    /// Runs `crash` in a child process with the handler enabled and gives its wait status.
    int RunCrash(Host& crashHost, const std::function<void()>& crash) const {
        // The child works on a copy of the sandbox and the hosts. It must never return into the
        // test framework, which would then run the remaining tests twice; _exit also skips the
        // destructors that belong to the parent. Its status of 0 makes ExpectFailure fail when the
        // crash did not happen.
        const pid_t child = fork();
        if (child == 0) {
            SetHost(&crashHost);
            CMiniDumper::Enable(L"My App 2.1", true);
            crash();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    int RunCrash(int answer, const std::function<void()>& crash) const {
        AnsweringHost crashHost(Native(kMessages), answer);
        return RunCrash(crashHost, crash);
    }

    static void ExpectFailure(int status, int signal) {
        // The child has to exit by itself, not be killed by the signal. For SIGSEGV, number 11,
        // the status is 139.
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    }
};

// In the log format of AnsweringHost: caption, flags and text, then a separator line. The flags of
// 20 include MB_YESNO, so the host replies with its preset answer.
const char kQuestion[] =
    "My App 2.1|20|Corvana crashed :-(\r\n\r\nA diagnostic file can be created which will help "
    "the author to resolve this problem. This file will be saved on your Disk (and not sent)."
    "\r\n\r\nDo you want to create this file now?\n--\n";

TEST_F(MiniDumperTest, FaultWritesReadableReportBesideExecutable) {
    ExpectFailure(RunCrash(IDYES,
                           [] {
                               // Being volatile, the address is unknown to the compiler, which
                               // must then emit the faulting store. The report has to show this
                               // same 0x10.
                               volatile std::uintptr_t address = 0x10;
                               *reinterpret_cast<volatile int*>(address) = 1;
                           }),
                  SIGSEGV);

    const std::string report = Read(kReport);
    // Searching backwards from position 0 can match just at the start, so this tests the beginning
    // of the report.
    EXPECT_EQ(report.rfind("Crash report of My App 2.1\n\nSignal: 11 SIGSEGV", 0), 0u) << report;
    EXPECT_NE(report.find("\nAddress: 0x0000000000000010\n"), std::string::npos);
    EXPECT_NE(report.find("\nBacktrace:\n"), std::string::npos);
    EXPECT_NE(report.find("\nLoaded modules:\n"), std::string::npos);
    EXPECT_NE(report.find("libtessarine"), std::string::npos);

    EXPECT_EQ(Read(kMessages),
              std::string(kQuestion) +
                  "My App 2.1|64|Saved dump file to \"T:\\app\\My_App_2-1.dmp\"." +
                  "\r\n\r\nPlease send this file together with a detailed bug report to "
                  "support@corvana.example\r\n\r\nThank you for helping to improve Corvana.\n--\n");
}

TEST_F(MiniDumperTest, NoWritesNothingAndStillFails) {
    ExpectFailure(RunCrash(IDNO, [] { std::raise(SIGFPE); }), SIGFPE);
    EXPECT_FALSE(Exists(kReport));
    EXPECT_EQ(Read(kMessages), kQuestion);
}

TEST_F(MiniDumperTest, StackOverflowAndUncaughtExceptionAreReported) {
    // The overflowing stack has no room left for a signal handler, so a report here means that the
    // handler ran on a stack of its own.
    ExpectFailure(RunCrash(IDYES, [] { Recurse(0); }), SIGSEGV);
    EXPECT_NE(Read(kReport).find("Signal: 11 SIGSEGV"), std::string::npos);

    // Off the test's own thread, whose exceptions the test framework would catch.
    ExpectFailure(
        RunCrash(IDYES,
                 [] { std::thread([] { throw std::runtime_error("disk on fire"); }).join(); }),
        SIGABRT);
    const std::string report = Read(kReport);
    EXPECT_NE(report.find("Signal: 6 SIGABRT (abort)\nUncaught exception: disk on fire\n"),
              std::string::npos)
        << report;
}

TEST_F(MiniDumperTest, ReportIsWrittenWhenAskingTheHostFails) {
    CrashingHost crashHost;
    // The host raises SIGSEGV while it handles the question, yet the exit status and the report
    // must still name the first signal, SIGBUS.
    ExpectFailure(RunCrash(crashHost, [] { std::raise(SIGBUS); }), SIGBUS);
    EXPECT_NE(Read(kReport).find("Signal: 7 SIGBUS"), std::string::npos);
}

TEST_F(MiniDumperTest, BrokenHeapStillGivesReport) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator takes the double free first";
#endif
    ExpectFailure(RunCrash(IDYES,
                           [] {
                               // The volatile pointer keeps the compiler from dropping the
                               // allocation and its deletes. The C library detects the second
                               // delete and aborts, so the report has to be written while the heap
                               // is already damaged.
                               char* volatile block = new char[24];
                               delete[] block;
                               delete[] block;
                           }),
                  SIGABRT);
    EXPECT_NE(Read(kReport).find("Signal: 6 SIGABRT"), std::string::npos);
}

TEST_F(MiniDumperTest, ReportThatCannotBeCreatedIsSaid) {
    // A directory occupies the report's path, so opening it for writing fails with error 21,
    // EISDIR. The closing message carries that number, and the process still ends as for SIGABRT.
    std::filesystem::create_directory(Native(kReport));
    ExpectFailure(RunCrash(IDYES, [] { std::abort(); }), SIGABRT);
    EXPECT_EQ(Read(kMessages), std::string(kQuestion) +
                                   "My App 2.1|64|Failed to create dump file "
                                   "\"T:\\app\\My_App_2-1.dmp\".\r\n\r\nError: 21\n--\n");
}

}  // namespace
}  // namespace tessarine::test
