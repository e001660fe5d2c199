/*
 * Offers the resource folder's path handling through XMLLoader. MakeRelativePath takes the folder
 * off the front of a path, and DealOpenPath puts it back.
 */
#include <tessarine/projectfile/xml_loader.h>

#include "projectfile/resource_folder.h"

using tessarine::projectfile::ResourceFolderOf;

CString XMLLoader::DealSaveImage(const wchar_t* projectPath, const wchar_t* source, int kind,
                                 const wchar_t* subFolder) {
    return tessarine::projectfile::CopyIntoResourceFolder(projectPath, source, kind, subFolder)
        .path;
}

CString XMLLoader::MakeRelativePath(const wchar_t* projectPath, const wchar_t* path) {
    const std::optional<CString> folder = ResourceFolderOf(projectPath);
    if (!folder) {
        return {};
    }
    const CString whole = path ? path : L"";
    int shared = 0;
    // For the folder "C:\w\a-KV", the path "C:\w\a-KV\photo\x.jpg" gives "\photo\x.jpg". The
    // leading backslash stays, and DealOpenPath depends on it because it joins without a
    // separator.
    while (shared < whole.GetLength() && shared < folder->GetLength() &&
           whole.GetAt(shared) == folder->GetAt(shared)) {
        ++shared;
    }
    return whole.Mid(shared);
}

CString XMLLoader::DealOpenPath(const wchar_t* projectPath, const wchar_t* stored) {
    const std::optional<CString> folder = ResourceFolderOf(projectPath);
    const CString relative = stored ? stored : L"";
    // A stored path with a ".." level could point out of the folder once joined, so it gives an
    // empty result.
    if (!folder || tessarine::projectfile::LeavesFolder(relative)) {
        return {};
    }
    return *folder + relative;
}

CString XMLLoader::GetDestFolderPath(const wchar_t* projectPath) {
    return ResourceFolderOf(projectPath).value_or(CString());
}

CString XMLLoader::GetModifiedPhotoPath(const wchar_t* /*path*/) {
    return {};
}

CString XMLLoader::SaveModifiedPhoto(const wchar_t* /*path*/, SPhotoObject* /*photo*/) {
    return {};
}
