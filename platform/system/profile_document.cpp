/*
 * Parses the bytes of an INI file into lines, finds and edits sections and keys among them, and
 * turns the lines back into bytes. Parse picks the encoding by the byte order mark and cuts the
 * text at its line endings; Serialize joins the lines and encodes them the same way. Lookups find
 * a section as a range of line indexes and then a key within it, comparing names without regard to
 * case. Edits change, insert or erase whole lines, so an index or a range is good only until the
 * next insertion or removal. Each line but the last must have an ending, which the inserting
 * methods see to.
 */
#include "platform/system/profile_document.h"

#include "platform/system/letter_case.h"
#include "platform/system/profile_lines.h"
#include "platform/system/utf8.h"

#include <algorithm>

namespace tessarine {

namespace {

// Line endings are held as views of these literals, which outlive every document; a view into the
// decoded text would dangle once Parse returns.
constexpr std::wstring_view kCrLf = L"\r\n";
constexpr std::wstring_view kLf = L"\n";
constexpr std::wstring_view kCr = L"\r";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr BYTE kUtf16MarkFirst = 0xFF;
constexpr BYTE kUtf16MarkSecond = 0xFE;

// Bytes that are not UTF-8 take the code points U+DC80 to U+DCFF on the way in and come back
// as themselves on the way out, so that a stray byte is never lost.
constexpr char32_t kStrayByteBase = 0xDC00;
constexpr char32_t kFirstStrayByte = 0xDC80;
constexpr char32_t kLastStrayByte = 0xDCFF;

std::wstring DecodeUtf8Keeping(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes.front());
        const std::string_view before = bytes;
        char32_t code = 0;
        // TakeUtf8 may step over several bytes when it fails, so the loop goes back and gives up
        // the lead byte alone. E2 82 41 becomes U+DCE2, U+DC82 and "A". ASCII bytes always decode,
        // so a stray byte is 0x80 or more and lands in the reserved range.
        if (TakeUtf8(bytes, code)) {
            text += static_cast<wchar_t>(code);
        } else {
            text += static_cast<wchar_t>(kStrayByteBase + lead);
            bytes = before.substr(1);
        }
    }
    return text;
}

std::string EncodeUtf8Keeping(std::wstring_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const wchar_t character : text) {
        const auto code = static_cast<char32_t>(character);
        // Well-formed UTF-8 cannot hold surrogates, so in text that came from UTF-8 these code
        // points stand for stray bytes only.
        if (code >= kFirstStrayByte && code <= kLastStrayByte) {
            bytes += static_cast<char>(code - kStrayByteBase);
        } else if (!AppendUtf8(bytes, code)) {
            bytes += '?';
        }
    }
    return bytes;
}

// A lone surrogate stays as it is, so that it goes back to the file unchanged.
std::wstring DecodeUtf16(std::span<const BYTE> bytes, bool bigEndian) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = bigEndian ? char32_t{bytes[i]} << 8 | bytes[i + 1]
                                        : char32_t{bytes[i + 1]} << 8 | bytes[i];
        const auto previous = text.empty() ? char32_t{0} : static_cast<char32_t>(text.back());
        // Joins a pair into one character, which needs a wchar_t wider than 16 bits. D83D DE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A joined character is above the
        // surrogates, so it cannot be taken for the first half of another pair.
        if (unit >= 0xDC00 && unit <= 0xDFFF && previous >= 0xD800 && previous <= 0xDBFF) {
            text.back() =
                static_cast<wchar_t>(0x10000 + ((previous - 0xD800) << 10) + (unit - 0xDC00));
        } else {
            text += static_cast<wchar_t>(unit);
        }
    }
    return text;
}

void AppendUnit(Bytes& bytes, char32_t unit, bool bigEndian) {
    const auto high = static_cast<BYTE>(unit >> 8);
    const auto low = static_cast<BYTE>(unit);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
}

Bytes EncodeUtf16(std::wstring_view text, bool bigEndian) {
    Bytes bytes;
    bytes.reserve(2 + text.size() * 2);
    // Parse strips the mark from the text, so it has to be written again. In little-endian order
    // it comes out as FF FE.
    AppendUnit(bytes, 0xFEFF, bigEndian);
    for (const wchar_t character : text) {
        const auto code = static_cast<char32_t>(character);
        if (code >= 0x10000 && code <= 0x10FFFF) {
            // Splits what DecodeUtf16 joined: U+1F600 less 0x10000 is 0xF600, whose upper bits
            // give D83D and whose lower ten give DE00.
            AppendUnit(bytes, 0xD800 + ((code - 0x10000) >> 10), bigEndian);
            AppendUnit(bytes, 0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUnit(bytes, code <= 0xFFFF ? code : U'?', bigEndian);
        }
    }
    return bytes;
}

// CR LF is tried first, or it would be taken for a CR and leave an empty line ended by LF. The
// result is empty at the end of the text.
std::wstring_view EndingAt(std::wstring_view rest) {
    if (rest.starts_with(kCrLf)) {
        return kCrLf;
    }
    return rest.starts_with(kLf) ? kLf : rest.starts_with(kCr) ? kCr : std::wstring_view();
}

}  // namespace

ProfileDocument ProfileDocument::Parse(std::span<const BYTE> bytes) {
    ProfileDocument document;
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::wstring text;
    // The mark is cut off before decoding; otherwise it would become part of the first line and
    // hide a header there. Bytes without a mark are taken for UTF-8.
    if (bytes.size() >= 2 && bytes[0] == kUtf16MarkFirst && bytes[1] == kUtf16MarkSecond) {
        document.m_encoding = Encoding::Utf16Little;
        text = DecodeUtf16(bytes.subspan(2), false);
    } else if (bytes.size() >= 2 && bytes[0] == kUtf16MarkSecond && bytes[1] == kUtf16MarkFirst) {
        document.m_encoding = Encoding::Utf16Big;
        text = DecodeUtf16(bytes.subspan(2), true);
    } else if (raw.starts_with(kUtf8Mark)) {
        document.m_encoding = Encoding::Utf8WithMark;
        text = DecodeUtf8Keeping(raw.substr(kUtf8Mark.size()));
    } else {
        text = DecodeUtf8Keeping(raw);
    }

    std::wstring_view rest = text;
    while (!rest.empty()) {
        // Each round takes a line, an ending or both, so the loop always moves on. Text that ends
        // in a line break gives no extra empty line, and only a last line without a break has an
        // empty ending.
        const std::size_t end = std::min(rest.find_first_of(L"\r\n"), rest.size());
        const std::wstring_view ending = EndingAt(rest.substr(end));
        document.m_lines.push_back({std::wstring(rest.substr(0, end)), ending});
        rest.remove_prefix(end + ending.size());
    }
    return document;
}

Bytes ProfileDocument::Serialize() const {
    std::wstring text;
    for (const Line& line : m_lines) {
        text.append(line.text).append(line.ending);
    }
    switch (m_encoding) {
        case Encoding::Utf16Little:
            return EncodeUtf16(text, false);
        case Encoding::Utf16Big:
            return EncodeUtf16(text, true);
        case Encoding::Utf8WithMark:
        case Encoding::Utf8: {
            std::string bytes(m_encoding == Encoding::Utf8WithMark ? kUtf8Mark : "");
            bytes += EncodeUtf8Keeping(text);
            return {bytes.begin(), bytes.end()};
        }
    }
    return {};
}

// Gives the first section of that name; a later one with the same name is not looked at. The range
// runs from its header up to, but not including, the next header of any name.
std::optional<ProfileDocument::SectionRange> ProfileDocument::FindSection(
    std::wstring_view section) const {
    const std::wstring_view wanted = TrimBlanks(section);
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::optional<std::wstring_view> name = SectionHeaderName(m_lines[i].text);
        if (name && EqualIgnoringCase(*name, wanted)) {
            std::size_t end = i + 1;
            while (end < m_lines.size() && !SectionHeaderName(m_lines[end].text)) {
                ++end;
            }
            return SectionRange{i, end};
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileDocument::FindKey(const SectionRange& range,
                                                    std::wstring_view key) const {
    const std::wstring_view wanted = TrimBlanks(key);
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const std::optional<KeyLine> line = ParseKeyLine(m_lines[i].text);
        if (line && EqualIgnoringCase(line->key, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

// The index after the last key line, or after the header if there are no keys. New keys go there,
// ahead of the blank lines and comments that trail the section: with the header at 4, keys at 5
// and 6 and a blank line at 7, it gives 7.
std::size_t ProfileDocument::EndOfKeys(const SectionRange& range) const {
    std::size_t end = range.header + 1;
    for (std::size_t i = end; i < range.end; ++i) {
        if (ParseKeyLine(m_lines[i].text)) {
            end = i + 1;
        }
    }
    return end;
}

// New lines follow the first ending found in the file, and CR LF where there is none yet.
std::wstring_view ProfileDocument::NewLineEnding() const {
    for (const Line& line : m_lines) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    return kCrLf;
}

ProfileDocument::SectionRange ProfileDocument::AppendSection(std::wstring_view section) {
    const std::wstring_view ending = NewLineEnding();
    // Without this, the new header would be joined to a last line that has no line break.
    if (!m_lines.empty() && m_lines.back().ending.empty()) {
        m_lines.back().ending = ending;
    }
    m_lines.push_back({L"[" + std::wstring(TrimBlanks(section)) + L"]", ending});
    // The section is empty, so its range ends right after the header, at the end of the document.
    return {m_lines.size() - 1, m_lines.size()};
}

std::optional<std::wstring> ProfileDocument::Value(std::wstring_view section,
                                                   std::wstring_view key) const {
    const std::optional<SectionRange> range = FindSection(section);
    const std::optional<std::size_t> line = range ? FindKey(*range, key) : std::nullopt;
    if (!line) {
        return std::nullopt;
    }
    // FindKey returns only lines that ParseKeyLine accepts, so the result always holds a value
    // here.
    return std::wstring(ParseKeyLine(m_lines[*line].text)->value);
}

std::vector<std::wstring> ProfileDocument::SectionNames() const {
    std::vector<std::wstring> names;
    for (const Line& line : m_lines) {
        const std::optional<std::wstring_view> name = SectionHeaderName(line.text);
        // An empty name would end a double-NUL list early.
        if (name && !name->empty() &&
            std::none_of(names.begin(), names.end(), [&](const std::wstring& known) {
                return EqualIgnoringCase(known, *name);
            })) {
            names.emplace_back(*name);
        }
    }
    return names;
}

std::vector<std::wstring> ProfileDocument::KeyNames(std::wstring_view section) const {
    std::vector<std::wstring> names;
    const std::optional<SectionRange> range = FindSection(section);
    // Without a section the range is empty, and `range &&` stops the loop before `range->end` is
    // read.
    for (std::size_t i = range ? range->header + 1 : 0; range && i < range->end; ++i) {
        const std::optional<KeyLine> line = ParseKeyLine(m_lines[i].text);
        if (line && std::none_of(names.begin(), names.end(), [&](const std::wstring& known) {
                return EqualIgnoringCase(known, line->key);
            })) {
            names.emplace_back(line->key);
        }
    }
    return names;
}

// Unlike KeyNames, it keeps repeated keys. The blanks around both parts are dropped, so " a = 1 "
// comes out as "a=1"; comments are left out.
std::vector<std::wstring> ProfileDocument::KeyLines(std::wstring_view section) const {
    std::vector<std::wstring> lines;
    const std::optional<SectionRange> range = FindSection(section);
    for (std::size_t i = range ? range->header + 1 : 0; range && i < range->end; ++i) {
        if (const std::optional<KeyLine> line = ParseKeyLine(m_lines[i].text)) {
            lines.push_back(std::wstring(line->key) + L'=' + std::wstring(line->value));
        }
    }
    return lines;
}

bool ProfileDocument::SetValue(std::wstring_view section, std::wstring_view key,
                               std::wstring_view value) {
    const std::optional<SectionRange> found = FindSection(section);
    // A section added here has no keys, so FindKey fails and the method goes on to insert. The
    // early `false` below is therefore reached only when nothing was added.
    const SectionRange range = found ? *found : AppendSection(section);
    const std::wstring_view trimmedValue = TrimBlanks(value);
    if (const std::optional<std::size_t> at = FindKey(range, key)) {
        Line& line = m_lines[*at];
        const KeyLine old = *ParseKeyLine(line.text);
        // The second test looks for blanks after the value. A line that has them is rewritten
        // without them, even if the value is the same.
        if (old.value == trimmedValue && line.text.size() == old.valueStart + old.value.size()) {
            return false;
        }
        // Keeps the key's spelling and the spacing around the "=": in "Name = old" the value
        // starts at 7, so setting "new" gives "Name = new". `old` views this text and must not be
        // used after the assignment.
        line.text = line.text.substr(0, old.valueStart) + std::wstring(trimmedValue);
        return true;
    }
    const std::size_t at = EndOfKeys(range);
    const std::wstring_view ending = NewLineEnding();
    // A key that goes after an unfinished last line needs that line closed first, or the two would
    // run together.
    if (at == m_lines.size() && !m_lines.empty() && m_lines.back().ending.empty()) {
        m_lines.back().ending = ending;
    }
    const std::wstring text = std::wstring(TrimBlanks(key)) + L'=' + std::wstring(trimmedValue);
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), Line{text, ending});
    return true;
}

// Takes out the first line with that key and leaves the section's header, even if no key remains.
bool ProfileDocument::RemoveKey(std::wstring_view section, std::wstring_view key) {
    const std::optional<SectionRange> range = FindSection(section);
    const std::optional<std::size_t> at = range ? FindKey(*range, key) : std::nullopt;
    if (!at) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*at));
    return true;
}

// Erases everything from the header to the next one, including the comments and blank lines
// between.
bool ProfileDocument::RemoveSection(std::wstring_view section) {
    const std::optional<SectionRange> range = FindSection(section);
    if (!range) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(range->header),
                  m_lines.begin() + static_cast<std::ptrdiff_t>(range->end));
    return true;
}

bool ProfileDocument::ReplaceKeyLines(std::wstring_view section,
                                      const std::vector<std::wstring>& lines) {
    const std::optional<SectionRange> found = FindSection(section);
    SectionRange range = found ? *found : AppendSection(section);
    // Used as it stands only if the section has no key lines; otherwise the loop moves it to where
    // the first one stood.
    std::size_t insertAt = EndOfKeys(range);
    for (std::size_t i = range.end; i-- > range.header + 1;) {
        if (ParseKeyLine(m_lines[i].text)) {
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(i));
            insertAt = i;
            --range.end;
        }
    }
    const std::wstring_view ending = NewLineEnding();
    if (insertAt == m_lines.size() && !m_lines.empty() && m_lines.back().ending.empty()) {
        m_lines.back().ending = ending;
    }
    std::vector<Line> added;
    added.reserve(lines.size());
    for (const std::wstring& line : lines) {
        // The lines go in as given, so the caller must have checked that each is a key line
        // without a line break.
        added.push_back({line, ending});
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(),
                   added.end());
    return true;
}

}  // namespace tessarine
