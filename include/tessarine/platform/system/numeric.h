#pragma once

#include <cstdint>
#include <limits>

namespace tessarine {

/// Narrows to `int`, stopping at the ends of its range.
constexpr int Saturate(std::int64_t value) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    return value < kMin ? kMin : value > kMax ? kMax : static_cast<int>(value);
}

/// Truncates toward zero, stopping at the ends of the range of `int`; NaN gives 0.
constexpr int Truncate(double value) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    if (value > kMin && value < kMax) {
        return static_cast<int>(value);
    }
    return value <= kMin ? kMin : value >= kMax ? kMax : 0;
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

/// Limits a channel value to 0..255.
constexpr std::uint8_t ClampToByte(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}  // namespace tessarine
