#pragma once

#include <tessarine/platform/system/cstring.h>

#include <optional>

namespace tessarine::projectfile {

/// The resource folder of a project file, its path made full first; nothing for an empty path.
std::optional<CString> ResourceFolderOf(const wchar_t* projectPath);

/// Where an image went in the resource folder.
struct ImageCopy {
    CString path;         ///< the copy; empty when none could be made
    bool failed = false;  ///< an image that exists could not be copied
};

ImageCopy CopyIntoResourceFolder(const wchar_t* projectPath, const wchar_t* source, int kind,
                                 const wchar_t* subFolder);

/// The sub-folder of a kind of image (an `XMLLoader::EImageType`); null for no kind.
const wchar_t* KindFolderName(int kind);

/// Whether `source` is a regular file of a known image type: nothing else is ever copied.
bool IsCopyableImage(const CString& source);

/// Whether a stored path has a ".." level after either separator.
bool LeavesFolder(const CString& stored);

}  // namespace tessarine::projectfile
