#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarine::projectfile {

/// The text of a project file made safe for the XML parser.
struct ParsableText {
    std::string text;
    /// Whether some bytes outside UTF-8 were replaced, so that attribute values need
    /// `RestoreEscapedBytes`.
    bool bytesEscaped = false;
};

/// The file's text with each byte that does not start a valid UTF-8 sequence replaced by a
/// private-use character, which the parser reads as any other; nothing when elements nest
/// deeper than a project file ever does, which the parser would not survive.
std::optional<ParsableText> PrepareForParsing(std::string_view file);

/// The bytes that `PrepareForParsing` replaced, put back.
std::string RestoreEscapedBytes(std::string_view value);

}  // namespace tessarine::projectfile
