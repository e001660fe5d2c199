#pragma once

#include <tessarine/platform/system/types.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine {

/// The lines of an INI file as they came, with the edits that the private-profile functions
/// make. Lines keep their own endings, and the file its encoding, so that what is not edited is
/// written back byte for byte.
class ProfileDocument {
public:
    enum class Encoding { Utf8, Utf8WithMark, Utf16Little, Utf16Big };

    /// An empty document, as for a file that does not exist yet.
    ProfileDocument() = default;

    static ProfileDocument Parse(std::span<const BYTE> bytes);
    Bytes Serialize() const;

    std::optional<std::wstring> Value(std::wstring_view section, std::wstring_view key) const;

    /// Names in the order of the file, each once.
    std::vector<std::wstring> SectionNames() const;
    std::vector<std::wstring> KeyNames(std::wstring_view section) const;

    /// The key lines of a section as "key=value".
    std::vector<std::wstring> KeyLines(std::wstring_view section) const;

    /// Each gives whether the document changed.
    bool SetValue(std::wstring_view section, std::wstring_view key, std::wstring_view value);
    bool RemoveKey(std::wstring_view section, std::wstring_view key);
    bool RemoveSection(std::wstring_view section);
    bool ReplaceKeyLines(std::wstring_view section, const std::vector<std::wstring>& lines);

private:
    struct Line {
        std::wstring text;
        std::wstring_view ending;
    };

    struct SectionRange {
        std::size_t header;
        std::size_t end;  ///< the next header, or the end of the file
    };

    std::optional<SectionRange> FindSection(std::wstring_view section) const;
    std::optional<std::size_t> FindKey(const SectionRange& range, std::wstring_view key) const;
    std::size_t EndOfKeys(const SectionRange& range) const;
    SectionRange AppendSection(std::wstring_view section);
    std::wstring_view NewLineEnding() const;

    std::vector<Line> m_lines;
    Encoding m_encoding = Encoding::Utf8;
};

}  // namespace tessarine
