#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

namespace tessarine {

/// What the crash handler says and where it writes its report.
struct CrashReportSettings {
    CString caption;   ///< of every message
    CString question;  ///< asked, with Yes and No, before the report is written
    CString reportPath;
    CString savedFormat;         ///< "%s" is the report's path
    CString createFailedFormat;  ///< "%s" is the path, "%u" the system's error number
    CString saveFailedFormat;    ///< likewise
};

/// Installs the crash handler for fatal signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) and
/// for exceptions that nothing catches, replacing the settings of an earlier call. A stack
/// overflow is handled on an alternate stack of the calling thread only; elsewhere it kills the
/// process outright.
///
/// On a crash the question goes to the host. Yes writes a report of the signal, its address,
/// the thread, the backtrace and the loaded modules, and then the host is told the outcome; the
/// process ends with the status 128 plus the signal's number (SIGABRT for an exception). The
/// host is asked from a copy of the process, so that a broken heap or a lock that a dead thread
/// held cannot stop the handler: when that copy dies or gives no answer within a minute, the
/// report is written all the same.
TESSARINE_API void InstallCrashHandler(const CrashReportSettings& settings);

}  // namespace tessarine
