#pragma once

#include <optional>
#include <string_view>

namespace tessarine {

/// Without the spaces and tabs at both ends.
std::wstring_view TrimBlanks(std::wstring_view text);

/// The name of a "[name]" line.
std::optional<std::wstring_view> SectionHeaderName(std::wstring_view line);

/// A "key=value" line taken apart, both parts trimmed. Comments are not key lines.
struct KeyLine {
    std::wstring_view key;
    std::wstring_view value;
    std::size_t valueStart;  ///< where the value begins in the line, after the blanks
};

std::optional<KeyLine> ParseKeyLine(std::wstring_view line);

}  // namespace tessarine
