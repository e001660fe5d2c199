/*
 * Values go out low byte first at the end of the caller's byte container, so fields land in the
 * file in the order of the calls.
 */
#pragma once

#include <tessarine/platform/system/types.h>

#include <cstddef>

namespace tessarine::codecs {

/// Appends little-endian values to bytes.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& bytes) : m_bytes(bytes) {}

    void U8(unsigned value) { m_bytes.push_back(static_cast<BYTE>(value)); }
    void U16(unsigned value) { Put(value, 2); }
    void U32(DWORD value) { Put(value, 4); }
    void Zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }

private:
    void Put(DWORD value, int count) {
        for (int i = 0; i < count; ++i) {
            m_bytes.push_back(static_cast<BYTE>(value >> (8 * i)));
        }
    }

    // Held by reference, so the container must outlive the writer.
    Bytes& m_bytes;
};

}  // namespace tessarine::codecs
