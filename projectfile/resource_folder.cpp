/*
 * Works out the resource folder beside a project file and copies images into its sub-folder for
 * their kind. An image already there with the same content is reused, and a name taken by
 * different content gets a number. The result separates a failed copy from an image that was never
 * copyable.
 */
#include "projectfile/resource_folder.h"

#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/projectfile/xml_loader.h>

#include <array>

namespace tessarine::projectfile {

namespace {

constexpr const wchar_t* kFolderSuffix = L"-KV";
// A folder holding this many images of one name is not searched further.
constexpr int kMaxNumberedCopies = 10000;

CString FileNameOf(const CString& path) {
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? CString() : path.Mid(slash + 1);
}

bool EnsureFolder(const CString& folder) {
    return IsFileExist(folder) || CreateFolder(folder);
}

// The number goes before the last dot: "a.b.jpg" with 2 becomes "a.b2.jpg". A name without a dot
// gets it at the end.
CString NumberedName(const CString& name, int number) {
    const int dot = name.ReverseFind(L'.');
    CString numbered = dot < 0 ? name : name.Left(dot);
    numbered += CString(std::to_wstring(number));
    return dot < 0 ? numbered : numbered + name.Mid(dot);
}

ImageCopy CopyOrReuse(const CString& source, const CString& folder, const CString& name) {
    // Number 0 stands for the plain name. If "a.jpg" holds another picture and "a1.jpg" holds this
    // one, the second round returns "a1.jpg" without copying.
    for (int number = 0; number <= kMaxNumberedCopies; ++number) {
        const CString target = folder + L'\\' + (number == 0 ? name : NumberedName(name, number));
        // The first free name settles the search: a copy that fails here is reported, not tried
        // again under the next number.
        if (KindOfEntry(target) == EntryKind::Missing) {
            if (CopyToNewFile(source, target)) {
                return {target, false};
            }
            return {CString(), true};
        }
        if (HaveSameContent(source, target)) {
            return {target, false};
        }
    }
    return {CString(), true};
}

}  // namespace

bool IsCopyableImage(const CString& source) {
    if (source.IsEmpty() || KindOfEntry(source) != EntryKind::File) {
        return false;
    }
    CString extension = FindExtension(source);
    return FindType(extension.MakeLower()) != IMAGE_FILE_UNKNOWN;
}

std::optional<CString> ResourceFolderOf(const wchar_t* projectPath) {
    const CString full = FullPath(projectPath);
    const int slash = full.ReverseFind(L'\\');
    if (slash < 0) {
        return std::nullopt;
    }
    // Only the last extension is cut, so "C:\work\album.v2.xml" gives "C:\work\album.v2-KV".
    const CString name = full.Mid(slash + 1);
    const int dot = name.ReverseFind(L'.');
    const CString title = dot < 0 ? CString() : name.Left(dot);
    return full.Left(slash) + L'\\' + title + kFolderSuffix;
}

ImageCopy CopyIntoResourceFolder(const wchar_t* projectPath, const wchar_t* source, int kind,
                                 const wchar_t* subFolder) {
    const std::optional<CString> folder = ResourceFolderOf(projectPath);
    if (!folder || kind < 0 || kind >= XMLLoader::IMAGE_TYPE_COUNT) {
        return {};
    }
    const CString sub = subFolder ? subFolder : L"";
    const CString base = sub.IsEmpty() ? *folder : *folder + L'\\' + sub;
    const CString kindFolder = base + L'\\' + KindFolderName(kind);
    const CString fullSource = FullPath(source);
    // Found out before the folders are made, so that a folder that cannot be created counts as a
    // failure only if there was an image to copy.
    const bool copyable = IsCopyableImage(fullSource);
    // Outer folders come first, so each one's parent exists. Without a sub-folder the first two
    // levels are the same.
    for (const CString& level : {*folder, base, kindFolder}) {
        if (!EnsureFolder(level)) {
            return {CString(), copyable};
        }
    }
    const CString name = FileNameOf(fullSource);
    // The path the image would have is still returned, though no file is put there.
    if (!copyable) {
        return {kindFolder + L'\\' + name, false};
    }
    return CopyOrReuse(fullSource, kindFolder, name);
}

const wchar_t* KindFolderName(int kind) {
    // Indexed by the kind's number, so the order must follow the enum. The names become part of
    // stored paths.
    static constexpr std::array<const wchar_t*, XMLLoader::IMAGE_TYPE_COUNT> kKindFolders{
        L"background", L"photo", L"clipart", L"mask", L"frame", L"calendar", L"shape"};
    if (kind < 0 || kind >= XMLLoader::IMAGE_TYPE_COUNT) {
        return nullptr;
    }
    return kKindFolders[static_cast<std::size_t>(kind)];
}

bool LeavesFolder(const CString& stored) {
    int start = 0;
    const int length = stored.GetLength();
    // The step at `length` closes the last level, so a trailing ".." is found too. A name such as
    // "a..b" does not count.
    for (int at = 0; at <= length; ++at) {
        if (at == length || stored.GetAt(at) == L'\\' || stored.GetAt(at) == L'/') {
            if (stored.Mid(start, at - start) == L"..") {
                return true;
            }
            start = at + 1;
        }
    }
    return false;
}

}  // namespace tessarine::projectfile
