#pragma once

#include <tessarine/platform/system/export.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Numbers to text and back. Nothing here depends on the process locale.

namespace tessarine {

/// One argument of a formatted text. It refers to a text argument without copying it.
struct FormatArgument {
    struct Integer {
        std::int64_t value;  ///< what "%d" prints
        std::uint64_t bits;  ///< what "%u", "%o" and "%X" print: two's complement in its own width
    };

    template <std::integral T>
    FormatArgument(T number)
        : value(Integer{static_cast<std::int64_t>(number),
                        static_cast<std::make_unsigned_t<decltype(+number)>>(number)}) {}

    template <typename T>
    FormatArgument(T enumerator) requires std::is_enum_v<T>
        : FormatArgument(static_cast<std::underlying_type_t<T>>(enumerator)) {}

    FormatArgument(double number) : value(number) {}
    FormatArgument(const wchar_t* text) : value(std::wstring_view(text ? text : L"")) {}

    template <std::convertible_to<std::wstring_view> T>
    FormatArgument(const T& text) requires std::is_class_v<T> : value(std::wstring_view(text)) {}

    std::variant<Integer, double, std::wstring_view> value;
};

/// Formats like `printf`, with its flags, width and precision and the conversions d, i, u, o, x, X,
/// c, f, e, g and s. An argument is always printed as what it is, and a missing one as nothing.
TESSARINE_API std::wstring FormatText(std::wstring_view format,
                                      std::initializer_list<FormatArgument> arguments);

/// The leading decimal integer, after optional white space and a sign; 0 without digits. A value
/// beyond the range of `int` stops at its end.
TESSARINE_API int ParseInt(std::string_view text);

/// The leading decimal real number, after optional white space and a sign; 0.0 without one. The
/// words "inf" and "nan" are not numbers, and the result is always finite.
TESSARINE_API double ParseReal(std::string_view text);

}  // namespace tessarine
