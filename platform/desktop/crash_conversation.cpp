#include "platform/desktop/crash_conversation.h"

#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/host.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessarine {

namespace {

// Long enough for someone to read the question; a copy that hangs on a lock that a dead thread
// held is given up after it.
constexpr long kAnswerSeconds = 60;
constexpr long kPollNanoseconds = 10'000'000;
constexpr int kAnswerMask = 0xFF;
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

[[noreturn]] void Answer(const char* text, const char* caption, unsigned flags) {
    // A crash of this copy must end it, not report it a second time.
    for (const int signal : kFatalSignals) {
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigaction(signal, &action, nullptr);
    }
    int answer = kNoAnswer;
    try {
        answer = GetHost().ShowMessage(FromUtf8(text), FromUtf8(caption), flags);
    } catch (...) {
        answer = kNoAnswer;
    }
    _exit(answer & kAnswerMask);
}

long SecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec - start.tv_sec;
}

}  // namespace

int AskHostFromCopy(const char* text, const char* caption, unsigned flags) {
    // Unlike fork, _Fork runs no handlers that could take the allocator's locks.
    const pid_t child = _Fork();
    if (child == 0) {
        Answer(text, caption, flags);
    }
    if (child < 0) {
        return kNoAnswer;
    }
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : kNoAnswer;
        }
        const bool lost = done < 0 && errno != EINTR;
        if (lost || SecondsSince(start) >= kAnswerSeconds) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return kNoAnswer;
        }
        const timespec pause{0, kPollNanoseconds};
        nanosleep(&pause, nullptr);
    }
}

}  // namespace tessarine
