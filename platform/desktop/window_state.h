#pragma once

#include <tessarine/platform/desktop/window.h>

#include <vector>

namespace tessarine {

/// Drops the queued messages of windows that are gone.
void DropQueuedMessages(const std::vector<HWND>& windows);

/// Takes the capture and the focus from windows that are gone.
void ForgetInputOf(const std::vector<HWND>& windows);

}  // namespace tessarine
