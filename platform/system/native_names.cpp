/*
 * Converts file names between native bytes and wide text so that names which are not valid UTF-8
 * survive the round trip. Decoding moves stray bytes and backslashes to reserved characters, and
 * encoding maps these back.
 */
#include "platform/system/native_names.h"

#include "platform/system/utf8.h"

namespace tessarine {

namespace {

// Stray bytes take the low surrogates U+DC80 to U+DCFF, which no valid UTF-8 decodes to.
constexpr char32_t kStrayByteBase = 0xDC00;
constexpr char32_t kFirstStrayByte = 0xDC80;
constexpr char32_t kLastStrayByte = 0xDCFF;
constexpr wchar_t kNativeBackslash = 0xF05C;

}  // namespace

CString DecodeNativeName(std::string_view name) {
    std::wstring out;
    out.reserve(name.size());
    while (!name.empty()) {
        const auto lead = static_cast<unsigned char>(name.front());
        const std::string_view before = name;
        char32_t code = 0;
        if (TakeUtf8(name, code)) {
            out += code == U'\\' ? kNativeBackslash : static_cast<wchar_t>(code);
        } else {
            // A stray byte 0xFF becomes 0xDC00 + 0xFF = U+DCFF.
            out += static_cast<wchar_t>(kStrayByteBase + lead);
            // Only the lead byte is given up, so decoding resumes at the very next byte and can
            // still find valid characters there.
            name = before.substr(1);
        }
    }
    return CString(std::move(out));
}

std::string EncodeNativeName(std::wstring_view name) {
    std::string out;
    out.reserve(name.size());
    for (const wchar_t character : name) {
        const auto code = static_cast<char32_t>(character);
        if (code >= kFirstStrayByte && code <= kLastStrayByte) {
            out += static_cast<char>(code - kStrayByteBase);
        } else if (character == kNativeBackslash) {
            out += '\\';
        } else if (!AppendUtf8(out, code)) {
            // A character that has no UTF-8 form must not end the conversion, but it is lost.
            out += '?';
        }
    }
    return out;
}

}  // namespace tessarine
