/*
 * Serialises the records that tests describe into whole metafiles held in strings. Record() turns
 * values into little-endian bytes, pads them and adds them to m_records behind a computed size;
 * Plain(), Placeable() and Build() wrap what has been gathered in a header and an end record.
 * Parameters are written as given, with no check that they suit the record.
 */
#include "platform/graphics/metafile/metafile_builder.h"

#include <bit>

namespace tessarine::test {

namespace {

constexpr DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr WORD kHeaderWords = 9;
constexpr WORD kWmfEof = 0x0000;
constexpr DWORD kEmfHeader = 1;
constexpr DWORD kEmfEof = 14;
constexpr DWORD kEmfSignature = 0x464D4520;
constexpr DWORD kEmfHeaderBytes = 88;
constexpr DWORD kEmfEofBytes = 20;

}  // namespace

// Keeps the float's bit pattern: 1.0F is 0x3F800000, stored as 00 00 80 3F.
ByteString& ByteString::F32(float value) {
    return U32(std::bit_cast<DWORD>(value));
}

// Each value keeps its low 16 bits, so -50 is stored as 0xFFCE.
WmfBuilder& WmfBuilder::Record(WORD function, std::initializer_list<int> words) {
    ByteString params;
    for (const int word : words) {
        params.I16(word);
    }
    return Record(function, params);
}

WmfBuilder& WmfBuilder::Record(WORD function, const ByteString& params) {
    ByteString padded = params;
    if (padded.Size() % 2 != 0) {
        padded.U8(0);
    }
    // The size counts 16-bit words, including its own two and the function's one: four parameters
    // give 7.
    m_records.U32(static_cast<DWORD>(3 + padded.Size() / 2)).U16(function).Append(padded);
    return *this;
}

WmfBuilder& WmfBuilder::RawRecord(DWORD words, WORD function) {
    m_records.U32(words).U16(function);
    return *this;
}

std::string WmfBuilder::Plain() const {
    ByteString file;
    // The 3 is the end record, which the file size includes.
    const DWORD words = kHeaderWords + static_cast<DWORD>(m_records.Size() / 2) + 3;
    file.U16(1).U16(kHeaderWords).U16(0x0300).U32(words).U16(objects).U32(0).U16(0);
    file.Append(m_records);
    file.U32(3).U16(kWmfEof);
    return file.Bytes();
}

std::string WmfBuilder::Placeable(int left, int top, int right, int bottom,
                                  int unitsPerInch) const {
    ByteString file;
    file.U32(kPlaceableKey).U16(0).I16(left).I16(top).I16(right).I16(bottom).U16(unitsPerInch);
    file.U32(0).U16(0);
    return file.Bytes() + Plain();
}

EmfBuilder::EmfBuilder(int left, int top, int right, int bottom)
    : m_frame{left, top, right, bottom} {}

EmfBuilder& EmfBuilder::Record(DWORD type, std::initializer_list<int> values) {
    ByteString params;
    for (const int value : values) {
        params.I32(value);
    }
    return Record(type, params);
}

EmfBuilder& EmfBuilder::Record(DWORD type, const ByteString& params) {
    ByteString padded = params;
    while (padded.Size() % 4 != 0) {
        padded.U8(0);
    }
    // Here the size is in bytes and includes the eight for type and size: 10 parameter bytes are
    // padded to 12 and give 20.
    m_records.U32(type).U32(static_cast<DWORD>(8 + padded.Size())).Append(padded);
    return *this;
}

// Writes the eight-byte head alone, so `size` may promise parameters that do not follow.
EmfBuilder& EmfBuilder::RawRecord(DWORD type, DWORD size) {
    m_records.U32(type).U32(size);
    return *this;
}

std::string EmfBuilder::Build() const {
    // 960 pixels on 254 millimetres: 96 dots per inch.
    constexpr int kDevicePixels = 960;
    constexpr int kDeviceMillimetres = 254;
    const auto total = static_cast<DWORD>(kEmfHeaderBytes + m_records.Size() + kEmfEofBytes);
    ByteString file;
    file.U32(kEmfHeader).U32(kEmfHeaderBytes);
    file.I32(0).I32(0).I32(0).I32(0);
    for (const int edge : m_frame) {
        file.I32(edge);
    }
    file.U32(kEmfSignature).U32(0x10000).U32(total).U32(0).U16(16).U16(0).U32(0).U32(0).U32(0);
    file.I32(kDevicePixels).I32(kDevicePixels).I32(kDeviceMillimetres).I32(kDeviceMillimetres);
    file.Append(m_records);
    // The end record has no palette entries and repeats its own size as its last value.
    file.U32(kEmfEof).U32(kEmfEofBytes).U32(0).U32(0).U32(kEmfEofBytes);
    return file.Bytes();
}

}  // namespace tessarine::test
