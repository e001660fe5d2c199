/*
 * Converts between typed values and the text attributes of one TinyXML element. The writer formats
 * numbers itself and encodes texts as UTF-8 or in the code page. The reader's Find methods report
 * an absent attribute as an empty optional, and the methods that fill a variable are built on
 * them. Texts pass through Raw, which undoes the byte escaping of xml_guard, and only then through
 * Decode.
 */
#include "projectfile/xml_attributes.h"

#include <tessarine/platform/system/code_page.h>
#include <tessarine/platform/system/numeric.h>

#include "projectfile/xml_guard.h"

#include <algorithm>
#include <limits>

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

constexpr int kByteMask = 0xFF;
constexpr int kWordMask = 0xFFFF;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;

std::string Encode(const wchar_t* text, TextEncoding encoding) {
    // A null text is written as an empty attribute.
    const std::wstring_view view = text ? text : L"";
    return encoding == TextEncoding::Utf8 ? ToUtf8(view) : ToAnsi(view);
}

CString Decode(const std::string& bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? FromUtf8(bytes) : FromAnsi(bytes);
}

}  // namespace

float ToStoredFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so 1e40 is first brought down to
    // the largest float, about 3.4e38.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

void AttributeWriter::Int(const char* name, int value) {
    m_Element.SetAttribute(name, value);
}

void AttributeWriter::Real(const char* name, double value) {
    // "%f" keeps six decimals: 0.1234567 is stored as 0.123457.
    m_Element.SetAttribute(name, ToUtf8(FormatText(L"%f", {value})).c_str());
}

void AttributeWriter::Factor(const char* name, float value) {
    const int whole = Truncate(value);
    // A factor that survives truncation is whole: 2.0 is written as "2", but 1.5 as "1.500000".
    if (static_cast<double>(whole) == static_cast<double>(value)) {
        Int(name, whole);
    } else {
        Real(name, value);
    }
}

void AttributeWriter::Text(const char* name, const wchar_t* value, TextEncoding encoding) {
    m_Element.SetAttribute(name, Encode(value, encoding).c_str());
}

void AttributeWriter::ColourBytes(const ByteColourNames& names, COLORREF colour) {
    // For 0x00332211 this writes red 17, green 34 and blue 51; the top byte is not stored.
    Int(names.red, static_cast<int>(colour & kByteMask));
    Int(names.green, static_cast<int>((colour >> kGreenShift) & kByteMask));
    Int(names.blue, static_cast<int>((colour >> kBlueShift) & kByteMask));
}

std::optional<std::string> AttributeReader::Raw(const char* name) const {
    const char* value = m_Element.Attribute(name);
    if (!value) {
        return std::nullopt;
    }
    std::string text = value;
    // Restoring happens only if the file had escaped bytes. Otherwise a genuine character in the
    // escape range would be turned into a single byte.
    return m_bBytesEscaped ? RestoreEscapedBytes(text) : text;
}

// Tests presence alone: an attribute with an empty value counts as present.
bool AttributeReader::Has(const char* name) const {
    return m_Element.Attribute(name) != nullptr;
}

std::optional<int> AttributeReader::FindInt(const char* name) const {
    // Numbers are plain ASCII, so they skip Raw and its unescaping.
    const char* value = m_Element.Attribute(name);
    if (!value) {
        return std::nullopt;
    }
    return ParseInt(value);
}

std::optional<double> AttributeReader::FindReal(const char* name) const {
    const char* value = m_Element.Attribute(name);
    if (!value) {
        return std::nullopt;
    }
    return ParseReal(value);
}

std::optional<CString> AttributeReader::FindText(const char* name, TextEncoding encoding) const {
    std::optional<std::string> raw = Raw(name);
    if (!raw) {
        return std::nullopt;
    }
    // Decoding has to come second, since it needs the file's original bytes to interpret them in
    // the code page.
    return Decode(*raw, encoding);
}

void AttributeReader::Int(const char* name, int& value) const {
    value = FindInt(name).value_or(value);
}

void AttributeReader::Bool(const char* name, bool& value) const {
    if (const std::optional<int> read = FindInt(name)) {
        value = *read != 0;
    }
}

void AttributeReader::Byte(const char* name, BYTE& value) const {
    if (const std::optional<int> read = FindInt(name)) {
        // Out-of-range numbers wrap instead of being limited: 300 becomes 44 and -1 becomes 255.
        value = static_cast<BYTE>(*read & kByteMask);
    }
}

void AttributeReader::Word(const char* name, WORD& value) const {
    if (const std::optional<int> read = FindInt(name)) {
        value = static_cast<WORD>(*read & kWordMask);
    }
}

void AttributeReader::Colour(const char* name, COLORREF& value) const {
    if (const std::optional<int> read = FindInt(name)) {
        // Brings back colours written as negative integers: -1 becomes 0xFFFFFFFF.
        value = static_cast<COLORREF>(*read);
    }
}

COLORREF AttributeReader::ColourBytes(const ByteColourNames& names) const {
    const auto byte = [&](const char* name) {
        // Masking before the shift keeps an oversized component out of its neighbours: a green of
        // 256 counts as 0 and leaves blue alone.
        return static_cast<COLORREF>(FindInt(name).value_or(0) & kByteMask);
    };
    return byte(names.red) | (byte(names.green) << kGreenShift) | (byte(names.blue) << kBlueShift);
}

void AttributeReader::Factor(const char* name, float& value) const {
    if (const std::optional<double> read = FindReal(name)) {
        // An absent factor keeps `value`, but a present one of zero or less becomes 1.
        value = *read > 0.0 ? ToStoredFloat(*read) : 1.0f;
    }
}

void AttributeReader::Text(const char* name, wchar_t* buffer, int capacity) const {
    const std::optional<CString> read = FindText(name);
    if (!read || capacity <= 0) {
        return;
    }
    // One place is kept for the NUL: with a capacity of 32, a 40-character text is cut to 31. The
    // buffer beyond the NUL is left as it was.
    const int count = std::min(read->GetLength(), capacity - 1);
    std::copy_n(read->GetString(), count, buffer);
    buffer[count] = L'\0';
}

}  // namespace tessarine::projectfile
