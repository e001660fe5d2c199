#pragma once

#include <tessarine/foundation/paths.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <array>

/// One image file type offered by the open and save dialogs.
struct DocType {
    int nID;  ///< an `EImageFileType` code; -1 for the combined row
    int bRead;
    int bWrite;
    const wchar_t* description;
    const wchar_t* ext;  ///< patterns separated by ";"
};

inline constexpr int kDocTypeCount = 8;

/// The dialogs' file types in the order they are offered; the combined row comes first.
extern TESSARINE_API const std::array<DocType, kDocTypeCount> doctypes;

/// A format as the host lists it: a description and an extension without its ".".
struct FormatType {
    const wchar_t* szDescription;
    const wchar_t* szExt;
};

inline constexpr int kFormatExtCount = 6;

/// Five formats for the host's own lists, ended by a row of two null pointers.
extern TESSARINE_API const std::array<FormatType, kFormatExtCount> g_szFormatExtArray;

// The lookups count among the readable rows when `open` is non-zero, the writable rows otherwise.

/// The index, from 0, of the row of `type`; -1 when no such row is offered.
TESSARINE_API int GetIndexFromType(int type, int open);

/// The type of the row at `index`; -1 when there is none.
TESSARINE_API int GetTypeFromIndex(int index, int open);

/// The extension pattern of `type`'s row; empty without one.
TESSARINE_API CString GetExtFromType(int type);

/// The description of `type`'s row; empty without one.
TESSARINE_API CString GetDescFromType(int type);

/// Whether `type` may be saved; 0 without a row.
TESSARINE_API int GetWritableType(int type);

/// The dialog filter of the offered rows: each description and pattern ended by a NUL.
TESSARINE_API CString GetFileTypes(int open);

/// Asks the host for an image to open (`open` non-zero) or a name to save under, starting in the
/// folder of the last picture saved. `fileName` gives the initial name and receives the path
/// chosen; `type`, when not null, gives the initial type and receives the type of the filter
/// chosen (-1 for the combined row). The second argument is not used. 1 when confirmed; 0
/// otherwise, and then `fileName` and `type` are left alone.
TESSARINE_API int PromptForFileName(CString& fileName, unsigned int, DWORD flags, int open,
                                    int* type);
