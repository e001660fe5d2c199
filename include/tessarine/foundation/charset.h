#pragma once

#include <tessarine/platform/system/export.h>

#include <string>

// Conversions between wide text and the byte strings of files and older interfaces: the ANSI
// code page, the OEM code page and UTF-8. A character that the target lacks becomes "?", a byte
// that is not valid in the source U+FFFD. A null text counts as empty.
//
// The buffer forms convert a NUL-terminated text with its NUL and give the buffer back. `size`
// counts bytes for byte strings and characters for wide ones; the sizes below tell what is
// needed, the NUL included. When the buffer is too small it receives an empty text (when it
// has room for one) and nothing is written beyond `size`.

TESSARINE_API char* winToANSI(char* buffer, const wchar_t* text, int size);
TESSARINE_API char* winToOEM(char* buffer, const wchar_t* text, int size);
TESSARINE_API char* UnicodeToUtf8(char* buffer, const wchar_t* text, int size);
TESSARINE_API wchar_t* winToUNICODE(wchar_t* buffer, const char* text, int size);
TESSARINE_API wchar_t* Utf8ToUnicode(wchar_t* buffer, const char* text, int size);

TESSARINE_API int winGetSizeANSI(const wchar_t* text);
TESSARINE_API int winGetSizeUtf8(const wchar_t* text);
TESSARINE_API int winGetSizeUNICODE(const char* text);
TESSARINE_API int winGetSizeUtf8ToUNICODE(const char* text);

/// A new wide copy of an ANSI text, which the caller frees with `delete[]`.
TESSARINE_API wchar_t* winAnsiToTCHAR(const char* text);

/// `out` becomes the UTF-8 form of the ANSI bytes of `in` before its first NUL; gives `out`.
TESSARINE_API std::string& UTF8Encode(const std::string& in, std::string& out);

/// `out` becomes the ANSI form of the UTF-8 bytes of `in` before its first NUL; gives `out`.
TESSARINE_API std::string& UTF8Decode(const std::string& in, std::string& out);
