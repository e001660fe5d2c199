/*
 * Reads the number at the start of a text as an int or a double, with zero for a text that holds
 * none. Both parsers skip leading blanks, take one optional sign and ignore whatever follows the
 * number. ParseReal marks out the extent of the number itself, leaves the conversion to
 * std::from_chars, and asks DecimalOrder which way a result went out of range.
 */
#include <tessarine/platform/system/format.h>
#include <tessarine/platform/system/numeric.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace tessarine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view SkipSpace(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return text.substr(at);
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

/// The power of ten just above a decimal number that has a non-zero digit: 1 for "5", -2 for
/// "0.005", 401 for "1e400".
std::int64_t DecimalOrder(std::string_view number) {
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    // In "0.005" the point is at 1 and the first non-zero digit at 4, which gives -(4 - 1 - 1) =
    // -2. Without a non-zero digit `firstDigit` would be npos, hence the precondition.
    const std::int64_t order = firstDigit < point
                                   ? static_cast<std::int64_t>(point - firstDigit)
                                   : -static_cast<std::int64_t>(firstDigit - point - 1);
    std::string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    const bool negativeExponent = exponent.starts_with('-');
    if (negativeExponent || exponent.starts_with('+')) {
        exponent.remove_prefix(1);
    }
    constexpr std::int64_t kFarBeyondAnyDouble = 100000;
    std::int64_t power = 0;
    for (const char digit : exponent) {
        // The clamp at each step keeps an exponent of any length from overflowing.
        power = std::min(power * 10 + (digit - '0'), kFarBeyondAnyDouble);
    }
    return order + (negativeExponent ? -power : power);
}

}  // namespace

int ParseInt(std::string_view text) {
    text = SkipSpace(text);
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text.remove_prefix(1);
    }
    // One more than the largest int is the magnitude of the smallest, so "-2147483648" keeps its
    // exact value. Clamping to it stops a long run of digits from overflowing.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (std::size_t at = 0; at < text.size() && IsDigit(text[at]); ++at) {
        magnitude = std::min(magnitude * 10 + (text[at] - '0'), kLimit);
    }
    return Saturate(negative ? -magnitude : magnitude);
}

double ParseReal(std::string_view text) {
    text = SkipSpace(text);
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        at = 1;
    }
    const std::size_t digitsStart = at;
    at = SkipDigits(text, at);
    std::size_t mantissaDigits = at - digitsStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = SkipDigits(text, fraction);
        mantissaDigits += at - fraction;
    }
    // A lone sign, a lone point or a word ends here; ".5" and "5." each have a digit and go on.
    if (mantissaDigits == 0) {
        return 0.0;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        // An exponent counts only if it has a digit: "2em" is read as 2, with `at` still before
        // the "e".
        if (exponent < text.size() && IsDigit(text[exponent])) {
            at = SkipDigits(text, exponent);
        }
    }
    // The sign stays outside, because std::from_chars does not accept a leading plus.
    const std::string_view number = text.substr(digitsStart, at - digitsStart);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // std::from_chars leaves `value` alone when out of range, whether the number is too large
        // or too small. "1e400" has order 401 and becomes the largest double; "1e-400" has order
        // -399 and becomes 0.
        value = DecimalOrder(number) > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace tessarine
