#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/environment.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <vector>

// Files, folders and the user's special folders. Failures show only in the results: 0, false or
// an empty text. None of these keeps state.

/// The user's documents folder, without a final "\"; empty when it is not known.
TESSARINE_API CString GetMyDocumentFolderPath();

/// The user's pictures folder, with a final "\"; empty when it is not known.
TESSARINE_API CString GetMyPicturesFolderPath();

/// A special folder (CSIDL_*), with a final "\"; empty when it is not known.
TESSARINE_API CString GetSpecialFolderPath(DWORD csidl);

/// Whether a file or a folder exists at `path`.
TESSARINE_API bool IsFileExist(const wchar_t* path);

/// `full` becomes the full path of a file that can be opened for reading, and the result is
/// true; otherwise `full` becomes empty and the result is false.
TESSARINE_API bool GetFileWholePath(const wchar_t* path, CString& full);

/// 1 when a file or a folder exists at `path`, else 0.
TESSARINE_API int IsFolderExist(CString path);

/// Creates the folder part of `path` (before its last "\") when it is missing, that one level
/// only. 1 when the path has no "\", when something exists there or when it was created.
TESSARINE_API int CheckFolderExist(const CString& path);

/// Creates every missing level of a folder path; 1 when the folder exists afterwards. A path
/// that ends with "\" has its levels created but gives 0.
TESSARINE_API int CreateMultipleDirectory(CString path);

/// Removes a folder and all that it holds, except the entries whose names begin with ".", which
/// then keep the folder too. Symbolic links inside are removed, never followed, and a folder
/// that is itself a link is left alone.
TESSARINE_API void DeleteDirectory(CString folder);

/// Removes every file below a folder, at any depth, whose full path is not in `keep` (compared
/// exactly, letter case included). Folders stay, and symbolic links to folders are not entered.
TESSARINE_API void DeleteFilesInDirectory(CString folder, std::vector<CString>& keep);

/// The identifier of the first running process whose executable has this name, ignoring case;
/// 0 when there is none.
TESSARINE_API DWORD FindSpeicifiedProcess(const wchar_t* exeName);
