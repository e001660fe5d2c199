/*
 * Gives a test a fresh folder and points process-wide state at it: current folder, environment,
 * drive, executable path and host. The destructor resets the engine's settings and the current
 * folder, then deletes the tree. As this state is shared by the process, two sandboxes must not
 * overlap.
 */
#include "support/sandbox.h"

#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/native_path.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace tessarine::test {

int RecordingHost::ShowMessage(const CString& text, const CString& caption, unsigned flags) {
    messages.push_back({text, caption, flags});
    return (flags & MB_YESNO) ? answer : IDOK;
}

Sandbox::Sandbox() : m_previousFolder(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "tessarine-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) {
        throw std::runtime_error("cannot create " + name);
    }
    m_root = fs::canonical(name);
    fs::create_directory(Native("app"));
    fs::create_directory(Native("home"));
    fs::current_path(m_root);

    setenv("HOME", Native("home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    setenv("GSETTINGS_BACKEND", "memory", 1);

    MapDrive(L'T', m_root);
    SetExecutablePath(Native("app/host"));
    SetHost(&host);
}

Sandbox::~Sandbox() {
    SetHost(nullptr);
    // Undoes a code page that a test may have set.
    SetAnsiCodePage(kUtf8CodePage);
    SetExecutablePath({});
    MapDrive(L'T', {});
    // Leave the folder before it is deleted.
    fs::current_path(m_previousFolder);
    fs::remove_all(m_root);
}

CString Sandbox::Path(std::string_view name) {
    CString path = L"T:\\" + FromUtf8(name);
    path.Replace(L'/', L'\\');
    return path;
}

CString Sandbox::Write(std::string_view name, std::string_view content) const {
    fs::create_directories(Native(name).parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(Native(name), std::ios::binary) << content;
    return Path(name);
}

std::string Sandbox::Read(std::string_view name) const {
    std::ostringstream content;
    content << std::ifstream(Native(name), std::ios::binary).rdbuf();
    return content.str();
}

std::vector<std::string> Sandbox::List(std::string_view folder) const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Native(folder))) {
        names.push_back(entry.path().filename());
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tessarine::test
