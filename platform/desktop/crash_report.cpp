/*
 * Writes a plain text report of a crash straight to a file descriptor, with buffers on the stack.
 * WriteReport opens the file, then sends the facts, the stack frames and the process's memory map
 * through one ReportFile, which remembers the first failure for the returned outcome.
 * PrepareBacktrace has to run earlier, while the process is still healthy. ExpandOutcome turns the
 * path and error of an outcome into a message.
 */
#include "platform/desktop/crash_report.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace tessarine {

namespace {

constexpr int kMaxFrames = 128;
constexpr std::size_t kCopyChunk = 4096;
constexpr mode_t kReportMode = 0644;

struct SignalName {
    int signal;
    const char* name;
    bool hasAddress;
};

constexpr std::array kSignalNames = {
    SignalName{SIGSEGV, "SIGSEGV (invalid memory access)", true},
    SignalName{SIGBUS, "SIGBUS (bus error)", true},
    SignalName{SIGILL, "SIGILL (illegal instruction)", true},
    SignalName{SIGFPE, "SIGFPE (arithmetic error)", true},
    SignalName{SIGABRT, "SIGABRT (abort)", false},
};

/// Writes to a file and keeps the first error.
class ReportFile {
public:
    explicit ReportFile(int descriptor) : m_descriptor(descriptor) {}

    // Goes on after a partial write: if 6 of 10 bytes are taken, the last 4 go out in the next
    // round. A call interrupted by a signal is tried again; another error ends this call and turns
    // later ones into no-ops.
    void Write(std::string_view text) {
        while (!text.empty() && m_error == 0) {
            const ssize_t written = write(m_descriptor, text.data(), text.size());
            if (written < 0 && errno != EINTR) {
                m_error = errno;
            } else if (written > 0) {
                text.remove_prefix(static_cast<std::size_t>(written));
            }
        }
    }

    // A source that cannot be opened adds nothing and is not counted as an error, since m_error
    // speaks of the report alone.
    void CopyFrom(const char* path) {
        const int source = open(path, O_RDONLY | O_CLOEXEC);
        if (source < 0) {
            return;
        }
        std::array<char, kCopyChunk> chunk;
        for (;;) {
            const ssize_t count = read(source, chunk.data(), chunk.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                break;
            }
            Write(std::string_view(chunk.data(), static_cast<std::size_t>(count)));
        }
        close(source);
    }

    // backtrace_symbols_fd writes to the descriptor itself, where backtrace_symbols would allocate
    // its result. The text still lands in order because Write keeps no buffer.
    void WriteBacktrace() {
        std::array<void*, kMaxFrames> frames;
        const int count = backtrace(frames.data(), kMaxFrames);
        if (m_error == 0) {
            backtrace_symbols_fd(frames.data(), count, m_descriptor);
        }
    }

    // An error from close counts only if no write failed before. No destructor closes the
    // descriptor, so the owner has to call this, once.
    int Close() {
        if (close(m_descriptor) != 0 && m_error == 0) {
            m_error = errno;
        }
        return m_error;
    }

private:
    int m_descriptor;
    int m_error = 0;
};

void WriteFacts(ReportFile& file, const ReportText& caption, const CrashFacts& facts) {
    ReportText line;
    line.Append("Crash report of ");
    line.Append(caption.View());
    line.Append("\n\nSignal: ");
    line.AppendDecimal(static_cast<std::uint64_t>(facts.signal));
    for (const SignalName& known : kSignalNames) {
        if (known.signal == facts.signal) {
            line.Append(" ");
            line.Append(known.name);
            // With an exception the address is left out, even for a signal that has one.
            if (known.hasAddress && !facts.exception) {
                line.Append("\nAddress: ");
                line.AppendAddress(reinterpret_cast<std::uintptr_t>(facts.address));
            }
        }
    }
    if (facts.exception) {
        line.Append("\nUncaught exception: ");
        line.Append(facts.exception);
    }
    line.Append("\nProcess: ");
    line.AppendDecimal(static_cast<std::uint64_t>(getpid()));
    line.Append("\nThread: ");
    line.AppendDecimal(static_cast<std::uint64_t>(gettid()));
    line.Append("\n\nBacktrace:\n");
    file.Write(line.View());
}

}  // namespace

void PrepareBacktrace() {
    std::array<void*, 1> frame;
    backtrace(frame.data(), static_cast<int>(frame.size()));
}

ReportOutcome WriteReport(const char* path, const ReportText& caption, const CrashFacts& facts) {
    const int descriptor = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReportMode);
    if (descriptor < 0) {
        return {ReportStage::NotCreated, errno};
    }
    ReportFile file(descriptor);
    // The facts go first and are written at once, so they are in the file before the stack is
    // walked.
    WriteFacts(file, caption, facts);
    file.WriteBacktrace();
    file.Write("\nLoaded modules:\n");
    file.CopyFrom("/proc/self/maps");
    const int error = file.Close();
    return {error == 0 ? ReportStage::Saved : ReportStage::NotSaved, error};
}

// Inserted text is not scanned again, so a path that holds "%u" stays as it is. With path "a" and
// error 13, "%s: %u" gives "a: 13". `format` must not be a view of `text`, which is cleared first.
void ExpandOutcome(ReportText& text, std::string_view format, std::string_view path, int error) {
    constexpr std::string_view kPathField = "%s";
    constexpr std::string_view kErrorField = "%u";
    text.Clear();
    while (!format.empty()) {
        if (format.starts_with(kPathField)) {
            text.Append(path);
            format.remove_prefix(kPathField.size());
        } else if (format.starts_with(kErrorField)) {
            text.AppendDecimal(static_cast<std::uint64_t>(error));
            format.remove_prefix(kErrorField.size());
        } else {
            text.Append(format.substr(0, 1));
            format.remove_prefix(1);
        }
    }
}

}  // namespace tessarine
