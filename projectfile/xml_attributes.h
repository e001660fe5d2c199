#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/types.h>

#include "projectfile/format_traits.h"

#include <optional>
#include <string>

class TiXmlElement;

namespace tessarine::projectfile {

/// The three attributes of a colour stored byte by byte, red the lowest byte.
struct ByteColourNames {
    const char* red;
    const char* green;
    const char* blue;
};

/// Sets attributes in the forms of the project files: integers as "%d", reals as "%f" with a
/// point, texts in their encoding, colours whole or as three bytes.
class AttributeWriter {
public:
    /// Texts are written in `encoding` unless a call names another.
    AttributeWriter(TiXmlElement& element, TextEncoding encoding)
        : m_Element(element), m_eEncoding(encoding) {}

    void Int(const char* name, int value);
    void Bool(const char* name, bool value) { Int(name, value ? 1 : 0); }
    void Real(const char* name, double value);
    /// A tile factor: whole factors as integers, others as reals.
    void Factor(const char* name, float value);
    void Text(const char* name, const wchar_t* value) { Text(name, value, m_eEncoding); }
    void Text(const char* name, const wchar_t* value, TextEncoding encoding);
    /// One byte each.
    void ColourBytes(const ByteColourNames& names, COLORREF colour);

private:
    TiXmlElement& m_Element;
    TextEncoding m_eEncoding;
};

/// Reads attributes back. Bytes that the file held outside UTF-8 come back as they were.
class AttributeReader {
public:
    /// Texts are read in `encoding` unless a call names another.
    AttributeReader(const TiXmlElement& element, TextEncoding encoding, bool bytesEscaped)
        : m_Element(element), m_eEncoding(encoding), m_bBytesEscaped(bytesEscaped) {}

    bool Has(const char* name) const;
    std::optional<int> FindInt(const char* name) const;
    std::optional<double> FindReal(const char* name) const;
    std::optional<CString> FindText(const char* name) const { return FindText(name, m_eEncoding); }
    std::optional<CString> FindText(const char* name, TextEncoding encoding) const;

    /// Each leaves `value` as it was when the attribute is absent.
    void Int(const char* name, int& value) const;
    void Bool(const char* name, bool& value) const;
    void Byte(const char* name, BYTE& value) const;
    void Word(const char* name, WORD& value) const;
    void Colour(const char* name, COLORREF& value) const;
    /// The lowest byte of each; an absent one counts as 0.
    COLORREF ColourBytes(const ByteColourNames& names) const;
    /// A tile factor; 0 or less reads as 1.
    void Factor(const char* name, float& value) const;
    /// Copies at most `capacity - 1` characters and the NUL.
    void Text(const char* name, wchar_t* buffer, int capacity) const;

private:
    std::optional<std::string> Raw(const char* name) const;

    const TiXmlElement& m_Element;
    TextEncoding m_eEncoding;
    bool m_bBytesEscaped;
};

/// A real as the files store it, clamped into the range of a float.
float ToStoredFloat(double value);

}  // namespace tessarine::projectfile
