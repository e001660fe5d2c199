/*
 * Makes the bytes of a project file fit for the XML parser and reverses the change afterwards.
 * PrepareForParsing refuses text nested too deeply, then copies valid UTF-8 as it is and replaces
 * every other byte with a three-byte escape. Its bytesEscaped flag must travel with the parsed
 * document, because AttributeReader uses it to decide whether RestoreEscapedBytes runs on a value.
 * Both directions rely on the same escape constants.
 */
#include "projectfile/xml_guard.h"

#include <cstdint>

namespace tessarine::projectfile {

namespace {

// Project files nest three levels; the parser recurses once per level.
constexpr int kMaxNesting = 64;

// An escaped byte b (0x80 to 0xFF) becomes U+F700 + b, whose UTF-8 form is EF, 9E or 9F, and
// a continuation byte.
constexpr unsigned char kEscapeLead = 0xEF;
// Bytes 0x80 to 0xBF have 0x9E as second byte, and 0xC0 to 0xFF have 0x9F.
constexpr unsigned char kEscapeSecondLow = 0x9E;
constexpr unsigned char kEscapeSecondHigh = 0x9F;
// The byte's top two bits are added to this base: 0x9C | 2 is 0x9E, and 0x9C | 3 is 0x9F.
constexpr unsigned char kEscapeSecondBase = 0x9C;
constexpr unsigned char kContinuation = 0x80;
constexpr unsigned char kContinuationBits = 0x3F;
constexpr int kHighBitsShift = 6;

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The length of the valid UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t offset) -> unsigned char {
        // Past the end this gives 0, which is no continuation byte, so a sequence cut off by the
        // end of the file fails.
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0;
    };
    // `count` is the end offset, not a number of bytes: trailing(2, 4) checks offsets 2 and 3.
    const auto trailing = [&](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < count; ++i) {
            if (!InRange(byte(i), 0x80, 0xBF)) {
                return false;
            }
        }
        return true;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (InRange(lead, 0xC2, 0xDF)) {
        return trailing(1, 2) ? 2 : 0;
    }
    if (InRange(lead, 0xE0, 0xEF)) {
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode a surrogate.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return InRange(byte(1), low, high) && trailing(2, 3) ? 3 : 0;
    }
    if (InRange(lead, 0xF0, 0xF4)) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return InRange(byte(1), low, high) && trailing(2, 4) ? 4 : 0;
    }
    return 0;
}

// Byte 0xE9 becomes EF 9F A9: its top two bits are 3, and its low six bits are 0x29.
void AppendEscaped(std::string& out, unsigned char byte) {
    out += static_cast<char>(kEscapeLead);
    out += static_cast<char>(kEscapeSecondBase | (byte >> kHighBitsShift));
    out += static_cast<char>(kContinuation | (byte & kContinuationBits));
}

std::size_t SkipPast(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t found = text.find(end, from);
    // An unterminated construct runs to the end of the text, which ends the caller's loop.
    return found == std::string_view::npos ? text.size() : found + end.size();
}

// The position after the '>' of the tag that starts at `from`, quotes respected.
std::size_t SkipTag(std::string_view text, std::size_t from, bool& selfClosing) {
    char quote = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            // Only the quote character that opened a value closes it, so a '>' or the other quote
            // inside is passed over.
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            selfClosing = i > from && text[i - 1] == '/';
            return i + 1;
        }
    }
    // A tag without an end adds no level.
    selfClosing = true;
    return text.size();
}

bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    std::size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        // Comments and CDATA are tested before the general "<!" case: their content may hold '<'
        // and '>', which must not count as tags.
        if (rest.starts_with("<!--")) {
            at = SkipPast(text, at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = SkipPast(text, at, "]]>");
        } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
            at = SkipPast(text, at, ">");
        } else if (rest.starts_with("</")) {
            // Stops at 0, so that surplus closing tags cannot make up for later opening ones.
            depth = depth > 0 ? depth - 1 : 0;
            at = SkipPast(text, at, ">");
        } else {
            bool selfClosing = false;
            at = SkipTag(text, at + 1, selfClosing);
            // Level 64 is still accepted; the 65th open element ends the scan.
            if (!selfClosing && ++depth > kMaxNesting) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<ParsableText> PrepareForParsing(std::string_view file) {
    // Runs before the parser sees the text. The scan can use the raw bytes, since all the
    // delimiters are ASCII.
    if (NestsTooDeep(file)) {
        return std::nullopt;
    }
    ParsableText result;
    result.text.reserve(file.size());
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t length = SequenceLength(file, at);
        if (length == 0) {
            AppendEscaped(result.text, static_cast<unsigned char>(file[at]));
            result.bytesEscaped = true;
            // Moves on by one byte only, so the next is judged afresh: E9 41 gives an escape
            // followed by a plain "A".
            ++at;
        } else {
            result.text.append(file.substr(at, length));
            at += length;
        }
    }
    return result;
}

std::string RestoreEscapedBytes(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t at = 0; at < value.size(); ++at) {
        const auto byte = [&](std::size_t offset) {
            return static_cast<unsigned char>(value[at + offset]);
        };
        // The length test comes first, as byte(1) and byte(2) read without a bounds check.
        if (at + 2 < value.size() && byte(0) == kEscapeLead &&
            InRange(byte(1), kEscapeSecondLow, kEscapeSecondHigh) && InRange(byte(2), 0x80, 0xBF)) {
            // Reverses AppendEscaped: for EF 9F A9, 3 shifted by six gives 0xC0, and adding 0x29
            // gives 0xE9.
            const auto restored = static_cast<unsigned char>(((byte(1) & 0x03) << kHighBitsShift) |
                                                             (byte(2) & kContinuationBits));
            out += static_cast<char>(restored);
            // The loop's own step adds the third byte.
            at += 2;
        } else {
            out += value[at];
        }
    }
    return out;
}

}  // namespace tessarine::projectfile
