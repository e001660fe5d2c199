/*
 * Builds a stamp from a single stat call, so that its parts are read together. Links are followed:
 * the stamp keeps the path as converted, but describes the file it leads to.
 */
#include "platform/system/file_stamp.h"

#include <tessarine/platform/system/native_path.h>

#include <sys/stat.h>

namespace tessarine {

namespace {

constexpr std::int64_t kNanoseconds = 1'000'000'000;

// The seconds are widened to 64 bits before multiplying; 2 s and 5 ns give 2,000,000,005.
std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * kNanoseconds + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> StampOfFile(const wchar_t* path) {
    const std::filesystem::path native = path ? ToNativePath(path) : std::filesystem::path();
    struct stat status {};
    if (native.empty() || ::stat(native.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return FileStamp{native.string(),
                     static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::uint64_t>(status.st_size),
                     Nanoseconds(status.st_mtim),
                     Nanoseconds(status.st_ctim)};
}

}  // namespace tessarine
