#pragma once

#include <tessarine/platform/system/export.h>

#include <cstdio>
#include <mutex>

/// A text file of time-stamped lines, emptied at the first line of the process and at the first
/// line of each new hour of the local time. Lines from several threads never interleave.
///
/// The log owns its open file and closes it when it is destroyed; a copy names the same file but
/// opens it on its own. A line that cannot be written is lost and nothing else changes.
class TESSARINE_API CLogFile {
public:
    static constexpr int kMaxNameBytes = 2048;  ///< the NUL included

    /// Logs to "Log_Default_" in the current folder; nothing is created before the first line.
    CLogFile();

    /// Takes only the file name of `other`.
    CLogFile(const CLogFile& other);
    CLogFile& operator=(const CLogFile& other);

    ~CLogFile();

    /// Names the file: `folder`, a "\" and `name`, or `name` alone without a folder. A final "/"
    /// of the folder counts as "\" and a leading "\" or "/" of the result is dropped. The name
    /// takes effect when the file is next opened. False, with no change, for an empty name and
    /// for a result that would not leave 16 bytes to spare. Call it before logging starts.
    bool Init(const char* name, const char* folder);

    /// Appends "yyyy mm/dd hh:mm:ss text"; false, with the line lost, when the file cannot be
    /// opened. The next call tries again.
    bool Write(const char* text);

private:
    enum State { kNeverOpened, kOpen, kClosedForNewHour, kClosedForGood };

    char m_szFileName[kMaxNameBytes];
    std::mutex m_lock;
    int m_iHour;
    State m_state = kNeverOpened;
    std::FILE* m_pFile = nullptr;
};

/// The log of the library.
extern TESSARINE_API CLogFile LogFile;
