/*
 * Takes single INI lines apart for ProfileDocument, as views into the text passed in, which must
 * outlive them.
 */
#include "platform/system/profile_lines.h"

namespace tessarine {

namespace {

constexpr std::wstring_view kBlanks = L" \t";

}  // namespace

std::wstring_view TrimBlanks(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::wstring_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<std::wstring_view> SectionHeaderName(std::wstring_view line) {
    const std::wstring_view trimmed = TrimBlanks(line);
    if (!trimmed.starts_with(L'[')) {
        return std::nullopt;
    }
    const std::wstring_view inside = trimmed.substr(1);
    // Text after the "]" is ignored, and a missing "]" lets the name run to the end of the line.
    // "[]" gives an empty name, which still marks a header.
    return TrimBlanks(inside.substr(0, inside.find(L']')));
}

std::optional<KeyLine> ParseKeyLine(std::wstring_view line) {
    const std::wstring_view trimmed = TrimBlanks(line);
    // The first "=" splits the line, so "a=b=c" has the value "b=c".
    const std::size_t equals = line.find(L'=');
    if (trimmed.empty() || trimmed.front() == L';' || trimmed.front() == L'[' ||
        equals == std::wstring_view::npos) {
        return std::nullopt;
    }
    const std::wstring_view key = TrimBlanks(line.substr(0, equals));
    if (key.empty()) {
        return std::nullopt;
    }
    // With nothing but blanks after the "=", the search gives npos and the value starts at the end
    // of the line.
    const std::size_t valueStart =
        std::min(line.find_first_not_of(kBlanks, equals + 1), line.size());
    return KeyLine{key, TrimBlanks(line.substr(valueStart)), valueStart};
}

}  // namespace tessarine
