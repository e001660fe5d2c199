/*
 * Formats text in the manner of printf, with arguments that know their own type. The outer
 * FormatText copies plain characters and has FormatReader turn each conversion into a Directive;
 * FormatOne then chooses a formatter by the argument's type first and the conversion letter
 * second, and the formatters end in Pad, which applies the width. The reader keeps the position in
 * both the format and the arguments, so "*" values must be taken before the value they apply to.
 */
#include <tessarine/platform/system/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tessarine {

namespace {

/// One conversion of a format, "%-08.3f" for instance.
struct Directive {
    bool leftAlign = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zeroPad = false;
    int width = 0;
    // Unset is not the same as 0: "%f" prints six decimals, "%.0f" none.
    std::optional<int> precision;
    wchar_t conversion = L'\0';
};

constexpr int kDefaultRealPrecision = 6;
// Also the limit for widths, whether written in the format or taken from an argument, which bounds
// the padding and the buffers.
constexpr int kLargestPrecision = 1000;

/// Reads the conversions one after another, taking "*" widths and precisions from the arguments.
class FormatReader {
public:
    // Only views and pointers are kept, so the format and the argument list must outlive the
    // reader.
    FormatReader(std::wstring_view format, std::initializer_list<FormatArgument> arguments)
        : m_format(format), m_next(arguments.begin()), m_end(arguments.end()) {}

    bool AtEnd() const { return m_at >= m_format.size(); }
    // The end reads as a null character, which is no flag, digit or conversion, so the parsing
    // loops stop there by themselves.
    wchar_t Peek() const { return AtEnd() ? L'\0' : m_format[m_at]; }
    wchar_t Take() { return AtEnd() ? L'\0' : m_format[m_at++]; }
    std::size_t Position() const { return m_at; }
    std::wstring_view Since(std::size_t start) const {
        return m_format.substr(start, m_at - start);
    }

    const FormatArgument* NextArgument() { return m_next == m_end ? nullptr : m_next++; }

    // Reads a width or a precision. A "*" value may be negative, and ReadDirective gives that its
    // meaning; a missing argument or one that is not an integer counts as 0. No digits at all also
    // gives 0, so "%.f" means precision 0.
    int ReadCount() {
        if (Peek() == L'*') {
            Take();
            const FormatArgument* argument = NextArgument();
            const auto* integer =
                argument ? std::get_if<FormatArgument::Integer>(&argument->value) : nullptr;
            if (!integer) {
                return 0;
            }
            return static_cast<int>(
                std::clamp<std::int64_t>(integer->value, -kLargestPrecision, kLargestPrecision));
        }
        int count = 0;
        while (Peek() >= L'0' && Peek() <= L'9') {
            // Capping at each digit keeps the number from overflowing: "9999" goes through 9, 99
            // and 999 to 1000, and further digits leave it there.
            count = std::min(count * 10 + (Take() - L'0'), kLargestPrecision);
        }
        return count;
    }

    Directive ReadDirective() {
        Directive directive;
        // Flags may come in any order and repeat. A leading zero is used up here, so "%08d" gives
        // the zero flag and a width of 8.
        for (bool flag = true; flag;) {
            switch (Peek()) {
                case L'-':
                    directive.leftAlign = true;
                    break;
                case L'+':
                    directive.plus = true;
                    break;
                case L' ':
                    directive.space = true;
                    break;
                case L'#':
                    directive.alternate = true;
                    break;
                case L'0':
                    directive.zeroPad = true;
                    break;
                default:
                    flag = false;
                    // Goes to the loop's test and skips the Take below, so the character that
                    // ended the flags is still there for the width.
                    continue;
            }
            Take();
        }
        directive.width = ReadCount();
        // A "*" width of -8 means 8 columns, aligned left.
        if (directive.width < 0) {
            directive.leftAlign = true;
            directive.width = -directive.width;
        }
        if (Peek() == L'.') {
            Take();
            const int precision = ReadCount();
            // A negative precision counts as none given.
            if (precision >= 0) {
                directive.precision = precision;
            }
        }
        SkipLengthModifiers();
        // A format that breaks off here yields a null character, which IsConversion rejects.
        directive.conversion = Take();
        return directive;
    }

private:
    // The argument carries its own type, so length modifiers are read and dropped: "%lld", "%I64d"
    // and "%d" print alike.
    void SkipLengthModifiers() {
        for (;;) {
            const wchar_t c = Peek();
            if (c == L'h' || c == L'l' || c == L'L' || c == L'q' || c == L'j' || c == L'z' ||
                c == L't' || c == L'w') {
                Take();
            } else if (c == L'I') {
                Take();
                const std::wstring_view rest = m_format.substr(m_at);
                // The digits belong to the modifier; left in place, the 6 or 3 would be taken for
                // the conversion.
                if (rest.starts_with(L"64") || rest.starts_with(L"32")) {
                    m_at += 2;
                }
            } else {
                return;
            }
        }
    }

    std::wstring_view m_format;
    std::size_t m_at = 0;
    const FormatArgument* m_next;
    const FormatArgument* m_end;
};

// Zeros go between sign and body, blanks outside both, and left alignment overrides the zero flag.
// In width 6, -42 becomes "-42   ", "-00042" or "   -42". The sign may also be a "0x" prefix.
void Pad(std::wstring& out, const Directive& directive, std::wstring_view sign,
         std::wstring_view body, bool zeroPadAllowed) {
    const std::size_t length = sign.size() + body.size();
    // The comparison comes first because the unsigned subtraction would wrap for a body wider than
    // the field.
    const std::size_t fill =
        static_cast<std::size_t>(directive.width) > length ? directive.width - length : 0;
    if (directive.leftAlign) {
        out.append(sign).append(body).append(fill, L' ');
    } else if (directive.zeroPad && zeroPadAllowed) {
        out.append(sign).append(fill, L'0').append(body);
    } else {
        out.append(fill, L' ').append(sign).append(body);
    }
}

std::wstring Widen(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}

std::wstring Digits(std::uint64_t value, unsigned base, bool upper) {
    // Ample room: a 64-bit value needs 22 digits in octal, the smallest base used.
    std::array<char, 72> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, static_cast<int>(base));
    std::wstring digits = Widen({buffer.data(), result.ptr});
    if (upper) {
        for (wchar_t& c : digits) {
            c = c >= L'a' && c <= L'f' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
        }
    }
    return digits;
}

// A minus wins over the plus flag, and plus over the space flag.
std::wstring_view SignOf(bool negative, const Directive& directive) {
    return negative ? L"-" : directive.plus ? L"+" : directive.space ? L" " : L"";
}

void FormatInteger(std::wstring& out, const Directive& directive,
                   const FormatArgument::Integer& integer) {
    const wchar_t c = directive.conversion;
    const bool isSigned = c == L'd' || c == L'i';
    const bool negative = isSigned && integer.value < 0;
    // The sign is taken off in unsigned arithmetic, so that the smallest 64-bit value comes out as
    // 2^63; negating it as a signed number would overflow.
    const std::uint64_t magnitude = !isSigned  ? integer.bits
                                    : negative ? 0 - static_cast<std::uint64_t>(integer.value)
                                               : static_cast<std::uint64_t>(integer.value);
    const unsigned base = c == L'o' ? 8 : c == L'x' || c == L'X' ? 16 : 10;

    std::wstring digits =
        directive.precision == 0 && magnitude == 0 ? L"" : Digits(magnitude, base, c == L'X');
    // Precision is the least number of digits: "%.5d" turns 42 into "00042".
    if (directive.precision && digits.size() < static_cast<std::size_t>(*directive.precision)) {
        digits.insert(0, *directive.precision - digits.size(), L'0');
    }
    // Tested after the precision has added its zeros, so octal gets a leading zero only if it
    // lacks one: 8 becomes "010", and 0 stays "0".
    if (directive.alternate && base == 8 && !digits.starts_with(L'0')) {
        digits.insert(0, 1, L'0');
    }
    std::wstring_view prefix = isSigned ? SignOf(negative, directive) : L"";
    if (directive.alternate && base == 16 && magnitude != 0) {
        prefix = c == L'X' ? L"0X" : L"0x";
    }
    // A given precision switches off zero padding, so "%08.3d" prints 5 as five blanks and "005".
    Pad(out, directive, prefix, digits, !directive.precision);
}

std::string RealChars(double magnitude, std::chars_format style, int precision) {
    // A fixed double needs at most 309 digits before the point.
    std::vector<char> buffer(static_cast<std::size_t>(precision) + 330);
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, style, precision);
    return {buffer.data(), result.ptr};
}

// Takes the exponent from the rounded text, so that a carry is included: 9.96 with one decimal
// becomes "1.0e+01", and the exponent is 1, not 0.
int DecimalExponent(double magnitude, int precision) {
    if (magnitude == 0.0) {
        return 0;
    }
    const std::string scientific = RealChars(magnitude, std::chars_format::scientific, precision);
    std::size_t at = scientific.find('e') + 1;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
    at += scientific[at] == '+' ? 1 : 0;
    int exponent = 0;
    std::from_chars(scientific.data() + at, scientific.data() + scientific.size(), exponent);
    return exponent;
}

// Removes zeros after the point, and the point too if nothing follows it: "1.500e+10" becomes
// "1.5e+10" and "2.000" becomes "2". A text without a point, such as "100", keeps its zeros.
void StripTrailingZeros(std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return;
    }
    const std::size_t exponent = std::min(text.find('e'), text.size());
    std::size_t end = exponent;
    while (end > point + 1 && text[end - 1] == '0') {
        --end;
    }
    if (end == point + 1) {
        --end;
    }
    text.erase(end, exponent - end);
}

std::string RealBody(double magnitude, wchar_t conversion, const Directive& directive) {
    int precision = directive.precision.value_or(kDefaultRealPrecision);
    // Setting this bit turns an ASCII capital into its small letter, so "F" and "f" share a
    // branch.
    const wchar_t kind = static_cast<wchar_t>(conversion | 0x20);
    std::string text;
    if (kind == L'f') {
        text = RealChars(magnitude, std::chars_format::fixed, precision);
    } else if (kind == L'e') {
        text = RealChars(magnitude, std::chars_format::scientific, precision);
    } else {
        // For "g" the precision counts significant digits, of which there is at least one.
        precision = std::max(precision, 1);
        const int exponent = DecimalExponent(magnitude, precision - 1);
        if (exponent < precision && exponent >= -4) {
            // The digits before the point use up part of the precision: 1234.5 has exponent 3, so
            // the default of 6 leaves 2 decimals, and "1234.50" is then stripped to "1234.5". An
            // exponent of -5 takes the other branch and gives "1e-05".
            text = RealChars(magnitude, std::chars_format::fixed, precision - 1 - exponent);
        } else {
            text = RealChars(magnitude, std::chars_format::scientific, precision - 1);
        }
        if (!directive.alternate) {
            StripTrailingZeros(text);
        }
    }
    // The "#" flag insists on a point: 3 becomes "3." with "%#.0f" and "3.e+00" with "%#.0e".
    if (directive.alternate && text.find('.') == std::string::npos) {
        text.insert(std::min(text.find('e'), text.size()), 1, '.');
    }
    return text;
}

void FormatReal(std::wstring& out, const Directive& directive, double value) {
    const bool upper = directive.conversion == L'E' || directive.conversion == L'G' ||
                       directive.conversion == L'F';
    // signbit also sees the sign of negative zero, which a comparison with 0 would miss, so -0.0
    // prints as "-0.000000".
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    std::wstring body;
    if (std::isnan(value) || std::isinf(value)) {
        body = std::isnan(value) ? L"nan" : L"inf";
    } else {
        body = Widen(RealBody(magnitude, directive.conversion, directive));
    }
    if (upper) {
        for (wchar_t& c : body) {
            c = c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 0x20) : c;
        }
    }
    // Infinity and NaN are padded with blanks even under the zero flag, since zeros would make no
    // sense before a word.
    Pad(out, directive, SignOf(negative, directive), body, std::isfinite(value));
}

void FormatText(std::wstring& out, Directive directive, std::wstring_view text) {
    // For text the precision is the greatest length: "%.3s" cuts "abcdef" to "abc".
    if (directive.precision && static_cast<std::size_t>(*directive.precision) < text.size()) {
        text = text.substr(0, static_cast<std::size_t>(*directive.precision));
    }
    Pad(out, directive, L"", text, false);
}

bool IsIntegerConversion(wchar_t c) {
    return c == L'd' || c == L'i' || c == L'u' || c == L'o' || c == L'x' || c == L'X';
}

bool IsRealConversion(wchar_t c) {
    return c == L'f' || c == L'F' || c == L'e' || c == L'E' || c == L'g' || c == L'G';
}

void FormatOne(std::wstring& out, Directive directive, const FormatArgument& argument) {
    const wchar_t c = directive.conversion;
    // A text argument is printed as text, whatever the conversion letter says.
    if (const auto* text = std::get_if<std::wstring_view>(&argument.value)) {
        FormatText(out, directive, *text);
        return;
    }
    if (const auto* integer = std::get_if<FormatArgument::Integer>(&argument.value)) {
        if (c == L'c' || c == L'C') {
            const wchar_t character = static_cast<wchar_t>(integer->bits);
            // Without this, "%.0c" would cut away the one character it has to print.
            directive.precision.reset();
            FormatText(out, directive, std::wstring_view(&character, 1));
        } else if (IsRealConversion(c)) {
            FormatReal(out, directive, static_cast<double>(integer->value));
        } else {
            if (!IsIntegerConversion(c)) {
                // A letter that does not suit an integer, such as "s", falls back to decimal.
                directive.conversion = L'd';
            }
            FormatInteger(out, directive, *integer);
        }
        return;
    }
    // A real number keeps its fraction, whatever the conversion asked for.
    if (!IsRealConversion(directive.conversion)) {
        directive.conversion = L'g';
    }
    FormatReal(out, directive, std::get<double>(argument.value));
}

bool IsConversion(wchar_t c) {
    return IsIntegerConversion(c) || IsRealConversion(c) || c == L'c' || c == L'C' || c == L's' ||
           c == L'S';
}

}  // namespace

std::wstring FormatText(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
    std::wstring out;
    out.reserve(format.size());
    FormatReader reader(format, arguments);
    while (!reader.AtEnd()) {
        const std::size_t start = reader.Position();
        if (reader.Take() != L'%') {
            out += format[start];
            continue;
        }
        if (reader.Peek() == L'%') {
            out += reader.Take();
            continue;
        }
        const Directive directive = reader.ReadDirective();
        // An unknown conversion is copied as written, from its percent sign on, so "%y" stays
        // "%y". It takes no value, though a "*" in it has already used up an argument.
        if (!IsConversion(directive.conversion)) {
            out.append(reader.Since(start));
            continue;
        }
        // When the arguments run out, the conversion prints nothing; surplus arguments are
        // ignored.
        if (const FormatArgument* argument = reader.NextArgument()) {
            FormatOne(out, directive, *argument);
        }
    }
    return out;
}

}  // namespace tessarine
