/*
 * Encodes wide text as UTF-8, taking each `wchar_t` as a whole code point. Values that UTF-8
 * cannot hold are replaced before they are encoded, so Pango receives valid text.
 */
#include "platform/graphics/text/utf8.h"

namespace tessarine::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

char32_t Checked(char32_t c) {
    const bool surrogate = c >= kFirstSurrogate && c <= kLastSurrogate;
    return surrogate || c > kLastCodePoint ? kReplacement : c;
}

void Append(std::string& out, char32_t c) {
    const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | c >> 6);
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Shifts bind tighter than the bitwise operators here. U+4E2D becomes E4 B8 AD: its top 4
        // bits, then two groups of 6.
        byte(0xE0 | c >> 12);
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | c >> 18);
        byte(0x80 | (c >> 12 & 0x3F));
        byte(0x80 | (c >> 6 & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Utf8Of(std::wstring_view text) {
    std::string out;
    // A lower estimate for text without NULs; characters above 0x7F take two to four bytes and let
    // the string grow.
    out.reserve(text.size());
    for (const wchar_t c : text) {
        if (c != L'\0') {
            Append(out, Checked(static_cast<char32_t>(c)));
        }
    }
    return out;
}

}  // namespace tessarine::text
