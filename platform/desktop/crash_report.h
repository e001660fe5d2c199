#pragma once

#include "platform/desktop/fixed_text.h"

#include <string_view>

namespace tessarine {

inline constexpr std::size_t kReportTextBytes = 4096;
using ReportText = FixedText<kReportTextBytes>;

struct CrashFacts {
    int signal;
    const void* address;    ///< where the fault was, for the signals that have one
    const char* exception;  ///< what an uncaught exception said; null after a signal
};

enum class ReportStage { Saved, NotCreated, NotSaved };

struct ReportOutcome {
    ReportStage stage;
    int error;  ///< the system's error number when not saved
};

/// Lets the backtrace load what it needs now, while the heap still works.
void PrepareBacktrace();

/// Writes the report of a crash to `path`, replacing any file there. Safe in a signal handler.
ReportOutcome WriteReport(const char* path, const ReportText& caption, const CrashFacts& facts);

/// Replaces "%s" in `format` by `path` and "%u" by `error`.
void ExpandOutcome(ReportText& text, std::string_view format, std::string_view path, int error);

}  // namespace tessarine
