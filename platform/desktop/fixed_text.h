/*
 * Builds short text piece by piece in an array inside the object, with numbers turned into digits
 * by hand. Every append goes through Append, which alone checks the room and keeps the terminator
 * in place.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessarine {

/// Text in a buffer of its own, for code that may not touch the heap; what does not fit is cut.
template <std::size_t Capacity>
class FixedText {
public:
    void Clear() {
        m_length = 0;
        m_buffer[0] = '\0';
    }

    void Append(std::string_view text) {
        for (const char character : text) {
            // One place stays free for the terminator: with a Capacity of 4, "abcd" becomes "abc".
            if (m_length + 1 >= Capacity) {
                break;
            }
            m_buffer[m_length++] = character;
        }
        m_buffer[m_length] = '\0';
    }

    // Digits come out lowest first and are appended in reverse: 305 is collected as 5, 0, 3. The
    // loop runs at least once, so 0 gives "0".
    void AppendDecimal(std::uint64_t value) {
        std::array<char, kMaxDecimalDigits> digits{};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % kDecimalBase);
            value /= kDecimalBase;
        } while (value != 0);
        while (count > 0) {
            Append(std::string_view(&digits[--count], 1));
        }
    }

    /// "0x" and sixteen digits.
    void AppendAddress(std::uintptr_t value) {
        Append("0x");
        for (int shift = kAddressBits - kNibbleBits; shift >= 0; shift -= kNibbleBits) {
            Append(std::string_view(&kHexDigits[(value >> shift) & kNibbleMask], 1));
        }
    }

    std::string_view View() const { return {m_buffer.data(), m_length}; }
    const char* c_str() const { return m_buffer.data(); }

private:
    // Enough for the largest 64-bit value, 18446744073709551615.
    static constexpr std::size_t kMaxDecimalDigits = 20;
    static constexpr std::uint64_t kDecimalBase = 10;
    static constexpr int kAddressBits = 64;
    static constexpr int kNibbleBits = 4;
    static constexpr std::uintptr_t kNibbleMask = 0xF;
    static constexpr char kHexDigits[] = "0123456789abcdef";

    // Zeroed, so c_str() is a valid empty string before the first append.
    std::array<char, Capacity> m_buffer{};
    std::size_t m_length = 0;
};

}  // namespace tessarine
