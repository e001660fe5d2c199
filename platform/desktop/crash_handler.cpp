/*
 * Turns fatal signals and uncaught exceptions into a question to the user, a written report and an
 * exit. InstallCrashHandler prepares the texts, the backtrace and a spare stack while the process
 * is still healthy. OnFatalSignal and OnTerminate both end in HandleCrash, which lets one thread
 * through, works from those prepared globals and never returns.
 */
#include <tessarine/platform/desktop/crash_handler.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/desktop/crash_conversation.h"
#include "platform/desktop/crash_report.h"

#include <array>
#include <atomic>
#include <csignal>
#include <exception>

#include <unistd.h>

namespace tessarine {

namespace {

constexpr std::size_t kAlternateStackBytes = 1 << 20;  // room for the host's code in the copy
// The exit status follows the shell's convention: 128 plus the signal, so 134 for SIGABRT.
constexpr int kSignalExitBase = 128;
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

struct PreparedTexts {
    ReportText caption;
    ReportText question;
    ReportText nativePath;
    ReportText shownPath;
    ReportText savedFormat;
    ReportText createFailedFormat;
    ReportText saveFailedFormat;
};

// Everything the handler needs is made ready here, so that it allocates nothing.
PreparedTexts g_texts;
// Global so that the pointer placed in CrashFacts outlives the exception it was copied from.
ReportText g_exceptionText;
ReportText g_outcome;
// After a stack overflow the thread's own stack has no room left for the handler, so this one is
// set aside in static storage.
alignas(16) std::array<char, kAlternateStackBytes> g_alternateStack;
// Zero while nobody has claimed the report; no thread has that id.
std::atomic<pid_t> g_reportingThread = 0;

void Prepare(ReportText& prepared, const CString& text) {
    // Cleared first, so that installing again replaces a text instead of adding to it.
    prepared.Clear();
    prepared.Append(ToUtf8(text));
}

// A second crash while the report is made ends the process at once; a crash of another thread
// waits for the process to end.
void ClaimReport() {
    const pid_t self = gettid();
    pid_t expected = 0;
    // One thread wins the exchange. For a loser, `expected` now holds the winner's id, which tells
    // a second crash of the same thread from a crash of another.
    if (g_reportingThread.compare_exchange_strong(expected, self)) {
        return;
    }
    if (expected == self) {
        _exit(kSignalExitBase + SIGABRT);
    }
    // pause() returns after a handled signal, hence the loop.
    for (;;) {
        pause();
    }
}

const ReportText& OutcomeFormat(ReportStage stage) {
    switch (stage) {
        case ReportStage::Saved:
            return g_texts.savedFormat;
        case ReportStage::NotCreated:
            return g_texts.createFailedFormat;
        case ReportStage::NotSaved:
            break;
    }
    return g_texts.saveFailedFormat;
}

[[noreturn]] void HandleCrash(const CrashFacts& facts) {
    ClaimReport();
    const int answer =
        AskHostFromCopy(g_texts.question.c_str(), g_texts.caption.c_str(), MB_YESNO | MB_ICONSTOP);
    // Without an answer the report is still written, but the outcome is not shown, as the
    // conversation has already failed once. Only an answer other than yes skips the report.
    if (answer == IDYES || answer == kNoAnswer) {
        const ReportOutcome outcome =
            WriteReport(g_texts.nativePath.c_str(), g_texts.caption, facts);
        ExpandOutcome(g_outcome, OutcomeFormat(outcome.stage).View(), g_texts.shownPath.View(),
                      outcome.error);
        if (answer == IDYES) {
            AskHostFromCopy(g_outcome.c_str(), g_texts.caption.c_str(), MB_OK | MB_ICONINFORMATION);
        }
    }
    // Leaves without running exit handlers or static destructors, which might touch the damaged
    // state.
    _exit(kSignalExitBase + facts.signal);
}

extern "C" void OnFatalSignal(int signal, siginfo_t* info, void* /*context*/) {
    HandleCrash(CrashFacts{signal, info ? info->si_addr : nullptr, nullptr});
}

[[noreturn]] void OnTerminate() {
    g_exceptionText.Clear();
    // Stays in place when the thrown object is not a std::exception, or when terminate was called
    // with no exception in flight.
    g_exceptionText.Append("unknown");
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& exception) {
            g_exceptionText.Clear();
            g_exceptionText.Append(exception.what());
        } catch (...) {
        }
    }
    HandleCrash(CrashFacts{SIGABRT, nullptr, g_exceptionText.c_str()});
}

void InstallSignalHandlers() {
    stack_t stack{};
    stack.ss_sp = g_alternateStack.data();
    stack.ss_size = g_alternateStack.size();
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // SA_SIGINFO selects the handler with three arguments, which supplies the fault address;
    // SA_ONSTACK makes it run on the alternate stack.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // A fault while the report is made then ends the process instead of nesting.
    for (const int signal : kFatalSignals) {
        sigaddset(&action.sa_mask, signal);
    }
    for (const int signal : kFatalSignals) {
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

void InstallCrashHandler(const CrashReportSettings& settings) {
    Prepare(g_texts.caption, settings.caption);
    Prepare(g_texts.question, settings.question);
    g_texts.nativePath.Clear();
    // The path is kept twice: in native form for writing the report, and as UTF-8 for the message.
    g_texts.nativePath.Append(ToNativePath(settings.reportPath).string());
    Prepare(g_texts.shownPath, settings.reportPath);
    Prepare(g_texts.savedFormat, settings.savedFormat);
    Prepare(g_texts.createFailedFormat, settings.createFailedFormat);
    Prepare(g_texts.saveFailedFormat, settings.saveFailedFormat);
    PrepareBacktrace();
    // Comes after all the preparation, since a crash may arrive as soon as the handlers are in
    // place.
    InstallSignalHandlers();
    std::set_terminate(OnTerminate);
}

}  // namespace tessarine
