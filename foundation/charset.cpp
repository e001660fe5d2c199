/*
 * Converts text between wide characters and the ANSI, OEM and UTF-8 code pages behind plain
 * functions. Apart from the one that allocates its result, they just pick the code pages and leave
 * the work to shared helpers, which convert the whole text before they copy or measure it. A size
 * function runs the same conversion as its copying partner, so a caller can measure, allocate that
 * many elements and then convert. A null text pointer counts as empty text.
 */
#include <tessarine/foundation/charset.h>
#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/cstring.h>

#include <algorithm>
#include <string_view>

namespace {

std::wstring_view WideText(const wchar_t* text) {
    return text ? std::wstring_view(text) : std::wstring_view();
}

std::string_view ByteText(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}

/// Copies `text` and its NUL when they fit; otherwise leaves an empty text where there is room.
template <typename Char, typename Text>
Char* CopyTerminated(Char* buffer, const Text& text, int size) {
    if (!buffer || size <= 0) {
        return buffer;
    }
    const std::size_t room = static_cast<std::size_t>(size);
    // Strictly less, to keep an element for the NUL: "abc" needs a size of 4, and with 3 the
    // buffer gets an empty text. Nothing is cut short, so a multi-byte character is never split.
    const std::size_t count = text.size() < room ? text.size() : 0;
    std::copy_n(text.data(), count, buffer);
    buffer[count] = Char{};
    return buffer;
}

char* Encode(char* buffer, const wchar_t* text, int size, unsigned codePage) {
    return CopyTerminated(buffer, tessarine::EncodeText(WideText(text), codePage), size);
}

wchar_t* Decode(wchar_t* buffer, const char* text, int size, unsigned codePage) {
    // The decoded temporary lives until the end of this statement, so its view stays valid during
    // the copy.
    return CopyTerminated(buffer, tessarine::DecodeText(ByteText(text), codePage).View(), size);
}

int EncodedSize(const wchar_t* text, unsigned codePage) {
    // Counts bytes, not characters, plus the NUL: one character that takes two bytes in UTF-8
    // gives 3, and empty text gives 1.
    return static_cast<int>(tessarine::EncodeText(WideText(text), codePage).size()) + 1;
}

int DecodedSize(const char* text, unsigned codePage) {
    return tessarine::DecodeText(ByteText(text), codePage).GetLength() + 1;
}

std::string Convert(const std::string& in, unsigned from, unsigned to) {
    // Going through `c_str()` ends the text at its first NUL, even when `in` is longer.
    return tessarine::EncodeText(tessarine::DecodeText(ByteText(in.c_str()), from), to);
}

}  // namespace

char* winToANSI(char* buffer, const wchar_t* text, int size) {
    return Encode(buffer, text, size, tessarine::GetAnsiCodePage());
}

char* winToOEM(char* buffer, const wchar_t* text, int size) {
    return Encode(buffer, text, size, tessarine::GetOemCodePage());
}

char* UnicodeToUtf8(char* buffer, const wchar_t* text, int size) {
    return Encode(buffer, text, size, tessarine::kUtf8CodePage);
}

wchar_t* winToUNICODE(wchar_t* buffer, const char* text, int size) {
    return Decode(buffer, text, size, tessarine::GetAnsiCodePage());
}

wchar_t* Utf8ToUnicode(wchar_t* buffer, const char* text, int size) {
    return Decode(buffer, text, size, tessarine::kUtf8CodePage);
}

int winGetSizeANSI(const wchar_t* text) {
    return EncodedSize(text, tessarine::GetAnsiCodePage());
}

int winGetSizeUtf8(const wchar_t* text) {
    return EncodedSize(text, tessarine::kUtf8CodePage);
}

int winGetSizeUNICODE(const char* text) {
    return DecodedSize(text, tessarine::GetAnsiCodePage());
}

int winGetSizeUtf8ToUNICODE(const char* text) {
    return DecodedSize(text, tessarine::kUtf8CodePage);
}

wchar_t* winAnsiToTCHAR(const char* text) {
    const CString wide = tessarine::FromAnsi(ByteText(text));
    // The caller owns this array and must release it with `delete[]`. Null input still gives an
    // array, holding just the NUL.
    auto* copy = new wchar_t[static_cast<std::size_t>(wide.GetLength()) + 1];
    std::copy_n(wide.GetString(), wide.GetLength() + 1, copy);
    return copy;
}

std::string& UTF8Encode(const std::string& in, std::string& out) {
    // The result is complete before it is assigned, so `in` and `out` may be the same string.
    out = Convert(in, tessarine::GetAnsiCodePage(), tessarine::kUtf8CodePage);
    return out;
}

std::string& UTF8Decode(const std::string& in, std::string& out) {
    out = Convert(in, tessarine::kUtf8CodePage, tessarine::GetAnsiCodePage());
    return out;
}
