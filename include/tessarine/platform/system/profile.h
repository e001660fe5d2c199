#pragma once

#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

// The private-profile functions: INI files of sections in brackets and lines of a key, "=" and a
// value. Section and key names compare ignoring case. A file is read whole at each call and is
// written by replacing it in one step, so every write is seen by the next read, a failed write
// leaves the file as it was, and the comments, blank lines and lines that are not keys survive.
// Files are UTF-8; one that starts with a UTF-16 byte-order mark is read as UTF-16 and written
// back as it came. Texts are kept exactly, but for the spaces and tabs around names and values.
//
// Lists come as double-NUL lists: NUL-terminated strings followed by one more NUL. A list that
// does not fit is cut at a whole string where it can be, and still ends with two NULs.

/// Copies the value of `key`, or `defaultValue` (null: "") when it is missing, into `buffer` and
/// gives the number of characters copied, the NUL not counted. A value longer than `size - 1` is
/// cut and terminated, and the result is `size - 1`. With a null `key`, the key names of the
/// section as a double-NUL list; with a null `section`, the section names.
TESSARINE_API DWORD GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key,
                                             const wchar_t* defaultValue, wchar_t* buffer,
                                             DWORD size, const wchar_t* file);

/// The value of `key` read as a decimal integer, or `defaultValue` when it is missing.
TESSARINE_API UINT GetPrivateProfileIntW(const wchar_t* section, const wchar_t* key,
                                         int defaultValue, const wchar_t* file);

/// Sets `key` to `value`, creating the section and the file when needed. A null `value` removes
/// the key and a null `key` removes the whole section. False when the file cannot be written.
TESSARINE_API BOOL WritePrivateProfileStringW(const wchar_t* section, const wchar_t* key,
                                              const wchar_t* value, const wchar_t* file);

/// The lines of a section that hold a key, as "key=value" in a double-NUL list; the result counts
/// the characters of the list without its final NUL.
TESSARINE_API DWORD GetPrivateProfileSectionW(const wchar_t* section, wchar_t* buffer, DWORD size,
                                              const wchar_t* file);

/// Replaces the keys of a section with the "key=value" lines of a double-NUL list; the other
/// lines of the section stay.
TESSARINE_API BOOL WritePrivateProfileSectionW(const wchar_t* section, const wchar_t* lines,
                                               const wchar_t* file);

/// The names of the sections, in the order of the file, as a double-NUL list; the result counts
/// the characters of the list without its final NUL.
TESSARINE_API DWORD GetPrivateProfileSectionNamesW(wchar_t* buffer, DWORD size,
                                                   const wchar_t* file);
