/*
 * Converts between code points and UTF-8 one character at a time, accepting only well-formed
 * sequences. AppendUtf8 writes nothing for a code point it refuses; TakeUtf8 always moves its view
 * forward, so a caller's loop ends even on broken input.
 */
#include "platform/system/utf8.h"

namespace tessarine {

namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

/// The number of continuation bytes after a lead byte, and the range of its second byte, which
/// rules out overlong forms, surrogates and values beyond U+10FFFF.
struct LeadByte {
    int continuations;
    unsigned char secondLow;
    unsigned char secondHigh;
};

bool Classify(unsigned char lead, LeadByte& info) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        info = {1, 0x80, 0xBF};
    } else if (lead == 0xE0) {
        info = {2, 0xA0, 0xBF};
    } else if (lead == 0xED) {
        info = {2, 0x80, 0x9F};
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        info = {2, 0x80, 0xBF};
    } else if (lead == 0xF0) {
        info = {3, 0x90, 0xBF};
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        info = {3, 0x80, 0xBF};
    } else if (lead == 0xF4) {
        info = {3, 0x80, 0x8F};
    } else {
        // Continuation bytes, C0 and C1, which could only start overlong forms, and everything
        // from F5 up cannot lead.
        return false;
    }
    return true;
}

}  // namespace

bool AppendUtf8(std::string& out, char32_t code) {
    if (IsSurrogate(code) || code > kLastCodePoint) {
        return false;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // U+20AC becomes E2 82 AC: its top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
}

// The view must not be empty. On failure `code` keeps its old value.
bool TakeUtf8(std::string_view& bytes, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) {
        code = lead;
        bytes.remove_prefix(1);
        return true;
    }
    LeadByte info{};
    if (!Classify(lead, info)) {
        bytes.remove_prefix(1);
        return false;
    }
    // The mask keeps the payload of the lead byte: 5, 4 or 3 bits for one, two or three
    // continuations.
    char32_t value = lead & (0x3F >> info.continuations);
    for (int i = 1; i <= info.continuations; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const unsigned char low = i == 1 ? info.secondLow : 0x80;
        const unsigned char high = i == 1 ? info.secondHigh : 0xBF;
        if (at >= bytes.size() || static_cast<unsigned char>(bytes[at]) < low ||
            static_cast<unsigned char>(bytes[at]) > high) {
            // Steps over the bytes that were good so far and leaves the one that broke the
            // sequence, which may start a character: E2 82 41 loses two bytes and "A" comes next.
            bytes.remove_prefix(at);
            return false;
        }
        value = value << 6 | (static_cast<unsigned char>(bytes[at]) & 0x3F);
    }
    bytes.remove_prefix(static_cast<std::size_t>(info.continuations) + 1);
    code = value;
    return true;
}

}  // namespace tessarine
