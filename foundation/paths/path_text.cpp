/*
 * Takes paths and delimited texts apart by searching for separators, and builds new names from the
 * pieces. Only "\" counts as a folder separator here. The functions work on the text alone, except
 * RenameFile, which also asks the disk whether a name is taken.
 */
#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/file_find.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

namespace {

struct ExtensionType {
    std::wstring_view extension;
    EImageFileType type;
};

// The extensions are in lower case and without a dot, and FindType compares them exactly, so
// callers must pass "jpg", not ".jpg" or "JPG".
constexpr std::array kExtensionTypes = {
    ExtensionType{L"bmp", IMAGE_FILE_BMP},      ExtensionType{L"jpg", IMAGE_FILE_JPEG},
    ExtensionType{L"jpeg", IMAGE_FILE_JPEG},    ExtensionType{L"gif", IMAGE_FILE_GIF},
    ExtensionType{L"png", IMAGE_FILE_PNG},      ExtensionType{L"tiff", IMAGE_FILE_TIFF},
    ExtensionType{L"tif", IMAGE_FILE_TIFF},     ExtensionType{L"wmf", IMAGE_FILE_METAFILE},
    ExtensionType{L"emf", IMAGE_FILE_METAFILE}, ExtensionType{L"pdf", IMAGE_FILE_PDF},
    ExtensionType{L"psd", IMAGE_FILE_PSD},
};

}  // namespace

int FindType(const CString& ext) {
    for (const ExtensionType& known : kExtensionTypes) {
        if (ext.View() == known.extension) {
            return known.type;
        }
    }
    return IMAGE_FILE_UNKNOWN;
}

CString FindExtension(const CString& path) {
    const int dot = path.ReverseFind(L'.');
    return dot < 0 ? CString() : path.Mid(dot + 1);
}

// Returns what stands before the last dot, so "C:\p\a.jpg" gives "C:\p\a". ReplaceExtension builds
// on this.
CString ExtractExtension(const CString& path) {
    const int dot = path.ReverseFind(L'.');
    return dot < 0 ? CString() : path.Left(dot);
}

CString ReplaceExtension(const CString& path, const CString& ext) {
    return tessarine::Format(L"%s.%s", ExtractExtension(path), ext);
}

CString ExtractFileTitle(const CString& path) {
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? CString() : path.Mid(slash + 1);
}

// Returns 1 if a "\" was found. Otherwise it returns 0 and `folder` is the whole path, so callers
// must look at the result before they use it as a folder.
int ParseDirectory(const CString& path, CString& folder) {
    const int slash = path.ReverseFind(L'\\');
    if (slash < 0) {
        folder = path;
        return 0;
    }
    folder = path.Left(slash);
    return 1;
}

CString PathWithSlash(const wchar_t* path) {
    CString text(path);
    // An empty text stays empty, since a lone "\" would name the root of the current drive.
    if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) != L'\\') {
        text += L'\\';
    }
    return text;
}

// Fields count from 1: in "a,b,c" field 2 is "b". A number past the end gives the last field, here
// "c".
CString ExtractDelimit(const CString& text, wchar_t delimiter, int n) {
    int start = 0;
    for (int field = 1;; ++field) {
        const int end = text.Find(delimiter, start);
        if (end < 0) {
            return text.Mid(start);
        }
        if (field == n) {
            return text.Mid(start, end - start);
        }
        start = end + 1;
    }
}

// The parts are joined as they are, so `folder` must end in "\". If "Page1.jpg" exists,
// "Page2.jpg" is tried next. The name is only found, not reserved.
CString RenameFile(const CString& folder, const CString& title, const CString& ext) {
    CString name;
    for (int number = 1; number < std::numeric_limits<int>::max(); ++number) {
        name = tessarine::Format(L"%s%s%d.%s", folder, title, number, ext);
        if (tessarine::FindEntries(name).empty()) {
            break;
        }
    }
    return name;
}

void QuickSortString(std::vector<CString>& list, int lo, int hi, CString& /*scratch*/) {
    const int last = static_cast<int>(list.size()) - 1;
    // Both bounds are inclusive and are cut to the list: with 3 texts, 0 to 9 sorts 0 to 2. For an
    // empty list `hi` becomes -1 and nothing is sorted.
    lo = std::max(lo, 0);
    hi = std::min(hi, last);
    if (lo >= hi) {
        return;
    }
    std::sort(list.begin() + lo, list.begin() + hi + 1);
}
