/*
 * Translates between engine paths, which have drive letters and backslashes, and native paths.
 * Both directions share one table of drive folders, guarded by a reader-writer lock, in which an
 * empty entry is an unmapped drive and Z stays at the native root. FromNativePath picks the
 * deepest drive folder that contains the path. ToNativePath finds a starting folder, gathers the
 * levels below it and matches them against the disk, ignoring case where the exact spelling does
 * not exist.
 */
#include <tessarine/platform/system/native_path.h>

#include "platform/system/engine_path.h"
#include "platform/system/letter_case.h"
#include "platform/system/native_names.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace tessarine {

namespace {

constexpr std::size_t kLetters = 26;
constexpr wchar_t kRootDrive = L'Z';

struct PathSettings {
    std::shared_mutex mutex;
    std::array<fs::path, kLetters> drives;
    fs::path executable;

    PathSettings() { drives[kRootDrive - L'A'] = "/"; }
};

PathSettings& Settings() {
    static PathSettings settings;
    return settings;
}

std::optional<std::size_t> DriveIndex(wchar_t letter) {
    if (letter >= L'a' && letter <= L'z') {
        letter = static_cast<wchar_t>(letter - L'a' + L'A');
    }
    if (letter < L'A' || letter > L'Z') {
        return std::nullopt;
    }
    return static_cast<std::size_t>(letter - L'A');
}

// Returns a copy, because a reference into the table would be read after the lock is released. The
// result is empty for an unmapped drive or a character that is no letter.
fs::path DriveFolder(wchar_t letter) {
    const std::optional<std::size_t> index = DriveIndex(letter);
    if (!index) {
        return {};
    }
    PathSettings& settings = Settings();
    const std::shared_lock lock(settings.mutex);
    return settings.drives[*index];
}

/// An absolute path with its "." and ".." levels resolved and no trailing separator.
fs::path NormalAbsolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = path.is_absolute() ? path : fs::current_path(error) / path;
    absolute = absolute.lexically_normal();
    // A trailing separator leaves an empty last element, which would spoil the element-wise
    // comparison in FromNativePath: "/a/b/" becomes "/a/b". The root has no relative part and
    // stays "/".
    if (absolute.has_relative_path() && absolute.filename().empty()) {
        absolute = absolute.parent_path();
    }
    return absolute;
}

fs::path CurrentFolder() {
    std::error_code error;
    fs::path current = fs::current_path(error);
    // The current folder can be unreadable, for example after its removal; the root then stands in
    // for it.
    return error ? fs::path("/") : current;
}

std::vector<std::wstring> LevelsOf(const fs::path& native) {
    std::vector<std::wstring> levels;
    for (const fs::path& level : native.relative_path()) {
        if (!level.empty()) {
            levels.emplace_back(DecodeNativeName(level.native()).View());
        }
    }
    return levels;
}

// lstat does not follow links, so a link whose target is gone still counts as an existing name.
bool Exists(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { closedir(directory); }
};

/// The name in `folder` that equals `wanted` ignoring case; of several, the first by bytes.
std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::wstring_view wanted) {
    const std::unique_ptr<DIR, DirectoryCloser> directory(opendir(folder.c_str()));
    if (!directory) {
        return std::nullopt;
    }
    std::optional<std::string> found;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string_view name = entry->d_name;
        // readdir gives no fixed order, so taking the smallest name keeps the choice stable when a
        // folder holds both "Data" and "data".
        if (EqualIgnoringCase(DecodeNativeName(name), wanted) && (!found || name < *found)) {
            found = std::string(name);
        }
    }
    return found;
}

// Tries the path exactly as written first, which spares the folder scans in the usual case.
// Otherwise it goes down level by level and scans a folder only where the exact name is missing.
fs::path Resolve(fs::path current, const std::vector<std::wstring>& levels) {
    fs::path asWritten = current;
    for (const std::wstring& level : levels) {
        asWritten /= EncodeNativeName(level);
    }
    if (Exists(asWritten)) {
        return asWritten;
    }
    bool lookingUp = true;
    for (const std::wstring& level : levels) {
        const std::string native = EncodeNativeName(level);
        if (lookingUp && !Exists(current / native)) {
            const std::optional<std::string> found = FindIgnoringCase(current, level);
            // Below a missing level there is nothing to scan, so the remaining levels keep their
            // spelling. With only "data" on disk, Data, New, a.txt gives data/New/a.txt, a path
            // fit for creating the file.
            lookingUp = found.has_value();
            current /= found ? *found : native;
        } else {
            current /= native;
        }
    }
    return current;
}

}  // namespace

CString FromNativePath(const fs::path& path) {
    if (path.empty()) {
        return {};
    }
    const fs::path absolute = NormalAbsolute(path);
    wchar_t drive = kRootDrive;
    fs::path folder = "/";
    {
        PathSettings& settings = Settings();
        const std::shared_lock lock(settings.mutex);
        for (std::size_t i = 0; i < kLetters; ++i) {
            const fs::path& candidate = settings.drives[i];
            if (candidate.empty()) {
                continue;
            }
            // Compares whole path elements, so a drive at "/games" does not claim "/games2/a".
            const auto [end, unused] =
                std::mismatch(candidate.begin(), candidate.end(), absolute.begin(), absolute.end());
            const bool longer = std::distance(candidate.begin(), candidate.end()) >
                                std::distance(folder.begin(), folder.end());
            // A candidate must be strictly deeper than the best so far: "/games" has two elements
            // and beats the root's one. Of two drives on the same folder, the earlier letter wins.
            if (end == candidate.end() && longer) {
                drive = static_cast<wchar_t>(L'A' + i);
                folder = candidate;
            }
        }
    }
    std::wstring result{drive, L':', L'\\'};
    for (const std::wstring& level : LevelsOf(absolute.lexically_relative(folder))) {
        // The relative path is "." when the path is the drive folder itself, which then gives just
        // the drive root.
        if (level != L".") {
            result.append(level).append(1, L'\\');
        }
    }
    // Three characters are the bare root such as "D:\", which keeps its separator; "D:\a\" loses
    // the last one.
    if (result.size() > 3) {
        result.pop_back();
    }
    return CString(std::move(result));
}

// Gives an empty path for null or empty text, network paths and unmapped drives, so callers must
// check for that before use.
fs::path ToNativePath(const wchar_t* path) {
    if (IsNullOrEmpty(path)) {
        return {};
    }
    const EnginePathStart start = ParsePathStart(path);
    std::vector<std::wstring> levels;
    fs::path root = "/";
    switch (start.start) {
        case PathStart::Network:
            return {};
        case PathStart::Drive:
            root = DriveFolder(start.drive);
            break;
        case PathStart::DriveRoot: {
            // A path without a letter belongs to the drive that holds the current folder, and the
            // first character of that folder's engine form is its letter.
            const CString current = FromNativePath(CurrentFolder());
            root = DriveFolder(current.GetAt(0));
            break;
        }
        case PathStart::NativeRoot:
            break;
        case PathStart::Relative:
            // The current folder enters as levels below the native root, not as the root itself,
            // so `start.rest` is appended to the full chain of levels.
            levels = LevelsOf(CurrentFolder());
            break;
    }
    if (root.empty()) {
        return {};
    }
    AppendLevels(levels, start.rest);
    return Resolve(root, levels);
}

// An empty folder unmaps the drive. Z and characters that are no letters are ignored, so
// FromNativePath can fall back to Z for any path.
void MapDrive(wchar_t letter, const fs::path& folder) {
    const std::optional<std::size_t> index = DriveIndex(letter);
    if (!index || *index == static_cast<std::size_t>(kRootDrive - L'A')) {
        return;
    }
    // Normalised before the lock is taken, since this may query the current folder; the stored
    // form must match what FromNativePath compares with.
    fs::path normal = folder.empty() ? fs::path() : NormalAbsolute(folder);
    PathSettings& settings = Settings();
    const std::unique_lock lock(settings.mutex);
    settings.drives[*index] = std::move(normal);
}

// An empty path drops the override, and NativeExecutablePath asks the system again.
void SetExecutablePath(const fs::path& file) {
    fs::path normal = file.empty() ? fs::path() : NormalAbsolute(file);
    PathSettings& settings = Settings();
    const std::unique_lock lock(settings.mutex);
    settings.executable = std::move(normal);
}

fs::path NativeExecutablePath() {
    {
        PathSettings& settings = Settings();
        const std::shared_lock lock(settings.mutex);
        if (!settings.executable.empty()) {
            return settings.executable;
        }
    }
    std::error_code error;
    // On failure read_symlink returns an empty path instead of throwing.
    return fs::read_symlink("/proc/self/exe", error);
}

}  // namespace tessarine
