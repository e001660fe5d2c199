#include <tessarine/foundation/error.h>

#include <algorithm>

namespace {

wchar_t g_message[kMaxErrorChars];

}  // namespace

namespace tessarine {

void ThrowMessage(std::wstring_view message) {
    const std::size_t count = std::min<std::size_t>(message.size(), kMaxErrorChars - 1);
    std::copy_n(message.data(), count, g_message);
    g_message[count] = L'\0';
    throw static_cast<wchar_t*>(g_message);
}

}  // namespace tessarine
