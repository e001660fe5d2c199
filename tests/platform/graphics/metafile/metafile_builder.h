#pragma once

#include <tessarine/platform/system/types.h>

#include <initializer_list>
#include <string>

// Small metafiles written in the tests, record by record.

namespace tessarine::test {

/// Little-endian bytes.
class ByteString {
public:
    ByteString& U8(unsigned value) {
        m_bytes.push_back(static_cast<char>(value & 0xFF));
        return *this;
    }
    ByteString& U16(unsigned value) { return U8(value).U8(value >> 8); }
    ByteString& U32(DWORD value) { return U16(value & 0xFFFF).U16(value >> 16); }
    ByteString& I16(int value) { return U16(static_cast<unsigned>(value) & 0xFFFF); }
    ByteString& I32(int value) { return U32(static_cast<DWORD>(value)); }
    ByteString& F32(float value);
    ByteString& Text(const std::string& text) {
        m_bytes += text;
        return *this;
    }
    ByteString& Append(const ByteString& other) { return Text(other.m_bytes); }
    const std::string& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::string m_bytes;
};

/// A Windows metafile: records of a function and 16-bit parameters.
class WmfBuilder {
public:
    /// A record of 16-bit words.
    WmfBuilder& Record(WORD function, std::initializer_list<int> words);
    /// A record of any parameters, padded to whole words.
    WmfBuilder& Record(WORD function, const ByteString& params);
    /// A record whose size field says `words` whatever follows.
    WmfBuilder& RawRecord(DWORD words, WORD function);

    /// The file with a placeable header of the bounding box at `unitsPerInch`.
    std::string Placeable(int left, int top, int right, int bottom, int unitsPerInch) const;
    /// The file without a placeable header.
    std::string Plain() const;

    WORD objects = 8;

private:
    ByteString m_records;
};

/// An enhanced metafile: a header, then records of a type and 32-bit parameters.
class EmfBuilder {
public:
    /// A frame in hundredths of a millimetre, on a reference device of 96 dots per inch.
    EmfBuilder(int left, int top, int right, int bottom);

    EmfBuilder& Record(DWORD type, std::initializer_list<int> values);
    EmfBuilder& Record(DWORD type, const ByteString& params);
    EmfBuilder& RawRecord(DWORD type, DWORD size);

    std::string Build() const;

private:
    int m_frame[4];
    ByteString m_records;
};

/// COLORREF in a record.
constexpr DWORD Rgb(int red, int green, int blue) {
    return static_cast<DWORD>(red) | static_cast<DWORD>(green) << 8 |
           static_cast<DWORD>(blue) << 16;
}

}  // namespace tessarine::test
