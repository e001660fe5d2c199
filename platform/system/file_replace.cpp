/*
 * Writes whole files, either in place of a target or as a copy under a name not yet taken.
 * ReplaceFile fills a temporary file in the target's folder and renames it over the target only
 * once its content, size and closing have been checked, so a reader finds the old file or the new
 * one. TemporaryFile removes the unfinished file on an early return. The steps that write are
 * counted, so that an armed fault can stop the work at one of them.
 */
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/system/file_io.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarine {

namespace {

/// More links than this in a row are taken for a loop, as the kernel does.
constexpr int kMaxLinkDepth = 40;
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kDefaultUmask = 022;

/// The file that a chain of symbolic links ends at, which need not exist; nothing for a loop.
std::optional<fs::path> FollowLinks(fs::path path) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code error;
        // read_symlink fails on anything that is not a link, a missing file included, so an error
        // marks the end of the chain.
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            return path;
        }
        // A relative target counts from the link's own folder: "/a/link" pointing to "../b/f"
        // becomes "/a/../b/f".
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

/// The process's file-creation mask, read without changing it, which `umask` cannot do.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        constexpr std::string_view kField = "Umask:";
        if (!line.starts_with(kField)) {
            continue;
        }
        // In "Umask:\t0022" this finds the first zero, and base 8 gives 022. Without a value the
        // position is npos; it is cut to the line's end, the parse fails on empty text, and the
        // default is used.
        const std::size_t start = line.find_first_not_of(" \t", kField.size());
        mode_t mask = 0;
        const char* end = line.data() + line.size();
        const auto [unused, error] =
            std::from_chars(line.data() + std::min(start, line.size()), end, mask, 8);
        return error == std::errc() ? mask : kDefaultUmask;
    }
    return kDefaultUmask;
}

// The owner's write bit is the mark, whoever runs the process. access() alone would let root
// through.
bool IsReadOnly(const struct stat& status) {
    return (status.st_mode & S_IWUSR) == 0;
}

// The new name is stored in the folder, not in the file, so the folder needs its own fsync to keep
// a rename through a power cut.
bool SyncFolder(const fs::path& folder) {
    if (WriteStepFails()) {
        return false;
    }
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.IsOpen() && fsync(directory.Get()) == 0;
}

/// A file beside the target that is removed again unless it is kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& target) {
        // Short enough that a target name of the longest length still leaves room for it.
        constexpr std::size_t kLongestTitle = 200;
        const std::string title = target.filename().string().substr(0, kLongestTitle);
        std::string name = target.parent_path().string();
        name.append("/.").append(title).append(".XXXXXX");
        if (WriteStepFails()) {
            return;
        }
        // mkostemp writes the chosen name back into `name`: for "/a/b.txt" it fills in the end of
        // "/a/.b.txt.XXXXXX". The path is kept only on success, so the destructor never unlinks a
        // file that was not made here.
        m_file = FileDescriptor(mkostemp(name.data(), O_CLOEXEC));
        if (m_file.IsOpen()) {
            m_path = std::move(name);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_path.empty()) {
            unlink(m_path.c_str());
        }
    }

    bool IsOpen() const { return m_file.IsOpen(); }
    int Descriptor() const { return m_file.Get(); }
    bool Close() {
        // The fault is asked for first but does not prevent the closing, so the descriptor is
        // given up either way.
        const bool failed = WriteStepFails();
        return m_file.Close() && !failed;
    }

    bool RenameTo(const fs::path& target) {
        if (WriteStepFails() || rename(m_path.c_str(), target.c_str()) != 0) {
            return false;
        }
        // The temporary name no longer exists, and an empty path tells the destructor to leave
        // things alone.
        m_path.clear();
        return true;
    }

private:
    FileDescriptor m_file;
    fs::path m_path;
};

// Reports success only when the file is exactly as long as the content. The fsync comes before the
// caller's rename, or a power cut could leave the new name on a file whose data never reached the
// disk.
bool WriteChecked(int descriptor, std::span<const BYTE> content, Durability durability) {
    struct stat written {};
    return WriteAll(descriptor, content) && fstat(descriptor, &written) == 0 &&
           static_cast<std::uint64_t>(written.st_size) == content.size() &&
           (durability != Durability::PowerCut || (!WriteStepFails() && fsync(descriptor) == 0));
}

}  // namespace

bool ReplaceFile(const wchar_t* path, std::span<const BYTE> content, Durability durability) {
    const fs::path native = ToNativePath(path);
    // With the links resolved, the rename replaces the file they lead to and the links themselves
    // survive.
    const std::optional<fs::path> target = native.empty() ? std::nullopt : FollowLinks(native);
    if (!target || target->filename().empty()) {
        return false;
    }
    struct stat old {};
    const bool exists = stat(target->c_str(), &old) == 0;
    // A rename needs write permission on the folder only, so a read-only target has to be refused
    // here.
    if (exists &&
        (!S_ISREG(old.st_mode) || IsReadOnly(old) || access(target->c_str(), W_OK) != 0)) {
        return false;
    }
    // errno still comes from the stat above, so no other call may be put in between. Only a
    // missing file may be created; a path that cannot be searched, for instance, is a failure.
    if (!exists && errno != ENOENT) {
        return false;
    }

    TemporaryFile temporary(*target);
    if (!temporary.IsOpen()) {
        return false;
    }
    // mkostemp makes a private file and fchmod ignores the umask, so the mode is worked out here:
    // the old file's, or for a new one 0666 less the mask, which is 0644 for 022.
    const mode_t mode = exists ? old.st_mode & kPermissionBits : 0666 & ~CurrentUmask();
    if (fchmod(temporary.Descriptor(), mode) != 0) {
        return false;
    }
    if (exists && (old.st_uid != geteuid() || old.st_gid != getegid())) {
        // Only a privileged process may give the file away; the others keep it as theirs.
        [[maybe_unused]] const int ignored = fchown(temporary.Descriptor(), old.st_uid, old.st_gid);
    }
    // Closing comes before the rename, so that a write error reported only then still leaves the
    // old file in place.
    if (!WriteChecked(temporary.Descriptor(), content, durability) || !temporary.Close() ||
        !temporary.RenameTo(*target)) {
        return false;
    }
    // The new content is in place by now. False means here that the rename may not outlast a power
    // cut, not that the old file is back.
    return durability != Durability::PowerCut || SyncFolder(target->parent_path());
}

bool CopyToNewFile(const wchar_t* source, const wchar_t* target) {
    const FileDescriptor from = OpenRegularFile(ToNativePath(source));
    const fs::path native = ToNativePath(target);
    struct stat status {};
    if (!from.IsOpen() || native.empty() || fstat(from.Get(), &status) != 0) {
        return false;
    }
    // O_EXCL refuses a name that is taken, even by a link, so neither this open nor the unlink
    // after a failure touches a file that was there before.
    FileDescriptor to(WriteStepFails() ? -1
                                       : open(native.c_str(),
                                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                                              status.st_mode & 0777));
    if (!to.IsOpen()) {
        return false;
    }
    bool copied = true;
    for (;;) {
        constexpr std::uint64_t kChunk = 1 << 20;
        const std::optional<Bytes> chunk = ReadUpTo(from.Get(), kChunk);
        // The empty chunk at the end passes through WriteAll too and counts as a step: a source of
        // 3 MiB takes four.
        if (!chunk || !WriteAll(to.Get(), *chunk)) {
            copied = false;
            break;
        }
        if (chunk->empty()) {
            break;
        }
    }
    const bool closeFailed = WriteStepFails();
    // Close() stands first in the condition, so it runs even after a failed copy.
    copied = to.Close() && !closeFailed && copied;
    if (!copied) {
        unlink(native.c_str());
    }
    return copied;
}

}  // namespace tessarine
