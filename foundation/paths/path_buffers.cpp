/*
 * Makes relative paths full and cuts the executable's folder off paths that are to be saved. Each
 * function returns either its own argument or a pointer into one of three shared buffers, so a
 * result lasts only until the next call that fills the same buffer, and a caller that needs it
 * longer must copy it.
 */
#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/files.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

/// A result text of the path functions. A text that does not fit is refused: a cut path would
/// name another file.
class PathBuffer {
public:
    const wchar_t* Set(std::wstring_view text) {
        if (!Fits(text)) {
            text = {};
        }
        std::copy(text.begin(), text.end(), m_text.begin());
        m_text[text.size()] = L'\0';
        return m_text.data();
    }

    // Strictly less, which leaves room for the closing zero.
    static bool Fits(std::wstring_view text) { return text.size() < kPathBufferChars; }

private:
    std::array<wchar_t, kPathBufferChars> m_text{};
};

PathBuffer g_modulePath;
PathBuffer g_basePath;
PathBuffer g_savePath;

CString ExecutableFolder() {
    const CString executable = tessarine::ExecutablePath();
    // The folder keeps its final "\". Without any "\" the position is -1, and Left(0) gives an
    // empty text.
    return executable.Left(executable.ReverseFind(L'\\') + 1);
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view start) {
    return text.size() >= start.size() &&
           CString(text.substr(0, start.size())).CompareNoCase(start) == 0;
}

// A network path and a path from the root name their place on their own; read as relative,
// they would send a project's images below the executable's folder.
bool IsAbsolutePath(const wchar_t* path) {
    if (tessarine::IsNullOrEmpty(path)) {
        return false;
    }
    const std::wstring_view text(path);
    if (text.starts_with(L"\\\\") || text.starts_with(L'/')) {
        return true;
    }
    const std::string bytes = tessarine::ToAnsi(text);
    // "C:\a.jpg" passes, while "C:a.jpg" counts as relative.
    return bytes.size() >= 3 && bytes[1] == ':' && bytes[2] == '\\';
}

}  // namespace

const wchar_t* ModulePathStrcat(const wchar_t* name) {
    if (!name) {
        return g_modulePath.Set({});
    }
    return g_modulePath.Set(ExecutableFolder() + name);
}

const wchar_t* CheckRelativePath(const wchar_t* path) {
    if (tessarine::IsNullOrEmpty(path) || IsAbsolutePath(path)) {
        return path;
    }
    return ModulePathStrcat(path);
}

// What follows the last "\" of `base` is dropped: "C:\p\album.x" and "img\a.jpg" give
// "C:\p\img\a.jpg". A base that is a folder must therefore end in "\".
const wchar_t* CheckRelativePath(const wchar_t* base, const wchar_t* path) {
    if (tessarine::IsNullOrEmpty(path) || IsAbsolutePath(path)) {
        return path;
    }
    const CString folder(base);
    const int slash = folder.ReverseFind(L'\\');
    if (slash < 0) {
        return path;
    }
    return g_basePath.Set(folder.Left(slash + 1) + path);
}

const wchar_t* CheckSaveRelativePath(const wchar_t* path) {
    if (tessarine::IsNullOrEmpty(path)) {
        return path;
    }
    const CString folder = ExecutableFolder();
    const std::wstring_view text(path);
    // The folder ends in "\", so "C:\App\" does not match "C:\App2\a.jpg". With a match,
    // "C:\App\Img\A.jpg" becomes "img\a.jpg".
    if (folder.IsEmpty() || !StartsWithNoCase(text, folder)) {
        return path;
    }
    CString rest(text.substr(static_cast<std::size_t>(folder.GetLength())));
    // Checked before Set, which would answer with an empty text and lose the path.
    if (!PathBuffer::Fits(rest)) {
        return path;
    }
    return g_savePath.Set(rest.MakeLower());
}
