/*
 * Opens regular files and moves bytes through descriptors, carrying on after partial transfers and
 * calls interrupted by a signal. The descriptors passed in stay open, and reading and writing go
 * on from their current offset.
 */
#include "platform/system/file_io.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessarine {

namespace {

constexpr std::uint64_t kFirstChunkBytes = 4096;
constexpr std::size_t kLargestChunkBytes = std::size_t{1} << 26;

}  // namespace

FileDescriptor OpenRegularFile(const std::filesystem::path& path) {
    if (path.empty()) {
        return {};
    }
    // O_NONBLOCK keeps the open itself from waiting for a pipe's writer. The type is checked on
    // the open descriptor, so the answer is about the very file that will be read.
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    return file;
}

std::optional<Bytes> ReadUpTo(int descriptor, std::uint64_t count, std::uint64_t expected) {
    Bytes content;
    while (content.size() < count) {
        const std::size_t had = content.size();
        // The buffer doubles as data arrives: with nothing expected, full reads ask for 4096,
        // 4096, 8192 and 16384 bytes, up to 64 MiB at a time.
        const std::uint64_t wanted = had == 0 ? std::max(expected, kFirstChunkBytes) : had;
        const std::size_t chunk = static_cast<std::size_t>(
            std::min({count - had, wanted, std::uint64_t{kLargestChunkBytes}}));
        content.resize(had + chunk);
        const ssize_t got = read(descriptor, content.data() + had, chunk);
        if (got < 0 && errno == EINTR) {
            // The size has to equal the bytes received, since it is also the next write position.
            content.resize(had);
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        content.resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    return content;
}

bool WriteAll(int descriptor, std::span<const BYTE> content) {
    if (const std::optional<WriteFault> fault = TakeWriteStep()) {
        // A disk runs full, or a process dies, part of the way through.
        const std::span<const BYTE> half = content.first(content.size() / 2);
        [[maybe_unused]] const ssize_t ignored = write(descriptor, half.data(), half.size());
        // This comes after the partial write, which could otherwise overwrite the errno set here.
        MeetWriteFault(*fault);
        return false;
    }
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes written counts as failure, or the loop might never end.
        if (written <= 0) {
            return false;
        }
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace tessarine
