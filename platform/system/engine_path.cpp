/*
 * Splits an engine path into the way it begins and the folder levels that follow. `ParsePathStart`
 * returns the remainder as a view into the caller's text, which must outlive it, and
 * `AppendLevels` can then break that remainder up.
 */
#include "platform/system/engine_path.h"

namespace tessarine {

namespace {

bool IsSeparator(wchar_t character) {
    return character == L'\\' || character == L'/';
}

bool IsLetter(wchar_t character) {
    return (character >= L'A' && character <= L'Z') || (character >= L'a' && character <= L'z');
}

wchar_t ToUpperLetter(wchar_t letter) {
    return letter >= L'a' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

}  // namespace

EnginePathStart ParsePathStart(std::wstring_view path) {
    // "C:\a" and "C:a" both count as `Drive`; only the separator left at the front of `rest` tells
    // them apart.
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == L':') {
        return {PathStart::Drive, ToUpperLetter(path[0]), path.substr(2)};
    }
    // This must come before the single backslash test, which would also accept a network path.
    if (path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\') {
        return {PathStart::Network, L'\0', path.substr(2)};
    }
    if (!path.empty() && path[0] == L'/') {
        return {PathStart::NativeRoot, L'\0', path.substr(1)};
    }
    if (!path.empty() && path[0] == L'\\') {
        return {PathStart::DriveRoot, L'\0', path.substr(1)};
    }
    return {PathStart::Relative, L'\0', path};
}

void AppendLevels(std::vector<std::wstring>& levels, std::wstring_view rest, std::size_t kept) {
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        const std::wstring_view level = rest.substr(0, end);
        // Also drops the separator, except at the end of the text, where there is none to remove.
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (level == L"..") {
            // With `kept` 1, levels "s" and "x" and the rest "..\..\b", the first ".." removes
            // "x", the second is ignored, and "s", "b" remain.
            if (levels.size() > kept) {
                levels.pop_back();
            }
        } else if (!level.empty() && level != L".") {
            levels.emplace_back(level);
        }
    }
}

bool EndsWithSeparator(std::wstring_view path) {
    return !path.empty() && IsSeparator(path.back());
}

}  // namespace tessarine
