/*
 * Turns the text form of a registry into nested maps and back. The reader cuts the text into
 * lines, opens a key at a bracketed line and adds the value lines below it to that key. The writer
 * walks the same maps, so its output follows the order of the lower-cased names but shows the
 * stored spelling.
 */
#include "platform/desktop/registry_document.h"

#include <tessarine/platform/system/code_page.h>

#include <charconv>

namespace tessarine {

namespace {

// A key is a line "[path]"; each value below it a line "type hex-bytes name".
constexpr char kKeyOpen = '[';
constexpr char kKeyClose = ']';
constexpr char kField = ' ';
constexpr char kLineEnd = '\n';
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kHexBase = 16;
constexpr int kNibbleBits = 4;
constexpr BYTE kNibbleMask = 0x0F;

// "0aff" gives the bytes 0x0A and 0xFF; an empty string gives no bytes and still counts as
// success.
std::optional<Bytes> ParseHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    Bytes bytes(hex.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* first = hex.data() + 2 * i;
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], kHexBase);
        // `from_chars` stops after one digit of "1g" without an error, so the end is checked too.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
    }
    return bytes;
}

// In "4 01000000 Icon Size" the first two spaces are at 1 and 10. The name is all the rest, so it
// may hold spaces itself.
std::optional<RegistryValue> ParseValue(std::string_view line) {
    const std::size_t typeEnd = line.find(kField);
    const std::size_t dataEnd =
        typeEnd == std::string_view::npos ? typeEnd : line.find(kField, typeEnd + 1);
    if (dataEnd == std::string_view::npos) {
        return std::nullopt;
    }
    RegistryValue value;
    const auto [end, error] = std::from_chars(line.data(), line.data() + typeEnd, value.type);
    if (error != std::errc() || end != line.data() + typeEnd) {
        return std::nullopt;
    }
    std::optional<Bytes> data = ParseHex(line.substr(typeEnd + 1, dataEnd - typeEnd - 1));
    if (!data) {
        return std::nullopt;
    }
    value.data = std::move(*data);
    value.name = FromUtf8(line.substr(dataEnd + 1));
    return value;
}

}  // namespace

CString RegistryLookupName(CString text) {
    return text.MakeLower();
}

RegistryDocument ParseRegistry(std::string_view text) {
    RegistryDocument document;
    RegistryKey* key = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find(kLineEnd);
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        if (line.size() >= 2 && line.front() == kKeyOpen && line.back() == kKeyClose) {
            CString path = FromUtf8(line.substr(1, line.size() - 2));
            // A `std::map` keeps its elements in place, so the pointer stays good as later keys
            // are added. A path seen twice continues the same key.
            key = &document[RegistryLookupName(path)];
            key->path = std::move(path);
        } else if (key) {
            if (std::optional<RegistryValue> value = ParseValue(line)) {
                // A later value of the same name replaces the earlier one. `std::move` is only a
                // cast, so the name is still intact when the index is worked out.
                key->values[RegistryLookupName(value->name)] = std::move(*value);
            }
        }
    }
    return document;
}

std::string FormatRegistry(const RegistryDocument& document) {
    std::string text;
    for (const auto& [lookup, key] : document) {
        text += kKeyOpen + ToUtf8(key.path) + kKeyClose + kLineEnd;
        for (const auto& [name, value] : key.values) {
            text += std::to_string(value.type) + kField;
            for (const BYTE byte : value.data) {
                // Two digits for each byte, 0x3F as "3f", since `ParseHex` refuses an odd count.
                text += kHexDigits[byte >> kNibbleBits];
                text += kHexDigits[byte & kNibbleMask];
            }
            text += kField + ToUtf8(value.name) + kLineEnd;
        }
    }
    return text;
}

}  // namespace tessarine
