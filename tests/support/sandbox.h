#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/host.h>

#include "support/printers.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tessarine::test {

/// A host that keeps the messages it is asked to show.
class RecordingHost : public Host {
public:
    struct Message {
        CString text;
        CString caption;
        unsigned flags;
    };

    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override;

    std::vector<Message> messages;
    int answer = IDNO;  ///< given to questions
};

/// Runs a test in a temporary folder of its own. That folder is drive "T:" and the current folder,
/// the host's executable is "T:\app\host", and the user's home is "T:\home".
class Sandbox : public ::testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

    /// The native path of `name`, which is relative to the sandbox and written with "/".
    std::filesystem::path Native(std::string_view name) const { return m_root / name; }

    /// The engine path of `name`: "a/b.png" gives "T:\a\b.png".
    static CString Path(std::string_view name);

    /// Writes a file, creating its folders, and gives its engine path.
    CString Write(std::string_view name, std::string_view content = {}) const;

    /// The content of a file; empty when it is missing.
    std::string Read(std::string_view name) const;

    bool Exists(std::string_view name) const { return std::filesystem::exists(Native(name)); }

    /// The names in a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    RecordingHost host;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_previousFolder;
};

}  // namespace tessarine::test
