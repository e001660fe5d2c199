#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/geometry.h>
#include <tessarine/platform/system/types.h>

#include <optional>

/// Called for each string of a double-NUL list with the caller's `param`; 0 stops the walk.
using SubStrProc = int (*)(const wchar_t* text, void* param);

/// Typed access to one INI file. Nothing is cached: each call reads or writes the file, so every
/// write is seen by the next read, and a write replaces the file in one step. Failures show only
/// in the results: 0, an empty text or the caller's default. A missing file reads as empty.
///
/// A null section or key makes a read give its default and a write give 0. Integers are decimal
/// unless a base of 2, 8 or 16 is given. Booleans are written "1" and "0" and read as true from
/// "true", "yes" (in any case) or a decimal number other than 0. Data blocks are two upper-case
/// hexadecimal digits a byte; points and rectangles are the blocks of their 32-bit integers,
/// each little-endian. Lists are double-NUL lists: NUL-terminated strings and one more NUL. A
/// buffer is never written beyond its size.
class TESSARINE_API CIni {
public:
    CIni() = default;
    explicit CIni(const wchar_t* path);
    CIni(const CIni& other) = default;
    CIni& operator=(const CIni& other) = default;
    virtual ~CIni();

    /// A null `path` leaves the accessor with an empty path.
    void SetPathName(const wchar_t* path);

    /// Copies at most `size` characters of the path, with a NUL when there is room, and gives the
    /// number copied; without a buffer, the path's length.
    DWORD GetPathName(wchar_t* buffer, DWORD size) const;
    CString GetPathName() const;

    /// Copies the value, or `defaultValue` when the key is missing, as at most `size` characters,
    /// terminated only when shorter, and gives the number copied; without a buffer, the length.
    DWORD GetString(const wchar_t* section, const wchar_t* key, wchar_t* buffer, DWORD size,
                    const wchar_t* defaultValue = nullptr) const;
    CString GetString(const wchar_t* section, const wchar_t* key,
                      const wchar_t* defaultValue = nullptr) const;
    /// A null `value` is written as an empty one.
    BOOL WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) const;
    BOOL AppendString(const wchar_t* section, const wchar_t* key, const wchar_t* text) const;

    /// The value read as an unsigned number in `base` ("-5" gives -5, other text 0); the
    /// default when it is empty or missing.
    int GetInt(const wchar_t* section, const wchar_t* key, int defaultValue, int base = 10) const;
    UINT GetUInt(const wchar_t* section, const wchar_t* key, UINT defaultValue,
                 int base = 10) const;
    /// Writes in `base`: signed decimal, or the 32-bit pattern in base 2, 8 or 16.
    BOOL WriteInt(const wchar_t* section, const wchar_t* key, int value, int base = 10) const;
    BOOL WriteUInt(const wchar_t* section, const wchar_t* key, UINT value, int base = 10) const;
    /// Adds `delta` to the value (0 when missing), wrapping around in 32 bits.
    BOOL IncreaseInt(const wchar_t* section, const wchar_t* key, int delta = 1,
                     int base = 10) const;
    BOOL IncreaseUInt(const wchar_t* section, const wchar_t* key, UINT delta = 1,
                      int base = 10) const;

    BOOL GetBool(const wchar_t* section, const wchar_t* key, BOOL defaultValue) const;
    BOOL WriteBool(const wchar_t* section, const wchar_t* key, BOOL value) const;
    /// A missing value counts as false.
    BOOL InvertBool(const wchar_t* section, const wchar_t* key) const;

    /// The value as a decimal number, whatever the locale; the default when empty or missing.
    double GetDouble(const wchar_t* section, const wchar_t* key, double defaultValue) const;
    /// Writes `precision` decimals, or six when it is 0 or below, with a "." whatever the locale.
    BOOL WriteDouble(const wchar_t* section, const wchar_t* key, double value,
                     int precision = -1) const;
    BOOL IncreaseDouble(const wchar_t* section, const wchar_t* key, double delta,
                        int precision = -1) const;

    /// The first character of the value; the default when empty or missing.
    wchar_t GetChar(const wchar_t* section, const wchar_t* key, wchar_t defaultValue) const;
    BOOL WriteChar(const wchar_t* section, const wchar_t* key, wchar_t c) const;

    /// Decodes the bytes of the value from byte `offset` on into `buffer`, at most `size`, and
    /// gives their number; without a buffer, the number there is. 0 when the value holds anything
    /// but hexadecimal digits. An odd last digit is ignored.
    DWORD GetDataBlock(const wchar_t* section, const wchar_t* key, void* buffer, DWORD size,
                       DWORD offset = 0) const;
    BOOL WriteDataBlock(const wchar_t* section, const wchar_t* key, const void* data,
                        DWORD size) const;
    BOOL AppendDataBlock(const wchar_t* section, const wchar_t* key, const void* data,
                         DWORD size) const;

    /// The default unless the value holds a whole point or rectangle.
    POINT GetPoint(const wchar_t* section, const wchar_t* key, POINT defaultValue) const;
    RECT GetRect(const wchar_t* section, const wchar_t* key, RECT defaultValue) const;
    BOOL WritePoint(const wchar_t* section, const wchar_t* key, POINT point) const;
    BOOL WriteRect(const wchar_t* section, const wchar_t* key, RECT rect) const;

    /// Splits the value at each `delimiter` (null: ","; empty: not at all) into a double-NUL
    /// list, trimmed when asked, without empty pieces. Gives the characters of the list without
    /// its final NUL; without a buffer, the number needed. A list that does not fit is cut after
    /// a whole piece.
    DWORD GetArray(const wchar_t* section, const wchar_t* key, wchar_t* buffer, DWORD size,
                   const wchar_t* delimiter = nullptr, BOOL trim = TRUE) const;
    /// Empties `array` and adds the pieces, always trimmed.
    void GetArray(const wchar_t* section, const wchar_t* key, CStringArray* array,
                  const wchar_t* delimiter = nullptr, BOOL trim = TRUE) const;
    /// Joins the first `count` elements (all when negative) with `delimiter` (null or empty:
    /// ",") and writes them.
    BOOL WriteArray(const wchar_t* section, const wchar_t* key, const CStringArray* array,
                    int count = -1, const wchar_t* delimiter = nullptr) const;

    /// The section names as a double-NUL list; the characters written without the final NUL.
    /// Without a buffer, the characters that the whole list needs, both final NULs included.
    DWORD GetSectionNames(wchar_t* buffer, DWORD size) const;
    /// The "key=value" lines of a section, the same way.
    DWORD GetKeyLines(const wchar_t* section, wchar_t* buffer, DWORD size) const;
    /// The key names of a section as a double-NUL list; the characters of the list without its
    /// final NUL, whether or not there is a buffer.
    DWORD GetKeyNames(const wchar_t* section, wchar_t* buffer, DWORD size) const;
    void GetSectionNames(CStringArray* array) const;
    void GetKeyLines(const wchar_t* section, CStringArray* array) const;
    void GetKeyNames(const wchar_t* section, CStringArray* array) const;

    /// Section names compare ignoring case.
    BOOL IsSectionExist(const wchar_t* section) const;
    BOOL IsKeyExist(const wchar_t* section, const wchar_t* key) const;
    BOOL DeleteSection(const wchar_t* section) const;
    BOOL DeleteKey(const wchar_t* section, const wchar_t* key) const;

    /// Replaces the target section with the key lines of the source. 0 for equal names (ignoring
    /// case), a missing source, or an existing target when `failIfExists` is set.
    BOOL CopySection(const wchar_t* source, const wchar_t* target, BOOL failIfExists) const;
    /// Writes the source value to the target key. 0 for the same key, a missing source, or an
    /// existing target when `failIfExists` is set.
    BOOL CopyKey(const wchar_t* sourceSection, const wchar_t* sourceKey,
                 const wchar_t* targetSection, const wchar_t* targetKey, BOOL failIfExists) const;
    /// The copy, then the removal of the source; 1 only when both succeed.
    BOOL MoveSection(const wchar_t* source, const wchar_t* target, BOOL failIfExists = TRUE) const;
    BOOL MoveKey(const wchar_t* sourceSection, const wchar_t* sourceKey,
                 const wchar_t* targetSection, const wchar_t* targetKey,
                 BOOL failIfExists = TRUE) const;

    /// Calls `callback` for each string of a double-NUL list until it gives 0; 1 when every
    /// call gave non-zero, 0 for a null list or callback.
    static BOOL ParseDNTString(const wchar_t* list, SubStrProc callback, void* param = nullptr);

    /// The boolean reading of a text; a null or empty text gives `defaultValue`.
    static BOOL StringToBool(const wchar_t* text, BOOL defaultValue = FALSE);

protected:
    /// The whole value, or a copy of `defaultValue` (null: "") when missing.
    CString __GetStringDynamic(const wchar_t* section, const wchar_t* key,
                               const wchar_t* defaultValue = nullptr) const;
    /// Splits `text` into a double-NUL list in `buffer`; see `GetArray`.
    static DWORD __StringSplit(const wchar_t* text, wchar_t* buffer, DWORD size,
                               const wchar_t* delimiter, BOOL trim);
    /// `param` is the `const wchar_t*` sought; 0, which stops the walk, when equal ignoring case.
    static int __SubStrCompare(const wchar_t* text, void* param);
    /// `param` is a `CStringArray*` that receives the key name of a "key=value" line.
    static int __KeyPairProc(const wchar_t* line, void* param);
    /// `param` is a `CStringArray*` that receives `text`.
    static int __SubStrAdd(const wchar_t* text, void* param);
    static CString __ToBinaryString(UINT value);
    /// 2, 8 or 16 as given, any other base 10.
    static int __ValidateBase(int base);
    static CString __IntToString(int value, int base);
    static CString __UIntToString(UINT value, int base);
    static void __TrimString(CString& text);
    static CString __StrDupEx(const wchar_t* first, const wchar_t* last);

private:
    const wchar_t* File() const;
    BOOL Write(const wchar_t* section, const wchar_t* key, const wchar_t* value) const;
    /// A whole list read through `read`, which fills a buffer as the profile functions do.
    template <typename Read>
    static CString ReadList(Read read);

    std::optional<CString> m_pszPathName;  ///< none until a path is given
};
