/*
 * Completes engine paths and carries out plain file operations: reading, comparing, creating and
 * removing. FullPath works on the text and asks the system for the current folder only when the
 * path depends on it. The file operations convert the path to a native one and treat an empty
 * result as failure. Content is read through OpenRegularFile, so folders, pipes and devices are
 * refused.
 */
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/system/engine_path.h"
#include "platform/system/file_io.h"
#include "platform/system/native_names.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarine {

namespace {

// A separator is added only where one is missing: "C:\" with "a" and "b" gives "C:\a\b", and an
// empty head gives "a\b".
std::wstring JoinLevels(std::wstring head, const std::vector<std::wstring>& levels) {
    for (const std::wstring& level : levels) {
        if (!head.empty() && head.back() != L'\\') {
            head += L'\\';
        }
        head += level;
    }
    return head;
}

std::vector<std::wstring> LevelsAfterDrive(const CString& fullPath) {
    std::vector<std::wstring> levels;
    // Skips a start such as "C:\". The limit matters for shorter paths, since substr throws when
    // it starts beyond the end.
    AppendLevels(levels, fullPath.View().substr(std::min(3, fullPath.GetLength())));
    return levels;
}

constexpr std::size_t kCompareChunk = 64 * 1024;

}  // namespace

CString FullPath(const wchar_t* path) {
    if (IsNullOrEmpty(path)) {
        return {};
    }
    const EnginePathStart start = ParsePathStart(path);
    std::wstring head;
    std::vector<std::wstring> levels;
    switch (start.start) {
        case PathStart::Network:
            head = L"\\\\";
            break;
        case PathStart::Drive:
            head = {start.drive, L':', L'\\'};
            break;
        // Returns at once, so the joining and the trailing separator below do not apply to a
        // native path.
        case PathStart::NativeRoot:
            return FromNativePath(fs::path(EncodeNativeName(path)));
        // Both take the drive of the current folder, but only a relative path takes its levels
        // too. From "C:\work", "\a" becomes "C:\a", and "a" becomes "C:\work\a".
        case PathStart::DriveRoot:
        case PathStart::Relative: {
            std::error_code error;
            const CString current = FromNativePath(fs::current_path(error));
            head = current.Left(3);
            if (start.start == PathStart::Relative) {
                levels = LevelsAfterDrive(current);
            }
            break;
        }
    }
    // A network path cannot climb above its server and share.
    constexpr std::size_t kNetworkRoot = 2;
    AppendLevels(levels, start.rest, start.start == PathStart::Network ? kNetworkRoot : 0);
    std::wstring full = JoinLevels(std::move(head), levels);
    // A closing separator in the input is kept, while a bare root such as "C:\" does not get a
    // second one.
    if (EndsWithSeparator(path) && full.back() != L'\\') {
        full += L'\\';
    }
    return CString(std::move(full));
}

CString ExecutablePath() {
    return FromNativePath(NativeExecutablePath());
}

EntryKind KindOfEntry(const wchar_t* path) {
    const fs::path native = ToNativePath(path);
    // stat follows links, so a link has the kind of its target, and a broken one is Missing.
    struct stat status {};
    if (native.empty() || stat(native.c_str(), &status) != 0) {
        return EntryKind::Missing;
    }
    return S_ISREG(status.st_mode)   ? EntryKind::File
           : S_ISDIR(status.st_mode) ? EntryKind::Folder
                                     : EntryKind::Other;
}

bool IsReadableFile(const wchar_t* path) {
    // Opening the file for real takes permissions into account, which its kind alone would not
    // show.
    return OpenRegularFile(ToNativePath(path)).IsOpen();
}

std::optional<Bytes> ReadFile(const wchar_t* path, std::uint64_t maxBytes) {
    const FileDescriptor file = OpenRegularFile(ToNativePath(path));
    struct stat status {};
    // The reported size turns away a file that is too large before anything is read.
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 ||
        static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew since from one that did not.
    std::optional<Bytes> content =
        ReadUpTo(file.Get(), maxBytes + 1, static_cast<std::uint64_t>(status.st_size) + 1);
    if (content && content->size() > maxBytes) {
        return std::nullopt;
    }
    return content;
}

std::optional<Bytes> ReadFileStart(const wchar_t* path, std::uint64_t count) {
    const FileDescriptor file = OpenRegularFile(ToNativePath(path));
    // A longer file is no error here: only its start is returned, and a shorter one is returned
    // whole.
    return file.IsOpen() ? ReadUpTo(file.Get(), std::min(count, kMaxFileBytes)) : std::nullopt;
}

bool HaveSameContent(const wchar_t* first, const wchar_t* second) {
    const FileDescriptor a = OpenRegularFile(ToNativePath(first));
    const FileDescriptor b = OpenRegularFile(ToNativePath(second));
    struct stat statusA {};
    struct stat statusB {};
    if (!a.IsOpen() || !b.IsOpen() || fstat(a.Get(), &statusA) != 0 ||
        fstat(b.Get(), &statusB) != 0 || statusA.st_size != statusB.st_size) {
        return false;
    }
    for (;;) {
        // ReadUpTo fills a chunk unless the file ends, so both chunks cover the same range even
        // when single reads come back short.
        const std::optional<Bytes> chunkA = ReadUpTo(a.Get(), kCompareChunk);
        const std::optional<Bytes> chunkB = ReadUpTo(b.Get(), kCompareChunk);
        if (!chunkA || !chunkB || *chunkA != *chunkB) {
            return false;
        }
        // The chunks are equal at this point, so one empty chunk means that both files have ended.
        if (chunkA->empty()) {
            return true;
        }
    }
}

bool CreateFolder(const wchar_t* path) {
    const fs::path native = ToNativePath(path);
    // mkdir makes one level only and fails if the name is taken, so an existing folder gives
    // false.
    return !native.empty() && !WriteStepFails() && mkdir(native.c_str(), 0777) == 0;
}

bool RemoveFile(const wchar_t* path) {
    const fs::path native = ToNativePath(path);
    struct stat status {};
    // lstat sees the link and not its target, so a link to a folder can be removed here, while a
    // real folder is refused.
    return !native.empty() && lstat(native.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) &&
           unlink(native.c_str()) == 0;
}

bool RemoveEmptyFolder(const wchar_t* path) {
    const fs::path native = ToNativePath(path);
    return !native.empty() && rmdir(native.c_str()) == 0;
}

bool IsSymbolicLink(const wchar_t* path) {
    const fs::path native = ToNativePath(path);
    struct stat status {};
    return !native.empty() && lstat(native.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

}  // namespace tessarine
