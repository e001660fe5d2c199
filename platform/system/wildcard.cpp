#include "platform/system/wildcard.h"

#include "platform/system/letter_case.h"

#include <string>

namespace tessarine {

namespace {

// Backtracks only to the last "*", which keeps the match linear in practice and never
// exponential.
bool Matches(std::wstring_view pattern, std::wstring_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starAt = std::wstring_view::npos;
    std::size_t resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == L'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == L'?' || ToLowerCase(pattern[p]) == ToLowerCase(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::wstring_view::npos) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') {
        ++p;
    }
    return p == pattern.size();
}

}  // namespace

bool MatchesWildcard(std::wstring_view pattern, std::wstring_view name) {
    if (Matches(pattern, name)) {
        return true;
    }
    return name.find(L'.') == std::wstring_view::npos &&
           Matches(pattern, std::wstring(name) + L'.');
}

bool HasWildcard(std::wstring_view pattern) {
    return pattern.find_first_of(L"*?") != std::wstring_view::npos;
}

}  // namespace tessarine
