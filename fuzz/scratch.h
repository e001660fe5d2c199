#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/native_path.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

// What the fuzz targets share: a folder of their own for the files that they read, and a host
// that answers every question No without printing, so that the fuzzer's output stays readable.

namespace tessarine::fuzz {

class QuietHost : public Host {
public:
    int ShowMessage(const CString& /*text*/, const CString& /*caption*/,
                    unsigned /*flags*/) override {
        return IDNO;
    }
};

/// A folder made for this process, removed when it ends. The host's executable lies in it, so
/// that no resource folder of the machine is read.
class Scratch {
public:
    Scratch() {
        std::string name = (std::filesystem::temp_directory_path() / "tessarine-fuzz.XXXXXX");
        if (mkdtemp(name.data()) == nullptr) {
            std::abort();
        }
        m_folder = name;
        SetExecutablePath(m_folder / "host");
        SetHost(&m_host);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        SetHost(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    /// Writes `data` to the file `name` of the folder and gives its engine path.
    CString Write(const char* name, const std::uint8_t* data, std::size_t size) const {
        const CString path = FromNativePath(m_folder / name);
        if (!ReplaceFile(path, std::span<const BYTE>(data, size), Durability::Crash)) {
            std::abort();
        }
        return path;
    }

private:
    std::filesystem::path m_folder;
    QuietHost m_host;
};

/// The one scratch folder of the process.
inline Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

}  // namespace tessarine::fuzz
