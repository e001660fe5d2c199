#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <vector>

// Paths as text: "\" separates the levels and "/" is an ordinary character.

/// The image file types that `FindType` tells from an extension.
enum EImageFileType : int {
    IMAGE_FILE_SUPPORTED = -1,  ///< the combined row of the file dialogs, never an extension
    IMAGE_FILE_UNKNOWN = 0,
    IMAGE_FILE_BMP = 1,
    IMAGE_FILE_GIF = 2,
    IMAGE_FILE_JPEG = 3,
    IMAGE_FILE_PNG = 4,
    IMAGE_FILE_TIFF = 6,
    IMAGE_FILE_METAFILE = 9,
    IMAGE_FILE_PDF = 15,
    IMAGE_FILE_PSD = 16,
};

/// The type of a lower-case extension given without its "."; an upper-case one is unknown.
TESSARINE_API int FindType(const CString& ext);

/// The text after the last "." of the whole path; empty without a ".".
TESSARINE_API CString FindExtension(const CString& path);

/// The text before the last "."; empty without a ".".
TESSARINE_API CString ExtractExtension(const CString& path);

/// `ExtractExtension(path)`, "." and `ext`.
TESSARINE_API CString ReplaceExtension(const CString& path, const CString& ext);

/// The text after the last "\"; empty without a "\", so a bare file name gives nothing.
TESSARINE_API CString ExtractFileTitle(const CString& path);

/// `folder` becomes the text before the last "\" and the result is 1; without a "\", `folder`
/// becomes the whole path and the result is 0.
TESSARINE_API int ParseDirectory(const CString& path, CString& folder);

/// The path with a final "\"; an empty path stays empty.
TESSARINE_API CString PathWithSlash(const wchar_t* path);

/// The `n`-th field, from 1, of a text split at `delimiter`. When the text has fewer fields, and
/// for an `n` of 0 or below, its last field.
TESSARINE_API CString ExtractDelimit(const CString& text, wchar_t delimiter, int n);

/// The first name "<folder><title><number>.<ext>", numbered from 1, that no file or folder has.
/// Nothing is created; `folder` ends with "\" to name a file inside it.
TESSARINE_API CString RenameFile(const CString& folder, const CString& title, const CString& ext);

// The next three give texts in buffers of their own, of `kPathBufferChars` characters with the
// NUL. A text stays valid until the next call that writes the same buffer, and these functions
// belong to one thread. A result that would not fit is refused, as each says.

inline constexpr int kPathBufferChars = 1024;

/// The host executable's folder, with its final "\", followed by `name`. A result that would
/// not fit, and a null `name`, give an empty text.
TESSARINE_API const wchar_t* ModulePathStrcat(const wchar_t* name);

/// A stored path made absolute for reading: an empty or absolute path comes back itself (the
/// same pointer), any other below the host executable's folder, as `ModulePathStrcat` puts it.
/// Absolute are a drive letter with ":\", a network path ("\\server\share") and a path from
/// the root ("/"); every other path is relative, "D:/a" and "D:a" among them.
TESSARINE_API const wchar_t* CheckRelativePath(const wchar_t* path);

/// The same below `base`: an empty or absolute `path` comes back itself, any other follows the
/// text of `base` up to and including its last "\". A `base` without a "\" gives `path` itself,
/// and a result that would not fit an empty text.
TESSARINE_API const wchar_t* CheckRelativePath(const wchar_t* base, const wchar_t* path);

/// A path made relative for storing: a path that begins with the host executable's folder,
/// ignoring case, gives the rest after it, lower-cased. Any other path, and one whose rest
/// would not fit, comes back itself.
TESSARINE_API const wchar_t* CheckSaveRelativePath(const wchar_t* path);

/// Sorts the elements `lo` to `hi`, both included, by character code. A range that does not
/// lie within the list is narrowed to it. `scratch` may be changed.
TESSARINE_API void QuickSortString(std::vector<CString>& list, int lo, int hi, CString& scratch);
