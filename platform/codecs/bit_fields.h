#pragma once

#include <tessarine/platform/system/types.h>

#include "platform/codecs/pixel_rows.h"

#include <bit>

namespace tessarine::codecs {

/// One channel packed into a word under a mask, as 16- and 32-bit BMP pixels and 16-bit TGA pixels
/// hold them.
class BitField {
public:
    constexpr BitField() = default;
    constexpr explicit BitField(DWORD mask)
        : m_mask(mask),
          m_shift(mask ? std::countr_zero(mask) : 0),
          m_bits(mask ? std::bit_width(mask >> m_shift) : 0) {}

    constexpr bool IsEmpty() const { return m_mask == 0; }

    /// The channel widened or narrowed to eight bits.
    constexpr BYTE Extract(DWORD word) const {
        const DWORD value = (word & m_mask) >> m_shift;
        if (m_bits > 8) {
            return static_cast<BYTE>(value >> (m_bits - 8));
        }
        return m_bits == 0 ? BYTE{0} : WidenChannel(value, static_cast<unsigned>(m_bits));
    }

private:
    DWORD m_mask = 0;
    int m_shift = 0;
    int m_bits = 0;
};

}  // namespace tessarine::codecs
