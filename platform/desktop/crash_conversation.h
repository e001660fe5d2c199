#pragma once

#include <string_view>

namespace tessarine {

inline constexpr int kNoAnswer = 0;

/// Shows a message through the host from a copy of the process and gives the button pressed, or
/// `kNoAnswer` when the copy could not be made, died or did not answer in time. Safe in a signal
/// handler: this process touches neither the heap nor a lock.
int AskHostFromCopy(const char* text, const char* caption, unsigned flags);

}  // namespace tessarine
