/*
 * Finds the user's special folders, looks up a running process by its executable name and reads
 * the local time. A user folder comes from an environment variable, then from user-dirs.dirs, then
 * from a default below the home folder. Processes are read from /proc in ascending order of
 * identifier. An unknown folder gives an empty string and an unmatched process gives 0.
 */
#include <tessarine/platform/system/environment.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/system/letter_case.h"
#include "platform/system/native_names.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tessarine {

namespace {

/// A user folder of the XDG conventions: its variable in "user-dirs.dirs" and its fallback.
struct UserFolder {
    DWORD identifier;
    // The same name is looked up first in the environment and then as a key in the file.
    const char* variable;
    const char* fallback;  ///< below the home folder
};

constexpr UserFolder kUserFolders[] = {
    {CSIDL_DESKTOP, "XDG_DESKTOP_DIR", "Desktop"},
    {CSIDL_DESKTOPDIRECTORY, "XDG_DESKTOP_DIR", "Desktop"},
    {CSIDL_PERSONAL, "XDG_DOCUMENTS_DIR", "Documents"},
    {CSIDL_MYPICTURES, "XDG_PICTURES_DIR", "Pictures"},
    {CSIDL_MYMUSIC, "XDG_MUSIC_DIR", "Music"},
    {CSIDL_MYVIDEO, "XDG_VIDEOS_DIR", "Videos"},
};

constexpr std::string_view kHomeVariable = "$HOME";
constexpr std::string_view kHomeFolderPrefix = "$HOME/";

std::optional<fs::path> AbsoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value is treated alike, as no value, so callers move on to their
    // fallback.
    if (!value || value[0] != '/') {
        return std::nullopt;
    }
    return fs::path(value);
}

fs::path Home() {
    if (std::optional<fs::path> home = AbsoluteVariable("HOME")) {
        return *home;
    }
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // getpwuid_r also returns 0 when the user has no entry, and then only `found` being null shows
    // it.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        // `pw_dir` points into `buffer`. The conversion to a path copies the text before the
        // buffer goes away.
        return found->pw_dir;
    }
    return "/";
}

fs::path ConfigHome() {
    return AbsoluteVariable("XDG_CONFIG_HOME").value_or(Home() / ".config");
}

fs::path DataHome() {
    return AbsoluteVariable("XDG_DATA_HOME").value_or(Home() / ".local/share");
}

/// The folder that a line `NAME="$HOME/folder"` or `NAME="/folder"` of user-dirs.dirs gives.
std::optional<fs::path> ParseUserDirsValue(std::string_view value) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash is dropped and the character after it kept as it is. The bound stops the
        // skip from landing on the closing quote, so a backslash right before that quote stays as
        // text.
        if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
        }
        path += value[i];
    }
    if (path == kHomeVariable) {
        return Home();
    }
    if (path.starts_with(kHomeFolderPrefix)) {
        // The prefix is removed with its slash because joining with an absolute path would discard
        // the home folder. Something like "$HOMEx" matches neither form and is rejected below.
        return Home() / path.substr(kHomeFolderPrefix.size());
    }
    return path.starts_with('/') ? std::optional(fs::path(path)) : std::nullopt;
}

std::optional<fs::path> FromUserDirs(std::string_view variable) {
    // A missing file simply yields no lines, and the result is then empty.
    std::ifstream file(ConfigHome() / "user-dirs.dirs");
    std::string line;
    std::optional<fs::path> folder;
    while (std::getline(file, line)) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        const std::string_view text = std::string_view(line).substr(start);
        // The "=" must follow the name directly, so a longer name that begins the same way does
        // not match.
        if (text.starts_with(variable) && text.substr(variable.size()).starts_with('=')) {
            if (std::optional<fs::path> parsed =
                    ParseUserDirsValue(text.substr(variable.size() + 1))) {
                // The last usable line wins; a later line that cannot be parsed leaves the earlier
                // folder in place.
                folder = parsed;
            }
        }
    }
    return folder;
}

fs::path UserFolderPath(const UserFolder& folder) {
    if (std::optional<fs::path> set = AbsoluteVariable(folder.variable)) {
        return *set;
    }
    return FromUserDirs(folder.variable).value_or(Home() / folder.fallback);
}

std::optional<fs::path> SpecialFolderPath(DWORD identifier) {
    switch (identifier) {
        case CSIDL_PROFILE:
            return Home();
        case CSIDL_APPDATA:
            return ConfigHome();
        case CSIDL_LOCAL_APPDATA:
            return DataHome();
        default:
            break;
    }
    for (const UserFolder& folder : kUserFolders) {
        if (folder.identifier == identifier) {
            return UserFolderPath(folder);
        }
    }
    return std::nullopt;
}

/// The executable's file name of a process; its command's first word when the executable
/// cannot be read, as for another user's process.
std::optional<std::string> ExecutableName(const fs::path& process) {
    std::error_code error;
    const fs::path executable = fs::read_symlink(process / "exe", error);
    if (!error) {
        std::string name = executable.filename();
        // Linux adds this to the link's target once the executable has been removed or replaced
        // while running. Without the cut such a process would no longer match its name.
        constexpr std::string_view kDeleted = " (deleted)";
        if (name.ends_with(kDeleted)) {
            name.resize(name.size() - kDeleted.size());
        }
        return name;
    }
    std::ifstream commandLine(process / "cmdline", std::ios::binary);
    std::string first;
    // Arguments in cmdline are separated by null characters, so this reads just the first. Kernel
    // threads have an empty cmdline and get no name.
    if (!std::getline(commandLine, first, '\0') || first.empty()) {
        return std::nullopt;
    }
    return fs::path(first).filename().string();
}

bool NamesMatch(std::wstring_view wanted, std::wstring_view name) {
    // Programs here have no ".exe", which names written for Windows carry.
    constexpr std::wstring_view kWindowsExtension = L".exe";
    if (EqualIgnoringCase(wanted, name)) {
        return true;
    }
    // Only the wanted name loses its extension: "game.exe" finds "game", but "game" does not find
    // "game.exe". The strict comparison keeps a bare ".exe" from shrinking to an empty name.
    return wanted.size() > kWindowsExtension.size() &&
           EqualIgnoringCase(wanted.substr(wanted.size() - kWindowsExtension.size()),
                             kWindowsExtension) &&
           EqualIgnoringCase(wanted.substr(0, wanted.size() - kWindowsExtension.size()), name);
}

std::vector<DWORD> ProcessIdentifiers() {
    std::vector<DWORD> identifiers;
    std::error_code error;
    // With the error code passed in, a /proc that cannot be opened gives an empty list instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename();
        // Process folders are the entries made of digits alone, and the test also ensures that
        // `std::stoul` gets a number to parse.
        if (!name.empty() &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            identifiers.push_back(static_cast<DWORD>(std::stoul(name)));
        }
    }
    // Directory order is unspecified; sorting makes `FindProcess` return the lowest identifier
    // when several processes match.
    std::sort(identifiers.begin(), identifiers.end());
    return identifiers;
}

}  // namespace

CString SpecialFolder(DWORD identifier) {
    const std::optional<fs::path> folder = SpecialFolderPath(identifier);
    return folder ? FromNativePath(*folder) : CString();
}

DWORD FindProcess(const wchar_t* executableName) {
    if (IsNullOrEmpty(executableName)) {
        return 0;
    }
    for (const DWORD identifier : ProcessIdentifiers()) {
        const std::optional<std::string> name =
            ExecutableName(fs::path("/proc") / std::to_string(identifier));
        // A process may end between the listing and this read. It then has no name and is passed
        // over.
        if (name && NamesMatch(executableName, DecodeNativeName(*name))) {
            return identifier;
        }
    }
    return 0;
}

std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the local structure, whereas `localtime` would return one shared by all threads.
    localtime_r(&now, &local);
    return local;
}

}  // namespace tessarine
