#pragma once

#include <tessarine/platform/system/types.h>

#include <cstddef>
#include <cstdint>
#include <span>

// Shared with the layers above, which read binary files of their own.

namespace tessarine::codecs {

/// Reads little-endian values from a span. A read past the end gives zero and marks the reader
/// failed, so that a header is read whole and checked once.
class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes, std::size_t offset = 0)
        : m_bytes(bytes), m_offset(offset), m_ok(offset <= bytes.size()) {}

    bool Ok() const { return m_ok; }
    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_ok ? m_bytes.size() - m_offset : 0; }

    BYTE U8() { return static_cast<BYTE>(Take(1)); }
    WORD U16() { return static_cast<WORD>(Take(2)); }
    DWORD U32() { return static_cast<DWORD>(Take(4)); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    void Skip(std::size_t count) {
        if (!Has(count)) {
            m_ok = false;
            return;
        }
        m_offset += count;
    }

    /// The next `count` bytes, consumed; empty and failed when fewer are left.
    std::span<const BYTE> Bytes(std::size_t count) {
        if (!Has(count)) {
            m_ok = false;
            return {};
        }
        const std::span<const BYTE> taken = m_bytes.subspan(m_offset, count);
        m_offset += count;
        return taken;
    }

private:
    bool Has(std::size_t count) const { return m_ok && m_bytes.size() - m_offset >= count; }

    std::uint64_t Take(std::size_t count) {
        if (!Has(count)) {
            m_ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < count; ++i) {
            value |= std::uint64_t{m_bytes[m_offset + i]} << (8 * i);
        }
        m_offset += count;
        return value;
    }

    std::span<const BYTE> m_bytes;
    std::size_t m_offset;
    bool m_ok;
};

}  // namespace tessarine::codecs
